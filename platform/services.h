// Everything the game asks of the device and the outside world, behind one set of interfaces.
// Two implementations: headless (records every call as an event; tests and `diner drive`) and
// desktop (real files, SQLite, libcurl; the SDL parts live in app/).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

using Json = nlohmann::json;

/// One value in the persistent store.
struct PrefValue {
  enum class Type { Int, Float, Text };
  Type type = Type::Int;
  int32_t i = 0;
  float f = 0.0f;
  std::string s;

  static PrefValue Int(int32_t value) { return {Type::Int, value, 0.0f, {}}; }
  static PrefValue Float(float value) { return {Type::Float, 0, value, {}}; }
  static PrefValue Text(std::string value) { return {Type::Text, 0, 0.0f, std::move(value)}; }
};

/// A range the game allows for one int key; a stored value outside it is damage, not progress.
struct PrefsRule {
  std::string key;
  int32_t min = 0;
  int32_t max = 0;
};
using PrefsRules = std::vector<PrefsRule>;

/// Durable key-value storage. Every Set that returned survives a kill of the process.
class PrefsBackend {
 public:
  virtual ~PrefsBackend() = default;
  virtual std::optional<PrefValue> Get(const std::string& key) const = 0;
  /// Writes one key durably; false when the write failed (it is logged).
  virtual bool Set(const std::string& key, const PrefValue& value) = 0;
  virtual bool Has(const std::string& key) const = 0;
  virtual std::vector<std::string> Keys() const = 0;
  /// False while writes cannot reach the store (they are kept for this run and retried).
  virtual bool Saving() const { return true; }
  /// True when another game process has this store open; this one must not run on it.
  virtual bool InUseElsewhere() const { return false; }
  /// Takes a backup generation of the store now (after an order or a purchase).
  virtual bool Checkpoint() { return true; }
};

/// Local calendar time.
struct LocalDateTime {
  int year = 2026, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  /// 64-bit date-time value: 100-nanosecond ticks since 0001-01-01 00:00:00.
  int64_t Ticks() const;
  static LocalDateTime FromTicks(int64_t ticks);
  /// "YYYY-MM-DDTHH:MM:SS"; nullopt when malformed.
  static std::optional<LocalDateTime> Parse(const std::string& text);
  std::string ToString() const;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime Now() const = 0;
};

/// Leaving the app: store pages, the privacy page, quitting.
class System {
 public:
  virtual ~System() = default;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void Quit() = 0;
  virtual void Vibrate(int milliseconds) = 0;
  virtual void Toast(const std::string& text) = 0;
  /// The share sheet: subject, text and a file inside the data folder (may be empty).
  virtual void Share(const std::string& subject, const std::string& text, const std::string& file) = 0;
};

struct HttpResult {
  bool ok = false;
  int status = 0;
  std::string body;  ///< bytes
  std::string error;
};

/// Plain GET downloads. The callback runs on the main thread from Services::Poll.
class Http {
 public:
  virtual ~Http() = default;
  virtual void Get(const std::string& url, std::function<void(const HttpResult&)> done) = 0;
};

/// Files inside the data folder only. Relative names; a name that would leave the folder
/// (absolute, "..", NUL) is refused and logged.
class Files {
 public:
  virtual ~Files() = default;
  virtual std::string DataFolder() const = 0;
  /// A temporary cache folder (inside the data folder on desktop).
  virtual std::string CacheFolder() const = 0;
  virtual std::optional<std::string> Read(const std::string& name) const = 0;
  virtual bool Write(const std::string& name, const std::string& bytes) = 0;
  virtual bool Exists(const std::string& name) const = 0;
  virtual bool Delete(const std::string& name) = 0;
  /// Turns outside text into a safe single file-name component.
  static std::string SanitiseName(const std::string& text);
};

/// RGBA8 pixels read back from the screen.
struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};
/// PNG encoding (own encoder, stored deflate blocks + CRC/Adler; no library needed).
std::string EncodePng(const Image& image);

class Device {
 public:
  virtual ~Device() = default;
  virtual bool Online() const = 0;
  /// Pings a host; `done(ok, milliseconds)` runs on the main thread once the reply came.
  virtual void Ping(const std::string& host, std::function<void(bool ok, int ms)> done) = 0;
  virtual int AvailableMemoryMB() const = 0;
  /// Screen capture of the last drawn frame (headless: a blank image of the screen size).
  virtual Image CaptureScreen() const = 0;
};

enum class AdKind { Interstitial, Rewarded, Banner };
enum class AdNetworkId { Primary, Secondary };
const char* AdKindName(AdKind kind);         // "interstitial", "rewarded", "banner"
const char* AdNetworkName(AdNetworkId net);  // "primary", "secondary"

