// The desktop services: analytics lines, remote.json, HTTP through libcurl on a loopback
// server, ping, quit, links and the ad presenter hook.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "platform/desktop/desktop_services.h"
#include "temp_dir.h"

namespace platform {
namespace {

// Runs the desktop services on real files in a temporary folder and on real loopback sockets.
// Create reads remote.json while it builds the services, so a test writes that file first. Web,
// ping and ad results arrive as callbacks while the test calls Poll, either through PollUntil or
// by a loop of its own. Data meant to last is checked by destroying one set of services and
// creating another on the same folder.
void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path) << text;
}

/// Answers `count` HTTP requests on 127.0.0.1 with a fixed status and body, then stops.
class LoopbackServer {
 public:
  // The socket is already listening when the thread starts, so a client can connect as soon as the
  // constructor returns, even before the first accept.
  LoopbackServer(int status, std::string body, int count = 1) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port in `addr` is still zero, which lets the system pick a free one.
    bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(listener_, 4);
    socklen_t len = sizeof addr;
    // Reads back the port that the system chose, for use in Host and Url.
    getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // The thread outlives the constructor's parameters, so it takes its own copies of them; only
    // `this` is shared.
    thread_ = std::thread([this, status, body = std::move(body), count] {
      for (int i = 0; i < count; ++i) {
        const int conn = accept(listener_, nullptr, nullptr);
        // The destructor shuts the listener down, which makes accept fail and ends the thread
        // early.
        if (conn < 0) return;
        std::string request;
        char buffer[1024];
        // A blank line ends the request headers. A client that connects and closes without sending
        // anything, as a bare connection test may do, makes read return 0 and leaves the loop.
        while (request.find("\r\n\r\n") == std::string::npos) {
          const ssize_t n = read(conn, buffer, sizeof buffer);
          if (n <= 0) break;
          request.append(buffer, static_cast<size_t>(n));
        }
        // Content-Length is the body's real size, so a zero byte inside the body is sent and
        // counted like any other.
        const std::string reply = "HTTP/1.1 " + std::to_string(status) +
                                  " X\r\nContent-Length: " + std::to_string(body.size()) +
                                  "\r\nConnection: close\r\n\r\n" + body;
        if (write(conn, reply.data(), reply.size()) < 0) {
          // the client went away; nothing to do
        }
        close(conn);
      }
    });
  }
  ~LoopbackServer() {
    // The thread may still be waiting in accept when fewer than `count` requests came. Shutting
    // the listener down wakes it; without that, the join could wait forever.
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
    thread_.join();
  }
  std::string Host() const { return "127.0.0.1:" + std::to_string(port_); }
  std::string Url(const std::string& path) const { return "http://" + Host() + path; }

 private:
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
};

class DesktopTest : public ::testing::Test {
 protected:
  // Set before any services exist, replacing whatever value the environment had.
  DesktopTest() { setenv("DINER_NO_BROWSER", "1", 1); }
  // Every call uses the same folder, so a second set of services finds what the first one wrote.
  std::unique_ptr<DesktopServices> Create() { return DesktopServices::Create(dir_.path()); }
  // Polls like the app's frame loop until `done` or 15 s of real time.
  void PollUntil(Services& services, const std::function<bool()>& done) {
    const auto start = std::chrono::steady_clock::now();
    // Reaching the limit is not reported here, so callers have to check afterwards that their
    // results arrived.
    while (!done() && std::chrono::steady_clock::now() - start < std::chrono::seconds(15)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      // Poll is given the seconds since this wait began, not a time of day.
      services.Poll(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
  }
  TempDir dir_;
};

TEST_F(DesktopTest, AnalyticsAreOneJsonObjectPerLineAppendedAcrossRuns) {
  {
    auto services = Create();
    services->Stats().AdEvent("show", "rewarded", "primary", "Unlock");
    // The line break inside the value has to be escaped in the file, or this event would take two
    // lines and neither would parse.
    services->Stats().Event("Ads", {{"Interstitial", {{"placement", "Home\nline"}}}});
  }
  // The first services are destroyed by now, so this one opens an existing file and must add to
  // it: two lines from each make four.
  auto services = Create();
  services->Stats().AdRevenue({{"ad_platform", "primary"}, {"value", 0.001}, {"currency", "USD"}});
  // JSON text has to be valid UTF-8, and this lone byte is not; the event must still come out as
  // one readable line.
  services->Stats().Event("bad text", {{"name", "caf\xe9"}});  // not UTF-8

  std::ifstream in(dir_ / "analytics.jsonl");
  std::vector<Json> lines;
  for (std::string line; std::getline(in, line);) {
    // The last argument makes a parse error return a discarded value instead of throwing, so the
    // failing line can be shown.
    const Json parsed = Json::parse(line, nullptr, false);
    ASSERT_FALSE(parsed.is_discarded()) << line;
    lines.push_back(parsed);
  }
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["sink"], "ad");
  EXPECT_EQ(lines[0]["action"], "show");
  EXPECT_EQ(lines[0]["placement"], "Unlock");
  EXPECT_TRUE(LocalDateTime::Parse(lines[0]["time"]));
  EXPECT_EQ(lines[1]["parameters"]["Interstitial"]["placement"], "Home\nline");
  EXPECT_EQ(lines[2]["sink"], "revenue");
  EXPECT_EQ(lines[2]["name"], "ad_impression");
  EXPECT_EQ(lines[2]["parameters"]["value"], 0.001);
  EXPECT_EQ(lines[3]["name"], "bad text");
}

TEST_F(DesktopTest, RemoteSettingsComeFromRemoteJson) {
  WriteFile(dir_ / "remote.json", R"({"showAds": true, "RamAvailability": 1024, "Internet": "8.8.8.8",
                                      "OpenAppads": "false", "nested": {"a": 1}})");
  auto services = Create();
  RemoteSettings& remote = services->Remote();
  // The fallbacks differ from the expected values, so a setting that was not read cannot pass by
  // accident.
  EXPECT_TRUE(remote.GetBool("showAds", false));
  EXPECT_EQ(remote.GetInt("RamAvailability", 0), 1024);
  EXPECT_EQ(remote.GetText("Internet", ""), "8.8.8.8");
  // The file holds the text "false" here, not a JSON boolean, and it still has to count as one.
  EXPECT_FALSE(remote.GetBool("OpenAppads", true));
  // Asking for an object as text gives its compact JSON.
  EXPECT_EQ(remote.GetText("nested", ""), R"({"a":1})");
  EXPECT_EQ(remote.GetInt("missing", 7), 7);
}

