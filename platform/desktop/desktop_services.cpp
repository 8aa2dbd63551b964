// The desktop platform services (no SDL here: the app adds the window, the ad screen and
// the frame reader through the hooks).
#include "platform/desktop/desktop_services.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include "platform/desktop/background_jobs.h"
#include "platform/desktop/curl_calls.h"
#include "platform/desktop/jsonl_analytics.h"
#include "platform/shared_services.h"
#include "platform/sqlite_prefs.h"

// Builds the desktop services around one object that its owner drives by calling Poll. Get and
// Ping package their work as jobs for the worker thread, where libcurl may block, and the
// completions come back when Poll calls Deliver. Poll then advances the scheduler and collects
// browser launchers that have exited. Addresses and host names are checked before they reach
// another program or a URL, and requests a desktop cannot fulfil are written to the log.
extern char** environ;

namespace platform {

bool IsWebUrl(const std::string& url) {
  std::string scheme;
  for (char c : url.substr(0, 8))
    scheme.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
  const bool web = scheme.rfind("http://", 0) == 0 || scheme.rfind("https://", 0) == 0;
  if (!web) return false;
  // Read as unsigned so that UTF-8 bytes from 0x80 up do not turn negative and fall under the 0x20
  // test.
  for (unsigned char c : url) {
    if (c < 0x20 || c == 0x7f) return false;
  }
  return true;
}

bool IsPlainHost(const std::string& host) {
  if (host.empty() || host.size() > 253) return false;
  for (char c : host) {
    // Leaving out '/', '@', '?' and '#' keeps a host from adding a path, user or query to the URL
    // that CurlConnectMilliseconds builds. Colons and brackets admit a port or an IPv6 address
    // such as [::1].
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                    c == '-' || c == ':' || c == '[' || c == ']';
    if (!ok) return false;
  }
  return true;
}

namespace {

class LocalClock final : public Clock {
 public:
  LocalDateTime Now() const override {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // tm counts years from 1900 and months from 0, so 126 and 11 mean December 2026.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
  }
};

class Desktop final : public SharedServices<DesktopServices> {
 public:
  Desktop(const std::string& folder, const PrefsRules& prefs_rules)
      : SharedServices(folder),
        analytics_(folder + "/analytics.jsonl", clock_, [this](const std::string& line) { Log(line); }) {
    // The log callback may be used while this constructor still runs: Log only writes to stderr
    // and reads no member.
    prefs_ = SqlitePrefs::Open(folder + "/prefs.db", [this](const std::string& line) { Log(line); },
                               {prefs_rules, {}});
    LoadRemote(folder + "/remote.json");
  }
  ~Desktop() override {
    // WNOHANG keeps shutdown from waiting for a launcher that is still running.
    for (pid_t pid : browsers_) waitpid(pid, nullptr, WNOHANG);
  }

  // Services
  Clock& Time() override { return clock_; }
  Analytics& Stats() override { return analytics_; }
  void Log(const std::string& text) override { std::fprintf(stderr, "diner: %s\n", text.c_str()); }
  void Poll(double real_seconds) override {
    // Completions go first, so whatever they schedule is already queued when the scheduler is
    // polled.
    jobs_.Deliver();
    scheduler_.Poll(real_seconds);
    ReapBrowsers();
  }
  bool QuitRequested() const override { return quit_; }

  // DesktopServices
  void SetAdPresenter(AdPresenter presenter) override { SetAdPresenters(presenter); }
  void SetScreenReader(std::function<Image()> reader) override { screen_reader_ = std::move(reader); }

