#pragma once
// A clip: a node with a timeline of numbered, optionally labelled frames, placed children and
// frame scripts.
#include <functional>
#include <map>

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
  bool started() const override { return started_; }

 protected:
  void start() override;

 private:
  int resolve(const std::string& label) const;
  void showFrame(int target);
  void runScript(int frame);
  std::shared_ptr<Node> instantiate(const Placement& p);
  void insertPlaced(const std::shared_ptr<Node>& child, std::size_t placementIndex);
  void markPlaced(std::size_t placementIndex, bool shown);
  Node* shownPlacedChild(std::size_t from, bool after);

  const Symbol* symbol_ = nullptr;
  int frame_ = 1;
  bool playing_ = false;
  bool started_ = false;
  std::map<int, std::function<void()>> scripts_;
  // The instance made for each placement while its span covers the frame shown, and a bit for
  // each placement that has one.
  std::vector<std::weak_ptr<Node>> placed_;
  std::vector<std::uint64_t> shownPlacements_;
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
