#pragma once
// The page arrows of an inventory bar: a next and a previous arrow, each with a cover that lies
// over it while it is disabled. A disabled arrow is dimmed to the alpha its framework gives; an
// enabled one is fully shown. The frameworks name these children differently and answer press
// or click, so both are given.
#include <string>

#include "runtime/Clip.h"

namespace room {

struct PageArrowNames {
  std::string next{};
  std::string prev{};
  std::string nextCover{};
  std::string prevCover{};
};

class PageArrows {
 public:
  PageArrows(tr::Clip& level, PageArrowNames names, tr::Ev input)
      : level_(level), names_(std::move(names)), input_(input) {}

  const PageArrowNames& names() const { return names_; }
  tr::Ev input() const { return input_; }

  // Arms the arrows with the level's page moves.
  template <class T>
  void arm(T* owner, void (T::*onNext)(), void (T::*onPrev)()) {
    level_.node(names_.next)->on(input_, owner, onNext);
    level_.node(names_.prev)->on(input_, owner, onPrev);
  }
  // Both arrows disabled behind their covers, at this alpha.
  void start(double alpha);
  void setNext(bool enabled, double disabledAlpha);
  void setPrev(bool enabled, double disabledAlpha);

 private:
  tr::Clip& level_;
  PageArrowNames names_;
  tr::Ev input_;
};

}  // namespace room
