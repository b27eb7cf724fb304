#pragma once
// Classes created by name: "level1" to "level12", and the props and puzzles bound to symbols.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace tr {

class Clip;
struct Symbol;

using ClipFactory = std::function<std::shared_ptr<Clip>(const Symbol*)>;

class ClassRegistry {
 public:
  static ClassRegistry& global();
  void add(const std::string& name, ClipFactory factory) { factories_[name] = std::move(factory); }
  const ClipFactory* find(const std::string& name) const {
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, ClipFactory> factories_;
};

template <class T>
struct ClassRegistration {
  explicit ClassRegistration(const char* name) {
    ClassRegistry::global().add(name, [](const Symbol* s) { return std::make_shared<T>(s); });
  }
};

}  // namespace tr

// Registers a clip class under its own name: TR_REGISTER_CLASS(level2).
#define TR_REGISTER_CLASS(Type) static const ::tr::ClassRegistration<Type> trRegistration_##Type(#Type)
#define TR_REGISTER_CLASS_AS(Type, Name) static const ::tr::ClassRegistration<Type> trRegistration_##Type(Name)
