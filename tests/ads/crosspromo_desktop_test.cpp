// The promotion window over the desktop platform (libcurl, real files) against a server on
// 127.0.0.1: a good descriptor and icons are stored byte for byte and promoted; a missing
// descriptor, a redirect and one too large store nothing; an icon answering 404 leaves its app
// out; a scene left while the server hangs is torn down without waiting or crashing.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "ads/crosspromo/descriptor.h"
#include "ads/crosspromo/self_cross_promotion_handler.h"
#include "app/boot.h"
#include "core/prefs_store.h"
#include "platform/desktop/desktop_services.h"
#include "platform/loopback_http_server.h"

namespace {

namespace fs = std::filesystem;
using Mode = testing_support::LoopbackHttpServer::Mode;

// Holds the promotion window. Promo_Image serves as both the picture and the play button, with the
// OK button as its child; the "@" values are paths from the root object, so renaming an object
// here means changing them too. The tests load "Splash" to fetch and store the promotion, then
// "Window" to show what was stored.
constexpr const char* kWindowScene = R"({"objects":[
  {"name":"Canvas","canvas":{},"children":[
    {"name":"Cross_Promo","rect":{"size":[300,360]},
     "controllers":[{"class":"SelfCrossPromotionHandler","fields":{"PromoImage":"@Canvas/Cross_Promo/Promo_Image",
       "PlayBtn":"@Canvas/Cross_Promo/Promo_Image","OkBtn":"@Canvas/Cross_Promo/Promo_Image/Promo_Ok"}}],
     "children":[{"name":"Promo_Image","rect":{"size":[200,200]},"image":{"picture":"x"},"button":{},
       "children":[{"name":"Promo_Ok","rect":{"size":[100,50]},"image":{"picture":"y"},"button":{}}]}]}]}]})";
// The same controller with its splash flag set and no window objects: this scene is the one that
// starts the downloads.
constexpr const char* kSplashScene =
    R"({"objects":[{"name":"Cross_Promotion","controllers":[{"class":"SelfCrossPromotionHandler","fields":{"SplashLoadCrossPromotion":true}}]}]})";
// Has no controllers, so loading it leaves the splash without starting any other promotion work.
constexpr const char* kEmptyScene = R"({"objects":[{"name":"Nothing"}]})";

// Fills every byte, alpha included, with `shade`. Different shades give files that can be told
// apart, and the same shade must encode to the same bytes, because the tests call this again to
// build the expected content.
std::string Icon(uint8_t shade) {
  platform::Image image;
  image.width = image.height = 8;
  image.rgba.assign(8 * 8 * 4, shade);
  return platform::EncodePng(image);
}

