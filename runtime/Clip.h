#pragma once
// A clip: a node with a timeline of numbered, optionally labelled frames, placed children and
// frame scripts.
#include <functional>
#include <vector>

#include "runtime/Node.h"

namespace tr {

class Clip : public Node {
 public:
  // Builds the children of frame 1 at once, so a constructor can find them by name. Frame
  // scripts wait until the clip joins the running tree.
  explicit Clip(const Symbol* symbol = nullptr);
  ~Clip() override;

  static std::shared_ptr<Clip> makeNull();

  const Symbol* symbol() const { return symbol_; }
  int currentFrame() const { return frame_; }
  std::string currentLabel() const;
  int totalFrames() const;
  bool isPlaying() const { return playing_; }

  // Sending the clip to the frame it shows does nothing; otherwise children leave and join by
  // their frame spans and only the target frame's script runs. Unknown labels and frames out of
  // range do nothing.
  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label);
  void stop() { playing_ = false; }
  void play() { playing_ = true; }
  void nextFrame();  // one step of a playing timeline: past the last frame it wraps to frame 1

  void addFrameScript(int frame, std::function<void()> script);
  void addFrameScript(const std::string& label, std::function<void()> script);

  const Look* look() const override;
  std::string kindName() const override { return "clip"; }
  Clip* asClip() override { return this; }
  bool started() const override { return started_; }

 protected:
  void start() override;

 private:
  int resolve(const std::string& label) const;
  void showFrame(int target);
  void runScript(int frame);
  std::shared_ptr<Node> instantiate(const Placement& p);
  // The placement built last while a view is built, and the next shown one above it then.
  struct LastBuilt {
    std::size_t index = 0, next = 0;
    std::uint64_t changes = ~std::uint64_t{0};  // the count of changes it was seen at
  };
  void insertPlaced(const std::shared_ptr<Node>& child, std::size_t placementIndex, LastBuilt& built);
  void markPlaced(std::size_t placementIndex, bool shown);
  struct ShownPlaced {
    Node* node = nullptr;
    std::size_t index = 0;  // its placement
  };
  ShownPlaced shownPlacedChild(std::size_t from, bool after);
  ShownPlaced nextShownPlaced(std::size_t placementIndex, const LastBuilt& built);

  const Symbol* symbol_ = nullptr;
  int frame_ = 1;
  bool playing_ = false;
  bool started_ = false;
  struct FrameScript {
    int frame;
    std::function<void()> run;
  };
  std::vector<FrameScript> scripts_;  // by frame
  // The instance made for each placement while its span covers the frame shown, and a bit for
  // each placement that has one.
  std::vector<std::weak_ptr<Node>> placed_;
  std::vector<std::uint64_t> shownPlacements_;
  std::uint64_t shownChanges_ = 0;  // counts every change of those bits
};

class TextField : public Node {
 public:
  TextField();
  static std::shared_ptr<TextField> makeNull();
  std::string text;  // UTF-8, read and written as is
  TextStyle style;
  std::string kindName() const override { return "text"; }
};

}  // namespace tr
