#pragma once
// Level 1: a room of fifteen views ("s1" is the room, "s2" to "s15" its close-ups) with a
// strip of 15 usable slots, eight item panels that appear in place, one use handler per
// target and three wheel locks. Everything here answers clicks. Its props and locks reach it as
// their room (room::Room): its flags by their names ("a16", "p1", "temp19"), its use handlers as
// the hot spots of its panel contents.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "levels/room/Room.h"
#include "runtime/Clip.h"

namespace level1framework {
class Strip;
}

namespace level1 {

inline constexpr int kItems = 20;     // items obj1 to obj20, things thinks1 to thinks20
inline constexpr int kHitAreas = 14;  // hit1 to hit14 of the room view
inline constexpr const char* kRoom = "s1";
inline constexpr const char* kBackButton = "bck_btn";  // of the close-up views
// The label of view N ("s1" the room, "s2" to "s15" its close-ups); hit area N leads to view N + 1.
inline std::string viewLabel(int view) { return "s" + std::to_string(view); }

class Level : public tr::Clip, public room::Room {
 public:
  explicit Level(const tr::Symbol* symbol);

  // ---- framework fields ----
  bool game = false;                    // the once-only part of the start has run
  bool p3 = false;                      // an item panel is open
  std::array<bool, kItems + 1> temp{};  // temp1..temp20: thing N has been taken
  // The selected item: none until the first selection, never cleared afterwards.
  std::optional<int> dummy;
  std::shared_ptr<tr::Node> dummyObjMc;  // the item clip selected last
  tr::Glow glow, glow1;

  // ---- content flags ----
  std::array<bool, 18> a{};  // a1..a17
  bool p1 = false, p2 = false, p4 = false, c2 = false;
  bool myvar1 = false, myvar2 = false, vrj1 = false;  // sockets c1, c2, c3 filled
  bool vrj2 = false, vrj3 = false, vrj4 = false;      // marks c1, c2, c3 put on item 1's icon

  // ---- the room that props and locks see ----
  tr::Clip& levelClip() override { return *this; }
  int levelNumber() const override;
  // The flags above by name: a1..a17, temp1..temp20 and the single ones; level 1 keeps no counts.
  bool& flag(std::string_view name) override;
  int& count(std::string_view name) override;
  void goView(const std::string& label) override { gotoAndStop(label); }
  void showCover(bool shown) override;
  void showBack(bool shown) override;
  // A thing: its click takes its item; once taken it is hidden and answers no more.
  void offer(tr::Node& thing) override;
  bool taken(std::string_view thing) override;
  // A panel content or socket, armed with its use handler (stick_mc, ring_mc, penda_mc,
  // flower_mc; the sockets c1 to c3).
  void armHotspot(tr::Node& spot) override;
  void armCounterPiece(tr::Node& piece, int counter) override;
  tr::Ref<tr::Clip> itemClip(int item) override;
  void freefun(int n) override;
  void endLevel() override { tweeningFunc(); }

  // ---- start, navigation, end ----
  void startFunc();
  void hitFunC();
  void hitfun(tr::Event& e);
  void btn_fun();
  void tweeningFunc();

  // ---- the strip ----
  void addToinvantory(tr::Event& e);
  void Next_fun();
  void prav_fun();
  void moveinvantory();
  // Item removal: the item's slot is freed, the item hidden and the strip compacted, but only
  // while the item still holds its slot (a second removal would free someone else's slot).
  void removeItem(int item) override;
  bool holdsSlot(int item) const;
  tr::Clip& item(int n) const;               // obj1 .. obj20 inside invantory
  tr::Ref<tr::Node> slotOf(int item) const;  // the slot that holds it, or held it last

  // ---- selection and panels ----
  void selectFun(tr::Event& e);
  void glownull();
  void close_fun();
  void close1_fun();
  void close3_fun();
  void close4_fun();
  void close5_fun();
  void close6_fun();
  void close7_fun();
  void close8_fun();

  // ---- use handlers and click openers ----
  void stick_fun();
  void link_fun();
  void draw_fun();
  void toti_fun();
  void vash_fun();
  void ring_fun();
  void penda_fun();
  void flower_fun();
  void Panvar_fun(tr::Event& e);
  void door_fun();
  void com_fun();
  void book_fun();
  void paint_fun();
  void pg1();

  // The view-only pictures of the items taken go at once from the view shown (`seenN` holds one),
  // not only when the view is next entered.
  void hideSeenPictures();

 private:
  void exposeFields();
  void roomView();
  void closeUpView(int view);
  void syncRoom();
  void openPanel(int item);
  void closePanel(int item);
  bool selected(int itemNumber) const { return dummy && *dummy == itemNumber; }
  // A use handler: with the item named selected, its once flag down and its target resting on
  // frame 1 (in the view named, for a target of one view), the flag goes up, the item leaves
  // the strip, the target goes to frame 2 and the glows go. False when it did not apply.
  bool useOn(int itemNumber, bool& onceFlag, const char* targetPath, const char* view = nullptr);

  std::shared_ptr<level1framework::Strip> strip_;
};

}  // namespace level1