  // System: a desktop has no vibration, toasts or share sheet; they are logged.
  void OpenUrl(const std::string& url) override {
    if (!IsWebUrl(url)) {
      Log("open_url refused (not an http or https address): " + url);
      return;
    }
    Log("open_url " + url);
    const char* no_browser = std::getenv("DINER_NO_BROWSER");
    // Comes after the log line, so the request is still visible when no browser is started. Only
    // the exact value "1" counts.
    if (no_browser != nullptr && std::string(no_browser) == "1") return;
    // Straight to the program, the address as one argument: no shell ever sees it.
    char program[] = "xdg-open";
    // argv needs writable strings and a closing null pointer, hence the local copy of the address.
    std::string arg = url;
    char* argv[] = {program, arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) == 0) {
      browsers_.push_back(pid);
    } else {
      Log("open_url: could not start xdg-open");
    }
  }
  void Quit() override {
    Log("quit");
    quit_ = true;
  }
  void Vibrate(int milliseconds) override { Log("vibrate " + std::to_string(milliseconds) + " ms"); }
  void Toast(const std::string& text) override { Log("toast: " + text); }
  void Share(const std::string& subject, const std::string& text, const std::string& file) override {
    Log("share: subject \"" + subject + "\", text \"" + text + "\", file \"" + file + "\"");
  }

  // Http
  void Get(const std::string& url, std::function<void(const HttpResult&)> done) override {
    // The address and callback are captured by value because the worker uses them after Get has
    // returned. The inner function carries the result back, so `done` runs in Deliver and not on
    // the worker.
    jobs_.Submit([url, done = std::move(done)](const std::atomic<bool>& stopping) -> std::function<void()> {
      HttpResult result = CurlGet(url, stopping);
      return [done, result = std::move(result)] {
        if (done) done(result);
      };
    });
  }

  // Device
  bool Online() const override {
    const char* offline = std::getenv("DINER_OFFLINE");
    return offline == nullptr || std::string(offline) != "1";
  }
  void Ping(const std::string& host, std::function<void(bool ok, int ms)> done) override {
    if (!Online() || !IsPlainHost(host)) {
      // The refusal goes through the scheduler, so `done` is not called directly from here.
      scheduler_.After(0.0, [done = std::move(done)] {
        if (done) done(false, 0);
      });
      return;
    }
    jobs_.Submit([host, done = std::move(done)](const std::atomic<bool>& stopping) -> std::function<void()> {
      const int ms = CurlConnectMilliseconds(host, stopping);
      return [done, ms] {
        // A connection faster than one millisecond gives 0 and still counts as success; -1 becomes
        // false with 0 ms.
        if (done) done(ms >= 0, ms >= 0 ? ms : 0);
      };
    });
  }
  int AvailableMemoryMB() const override {
    std::ifstream meminfo("/proc/meminfo");
    std::string line;
    while (std::getline(meminfo, line)) {
      long kb = 0;
      // The space in the format matches the run of padding in the file. A line with 8123456 kB
      // gives 7933 MB; if no line matches, the result is 0.
      if (std::sscanf(line.c_str(), "MemAvailable: %ld kB", &kb) == 1) return static_cast<int>(kb / 1024);
    }
    return 0;
  }
  Image CaptureScreen() const override { return screen_reader_ ? screen_reader_() : BlankScreen(1280, 720); }

 private:
  void ReapBrowsers() {
    // waitpid gives 0 while the child runs, its pid once collected and -1 when there is nothing to
    // wait for; the last two both drop the entry. Without this, exited launchers would stay as
    // zombies.
    std::erase_if(browsers_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
  }

  LocalClock clock_;
  JsonLinesAnalytics analytics_;
  std::function<Image()> screen_reader_;
  std::vector<pid_t> browsers_;
  bool quit_ = false;
  BackgroundJobs jobs_;  // last: its worker stops before the rest goes away
};

}  // namespace

std::unique_ptr<DesktopServices> DesktopServices::Create(const std::string& data_folder,
                                                         const PrefsRules& prefs_rules) {
  return std::make_unique<Desktop>(data_folder, prefs_rules);
}

std::unique_ptr<Services> CreateDesktopServices(const std::string& data_folder,
                                                const PrefsRules& prefs_rules) {
  return DesktopServices::Create(data_folder, prefs_rules);
}

}  // namespace platform
