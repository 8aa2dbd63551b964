// The desktop HTTP client against a real server on 127.0.0.1: good answers arrive whole; a
// missing page, a redirect, a server that hangs and one that sends too much (with or without a
// Content-Length) end as failures with a clear error, within the time and size bounds.
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "loopback_http_server.h"
#include "platform/desktop/curl_calls.h"
#include "platform/desktop/desktop_services.h"
#include "temp_dir.h"

namespace platform {
namespace {

using testing_support::LoopbackHttpServer;
using Mode = LoopbackHttpServer::Mode;

constexpr size_t kBound = 64 * 1024;
const HttpLimits kSmall{1'000, 400, kBound};  // connect 1 s, whole answer 0.4 s, 64 KB

std::string Icon() {
  Image image;
  image.width = image.height = 8;
  image.rgba.assign(8 * 8 * 4, 0);
  for (size_t i = 0; i < image.rgba.size(); i += 4) image.rgba[i] = image.rgba[i + 3] = 255;
  return EncodePng(image);
}

const std::string kDescriptor =
    R"({"Version":3,"AppsList-Android":[{"AppTitle":"Cake Shop","IconUrl":"http://127.0.0.1/cake.png","Id":"com.dinerkitchen.cake"}]})";

struct Case {
  const char* name;
  LoopbackHttpServer::Reply reply;
  bool ok;
  int status;
  const char* errorHas;  // a part of the error text; "" for a success
};

TEST(HttpClient, EachKindOfAnswerEndsAsASuccessOrAClearFailure) {
  const std::string icon = Icon();
  const std::string tooMuch(kBound + 1, 'x');
  const std::vector<Case> cases = {
      {"descriptor", {200, kDescriptor, Mode::Whole, "Content-Type: application/json\r\n"}, true, 200, ""},
      {"icon", {200, icon, Mode::Whole, "Content-Type: image/png\r\n"}, true, 200, ""},
      {"icon without Content-Length", {200, icon, Mode::NoLength, ""}, true, 200, ""},
      {"icon chunked", {200, icon, Mode::Chunked, ""}, true, 200, ""},
      {"exactly the bound", {200, std::string(kBound, 'y'), Mode::NoLength, ""}, true, 200, ""},
      {"missing", {404, "<html>not found</html>", Mode::Whole, ""}, false, 404, "HTTP status 404"},
      {"server error", {500, "oops", Mode::Whole, ""}, false, 500, "HTTP status 500"},
      {"redirect",
       {302, "", Mode::Whole, "Location: /elsewhere.png\r\n"},
       false,
       302,
       "redirect (HTTP 302) not followed"},
      {"permanent redirect",
       {301, "", Mode::Whole, "Location: https://other.example/a\r\n"},
       false,
       301,
       "to https://other.example/a"},
      {"hangs", {200, "", Mode::Hang, ""}, false, 0, "no whole answer within 400 ms"},
      {"too much, announced", {200, tooMuch, Mode::Whole, ""}, false, 200, "answer larger than 65536 bytes"},
      {"too much, no Content-Length",
       {200, tooMuch, Mode::NoLength, ""},
       false,
       200,
       "answer larger than 65536"},
      {"too much, chunked", {200, tooMuch, Mode::Chunked, ""}, false, 200, "answer larger than 65536"},
      {"endless, no Content-Length", {200, "", Mode::Endless, ""}, false, 200, "answer larger than 65536"},
  };
  for (const Case& c : cases) {
    LoopbackHttpServer server;
    server.Route("/file", c.reply);
    const std::atomic<bool> stopping{false};
    const auto start = std::chrono::steady_clock::now();
    const HttpResult r = CurlGet(server.Url("/file"), stopping, kSmall);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(r.ok, c.ok) << c.name << ": " << r.error;
    EXPECT_EQ(r.status, c.status) << c.name;
    if (c.ok) {
      EXPECT_EQ(r.body, c.reply.body) << c.name;
      EXPECT_TRUE(r.error.empty()) << c.name;
    } else {
      EXPECT_TRUE(r.body.empty()) << c.name;  // nothing of a failed answer reaches the game
      EXPECT_NE(r.error.find(c.errorHas), std::string::npos) << c.name << ": " << r.error;
      EXPECT_NE(r.error.find(server.Url("/file")), std::string::npos) << c.name << ": " << r.error;
    }
    // Every answer ends within the time bound (plus slack for a loaded machine), the endless one too.
    EXPECT_LT(seconds, 3.0) << c.name;
    // A redirect is never followed: the server saw the one request.
    EXPECT_EQ(server.Requests(), 1) << c.name;
  }
}

TEST(HttpClient, AnAnswerWithoutLengthIsCutOffAsSoonAsItPassesTheBound) {
  LoopbackHttpServer server;
  server.Route("/stream", {200, "", Mode::Endless, ""});
  const std::atomic<bool> stopping{false};
  const HttpLimits limits{1'000, 10'000, kBound};
  const auto start = std::chrono::steady_clock::now();
  const HttpResult r = CurlGet(server.Url("/stream"), stopping, limits);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("larger than"), std::string::npos) << r.error;
  // Ended by the bound, not by the 10 s time-out; what the server got out is the bound plus
  // what the sockets' buffers hold, far below the 1 GB it would send.
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5.0);
  EXPECT_LT(server.BodyBytesSent(), size_t{64} << 20);
}

TEST(HttpClient, OnlyHttpAndHttpsAddressesAreFetched) {
  const std::atomic<bool> stopping{false};
  for (const char* url :
       {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "dict://127.0.0.1/",
        "scp://127.0.0.1/x", "/etc/passwd", "", "http://127.0.0.1/\r\nHost: evil"}) {
    const HttpResult r = CurlGet(url, stopping, kSmall);
    EXPECT_FALSE(r.ok) << url;
    EXPECT_TRUE(r.body.empty()) << url;
    EXPECT_NE(r.error.find("not an http or https address"), std::string::npos) << url << ": " << r.error;
  }
}

TEST(HttpClient, AStoppingWorkerEndsAHangingDownload) {
  LoopbackHttpServer server;
  server.Route("/hang", {200, "", Mode::Hang, ""});
  std::atomic<bool> stopping{false};
  std::thread stopper([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    stopping = true;
  });
  const auto start = std::chrono::steady_clock::now();
  const HttpResult r = CurlGet(server.Url("/hang"), stopping);  // the 20 s default
  stopper.join();
  EXPECT_FALSE(r.ok);
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5.0);
}

