#include "levels/room/Registration.h"

namespace room {

namespace {
std::vector<std::string>& faults() {
  static std::vector<std::string> f;
  return f;
}
std::vector<std::string>& names() {
  static std::vector<std::string> n;
  return n;
}
}  // namespace

void registerClass(const std::string& name, tr::ClipFactory factory) {
  auto& registry = tr::ClassRegistry::global();
  if (registry.find(name)) {
    faults().push_back("the class name '" + name + "' is registered twice");
    return;
  }
  registry.add(name, std::move(factory));
  names().push_back(name);
}

const std::vector<std::string>& registrationFaults() { return faults(); }

const std::vector<std::string>& registeredNames() { return names(); }

}  // namespace room
