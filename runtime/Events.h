#pragma once
// Pointer, frame and application events, and the identity of their handlers.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>

namespace tr {

class Node;

enum class Ev {
  Press,         // pointer down on the node or a descendant (bubbles)
  Release,       // pointer up over the node or a descendant (bubbles; the stage hears every release)
  Click,         // press and release on the same instance (bubbles)
  RollOver,      // the pointer entered the node's subtree
  RollOut,       // the pointer left it
  EnterFrame,    // every display frame
  AddedToStage,  // the node became part of the shown tree
  KeyDown,       // application-wide, on Runtime::app()
  Activate,      // application-wide
  Deactivate,    // application-wide
};

enum class Key { Back, Other };

struct Event {
  Ev type{};
  Node* target = nullptr;         // the node hit
  Node* currentTarget = nullptr;  // the node whose handler runs
  double stageX = 0, stageY = 0;
  Key key = Key::Other;
  bool defaultPrevented = false;  // a key handler may keep the back key from quitting
  void preventDefault() { defaultPrevented = true; }
};

// Who a handler is: attaching the same handler twice adds nothing, and removal finds it again.
// A member function of an object is the same handler on every attach; a lambda is a new one.
struct HandlerKey {
  const void* object = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> method{};
  std::uint64_t serial = 0;  // fresh closures
  bool operator==(const HandlerKey&) const = default;

  template <class T, class M>
  static HandlerKey of(const T* obj, M member) {
    static_assert(sizeof(M) <= sizeof(method), "member pointer too large");
    HandlerKey k;
    k.object = obj;
    std::memcpy(k.method.data(), &member, sizeof(M));
    return k;
  }
  static HandlerKey fresh();
};

using Handler = std::function<void(Event&)>;

}  // namespace tr
