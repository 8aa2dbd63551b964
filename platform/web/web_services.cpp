// The web platform's services; the browser side is web_platform.js.
#include "platform/web/web_services.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <map>
#include <sstream>

#include "platform/analytics_records.h"
#include "platform/shared_services.h"
#include "platform/web/browser.h"
#include "platform/web/web_prefs.h"

namespace platform {
namespace {

std::string Take(char* text) {
  std::string s = text ? text : "";
  std::free(text);
  return s;
}

class LocalStorageArea final : public KeyValueArea {
 public:
  std::optional<std::string> Get(const std::string& key) const override {
    char* v = diner_storage_get(key.c_str());
    if (!v) return std::nullopt;
    return Take(v);
  }
  bool Set(const std::string& key, const std::string& value) override {
    return diner_storage_set(key.c_str(), value.c_str()) != 0;
  }
  void Remove(const std::string& key) override { diner_storage_remove(key.c_str()); }
  std::vector<std::string> Keys(const std::string& prefix) const override {
    std::vector<std::string> keys;
    std::istringstream in(Take(diner_storage_keys(prefix.c_str())));
    for (std::string k; std::getline(in, k);) keys.push_back(k);
    return keys;
  }
};

class BrowserClock final : public Clock {
 public:
  LocalDateTime Now() const override {
    int t[6] = {2026, 1, 1, 0, 0, 0};
    diner_local_time(t);
    return {t[0], t[1], t[2], t[3], t[4], t[5]};
  }
};

/// The analytics sinks as console lines (the page has no file to keep them in).
class ConsoleAnalytics final : public AnalyticsRecords {
  void Keep(Json record) override { diner_console(0, ("analytics " + record.dump()).c_str()); }
};

class Page;
Page* current = nullptr;  // the one instance the browser's callbacks reach

class Page final : public SharedServices<WebServices> {
 public:
  Page(const std::string& folder, const PrefsRules& rules, bool interstitials) : SharedServices(folder) {
    current = this;
    prefs_ =
        std::make_unique<WebPrefs>(BrowserLocalStorage(), rules, [this](const std::string& l) { Warn(l); });
    files_.SetChanged(KeepInBrowser);
    SetAdPresenters([this, interstitials](AdKind kind, std::function<void(bool)> finished) {
      // A banner, or an interstitial nobody asked to see: the network counts it as shown.
      if (kind == AdKind::Banner || (kind == AdKind::Interstitial && !interstitials)) return finished(true);
      const int token = next_++;
      ads_[token] = std::move(finished);
      diner_show_ad(token, kind == AdKind::Rewarded ? 1 : 0, kRewardedSeconds);
    });
    LoadRemote(folder + "/remote.json");
  }
  ~Page() override { current = nullptr; }

  /// Seconds a rewarded placeholder runs before it pays (as the desktop's).
  static constexpr double kRewardedSeconds = 5.0;

  // Services
  Clock& Time() override { return clock_; }
  Analytics& Stats() override { return analytics_; }
  void Log(const std::string& text) override { diner_console(0, ("diner: " + text).c_str()); }
  void Poll(double real_seconds) override {
    std::vector<std::function<void()>> due;
    due.swap(arrived_);
    for (auto& fn : due) fn();
    scheduler_.Poll(real_seconds);
  }

  // WebServices
  void SetScreenReader(std::function<Image()> reader) override { screen_reader_ = std::move(reader); }
  bool AdShowing() const override { return !ads_.empty(); }

  // System
  void OpenUrl(const std::string& url) override {
    Log("open_url " + url);
    diner_open_url(url.c_str());  // the script opens only http and https addresses
  }
  void Quit() override { Log("quit (a page stays open; the player closes the tab)"); }
  void Vibrate(int milliseconds) override { diner_vibrate(milliseconds); }
  void Toast(const std::string& text) override { diner_toast(text.c_str()); }
  void Share(const std::string& subject, const std::string& text, const std::string& file) override {
    Log("share: subject \"" + subject + "\", text \"" + text + "\", file \"" + file + "\"");
    diner_share(subject.c_str(), text.c_str());
  }

