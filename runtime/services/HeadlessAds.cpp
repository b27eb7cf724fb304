/*
 * Plays the part of an advert network with flags alone: readiness for each kind, the advert on
 * screen and the banner. A kind becomes ready through makeReady, called by hand or by the delay
 * that load starts; show then uses that readiness up and close clears the screen.
 */
#include "runtime/services/HeadlessAds.h"

#include <stdexcept>

namespace tr {
namespace {

const char* kindName(AdKind kind) { return kind == AdKind::Interstitial ? "Interstitial" : "Video"; }
int slot(AdKind kind) { return kind == AdKind::Interstitial ? 0 : 1; }

}  // namespace

HeadlessAds::HeadlessAds(std::shared_ptr<ServiceLog> log, Delay delay, std::optional<int> readyAfterMs)
    : log_(std::move(log)), delay_(std::move(delay)), readyAfterMs_(readyAfterMs) {
  // Checked here so that load can call delay_ without testing it: an empty std::function would
  // throw.
  if (readyAfterMs_ && !delay_) throw std::invalid_argument("HeadlessAds: a ready delay needs a delay function");
  if (readyAfterMs_ && *readyAfterMs_ < 0) throw std::invalid_argument("HeadlessAds: the ready delay is negative");
}

void HeadlessAds::setAppId(const std::string& appId) { log_->add("ads.setAppId(" + appId + ")"); }

void HeadlessAds::showBanner(const std::string& unitId, int width, int height, const std::string& position) {
  log_->add("ads.showBanner(" + unitId + "," + std::to_string(width) + "," + std::to_string(height) + "," + position +
            ")");
  banner_ = true;
}

void HeadlessAds::load(AdKind kind, const std::string& unitId) {
  log_->add(std::string("ads.load") + kindName(kind) + "(" + unitId + ")");
  if (!readyAfterMs_) return;
  delay_(*readyAfterMs_, [this, kind, alive = std::weak_ptr<bool>(alive_)] {
    if (alive.lock()) makeReady(kind);
  });
}

bool HeadlessAds::ready(AdKind kind) const { return ready_[slot(kind)]; }

void HeadlessAds::show(AdKind kind) {
  log_->add(std::string("ads.show") + kindName(kind) + "()");
  // The call is logged even when nothing is ready, but the screen then stays as it was.
  if (!ready_[slot(kind)]) return;
  // One readiness serves one show, so the next show needs another makeReady.
  ready_[slot(kind)] = false;
  onScreen_ = kind;
}

void HeadlessAds::makeReady(AdKind kind) { ready_[slot(kind)] = true; }
bool HeadlessAds::showing() const { return onScreen_.has_value(); }
std::optional<AdKind> HeadlessAds::shownKind() const { return onScreen_; }
bool HeadlessAds::bannerShown() const { return banner_; }
void HeadlessAds::close() { onScreen_.reset(); }

}  // namespace tr