TEST_F(DesktopTest, AMalformedRemoteJsonGivesDefaultsAndOneLogLine) {
  // A cut-off object, two valid JSON values that are not objects, and an empty file: all four must
  // be treated alike.
  for (const char* text : {"{\"showAds\": tru", "[1, 2]", "\"text\"", ""}) {
    WriteFile(dir_ / "remote.json", text);
    // Only Create is captured, so the single line counted below comes from reading the file and
    // not from later lookups.
    testing::internal::CaptureStderr();
    auto services = Create();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(services->Remote().GetBool("showAds", true)) << text;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << text << ": " << log;
    EXPECT_NE(log.find("remote settings"), std::string::npos) << log;
  }
}

TEST_F(DesktopTest, HttpGetRunsOffTheMainThreadAndAnswersThroughPoll) {
  // The explicit length of 10 keeps the zero byte and what follows it; a plain literal would stop
  // after "icon".
  LoopbackServer ok_server(200, std::string("icon\0bytes", 10));
  LoopbackServer missing_server(404, "nope");
  // Declared after the servers and so destroyed before them, which means both servers outlive the
  // services that talk to them.
  auto services = Create();
  std::vector<std::pair<std::string, HttpResult>> results;
  // Answers may come in any order, so each callback carries a name for finding its result. They
  // append without a lock, which works only because they run inside Poll on this thread.
  const auto collect = [&](std::string what) {
    return [&results, what](const HttpResult& r) { results.emplace_back(what, r); };
  };
  services->Web().Get(ok_server.Url("/icon.png"), collect("ok"));
  services->Web().Get(missing_server.Url("/x"), collect("missing"));
  services->Web().Get("http://127.0.0.1:1/refused", collect("refused"));
  // A file address must fail with an empty body, so a web request cannot be used to read local
  // files.
  services->Web().Get("file:///etc/passwd", collect("file"));
  EXPECT_TRUE(results.empty());  // never inside the call
  PollUntil(*services, [&] { return results.size() == 4; });
  ASSERT_EQ(results.size(), 4u);
  for (const auto& [what, r] : results) {
    if (what == "ok") {
      EXPECT_TRUE(r.ok);
      EXPECT_EQ(r.status, 200);
      EXPECT_EQ(r.body, std::string("icon\0bytes", 10));
    } else {
      EXPECT_FALSE(r.ok) << what;
      EXPECT_FALSE(r.error.empty()) << what;
      // A 404 counts as a failure with an error text, but its status is still passed on.
      if (what == "missing") {
        EXPECT_EQ(r.status, 404);
      }
      if (what == "file") {
        EXPECT_TRUE(r.body.empty());
      }
    }
  }
}

TEST_F(DesktopTest, PingMeasuresAConnectionAndFailsForBadHostsOrOffline) {
  LoopbackServer server(200, "", 1);
  auto services = Create();
  // An empty optional means no answer yet, which a plain bool could not tell apart from a failed
  // ping.
  std::optional<bool> loopback, bad_host;
  services->Dev().Ping(server.Host(), [&](bool ok, int ms) {
    loopback = ok;
    EXPECT_GE(ms, 0);
  });
  // The slash and question mark do not belong in a host name, so this has to be answered as a
  // failure.
  services->Dev().Ping("evil.host/path?x", [&](bool ok, int) { bad_host = ok; });
  PollUntil(*services, [&] { return loopback && bad_host; });
  EXPECT_EQ(loopback, true);
  EXPECT_EQ(bad_host, false);

  // The services already exist, so the variable has to be looked up at each call and not just once
  // at creation.
  setenv("DINER_OFFLINE", "1", 1);
  EXPECT_FALSE(services->Dev().Online());
  std::optional<bool> offline;
  services->Dev().Ping("127.0.0.1", [&](bool ok, int) { offline = ok; });
  PollUntil(*services, [&] { return offline.has_value(); });
  EXPECT_EQ(offline, false);
  // The environment belongs to the whole process, so leaving this set would make later tests
  // offline too.
  unsetenv("DINER_OFFLINE");
  EXPECT_TRUE(services->Dev().Online());
}