// Gives each test its own server, data folder, services and runtime. Boot is left to the test, so
// it can set up routes and remote.json first.
class CrossPromoDesktop : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("DINER_NO_BROWSER", "1", 1);
    // Process id and test name keep tests running at the same time out of each other's folder; the
    // remove_all below clears what an earlier run may have left under the same name.
    dir_ = fs::temp_directory_path() / ("diner-promo-desktop-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // Has to exist before Boot, as it points the game at this test's server.
    std::ofstream(dir_ / "remote.json")
        << R"({"showAds": true, "CrossPromoDescriptorUrl": ")" << server_.Url("/promo.json") << R"("})";
  }
  void TearDown() override {
    // The runtime goes first because its two hooks hold a raw pointer to the services. Resetting
    // again is harmless for a test that has already closed the game itself.
    rt_.reset();
    platform::Set(nullptr);
    services_.reset();
    fs::remove_all(dir_);
  }
  /// Starts the game on the desktop platform over the three small scenes.
  void Boot() {
    services_ = platform::DesktopServices::Create(dir_.string(), PrefsStore::Rules());
    platform::Set(services_.get());
    // Static fields outlive a runtime, so values from an earlier Boot in this process would
    // otherwise leak into the new one.
    engine::Registry::Get().ResetStatics();
    engine::SceneLibrary lib;
    lib.names = [] { return std::vector<std::string>{"Window", "Splash", "Empty"}; };
    lib.read = [](const std::string& n) -> std::optional<std::string> {
      if (n == "Window") return kWindowScene;
      if (n == "Splash") return kSplashScene;
      if (n == "Empty") return kEmptyScene;
      return std::nullopt;
    };
    lib.readPrefab = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
    rt_ = std::make_unique<engine::Runtime>(lib, 3);
    // Both hooks below capture this plain pointer, so `services_` must outlive `rt_`.
    platform::Services* sv = services_.get();
    rt_->logSink = [sv](const std::string& line) { sv->Log(line); };
    rt_->onFrameStart = [sv](double real) { sv->Poll(real); };
  }
  void Load(const std::string& scene) {
    std::string err;
    // A fatal assertion in a helper leaves only the helper; the calling test carries on after a
    // failed load.
    ASSERT_TRUE(rt_->LoadSceneNow(scene, &err)) << err;
  }
  /// Runs frames (with a little real time for the network worker) until `done` or 10 s.
  void RunUntil(const std::function<bool()>& done) {
    const auto start = std::chrono::steady_clock::now();
    // A time-out returns silently, so the caller has to check the condition itself. The limit is
    // real time, while each pass advances the game by one whole frame.
    while (!done() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
      rt_->Step(app::kFrame, app::kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // Counts real seconds, not game seconds, since the network worker runs in real time.
  void RunFor(double seconds) {
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < seconds) {
      rt_->Step(app::kFrame, app::kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  /// Every promotion file in the data folder, with its bytes.
  std::map<std::string, std::string> Stored() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      // Matches the prefix at position 0, which leaves out remote.json and other files in the
      // folder. The map sorts by name, so comparisons do not depend on directory order.
      if (name.rfind("SelfCrossPromo", 0) != 0) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      files[name] = bytes.str();
    }
    return files;
  }
  std::string App(const std::string& id, const std::string& icon) const {
    return R"({"AppTitle":"App","IconUrl":")" + server_.Url(icon) + R"(","Id":")" + id + R"("})";
  }

  testing_support::LoopbackHttpServer server_;
  fs::path dir_;
  std::unique_ptr<platform::DesktopServices> services_;
  std::unique_ptr<engine::Runtime> rt_;
};

TEST_F(CrossPromoDesktop, AGoodDescriptorAndIconsAreStoredAsServedAndPromoted) {
  // List position decides the icon's file name: cake is 0, ice is 1 and tea is 2.
  const std::string descriptor =
      R"({"Version":4,"AppsList-Android":[)" + App("com.dinerkitchen.cake", "/cake.png") + "," +
      App("com.dinerkitchen.ice", "/ice.png") + "," + App("com.dinerkitchen.tea", "/tea.png") + "]}";
  // The three good answers each deliver their body in a different mode, so storing byte for byte
  // is checked for each of them.
  server_.Route("/promo.json", {200, descriptor, Mode::Chunked, ""});
  server_.Route("/cake.png", {200, Icon(10), Mode::Whole, ""});
  server_.Route("/ice.png", {200, Icon(20), Mode::NoLength, ""});
  server_.Route("/tea.png", {404, "gone", Mode::Whole, ""});
  Boot();
  // Capturing starts before the load so that the log line of the failed icon is caught.
  testing::internal::CaptureStderr();
  Load("Splash");
  // Four requests are the descriptor and three icons; three files are the descriptor and the two
  // icons that arrived.
  RunUntil([&] { return server_.Requests() == 4 && Stored().size() == 3; });
  RunFor(0.5);  // nothing more arrives
  const std::string log = testing::internal::GetCapturedStderr();
  // Comparing the whole map also proves that nothing was stored for the third icon, neither the
  // 404 body nor an empty file.
  EXPECT_EQ(Stored(), (std::map<std::string, std::string>{{"SelfCrossPromo.json", descriptor},
                                                          {crosspromo::IconFileName(0), Icon(10)},
                                                          {crosspromo::IconFileName(1), Icon(20)}}));
  EXPECT_NE(log.find("SelfCrossPromo: HTTP status 404 from " + server_.Url("/tea.png")), std::string::npos)
      << log;

  Load("Window");
  auto* handler = rt_->Find("Cross_Promo")->Get<SelfCrossPromotionHandler>();
  ASSERT_NE(handler, nullptr);
  // The tea party's icon is asked for again (404 again) before the pick.
  RunUntil([&] { return handler->randomNumberofApps >= 0; });
  EXPECT_TRUE(rt_->Find("Promo_Image")->activeSelf());
  // Index 2 has no icon and must not be picked. The pick between the other two is random, so the
  // check accepts either and the next one ties the picture to the index.
  ASSERT_TRUE(handler->randomNumberofApps == 0 || handler->randomNumberofApps == 1)
      << handler->randomNumberofApps;
  EXPECT_EQ(rt_->Find("Promo_Image")->image->picture, crosspromo::IconFileName(handler->randomNumberofApps));
}

TEST_F(CrossPromoDesktop, AMissingRedirectedOrHugeDescriptorStoresNothing) {
  // Each case pairs a reply with the log text it must cause, so an empty folder cannot pass merely
  // because nothing was requested. The size limit of 4194304 bytes is 4 * 1024 * 1024, which the
  // endless body is sure to exceed.
  const struct {
    testing_support::LoopbackHttpServer::Reply reply;
    const char* logged;
  } cases[] = {
      {{404, "{}", Mode::Whole, ""}, "HTTP status 404"},
      {{302, "", Mode::Whole, "Location: http://127.0.0.1:1/elsewhere.json\r\n"},
       "redirect (HTTP 302) not followed"},
      {{200, "", Mode::Endless, ""}, "answer larger than 4194304 bytes"},
  };
  for (const auto& c : cases) {
    // A fresh server starts its request count at zero; its address is new as well, so remote.json
    // is rewritten before the next Boot.
    testing_support::LoopbackHttpServer server;
    server.Route("/promo.json", c.reply);
    std::ofstream(dir_ / "remote.json")
        << R"({"showAds": true, "CrossPromoDescriptorUrl": ")" << server.Url("/promo.json") << R"("})";
    Boot();
    testing::internal::CaptureStderr();
    Load("Splash");
    RunUntil([&] { return server.Requests() == 1; });
    // The request count rises before the answer has been handled; this second leaves time for the
    // refusal to be logged and for any unwanted file to appear.
    RunFor(1.0);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(std::string("SelfCrossPromo: ") + c.logged), std::string::npos) << log;
    EXPECT_TRUE(Stored().empty()) << c.logged;
    // Closes the game in TearDown's order while this case's server still exists, and leaves the
    // next Boot a clean start.
    rt_.reset();
    platform::Set(nullptr);
    services_.reset();
  }
}

TEST_F(CrossPromoDesktop, ASceneLeftWhileTheServerHangsIsTornDownWithoutWaiting) {
  server_.Route("/promo.json", {200, "", Mode::Hang, ""});
  Boot();
  Load("Splash");
  RunUntil([&] { return server_.Requests() == 1; });
  // RunUntil may have timed out; without a request under way the rest of the test would prove
  // nothing.
  ASSERT_EQ(server_.Requests(), 1);
  Load("Empty");  // the splash is left; its download still waits on the server
  for (int i = 0; i < 10; ++i) rt_->Step(app::kFrame, app::kFrame);
  EXPECT_TRUE(Stored().empty());
  // Closing the game ends the hanging download at once rather than after the 20 s time-out.
  const auto start = std::chrono::steady_clock::now();
  // Done by hand so that closing can be timed; TearDown then finds nothing left to close.
  rt_.reset();
  platform::Set(nullptr);
  services_.reset();
  // Five seconds leaves room for a slow machine yet stays well below the 20 s time-out, so waiting
  // for that would fail here.
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5.0);
}

}  // namespace
