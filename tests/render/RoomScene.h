#pragma once
// The render tests' room: tests/fixtures/render/room.json on a runtime of its own, with the
// things a player taps wired as the game wires them.
#include <memory>
#include <string>

#include "runtime/Runtime.h"
#include "runtime/scene/SceneLoader.h"
#include "runtime/services/HeadlessAds.h"
#include "runtime/services/HeadlessApp.h"

namespace tr::testing {

struct RoomScene {
  RoomScene() : runtime(makeServices()) {
    library.loadFile(std::string(TR_TESTS_DIR) + "/fixtures/render/room.json");
    library.validate();
    runtime.setSymbolLookup([this](const std::string& n) { return library.find(n); });
    runtime.setAssetsDir(std::string(TR_TESTS_DIR) + "/fixtures/render");  // the pictures it names
    root = runtime.instantiate("root");
    runtime.setRoot(root);
    for (const char* path : {"door", "hit1", "storagedevice.stobj1", "storagedevice.stobj2", "storagedevice.stobj3"})
      root->findPath(path)->on(Ev::Click, [this](Event&) { ++clicks; });
  }

  static Services makeServices() {
    Services s;
    s.ads = std::make_unique<HeadlessAds>(s.log);
    s.app = std::make_unique<HeadlessApp>(s.log);
    return s;
  }

  AdService& ads() { return *runtime.services().ads; }

  SymbolLibrary library;
  Runtime runtime;
  std::shared_ptr<Clip> root;
  int clicks = 0;
};

}  // namespace tr::testing
