#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <utility>
#include <vector>

#include "runtime/services/HeadlessAds.h"
#include "runtime/services/HeadlessApp.h"
#include "runtime/services/HeadlessBrowser.h"
#include "runtime/services/HeadlessMusic.h"
#include "runtime/services/HeadlessRandom.h"
#include "runtime/services/HeadlessStore.h"

namespace tr {
namespace {

TEST(HeadlessServices, RecordEveryCallInTheSharedLog) {
  // One log shared by five services, so calls to different services keep their order relative to
  // each other.
  auto log = std::make_shared<ServiceLog>();
  HeadlessAds ads(log);
  HeadlessMusic music(log);
  HeadlessBrowser browser(log);
  HeadlessApp app(log);
  HeadlessStoreService stores(log);

  ads.setAppId("app-7");
  ads.showBanner("banner-1", 320, 50, "bottom-center");
  app.keepAwake();
  // take() returns the entries since the previous take(), joined with "; ".
  EXPECT_EQ(log->take(), "ads.setAppId(app-7); ads.showBanner(banner-1,320,50,bottom-center); app.keepAwake()");
  EXPECT_EQ(log->take(), "");  // taken already

  ads.load(AdKind::Interstitial, "full-2");
  ads.load(AdKind::Video, "video-3");
  // makeReady() and close() are the test's own levers, not calls a game makes, and they leave no
  // entry in the expected text below.
  ads.makeReady(AdKind::Interstitial);
  ads.makeReady(AdKind::Video);
  ads.show(AdKind::Interstitial);
  ads.close();
  ads.show(AdKind::Video);
  // Channel numbers start at 1, hence music.stop(1) in the log. INT_MAX is logged as the plain
  // number.
  int channel = music.play("bgSound", 0, INT_MAX);
  music.play("bgSound", 1500.5, 1);
  music.stop(channel);
  music.stopAll();
  browser.open("https://example.org/level7");
  // Opening a store is not logged; the flush is, under the store's name.
  stores.open("Vorrik").flush();
  app.exit();
  EXPECT_EQ(log->take(),
            "ads.loadInterstitial(full-2); ads.loadVideo(video-3); ads.showInterstitial(); ads.showVideo(); "
            "music.play(bgSound,0,2147483647); music.play(bgSound,1500.5,1); music.stop(1); music.stopAll(); "
            "browser.open(https://example.org/level7); store.flush(Vorrik); app.exit()");
  // 3 entries from the first take() and 11 from the second.
  EXPECT_EQ(log->all().size(), 14u);  // take() leaves the whole record in place
  // exit() merely notes the request and returns, so the test can go on to look at it.
  EXPECT_TRUE(app.exitRequested());
}

// load() alone never makes an advert ready here, because no delay was configured. A successful
// show() spends the readiness, so the next one needs another makeReady().
TEST(HeadlessAds, ReadinessComesOnlyByHandAndIsUsedUpByShow) {
  auto log = std::make_shared<ServiceLog>();
  HeadlessAds ads(log);
  EXPECT_FALSE(ads.bannerShown());
  ads.load(AdKind::Interstitial, "full-2");
  EXPECT_FALSE(ads.ready(AdKind::Interstitial));

  ads.show(AdKind::Interstitial);  // not ready: nothing comes on screen
  EXPECT_FALSE(ads.showing());

  ads.makeReady(AdKind::Interstitial);
  EXPECT_TRUE(ads.ready(AdKind::Interstitial));
  EXPECT_FALSE(ads.ready(AdKind::Video));  // the kinds are apart
  ads.show(AdKind::Interstitial);
  EXPECT_FALSE(ads.ready(AdKind::Interstitial));
  EXPECT_TRUE(ads.showing());
  EXPECT_EQ(ads.shownKind(), AdKind::Interstitial);
  ads.close();
  EXPECT_FALSE(ads.showing());
  EXPECT_EQ(ads.shownKind(), std::nullopt);
}

// The runtime's one-shot delays, fired by hand.
struct PendingDelays {
  // The milliseconds asked for and the function to call, in the order of asking. No time passes in
  // these tests.
  std::vector<std::pair<int, std::function<void()>>> calls;
  // The function returned points back to this object, so the object must stay in place and outlive
  // the service that uses it.
  HeadlessAds::Delay delay() {
    return [this](int ms, std::function<void()> f) { calls.emplace_back(ms, std::move(f)); };
  }
  void fireAll() {
    // The list is moved out before it is walked, because a callback may ask for a new delay.
    // Appending to the list during the loop would invalidate its iterators; this way the new entry
    // waits for the next fireAll().
    auto now = std::move(calls);
    calls.clear();
    for (auto& [ms, f] : now) f();
  }
};

TEST(HeadlessAds, ConfiguredDelayMakesALoadedAdvertReady) {
  PendingDelays pending;
  HeadlessAds ads(std::make_shared<ServiceLog>(), pending.delay(), 1200);
  ads.load(AdKind::Video, "video-3");
  ASSERT_EQ(pending.calls.size(), 1u);
  EXPECT_EQ(pending.calls[0].first, 1200);
  EXPECT_FALSE(ads.ready(AdKind::Video));
  pending.fireAll();
  EXPECT_TRUE(ads.ready(AdKind::Video));
  EXPECT_FALSE(ads.ready(AdKind::Interstitial));
}

// pending is declared outside the block, so its callback is still there when the service has been
// destroyed. The callback therefore has to find out by itself that its service is gone.
TEST(HeadlessAds, DelayFiringAfterTheServiceIsGoneDoesNothing) {
  PendingDelays pending;
  {
    HeadlessAds ads(std::make_shared<ServiceLog>(), pending.delay(), 100);
    ads.load(AdKind::Interstitial, "full-2");
  }
  pending.fireAll();  // must not touch the destroyed object (caught by the sanitizer build)
}

// The braces give an empty std::function. A delay of 100 ms could never fire without one, so the
// constructor refuses the pair at once.
TEST(HeadlessAds, ReadyDelayWithoutADelayFunctionIsRefused) {
  EXPECT_THROW(HeadlessAds(std::make_shared<ServiceLog>(), {}, 100), std::invalid_argument);
}

// Numbers go on after stopAll(), so the third play() gets 3 and not 1. A late stop() with an old
// number can then never hit a newer sound.
TEST(HeadlessMusic, ChannelsCountFromOneAndAreNeverReused) {
  HeadlessMusic music(std::make_shared<ServiceLog>());
  EXPECT_EQ(music.play("bgSound", 0, INT_MAX), 1);
  EXPECT_EQ(music.play("bgSound", 0, INT_MAX), 2);
  music.stop(1);
  EXPECT_EQ(music.playingChannels(), std::vector<int>{2});
  music.stopAll();
  EXPECT_TRUE(music.playingChannels().empty());
  EXPECT_EQ(music.play("bgSound", 0, INT_MAX), 3);
  music.stop(7);  // never played: nothing changes
  EXPECT_EQ(music.playingChannels(), std::vector<int>{3});
}

// get() returns an optional: no value means the key was never set, while a stored null comes back
// as a value holding monostate. Opening the same name again yields the same store, so both
// references see the same data.
TEST(HeadlessStore, NullIsStoredButAbsentIsNot) {
  HeadlessStoreService stores(std::make_shared<ServiceLog>());
  KeyValueStore& store = stores.open("Vorrik");
  EXPECT_EQ(&stores.open("Vorrik"), &store);
  EXPECT_EQ(store.get("loc1"), std::nullopt);
  store.set("loc1", std::monostate{});
  EXPECT_EQ(store.get("loc1"), StoreValue(std::monostate{}));
  store.set("selectCnt", 12.0);
  EXPECT_EQ(stores.open("Vorrik").get("selectCnt"), StoreValue(12.0));
  EXPECT_TRUE(store.flush());
}

TEST(SeededRandom, SameSeedSameNumbers) {
  SeededRandom a(42), b(42), c(43);
  std::vector<double> first, second, other;
  // Two generators with one seed and a third with another run side by side. The range includes 0
  // and excludes 1.
  for (int i = 0; i < 1000; ++i) {
    first.push_back(a.next());
    second.push_back(b.next());
    other.push_back(c.next());
    ASSERT_GE(first.back(), 0.0);
    ASSERT_LT(first.back(), 1.0);
  }
  EXPECT_EQ(first, second);
  EXPECT_NE(first, other);
  // Pinned: a seeded run deals the same on every machine and build.
  EXPECT_EQ(first[0], 0.75515553295453897);
  EXPECT_EQ(first[1], 0.63903139385469743);
  // Without a given seed, two generators must not start alike.
  EXPECT_NE(SeededRandom().next(), SeededRandom().next());
}

// Values outside the range from 0 up to but not including 1 are refused on construction. Running
// out throws instead of starting over, so a test notices when the code draws more numbers than it
// planned for.
TEST(ScriptedRandom, GivesItsValuesInTurnThenRefuses) {
  ScriptedRandom random({0.5, 0.0, 0.999});
  EXPECT_EQ(random.next(), 0.5);
  EXPECT_EQ(random.next(), 0.0);
  EXPECT_EQ(random.next(), 0.999);
  EXPECT_EQ(random.remaining(), 0u);
  EXPECT_THROW(random.next(), std::logic_error);
  EXPECT_THROW(ScriptedRandom({0.2, 1.0}), std::invalid_argument);
  EXPECT_THROW(ScriptedRandom({-0.1}), std::invalid_argument);
}

}  // namespace
}  // namespace tr
