#pragma once
// Opening a page without a browser: the request is recorded as "browser.open(URL)".
#include "runtime/services/Services.h"

namespace tr {

class HeadlessBrowser : public BrowserService {
 public:
  explicit HeadlessBrowser(std::shared_ptr<ServiceLog> log) : log_(std::move(log)) {}
  void open(const std::string& url) override { log_->add("browser.open(" + url + ")"); }

 private:
  std::shared_ptr<ServiceLog> log_;
};

}  // namespace tr