/// What a simulated network does on its next load/show.
enum class AdBehaviour { Ready, Empty, CloseEarly };

/// Callbacks of one ad; all run on the main thread from Services::Poll, never inside the call.
struct AdCallbacks {
  std::function<void()> loaded;
  std::function<void(const std::string& error)> load_failed;
  std::function<void()> shown;
  std::function<void(const std::string& error)> show_failed;
  std::function<void()> closed;
  std::function<void()> rewarded;  ///< only when a rewarded video ran to its end
  std::function<void(double revenue, const std::string& currency, const std::string& source)> paid;
};

/// One ad network SDK (simulated on both implementations; the desktop shows a placeholder screen).
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  virtual void Initialise(const std::string& app_key) = 0;
  virtual void Load(AdKind kind, const std::string& unit_id, AdCallbacks callbacks) = 0;
  virtual bool IsReady(AdKind kind) const = 0;
  virtual void Show(AdKind kind, const std::string& placement) = 0;
  virtual void HideBanner() = 0;
};

/// Remote settings with defaults (a JSON file "remote.json" in the data folder on desktop).
class RemoteSettings {
 public:
  virtual ~RemoteSettings() = default;
  virtual std::string GetText(const std::string& key, const std::string& fallback) const = 0;
  virtual bool GetBool(const std::string& key, bool fallback) const = 0;
  virtual int GetInt(const std::string& key, int fallback) const = 0;
};

/// The analytics sinks. Desktop: one JSON object per line in "analytics.jsonl".
class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void AdEvent(const std::string& action, const std::string& ad_type, const std::string& network,
                       const std::string& placement) = 0;
  virtual void Event(const std::string& name, const Json& parameters) = 0;
  virtual void AdRevenue(const Json& parameters) = 0;
};

/// The whole platform. Game code reaches it through platform::Get().
class Services {
 public:
  virtual ~Services() = default;
  virtual PrefsBackend& Prefs() = 0;
  virtual Clock& Time() = 0;
  virtual System& Sys() = 0;
  virtual Http& Web() = 0;
  virtual Files& Storage() = 0;
  virtual Device& Dev() = 0;
  virtual AdNetwork& Ads(AdNetworkId which) = 0;
  virtual RemoteSettings& Remote() = 0;
  virtual Analytics& Stats() = 0;
  /// Diagnostic line (headless: recorded as {"kind":"log"}; desktop: stderr).
  virtual void Log(const std::string& text) = 0;
  /// Delivers due callbacks (HTTP, pings, ads). `real_seconds` is real time since start.
  virtual void Poll(double real_seconds) = 0;
  /// True once the game asked to quit (desktop: the app closes its window; headless: always false,
  /// the quit is only recorded as an event).
  virtual bool QuitRequested() const { return false; }
};

/// The services in use (set by the program or test); never null once set.
Services& Get();
void Set(Services* services);

/// How long a hanging headless download waits before it fails: the desktop client's whole-answer bound.
inline constexpr double kHeadlessHttpTimeoutSeconds = 20.0;

/// Headless platform: records every request as an event; tests steer it.
class HeadlessServices : public Services {
 public:
  /// Prefs in `data_folder`/prefs.db (real SQLite, so the driver keeps progress).
  static std::unique_ptr<HeadlessServices> Create(const std::string& data_folder,
                                                  const PrefsRules& prefs_rules = {});

  /// Events since the last call (driver `events`).
  virtual std::vector<Json> TakeEvents() = 0;
  virtual void SetOnline(bool online) = 0;
  virtual void SetPing(int ms) = 0;
  virtual void SetMemory(int mb) = 0;
  virtual void SetNow(const LocalDateTime& now) = 0;  ///< then runs on with Poll's real time
  virtual void SetAdBehaviour(AdNetworkId net, AdKind kind, AdBehaviour behaviour) = 0;
  virtual void SetRemote(const std::string& key, const std::string& value) = 0;
  virtual void Serve(const std::string& url,
                     std::optional<std::string> body) = 0;  ///< nullopt: network error
  /// GET `url` gets no answer for `kHeadlessHttpTimeoutSeconds` of real time, then fails as the
  /// desktop client's time-out would (a server that accepts the request and never answers).
  virtual void ServeHanging(const std::string& url) = 0;
  /// Size of the blank screen capture, pixels (default 1280 x 720).
  virtual void SetScreen(int width, int height) = 0;
};

/// Desktop platform: SQLite prefs, real files, libcurl, JSON-lines analytics.
std::unique_ptr<Services> CreateDesktopServices(const std::string& data_folder,
                                                const PrefsRules& prefs_rules = {});

/// The player's default data folder ($XDG_DATA_HOME/diner or ~/.local/share/diner).
std::string DefaultDataFolder();

}  // namespace platform