TEST_F(DesktopTest, DeviceSystemAndFiles) {
  auto services = Create();
  EXPECT_GT(services->Dev().AvailableMemoryMB(), 0);
  // Without a screen reader there is still a picture, 1280 wide; setting a reader replaces it.
  EXPECT_EQ(services->Dev().CaptureScreen().width, 1280);
  // Two by one pixels at four bytes each give the 8 bytes.
  services->SetScreenReader([] { return Image{2, 1, std::vector<uint8_t>(8, 9)}; });
  EXPECT_EQ(services->Dev().CaptureScreen().width, 2);

  EXPECT_FALSE(services->QuitRequested());
  services->Sys().Quit();
  EXPECT_TRUE(services->QuitRequested());

  EXPECT_TRUE(services->Storage().Write("images/a.png", "png"));
  EXPECT_EQ(services->Storage().Read("images/a.png"), "png");
  // The path leads out of the data folder and must be refused.
  EXPECT_FALSE(services->Storage().Write("../a.png", "png"));
  EXPECT_EQ(services->Storage().DataFolder(), dir_.path());

  PrefValue v;
  v.i = 77;
  EXPECT_TRUE(services->Prefs().Set("TotalCoin", v));
  // Destroys the services before new ones open the same folder, so the value must come from what
  // was stored and not from memory.
  services.reset();
  EXPECT_EQ(Create()->Prefs().Get("TotalCoin")->i, 77);
}

TEST(WebUrl, OnlyHttpAndHttpsAddressesGoToTheBrowser) {
  // The scheme is matched without regard to case.
  for (const char* ok : {"https://example.org/privacy", "http://example.org", "HTTPS://EXAMPLE.ORG"}) {
    EXPECT_TRUE(IsWebUrl(ok)) << ok;
  }
  // A good scheme is not enough: the https address with a line break inside must be refused as
  // well.
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "-–help", "market://details?id=x",
                          "https://example.org/\nrm -rf", "", "ftp://x"}) {
    EXPECT_FALSE(IsWebUrl(bad)) << bad;
  }
}

TEST_F(DesktopTest, TheAdPresenterDecidesWhetherARewardedVideoRanToItsEnd) {
  auto services = Create();
  std::function<void(bool)> finish;
  // The presenter only keeps the callback, so the ad stays open until the test decides how it
  // ended.
  services->SetAdPresenter([&](AdKind kind, std::function<void(bool)> finished) {
    EXPECT_EQ(kind, AdKind::Rewarded);
    finish = std::move(finished);
  });
  std::vector<std::string> got;
  AdCallbacks cb;
  cb.loaded = [&] { got.push_back("loaded"); };
  cb.shown = [&] { got.push_back("shown"); };
  cb.rewarded = [&] { got.push_back("rewarded"); };
  cb.closed = [&] { got.push_back("closed"); };
  AdNetwork& ads = services->Ads(AdNetworkId::Primary);
  testing::internal::CaptureStderr();
  double t = 0;
  // Each poll moves the services' clock on by 0.1 s without any real waiting.
  const auto poll = [&] { services->Poll(t += 0.1); };
  for (bool ran_to_end : {false, true}) {
    got.clear();
    // Cleared for every round, so the check below shows that this Show reached the presenter and
    // not the one before.
    finish = nullptr;
    ads.Load(AdKind::Rewarded, "unit", cb);
    poll();
    ads.Show(AdKind::Rewarded, "Unlock");
    poll();
    ASSERT_TRUE(finish);
    // Thirty polls make 3 s of service time, in which the ad must neither close by itself nor give
    // a reward.
    for (int i = 0; i < 30; ++i) poll();  // the placeholder stays up as long as the player wants
    EXPECT_EQ(got, (std::vector<std::string>{"loaded", "shown"}));
    finish(ran_to_end);
    // The outcome is read only after another poll; when a reward is due, it must come before the
    // close.
    poll();
    if (ran_to_end) {
      EXPECT_EQ(got, (std::vector<std::string>{"loaded", "shown", "rewarded", "closed"}));
    } else {
      EXPECT_EQ(got, (std::vector<std::string>{"loaded", "shown", "closed"}));
    }
  }
  // Ends the capture begun above and drops the text, so later output is visible again.
  testing::internal::GetCapturedStderr();
}

}  // namespace
}  // namespace platform
