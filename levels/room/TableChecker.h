#pragma once
// What every generation's check of its tables asks the same way: the flags and counts a table
// names are declared, its labels exist, its paths are placed on their view's frame, its items
// are the level's, and the rows that all rooms share (the bar's slots, the room view's hit
// areas, the freefunN drops). A generation's check derives from it and adds its own rows.
#include <string>
#include <vector>

#include "levels/room/ContentCheck.h"
#include "levels/room/Progress.h"
#include "levels/room/SlotBar.h"
#include "levels/room/Tables.h"

namespace room {

class TableChecker {
 public:
  TableChecker(const SceneView& scene, const std::vector<FlagFamily>& flags, const std::vector<std::string>& counts,
               int items, SlotBarShape shape = {});

 protected:
  void row(std::string name) { faults_.row(std::move(name)); }
  void fault(const std::string& what) { faults_.add(what); }
  std::vector<std::string> faults() { return faults_.take(); }

  // An empty name is no flag.
  void flag(const std::string& name);
  void flags(const FlagNames& names);
  void count(const std::string& name);
  void label(const std::string& l);
  // The frame of a view's label, or 0 (and a fault) when the level has none.
  int view(const std::string& l);
  // Starts the row of the view labelled `l`: its frame, or 0 (and a fault) when the level has none.
  int viewRow(const std::string& l) {
    row("views[" + l + "]");
    return view(l);
  }
  // Placed on the view's frame (0: on any frame of the level).
  void path(const std::string& p, int frame);
  void item(int n);

  // The bar `bar` on the room view (the frame `roomFrame`) with the level's item clips in it.
  void barItems(const std::string& bar, int roomFrame = 1);
  // The thing that puts item N into the bar, placed on the view's frame.
  void thing(int n, int frame) { path(shape_.thingPrefix + std::to_string(n), frame); }
  // The room view's hit areas (the table `table`, "bg1array" in most rooms): each entry a label,
  // each hit area `<hit>N` on the room view.
  void hitAreas(const std::vector<std::string>& bg1array, const std::string& hit, const std::string& table = "bg1array",
                int roomFrame = 1);
  // The freefunN drops: their flags declared, their items the level's.
  void drops(const std::vector<FreeFun>& freefuns);

  const SceneView& scene() const { return scene_; }

 private:
  const SceneView& scene_;
  Progress progress_;
  Faults faults_;
  int items_;
  SlotBarShape shape_;
};

}  // namespace room
