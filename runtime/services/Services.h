#pragma once
// The platform services the game asks for, as interfaces. Each has a headless implementation that
// records what it is asked (see ServiceLog) and, where the window exists, a real one.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tr {

// What the services were asked, in order, as "service.call(arguments)".
class ServiceLog {
 public:
  void add(std::string entry) { entries_.push_back(std::move(entry)); }
  // Everything since the last take, joined by "; ".
  std::string take();
  const std::vector<std::string>& all() const { return entries_; }

 private:
  std::vector<std::string> entries_;
  std::size_t taken_ = 0;
};

// A value in a key-value store. "Stored" means present and not null.
using StoreValue = std::variant<std::monostate, int, double, std::string>;

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual const std::string& storeName() const = 0;
  virtual std::optional<StoreValue> get(const std::string& key) const = 0;  // nullopt: absent
  virtual void set(const std::string& key, StoreValue value) = 0;
  virtual bool flush() = 0;  // true when the values reached the disk
};

class StoreService {
 public:
  virtual ~StoreService() = default;
  // The store of that name, opened at first use; the same object on later calls.
  virtual KeyValueStore& open(const std::string& name) = 0;
};

class MusicService {
 public:
  virtual ~MusicService() = default;
  // Plays a named sound from a start offset, looping `loops` times; returns the channel id.
  virtual int play(const std::string& sound, double startMs, int loops) = 0;
  virtual void stop(int channel) = 0;
  virtual void stopAll() = 0;
  virtual std::vector<int> playingChannels() const = 0;
};

enum class AdKind { Interstitial, Video };

class AdService {
 public:
  virtual ~AdService() = default;
  virtual void setAppId(const std::string& appId) = 0;
  virtual void showBanner(const std::string& unitId, int width, int height, const std::string& position) = 0;
  virtual void load(AdKind kind, const std::string& unitId) = 0;
  virtual bool ready(AdKind kind) const = 0;
  virtual void show(AdKind kind) = 0;  // uses up the readiness; nothing when not ready
  // Stand-in controls: readiness by hand (tests) and closing the advert on screen.
  virtual void makeReady(AdKind kind) = 0;
  virtual bool showing() const = 0;
  virtual std::optional<AdKind> shownKind() const = 0;
  virtual bool bannerShown() const = 0;
  virtual void close() = 0;
};

class BrowserService {
 public:
  virtual ~BrowserService() = default;
  virtual void open(const std::string& url) = 0;  // in a new window; failures change nothing
};

// Requests the game makes of the device and the screen; the window honours them.
struct DisplayRequests {
  bool keepAwake = false;
  bool alignTopLeft = false;
  bool exactFit = false;
  bool fullScreen = false;
};

class AppService {
 public:
  virtual ~AppService() = default;
  virtual void keepAwake() = 0;
  virtual void exit() = 0;
  virtual bool exitRequested() const = 0;
};

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual double next() = 0;  // uniform in [0, 1)
};

struct Services {
  std::shared_ptr<ServiceLog> log = std::make_shared<ServiceLog>();
  std::unique_ptr<StoreService> store;
  std::unique_ptr<MusicService> music;
  std::unique_ptr<AdService> ads;
  std::unique_ptr<BrowserService> browser;
  std::unique_ptr<AppService> app;
  std::unique_ptr<RandomSource> random;
  DisplayRequests display;
};

}  // namespace tr
