#pragma once
// The game shell: the root of the display tree and the main timeline whose frames are the pages
// (loading, menu "playPage", level select "levelpage", level "addlevel", result "escapepage",
// totals "scorepage"). It hosts the level being played and keeps the clocks, scores, save store,
// languages, options panel, music, exit dialog and adverts.
//
// What levels, props and puzzles may use of it (they reach it through shellOf or theShell,
// shell/ShellAccess.h): bgClip, ophide, options, tId1..12 with
// startLevelClock / stopLevelClock, timerFunc, scoreFunc, incFunc, interAdFun, lev, the text
// lookup (commanString1, getLanguage, commanString2) and the page labels.
#include <array>
#include <memory>
#include <string>

#include "runtime/Clip.h"
#include "runtime/Events.h"
#include "runtime/services/Services.h"
#include "shell/Settings.h"

namespace shell {

inline constexpr int kLevelCount = 12;
inline constexpr int kTileCount = 14;

// The pages: labelled frames of the main timeline (the loading page is frame 1, unlabelled).
inline constexpr const char* kMenuPage = "playPage";
inline constexpr const char* kLevelSelectPage = "levelpage";
inline constexpr const char* kLevelPage = "addlevel";
inline constexpr const char* kResultPage = "escapepage";
inline constexpr const char* kTotalsPage = "scorepage";

class Mainclass : public tr::Clip {
 public:
  explicit Mainclass(const tr::Symbol* symbol);

  // ---- fields read and written by the levels and the driver ----
  int lev = 12;                                                     // the level being played or last chosen
  std::shared_ptr<tr::Clip> bgClip = std::make_shared<tr::Clip>();  // the level object playing
  double selectCnt = 12;                                            // unlocked level tiles
  int strloc = 1;                                                   // language, 1 to 33
  std::string loc1;            // the picked language's name ("" while none was picked)
  int loc2 = 0;                // the frame of its flag (0 while none was picked)
  int videoCnt = 1;            // result pages seen this run, for the video advert
  bool pauseSoundVar = false;  // music muted (both flags move together)
  bool soundVar = false;
  // Level families, index 1 to 12 (index 0 unused).
  std::array<int, kLevelCount + 1> tId{};        // id of the repeating call driving clock N
  std::array<int, kLevelCount + 1> timeCount{};  // seconds counted for level N
  std::array<int, kLevelCount + 1> gameScore{};  // score of level N
  int overallScore = 0, overallTime = 0;
  std::string mint, sec;  // the totals page's minutes and seconds

  // The text lookup: the label props set commanString1 to a key such as "IDS_TR_MENU=", call
  // getLanguage() and read commanString2.
  std::string commanString1, commanString2;
  // The shell's own lookup keys ("" when not active).
  std::string getstring1,
      getstring3 = "IDS_TR_ARE_YOU_SURE=", getstring4 = "IDS_TR_YES=", getstring5 = "IDS_TR_NO=", getstring7;

  // Advert ids and links, from the settings.
  std::string appID, bannerID, fullID, videoID;
  Settings settings;

  tr::KeyValueStore* sharedObj = nullptr;  // the save store "Vorrik" (null if none could be opened)

  // ---- the shell contract ----
  void timerFunc(int level);  // one second of level N's clock
  void scoreFunc(int level);  // stops clock N and scores it
  void incFunc();             // unlocks the next tile, saves scores and times
  void interAdFun();          // an interstitial if one is ready, else asks for one
  void getLanguage();
  // Level N's clock: a new repeating call of timerFunc(N) every 1000 ms into tId[N], replacing
  // any call still running for that level. The clock belongs to the shell, not to the caller.
  void startLevelClock(int level);
  void stopLevelClock(int level);
  bool clockRunning(int level) const;

  // ---- pages ----
  void playfun();
  void startFunc(int visit);
  // Loading page: the preloader moves the game on.
  void preloaderDone();

  // ---- clocks, result and totals (Clocks.cpp) ----
  void totalScrCalculation();
  void toLevelSelect();  // Next on the result page
  void againfunc();

  // ---- save store (SaveStore.cpp) ----
  void loadcook();
  void final_refresh();

  // ---- languages and the picker (Language.cpp) ----
  void resetfun();
  void referstring();
  void startfunloc();
  void click_fun(tr::Event& e);
  static void locText(tr::TextField& field, const std::string& text);

  // ---- level select (LevelSelect.cpp) ----
  void nextfunction();
  void prevlevelfun();
  void levelSelected(tr::Event& e);

  // ---- options panel, music, exit dialog (OptionsPanel.cpp, Sound.cpp, ExitDialog.cpp) ----
  void optionsFunc();
  void closeOptionsPanel();
  void menuFunc();
  void optionsLevSel();
  void muteFunc();
  void walkFun();
  void startMusic();
  void stopAllSound();
  void onActivate();
  void onDeactivate();
  void handleKeys(tr::Event& e);
  void yesFunclose1();
  void noFunclose1();

  // ---- adverts and links (Adverts.cpp) ----
  void videoAdFun();
  void ratefun2();  // a click on Rate_mc
  void rateFun();   // this game's store page
  void decorefun();
  void openLink(const std::string& url);

 private:
  void exposeFields();
  void initFun2();
  void restoreSaved();
  // Every page's entry: counts the visit, stops a level clock left behind, hides the cover.
  void enterPage();
  void menuPage();
  void levelSelectPage();
  void levelPage();
  void resultPage();
  void totalsPage();
  void placeStrip();
  void unlockTiles();
  void armRateAndMore();  // Rate_mc, more_btn and the rate face of the result and totals pages
  // The picker's list, shown while the pointer is over the picker or the list.
  void showLangbox() { setLangboxShown(true); }
  void hideLangbox() { setLangboxShown(false); }
  void setLangboxShown(bool shown);
  tr::Services& services();

  int pageVisit_ = 0;     // counts page entries, so a delayed page step knows its visit is over
  int musicChannel_ = 0;  // the channel of the latest start of the music (0: none)
};

}  // namespace shell
