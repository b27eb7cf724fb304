#include "shell/Mainclass.h"

#include "runtime/ClassRegistry.h"
#include "runtime/Runtime.h"

namespace shell {

TR_REGISTER_CLASS(Mainclass);

Mainclass::Mainclass(const tr::Symbol* symbol) : tr::Clip(symbol) {
  // The shell is built before the main timeline's first frame runs; its start-up goes in this
  // order. First the page scripts.
  exposeFields();
  addFrameScript(1, [this] { stop(); });
  addFrameScript(kMenuPage, [this] { menuPage(); });
  addFrameScript(kLevelSelectPage, [this] { levelSelectPage(); });
  addFrameScript(kLevelPage, [this] { levelPage(); });
  addFrameScript(kResultPage, [this] { resultPage(); });
  addFrameScript(kTotalsPage, [this] { totalsPage(); });

  // The advert ids and links (a bad settings file stops the start with a message naming it).
  settings = gameSettings();
  appID = settings.appID;
  bannerID = settings.bannerID;
  fullID = settings.fullID;
  videoID = settings.videoID;

  // The stage set-up, once the shell is on the stage.
  if (onStage()) {
    initFun2();
  } else {
    on(tr::Ev::AddedToStage, tr::HandlerKey::of(this, &Mainclass::initFun2), [this](tr::Event&) {
      off(tr::Ev::AddedToStage, this, &Mainclass::initFun2);
      initFun2();
    });
  }
  // The screen stays awake whatever the stage.
  if (services().app) services().app->keepAwake();
  tr::Runtime::current().app().on(tr::Ev::KeyDown, this, &Mainclass::handleKeys);
  // The banner, once for the whole run.
  if (services().ads) services().ads->showBanner(bannerID, 320, 50, "bottom-center");
  node("stopPanel")->visible = false;
  // The save store, then what it holds. (The language texts are built into the program.)
  if (services().store) sharedObj = &services().store->open("Vorrik");
  restoreSaved();
}

void Mainclass::exposeFields() {
  auto& f = fields();
  f.expose("lev", lev);
  f.expose("bgClip", bgClip);
  f.expose("selectCnt", selectCnt);
  f.expose("strloc", strloc);
  f.expose("loc1", loc1);
  f.expose("loc2", loc2);
  f.expose("videoCnt", videoCnt);
  f.expose("pauseSoundVar", pauseSoundVar);
  f.expose("soundVar", soundVar);
  f.exposeFamily("tId", tId);
  f.exposeFamily("timeCount", timeCount);
  f.exposeFamily("gameScore", gameScore);
  f.expose("overallScore", overallScore);
  f.expose("overallTime", overallTime);
  f.expose("mint", mint);
  f.expose("sec", sec);
  f.expose("commanString1", commanString1);
  f.expose("commanString2", commanString2);
  f.expose("getstring1", getstring1);
  f.expose("getstring3", getstring3);
  f.expose("getstring4", getstring4);
  f.expose("getstring5", getstring5);
  f.expose("getstring7", getstring7);
  f.expose("appID", appID);
  f.expose("bannerID", bannerID);
  f.expose("fullID", fullID);
  f.expose("videoID", videoID);
}

tr::Services& Mainclass::services() { return tr::Runtime::current().services(); }

void Mainclass::initFun2() {
  auto& display = tr::Runtime::current().display();
  display.keepAwake = true;
  display.alignTopLeft = true;
  display.exactFit = true;
  display.fullScreen = true;
  if (services().app) services().app->keepAwake();
}

void Mainclass::preloaderDone() { gotoAndPlay(2); }

void Mainclass::enterPage() {
  ++pageVisit_;
  // A page entered means the level page was left, or never entered: no level clock may run on.
  // (Closing the options panel just after a level's end had stopped its clock would otherwise
  // leave a clock running that nothing stops.)
  if (currentLabel() != kLevelPage) stopLevelClock(lev);
  node("stopPanel")->visible = false;
  stop();
}

void Mainclass::menuPage() {
  enterPage();
  resetfun();
  startfunloc();
  node("play_btn")->buttonMode = true;
  node("play_btn")->on(tr::Ev::Press, this, &Mainclass::playfun);
  if (!pauseSoundVar)
    startMusic();
  else
    stopAllSound();
  auto& app = tr::Runtime::current().app();
  app.on(tr::Ev::Activate, this, &Mainclass::onActivate);
  app.on(tr::Ev::Deactivate, this, &Mainclass::onDeactivate);
  node("Rate_mc")->buttonMode = true;
  node("Rate_mc")->on(tr::Ev::Click, this, &Mainclass::ratefun2);
}

void Mainclass::playfun() {
  lev = 1;
  referstring();
  gotoAndStop(kLevelSelectPage);
}

void Mainclass::levelPage() {
  enterPage();
  referstring();
  int visit = pageVisit_;
  after(10, [this, visit] { startFunc(visit); });
  auto options = node("options");
  options->buttonMode = true;
  options->on(tr::Ev::Click, this, &Mainclass::optionsFunc);
}

void Mainclass::startFunc(int visit) {
  // Only for the entry of the level page that asked: a page left and entered again within the
  // 10 ms asks again itself.
  if (visit != pageVisit_ || currentLabel() != kLevelPage) return;
  auto level = tr::Runtime::current().create("level" + std::to_string(lev));
  if (!level) {
    tr::trace("no level class 'level" + std::to_string(lev) + "'");
    return;
  }
  bgClip = level;
  node("stopPanel")->visible = false;
  node("cont_mc")->addChild(level);
}

}  // namespace shell