  // Http
  void Get(const std::string& url, std::function<void(const HttpResult&)> done) override {
    const int id = next_++;
    fetches_[id] = std::move(done);
    diner_fetch(id, url.c_str());
  }

  // Device
  bool Online() const override { return diner_online() != 0; }
  void Ping(const std::string& host, std::function<void(bool ok, int ms)> done) override {
    const int id = next_++;
    pings_[id] = std::move(done);
    diner_ping(id, host.c_str());
  }
  int AvailableMemoryMB() const override { return diner_memory_mb(); }
  Image CaptureScreen() const override { return screen_reader_ ? screen_reader_() : BlankScreen(1280, 720); }

  // From the browser, between frames: kept for the next Poll, so a callback never runs inside a call.
  void Fetched(int id, HttpResult result) {
    auto it = fetches_.find(id);
    if (it == fetches_.end()) return;
    arrived_.push_back([done = std::move(it->second), result = std::move(result)] {
      if (done) done(result);
    });
    fetches_.erase(it);
  }
  void Pinged(int id, bool ok, int ms) {
    auto it = pings_.find(id);
    if (it == pings_.end()) return;
    arrived_.push_back([done = std::move(it->second), ok, ms] {
      if (done) done(ok, ms);
    });
    pings_.erase(it);
  }
  void AdFinished(int token, bool ran_to_end) {
    auto it = ads_.find(token);
    if (it == ads_.end()) return;
    auto finished = std::move(it->second);
    ads_.erase(it);
    if (finished) finished(ran_to_end);
  }

 private:
  void Warn(const std::string& text) { diner_console(1, ("diner: " + text).c_str()); }
  /// The data folder outlives the page in the browser's storage (web_data_folder.js), all but what is
  /// made for the moment: the cache, and the screenshots taken for the share sheet (a page shares
  /// only the text, and a screenshot of several megabytes a share would pile up there).
  static void KeepInBrowser(const std::string& name, const std::string* bytes) {
    if (name.rfind("cache/", 0) == 0 || name.rfind("images/", 0) == 0) return;
    if (bytes)
      diner_data_keep(name.c_str(), bytes->data(), static_cast<int>(bytes->size()));
    else
      diner_data_forget(name.c_str());
  }

  BrowserClock clock_;
  ConsoleAnalytics analytics_;
  std::function<Image()> screen_reader_;
  int next_ = 1;
  std::map<int, std::function<void(const HttpResult&)>> fetches_;
  std::map<int, std::function<void(bool, int)>> pings_;
  std::map<int, std::function<void(bool)>> ads_;
  std::vector<std::function<void()>> arrived_;
};

}  // namespace

std::unique_ptr<KeyValueArea> BrowserLocalStorage() {
  return std::make_unique<LocalStorageArea>();
}

std::unique_ptr<WebServices> WebServices::Create(const std::string& data_folder,
                                                 const PrefsRules& prefs_rules, bool interstitials) {
  return std::make_unique<Page>(data_folder, prefs_rules, interstitials);
}

}  // namespace platform

// The browser's answers (web_platform.js calls these).
extern "C" {
EMSCRIPTEN_KEEPALIVE void diner_web_fetched(int id, int ok, int status, const char* body, int length,
                                            const char* error) {
  if (!platform::current) return;
  platform::HttpResult r;
  r.ok = ok != 0;
  r.status = status;
  if (body && length > 0) r.body.assign(body, static_cast<size_t>(length));
  r.error = error ? error : "";
  platform::current->Fetched(id, std::move(r));
}
EMSCRIPTEN_KEEPALIVE void diner_web_pinged(int id, int ok, int ms) {
  if (platform::current) platform::current->Pinged(id, ok != 0, ms);
}
EMSCRIPTEN_KEEPALIVE void diner_web_ad_finished(int token, int ran_to_end) {
  if (platform::current) platform::current->AdFinished(token, ran_to_end != 0);
}
}
