// The headless platform: records every request as an event; tests and the driver steer it.
#include <cmath>
#include <map>

#include "platform/analytics_records.h"
#include "platform/shared_services.h"
#include "platform/sqlite_prefs.h"

namespace platform {
namespace {

// Turns requests such as opening a page, sharing or logging into JSON events, which pile up in
// events_ until TakeEvents hands them over and leaves the list empty. Questions about the network,
// the device and the time are answered from values the setters stored. Poll feeds scheduler_,
// whose clock drives both Now and the delayed answers of Get and Ping, so a caller has to keep
// polling to receive its callbacks. Preferences still go to a real SQLite file in the data folder.
class Headless final : public SharedServices<HeadlessServices>, public Clock, public AnalyticsRecords {
 public:
  Headless(const std::string& data_folder, const PrefsRules& prefs_rules) : SharedServices(data_folder) {
    // Opened in the body, when events_ already exists, because a log line from Open is recorded
    // there.
    prefs_ = SqlitePrefs::Open(data_folder + "/prefs.db", [this](const std::string& line) { Log(line); },
                               {prefs_rules, {}});
  }

  // Services
  Clock& Time() override { return *this; }
  Analytics& Stats() override { return *this; }
  void Log(const std::string& text) override { Record({{"kind", "log"}, {"text", text}}); }
  void Poll(double real_seconds) override { scheduler_.Poll(real_seconds); }

  // HeadlessServices
  std::vector<Json> TakeEvents() override { return std::exchange(events_, {}); }
  void SetOnline(bool online) override { online_ = online; }
  void SetPing(int ms) override { ping_ms_ = ms; }
  void SetMemory(int mb) override { memory_mb_ = mb; }
  void SetNow(const LocalDateTime& now) override {
    // The two base values form one anchor and must change together. If the scheduler stands at 30
    // s here, then at 32.5 s Now gives the set moment plus 2.5 s; an old base_real_ would count
    // earlier time again.
    base_ticks_ = now.Ticks();
    base_real_ = scheduler_.Now();
  }
  void SetAdBehaviour(AdNetworkId net, AdKind kind, AdBehaviour behaviour) override {
    Network(net).SetBehaviour(kind, behaviour);
  }
  void SetRemote(const std::string& key, const std::string& value) override { remote_.Put(key, value); }
  void Serve(const std::string& url, std::optional<std::string> body) override {
    // nullopt stands for a network failure, while an empty string is a successful answer with an
    // empty body.
    served_[url] = body ? Answer{Answer::Body, std::move(*body)} : Answer{Answer::Fail, {}};
  }
  void ServeHanging(const std::string& url) override { served_[url] = Answer{Answer::Hang, {}}; }
  void SetScreen(int width, int height) override {
    // Sizes below 1 become 1, so the captured picture has at least one pixel.
    screen_width_ = width > 0 ? width : 1;
    screen_height_ = height > 0 ? height : 1;
  }

  // Clock: the set moment, run on by the real time the polls reported since.
  LocalDateTime Now() const override {
    // Seconds become ticks of 100 ns, so 2.5 s is 25,000,000. Rounding absorbs a product that
    // lands just under a whole tick. Each call starts again from the anchor, so errors do not add
    // up.
    const int64_t elapsed = std::llround((scheduler_.Now() - base_real_) * 10'000'000.0);
    return LocalDateTime::FromTicks(base_ticks_ + elapsed);
  }

  // System
  void OpenUrl(const std::string& url) override { Record({{"kind", "open_url"}, {"url", url}}); }
  void Quit() override { Record({{"kind", "quit"}}); }
  void Vibrate(int milliseconds) override { Record({{"kind", "vibrate"}, {"ms", milliseconds}}); }
  void Toast(const std::string& text) override { Record({{"kind", "toast"}, {"text", text}}); }
  void Share(const std::string& subject, const std::string& text, const std::string& file) override {
    Record({{"kind", "share"}, {"subject", subject}, {"text", text}, {"file", file}});
  }

  // Http: canned answers on the next poll.
  void Get(const std::string& url, std::function<void(const HttpResult&)> done) override {
    HttpResult result;
    double after = 0.0;
    const auto it = served_.find(url);
    if (it == served_.end()) {
      // An address that was never served is answered by a server saying 404; a served failure
      // carries only an error text.
      result.status = 404;
      result.error = "not found";
    } else if (it->second.kind == Answer::Fail) {
      result.error = "network error";
    } else if (it->second.kind == Answer::Hang) {
      // Worded like the timeout message of CurlGet, so callers see the same text on both
      // platforms.
      result.error = "no whole answer within " +
                     std::to_string(std::lround(kHeadlessHttpTimeoutSeconds * 1000)) + " ms from " + url;
      after = kHeadlessHttpTimeoutSeconds;
    } else {
      result.ok = true;
      result.status = 200;
      result.body = it->second.body;
    }
    // The answer is fixed at request time and copied in, so a later Serve for this address affects
    // only later requests.
    scheduler_.After(after, [done = std::move(done), result] {
      if (done) done(result);
    });
  }

  // Device
  bool Online() const override { return online_; }
  void Ping(const std::string& /*host*/, std::function<void(bool ok, int ms)> done) override {
    const bool ok = online_;
    const int ms = ping_ms_;
    // A ping of 50 ms is answered after 0.05 s of polled time, and an offline one without delay.
    // Both values were copied above, so changing them does not alter a ping under way.
    scheduler_.After(ok ? ms / 1000.0 : 0.0, [done = std::move(done), ok, ms] {
      if (done) done(ok, ok ? ms : 0);
    });
  }
  int AvailableMemoryMB() const override { return memory_mb_; }
  Image CaptureScreen() const override { return BlankScreen(screen_width_, screen_height_); }

 private:
  void HearAd(const Json& event) override { Record(event); }
  // Analytics: each record as an event.
  void Keep(Json record) override {
    Json event = {{"kind", "analytics"}};
    // update overwrites equal keys, so a record with its own "kind" would replace "analytics".
    event.update(record);
    Record(std::move(event));
  }
  void Record(Json event) { events_.push_back(std::move(event)); }

  std::vector<Json> events_;
  /// What `serve` set for an address.
  struct Answer {
    enum Kind { Body, Fail, Hang } kind = Body;
    std::string body;
  };
  std::map<std::string, Answer> served_;
  bool online_ = true;
  int ping_ms_ = 50;
  int memory_mb_ = 4096;
  int screen_width_ = 1280, screen_height_ = 720;
  // A fixed start gives runs that never call SetNow the same times for the same polls.
  int64_t base_ticks_ = LocalDateTime{2026, 12, 23, 12, 0, 0}.Ticks();
  double base_real_ = 0.0;
};

}  // namespace

std::unique_ptr<HeadlessServices> HeadlessServices::Create(const std::string& data_folder,
                                                           const PrefsRules& prefs_rules) {
  return std::make_unique<Headless>(data_folder, prefs_rules);
}

}  // namespace platform
