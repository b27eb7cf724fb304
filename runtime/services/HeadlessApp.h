#pragma once
// The application lifecycle without a device: keep-awake and exit are recorded, and an exit
// only raises exitRequested() for the driver's loop to see.
#include "runtime/services/Services.h"

namespace tr {

class HeadlessApp : public AppService {
 public:
  explicit HeadlessApp(std::shared_ptr<ServiceLog> log) : log_(std::move(log)) {}
  void keepAwake() override { log_->add("app.keepAwake()"); }
  void exit() override {
    log_->add("app.exit()");
    exitRequested_ = true;
  }
  bool exitRequested() const override { return exitRequested_; }

 private:
  std::shared_ptr<ServiceLog> log_;
  bool exitRequested_ = false;
};

}  // namespace tr
