#pragma once
// Classes that the scene data places by name: levels ("level2"), props ("l2_pillow") and
// puzzles ("l2_curve"). Each is one class made with its rows; one template registers them all.
// A name registered twice is a fault of the game's content: the first class stays, and the
// start-up check of the levels reports the second (registrationFaults).
#include <memory>
#include <string>
#include <vector>

#include "runtime/ClassRegistry.h"

namespace room {

// Adds a class to the registry unless its name is taken already, which adds a fault instead.
void registerClassIn(tr::ClassRegistry& registry, std::vector<std::string>& faults, const std::string& name,
                     tr::ClipFactory factory);
// The same for the game's registry and its faults.
void registerClass(const std::string& name, tr::ClipFactory factory);
// The names registered more than once, as messages.
const std::vector<std::string>& registrationFaults();

// Registers class T under `name`, each instance made with the same rows.
template <class T, class Rows>
struct Registration {
  Registration(const std::string& name, Rows rows) {
    auto shared = std::make_shared<const Rows>(std::move(rows));
    registerClass(name, [shared](const tr::Symbol* s) { return std::make_shared<T>(s, shared); });
  }
};

}  // namespace room
