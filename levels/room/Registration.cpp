/*
 * Adds classes to the runtime's registry by name, and turns a second use of a name into a message
 * instead of replacing the first class. The messages gather in one list that the start-up check
 * reads.
 */
#include "levels/room/Registration.h"

namespace room {

namespace {
// Built at first use, so a registration that runs during static initialization finds the list
// ready whatever the order of the source files.
std::vector<std::string>& faults() {
  static std::vector<std::string> f;
  return f;
}
}  // namespace

void registerClassIn(tr::ClassRegistry& registry, std::vector<std::string>& faults, const std::string& name,
                     tr::ClipFactory factory) {
  if (registry.find(name)) {
    faults.push_back("the class name '" + name + "' is registered twice");
    return;
  }
  registry.add(name, std::move(factory));
}

void registerClass(const std::string& name, tr::ClipFactory factory) {
  registerClassIn(tr::ClassRegistry::global(), faults(), name, std::move(factory));
}

const std::vector<std::string>& registrationFaults() { return faults(); }

}  // namespace room
