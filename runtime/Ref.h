#pragma once
// A handle to a found child. Finding nothing gives an empty handle on which every action is a
// no-op, so a step that addresses a child the shown view does not hold skips it and goes on.
#include <memory>

namespace tr {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::shared_ptr<T> p) : p_(std::move(p)) {}  // NOLINT: implicit on purpose
  explicit operator bool() const { return p_ != nullptr; }
  bool exists() const { return p_ != nullptr; }
  T* get() const { return p_.get(); }
  const std::shared_ptr<T>& shared() const { return p_; }
  // On an empty handle this is a throwaway object, so writes and calls go nowhere. Each handle
  // keeps its own, so two empty handles in one expression don't pull it from under each other.
  T* operator->() const { return p_ ? p_.get() : scratch(); }
  T& operator*() const { return *operator->(); }

 private:
  T* scratch() const {
    if (!scratch_) scratch_ = T::makeNull();
    return scratch_.get();
  }
  std::shared_ptr<T> p_;
  mutable std::shared_ptr<T> scratch_;
};

}  // namespace tr
