#pragma once
// Adverts without an advertising network: loads, shows and the banner are recorded in the log,
// and an advert becomes ready only by hand (makeReady) unless a delay is configured.
#include <functional>
#include <memory>
#include <optional>

#include "runtime/services/Services.h"

namespace tr {

class HeadlessAds : public AdService {
 public:
  // The runtime's one-shot delay: calls the function once, `ms` milliseconds from now.
  using Delay = std::function<void(int ms, std::function<void()>)>;

  // With `readyAfterMs`, each load makes its kind ready that long after, through `delay`;
  // without it (the headless default) only makeReady does.
  explicit HeadlessAds(std::shared_ptr<ServiceLog> log, Delay delay = {}, std::optional<int> readyAfterMs = {});

  void setAppId(const std::string& appId) override;
  void showBanner(const std::string& unitId, int width, int height, const std::string& position) override;
  void load(AdKind kind, const std::string& unitId) override;
  bool ready(AdKind kind) const override;
  void show(AdKind kind) override;
  void makeReady(AdKind kind) override;
  bool showing() const override;
  std::optional<AdKind> shownKind() const override;  // the advert on screen now, if any
  bool bannerShown() const override;
  void close() override;

 private:
  std::shared_ptr<ServiceLog> log_;
  Delay delay_;
  std::optional<int> readyAfterMs_;
  bool ready_[2] = {false, false};
  std::optional<AdKind> onScreen_;
  bool banner_ = false;
  // A delay may fire after this object is gone; it checks this first.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tr