// The services' own downloads use the default bounds: a 4 MB answer arrives, one byte more does not.
TEST(HttpClient, TheDesktopServicesDownloadWithinFourMegabytes) {
  LoopbackHttpServer server;
  const std::string four(4 * 1024 * 1024, 'z');
  server.Route("/four", {200, four, Mode::NoLength, ""});
  server.Route("/more", {200, four + "z", Mode::NoLength, ""});
  server.Route("/icon.png", {200, Icon(), Mode::Whole, ""});
  server.Route("/moved", {302, "", Mode::Whole, "Location: /icon.png\r\n"});
  TempDir dir;
  auto services = DesktopServices::Create(dir.path());
  std::map<std::string, HttpResult> results;
  for (const char* path : {"/four", "/more", "/icon.png", "/moved", "/gone"})
    services->Web().Get(server.Url(path), [&results, path](const HttpResult& r) { results[path] = r; });
  const auto start = std::chrono::steady_clock::now();
  while (results.size() < 5 && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    services->Poll(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  ASSERT_EQ(results.size(), 5u);
  EXPECT_TRUE(results["/four"].ok) << results["/four"].error;
  EXPECT_EQ(results["/four"].body.size(), four.size());
  EXPECT_FALSE(results["/more"].ok);
  EXPECT_NE(results["/more"].error.find("larger than 4194304 bytes"), std::string::npos)
      << results["/more"].error;
  EXPECT_TRUE(results["/icon.png"].ok);
  EXPECT_EQ(results["/icon.png"].body, Icon());
  EXPECT_FALSE(results["/moved"].ok);
  EXPECT_NE(results["/moved"].error.find("not followed"), std::string::npos);
  EXPECT_FALSE(results["/gone"].ok);
  EXPECT_EQ(results["/gone"].status, 404);
}

}  // namespace
}  // namespace platform
