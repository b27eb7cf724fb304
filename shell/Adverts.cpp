// Adverts and outside links. The game asks for adverts and goes on at once; it handles no
// advert event.
#include "runtime/Runtime.h"
#include "shell/Mainclass.h"

namespace shell {

namespace {
void showOrRequest(tr::AdService& ads, tr::AdKind kind, const std::string& unitId) {
  if (ads.ready(kind))
    ads.show(kind);
  else
    ads.load(kind, unitId);
}
}  // namespace

void Mainclass::interAdFun() {
  if (services().ads) showOrRequest(*services().ads, tr::AdKind::Interstitial, fullID);
}

void Mainclass::videoAdFun() {
  // The result page counts up before this, so the 1st, 3rd, 5th ... page of a run asks.
  if (videoCnt % 2 == 0 && services().ads) showOrRequest(*services().ads, tr::AdKind::Video, videoID);
}

void Mainclass::openLink(const std::string& url) {
  if (services().browser) services().browser->open(url);
}

void Mainclass::rateFun() { openLink(settings.storePage); }

void Mainclass::ratefun2() { rateFun(); }

void Mainclass::decorefun() { openLink(settings.developerPage); }

void Mainclass::armRateAndMore() {
  node("Rate_mc")->buttonMode = true;
  node("more_btn")->buttonMode = true;
  node("Rate_mc")->on(tr::Ev::Click, this, &Mainclass::ratefun2);
  node("more_btn")->on(tr::Ev::Click, this, &Mainclass::decorefun);
  clip("Rate_mc.Rate")->gotoAndStop(strloc);
}

}  // namespace shell
