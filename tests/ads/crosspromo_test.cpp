// The cross-promotion window against canned server answers: what is stored in the data folder,
// what is promoted, and that bad answers change nothing stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "ads/crosspromo/descriptor.h"
#include "ads/crosspromo/png_check.h"
#include "ads/crosspromo/self_cross_promotion_handler.h"
#include "game_fixture.h"

namespace {

namespace fs = std::filesystem;
using crosspromo::IconFileName;

const std::string kUrl = crosspromo::kDefaultDescriptorUrl;
const std::string kIcons = "https://icons.example/";

// The shade fills all four channels, so two calls with different shades give files with different
// bytes. The tests rely on that to tell from the data folder which icon ended up under which name.
// With the default side the image holds 4 * 4 * 4 = 64 bytes before encoding.
std::string Png(uint8_t shade, int side = 4) {
  platform::Image image;
  image.width = image.height = side;
  image.rgba.assign(static_cast<size_t>(side * side * 4), shade);
  return platform::EncodePng(image);
}

// The parts are pasted into the JSON without escaping. A caller that wants a quote inside an id
// must pass it with its backslash already in place, as the "id with a quote" case does.
std::string App(const std::string& title, const std::string& id, const std::string& icon) {
  return R"({"AppTitle":")" + title + R"(","IconUrl":")" + kIcons + icon + R"(","Id":")" + id + R"("})";
}

// Builds the answer as exact text, because the tests compare the stored file with it byte for
// byte. The apps keep the order given, and an empty vector yields "AppsList-Android":[] with no
// stray comma.
std::string Descriptor(int version, const std::vector<std::string>& apps) {
  std::string list;
  for (const auto& a : apps) list += (list.empty() ? "" : ",") + a;
  return R"({"Version":)" + std::to_string(version) + R"(,"AppsList-Android":[)" + list + "]}";
}

const std::string kCake = App("Cake Shop", "com.dinerkitchen.cake", "cake.png");
const std::string kIce = App("Ice Cream", "com.dinerkitchen.icecream", "ice.png");
const std::string kTea = App("Tea Party", "com.dinerkitchen.tea", "tea.png");
const std::string kNoodles = App("Noodles", "com.dinerkitchen.noodles", "noodles.png");
// Stands for the running game itself, which must be dropped from a downloaded list. ServeIcons has
// no picture for it.
const std::string kSelf = App("Diner", "com.dinerkitchen.diner", "diner.png");

// The picture object is both PromoImage and PlayBtn, and Promo_Ok is its child, so hiding the
// picture hides the second button with it. The handler sits on the window object, which stays
// active.
constexpr const char* kWindowScene = R"({"objects":[
  {"name":"Canvas","canvas":{},"children":[
    {"name":"Cross_Promo","rect":{"size":[300,360]},
     "controllers":[{"class":"SelfCrossPromotionHandler","fields":{"logOn":true,"PromoImage":"@Canvas/Cross_Promo/Promo_Image",
       "PlayBtn":"@Canvas/Cross_Promo/Promo_Image","OkBtn":"@Canvas/Cross_Promo/Promo_Image/Promo_Ok",
       "PromoWindow":"@Canvas/Cross_Promo"}}],
     "children":[{"name":"Promo_Image","rect":{"size":[200,200]},"image":{"picture":"x"},"button":{},
       "children":[{"name":"Promo_Ok","rect":{"size":[100,50]},"image":{"picture":"y"},"button":{}}]}]}]}]})";
// The handler has no picture or buttons here, just the flag for the splash, so this scene can
// fetch and store but has nothing to draw on.
constexpr const char* kSplashScene = R"({"objects":[
  {"name":"Cross_Promotion","controllers":[{"class":"SelfCrossPromotionHandler","fields":{"SplashLoadCrossPromotion":true,"logOn":true}}]}]})";
constexpr const char* kEmptyScene = R"({"objects":[{"name":"Nothing"}]})";

class CrossPromo : public testing_support::GameFixture {
 protected:
  // One encoded picture per shade. The first four are what ServeIcons hands out; grey is kept back
  // for tests in which an icon changes on the server.
  const std::string red = Png(200), green = Png(100), blue = Png(30), yellow = Png(250), grey = Png(128);

  void SetUp() override {
    GameFixture::SetUp();
    scenes["Window"] = kWindowScene;
    scenes["Splash"] = kSplashScene;
    scenes["Empty"] = kEmptyScene;
    // The scene texts are filled in before this first start, so a test can call Visit straight
    // away.
    Restart();
  }
  /// A new run of the game on the same data folder.
  void Restart(bool online = true) {
    // Boot comes first because the settings below belong to the run it starts. No descriptor is
    // served here: each test that needs one serves it at kUrl after the restart, and may replace
    // an icon then too.
    Boot();
    headless->SetRemote("showAds", "true");
    headless->SetOnline(online);
    ServeIcons();
  }
  void ServeIcons() {
    headless->Serve(kIcons + "cake.png", red);
    headless->Serve(kIcons + "ice.png", green);
    headless->Serve(kIcons + "tea.png", blue);
    headless->Serve(kIcons + "noodles.png", yellow);
  }
  /// Loads a scene and lets every download answer.
  void Visit(const std::string& scene) {
    // An update takes several rounds, since the icon addresses are known only once the descriptor
    // has arrived. Ten frames leave room for the descriptor, the icons and the writes before a
    // test looks at the folder.
    Load(scene);
    Frames(10);
  }
  /// The first start: three apps stored from the splash.
  void StoreThree() {
    headless->Serve(kUrl, Descriptor(1, {kCake, kIce, kTea}));
    Visit("Splash");
    // Compares the whole map, so a leftover temporary file fails it as well as a missing icon. A
    // failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_EQ(Stored(), (Files{{"SelfCrossPromo.json", Descriptor(1, {kCake, kIce, kTea})},
                               {IconFileName(0), red},
                               {IconFileName(1), green},
                               {IconFileName(2), blue}}));
  }

  using Files = std::map<std::string, std::string>;
  /// Every file of the promotion in the data folder, with its bytes (temporary files too).
  Files Stored() const {
    Files files;
    for (const auto& entry : fs::directory_iterator(dataDir)) {
      const std::string name = entry.path().filename().string();
      // Keeps names that begin with the prefix. Other files that the game writes to the same
      // folder, such as saved settings, must not disturb the comparisons.
      if (name.rfind("SelfCrossPromo", 0) != 0) continue;
      // Binary mode keeps PNG bytes unchanged on platforms that translate line ends, so they can
      // be compared with the served strings.
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      files[name] = bytes.str();
    }
    return files;
  }
  // Finds the handler in either scene, as the window and the splash name its object differently.
  // The result is null in a scene with neither object, and a pointer from before a scene change
  // must not be kept.
  SelfCrossPromotionHandler* Handler() {
    engine::GameObject* o = Obj("Cross_Promo");
    if (!o) o = Obj("Cross_Promotion");
    return o ? o->Get<SelfCrossPromotionHandler>() : nullptr;
  }
  // Takes the recorded events out, including those that are not logs. Store the result when
  // several checks need it, and do not call OpenedUrls afterwards for the same stretch of the run.
  std::vector<std::string> Logs() {
    std::vector<std::string> lines;
    for (const auto& e : headless->TakeEvents())
      if (e.value("kind", "") == "log") lines.push_back(e.value("text", ""));
    return lines;
  }
  static bool Has(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> OpenedUrls() {
    std::vector<std::string> urls;
    for (const auto& e : headless->TakeEvents())
      if (e.value("kind", "") == "open_url") urls.push_back(e.value("url", ""));
    return urls;
  }
};

TEST_F(CrossPromo, FirstStartStoresTheDescriptorAndIconsAndTheWindowPromotesOneOfThem) {
  StoreThree();
  // The splash only fetches: no app is drawn there.
  EXPECT_EQ(Handler()->randomNumberofApps, -1);
  Visit("Window");
  SelfCrossPromotionHandler* h = Handler();
  ASSERT_GE(h->randomNumberofApps, 0);
  // Same order as the descriptor in StoreThree, because randomNumberofApps is a position in that
  // list: a pick of 1 must give the ice cream id and the second icon file.
  const std::vector<std::string> ids = {"com.dinerkitchen.cake", "com.dinerkitchen.icecream",
                                        "com.dinerkitchen.tea"};
  EXPECT_EQ(h->id, ids[static_cast<size_t>(h->randomNumberofApps)]);
  engine::GameObject* picture = Obj("Promo_Image");
  EXPECT_TRUE(picture->activeSelf());
  EXPECT_EQ(picture->image->picture, IconFileName(h->randomNumberofApps));
  // Empties the record so that the addresses collected below can come from the two clicks alone.
  headless->TakeEvents();
  // Both buttons open the promoted app's store page.
  ASSERT_TRUE(rt->Click(Obj("Promo_Image")));
  ASSERT_TRUE(rt->Click(Obj("Promo_Ok")));
  // The id is expected unchanged after the store page address, since letters and dots need no
  // encoding.
  const std::string link = std::string(crosspromo::kDefaultStorePage) + h->id;
  EXPECT_EQ(OpenedUrls(), (std::vector<std::string>{link, link}));
}

TEST_F(CrossPromo, EveryAppIsPromotedSometimesAndTheRunningAppNever) {
  // The running app stands in the middle on purpose. Once it is dropped, the ice cream moves from
  // position 2 to 1, so icon files 0 and 1 exist and there is no file 2.
  headless->Serve(kUrl, Descriptor(1, {kCake, kSelf, kIce}));
  Visit("Splash");
  EXPECT_EQ(Stored().count(IconFileName(2)), 0u);  // two apps kept
  std::set<std::string> promoted;
  for (int run = 0; run < 30; ++run) {
    // Offline runs leave the stored list alone, so each of the 30 picks is made from the same two
    // apps.
    Restart(/*online=*/false);
    // The seed must be set after the restart and before the scene loads, where the pick is made.
    // Fixed seeds 0 to 29 make the set of promoted ids the same on every test run.
    rt->Seed(static_cast<uint64_t>(run));
    Visit("Window");
    promoted.insert(Handler()->id);
  }
  EXPECT_EQ(promoted, (std::set<std::string>{"com.dinerkitchen.cake", "com.dinerkitchen.icecream"}));
}

TEST_F(CrossPromo, OfflineRestartShowsTheStoredApp) {
  StoreThree();
  Restart(/*online=*/false);
  // Version 7 is above the stored 1, so a request that went out by mistake would replace the
  // stored file and fail the last check.
  headless->Serve(kUrl, Descriptor(7, {kNoodles}));  // never asked for: offline
  Visit("Window");
  EXPECT_GE(Handler()->randomNumberofApps, 0);
  EXPECT_TRUE(Obj("Promo_Image")->activeSelf());
  EXPECT_EQ(Stored().at("SelfCrossPromo.json"), Descriptor(1, {kCake, kIce, kTea}));
}

TEST_F(CrossPromo, WithoutShowAdsOnlyThePictureIsHidden) {
  StoreThree();
  Restart();
  // Has to follow Restart, which turns showAds on.
  headless->SetRemote("showAds", "false");
  headless->Serve(kUrl, Descriptor(7, {kNoodles}));
  const Files before = Stored();
  Visit("Window");
  EXPECT_FALSE(Obj("Promo_Image")->activeSelf());
  // The flag staying false shows that the update request was not started, so a later window with
  // ads allowed can still make it.
  EXPECT_FALSE(SelfCrossPromotionHandler::updatesChecked);
  EXPECT_EQ(Handler()->randomNumberofApps, -1);
  EXPECT_EQ(Stored(), before);
}

TEST_F(CrossPromo, ANewerVersionWithFewerAppsReplacesTheIconsAndDeletesTheSurplus) {
  StoreThree();
  Restart();
  // The cake keeps its id and position, yet its file must turn from red to grey: a newer version
  // downloads icons again even for apps already stored.
  headless->Serve(kIcons + "cake.png", grey);  // the icon changed on the server
  headless->Serve(kUrl, Descriptor(2, {kCake, kIce}));
  Visit("Window");  // shows the stored one, then fetches the newer list
  EXPECT_EQ(Stored(), (Files{{"SelfCrossPromo.json", Descriptor(2, {kCake, kIce})},
                             {IconFileName(0), grey},
                             {IconFileName(1), green}}));
  // The window may first have shown position 2, the tea, from the old list. That position is gone
  // after the update, so the handler must not be left pointing at it.
  EXPECT_LT(Handler()->randomNumberofApps, 2);
}

TEST_F(CrossPromo, ANewerVersionWithMoreAppsFetchesEveryIconAgain) {
  StoreThree();
  Restart();
  headless->Serve(kIcons + "ice.png", grey);
  // Icon files belong to positions, not to apps. The cake moves from 0 to 3 and takes its red
  // picture along, while the ice cream stays at 1 and still gets its new grey one.
  headless->Serve(kUrl, Descriptor(3, {kNoodles, kIce, kTea, kCake}));
  Visit("Window");
  EXPECT_EQ(Stored(), (Files{{"SelfCrossPromo.json", Descriptor(3, {kNoodles, kIce, kTea, kCake})},
                             {IconFileName(0), yellow},
                             {IconFileName(1), grey},
                             {IconFileName(2), blue},
                             {IconFileName(3), red}}));
}

TEST_F(CrossPromo, OneIconOfThreeMissingLeavesThatAppOutOfThePick) {
  // Nothing is served at the second address: it answers 404.
  headless->Serve(kUrl, Descriptor(1, {kCake, App("Gone", "com.dinerkitchen.gone", "gone.png"), kTea}));
  Visit("Splash");
  EXPECT_TRUE(Has(Logs(), "SelfCrossPromo: Failded to load image"));
  EXPECT_EQ(Stored().count(IconFileName(1)), 0u);
  // Positions 0 and 2 stay available while 1 has no file. Going offline keeps the missing icon
  // from being fetched between runs, and twelve seeds give the pick many chances to land on 1.
  for (int run = 0; run < 12; ++run) {
    Restart(/*online=*/false);
    rt->Seed(static_cast<uint64_t>(run));
    Visit("Window");
    EXPECT_NE(Handler()->randomNumberofApps, 1);
    EXPECT_NE(Handler()->id, "com.dinerkitchen.gone");
  }
}

TEST_F(CrossPromo, ANewListNeverShowsTheIconOfTheAppThatStoodThereBefore) {
  StoreThree();
  Restart();
  // Version 2 puts the noodles first, but its icon does not come.
  headless->Serve(kIcons + "noodles.png", std::string("<html>404</html>"));
  headless->Serve(kUrl, Descriptor(2, {kNoodles, kIce, kTea}));
  Visit("Window");
  // If the red file stayed at position 0, the noodles would be promoted under the picture of the
  // cake. The old file must go even though nothing replaces it.
  EXPECT_EQ(Stored().count(IconFileName(0)), 0u);  // the cake's old icon is gone
  for (int run = 0; run < 12; ++run) {
    Restart(/*online=*/false);
    rt->Seed(static_cast<uint64_t>(run));
    Visit("Window");
    EXPECT_NE(Handler()->randomNumberofApps, 0);
  }
}

TEST_F(CrossPromo, BadAnswersChangeNothingStored) {
  std::string hugePng = Png(1, 4);
  // The last 12 bytes of a PNG are its IEND chunk. Inserting the filler before them keeps a proper
  // start and end, while the file as a whole exceeds kMaxIconBytes.
  hugePng.insert(hugePng.size() - 12, std::string(crosspromo::kMaxIconBytes, 'x'));
  // The signature takes 8 bytes and the header chunk 25, so a cut at 40 leaves 7 bytes of the next
  // chunk, less than its length and type fields need.
  const std::string truncatedPng = Png(2).substr(0, 40);
  std::vector<std::string> hundreds;
  for (int i = 0; i < 300; ++i) hundreds.push_back(App("A", "com.x.a" + std::to_string(i), "a.png"));
  // One refused answer: a label for the trace, the body served, and a part of the log line that
  // must appear. Checking the line shows that the answer was refused for the expected reason.
  struct Case {
    const char* what;
    std::optional<std::string> descriptor;  // nullopt: a network error
    std::string logged;
  };
  // Most versions here are 9, above the stored 1, so the version check cannot hide the fault under
  // test; the last two rows test that check itself with 1 and 0. The "huge" row is valid JSON
  // padded with spaces, which leaves its size as the reason to refuse it.
  const std::vector<Case> cases = {
      {"network error", std::nullopt, "SelfCrossPromo: network error"},
      {"not JSON", std::string("<html>502 Bad Gateway</html>"), "not JSON"},
      {"not an object", std::string("[1,2]"), "not a JSON object"},
      {"version as text", std::string(R"({"Version":"9","AppsList-Android":[)" + kNoodles + "]}"),
       "\"Version\""},
      {"title as number", Descriptor(9, {R"({"AppTitle":1,"Id":"com.a.b"})"}), "\"AppTitle\" is not a text"},
      {"list as object", std::string(R"({"Version":9,"AppsList-Android":{"a":1}})"), "not a list"},
      {"app as text", Descriptor(9, {R"("com.a.b")"}), "not an object"},
      {"huge", Descriptor(9, {kNoodles}) + std::string(crosspromo::kMaxDescriptorBytes, ' '),
       "over the bound"},
      {"no apps", Descriptor(9, {}), "no apps"},
      {"only this app", Descriptor(9, {kSelf}), "no app but this one"},
      {"hundreds of apps", Descriptor(9, hundreds), "300 apps"},
      {"id with a space", Descriptor(9, {App("B", "com.diner kitchen", "b.png")}), "not a store id"},
      {"id with a quote", Descriptor(9, {App("B", "com.diner\\\"x", "b.png")}), "not a store id"},
      {"id with &", Descriptor(9, {App("B", "com.diner&x=1", "b.png")}), "not a store id"},
      {"id with /", Descriptor(9, {App("B", "com/diner", "b.png")}), "not a store id"},
      {"id with ..", Descriptor(9, {App("B", "..", "b.png")}), "not a store id"},
      {"icon from a file", Descriptor(9, {R"({"Id":"com.a.b","IconUrl":"file:///etc/passwd"})"}),
       "not an http"},
      {"same version", Descriptor(1, {kNoodles}), "Downloaded version is not new."},
      {"lower version", Descriptor(0, {kNoodles}), "Downloaded version is not new."},
  };
  StoreThree();
  const Files before = Stored();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new run for every case, because the check for updates is made once per run.
    Restart();
    headless->Serve(kUrl, c.descriptor);
    Visit("Window");
    const auto logs = Logs();
    EXPECT_TRUE(Has(logs, c.logged)) << "no line with: " << c.logged;
    EXPECT_EQ(Stored(), before);
    EXPECT_GE(Handler()->randomNumberofApps, 0);  // the stored app is still shown
  }
  // Bad icons in a newer list: the picture is not kept, the other icons are.
  const std::vector<std::pair<const char*, std::optional<std::string>>> icons = {
      {"not a PNG", std::string("<html>not found</html>")},
      {"truncated", truncatedPng},
      {"huge", hugePng},
      {"network error", std::nullopt},
  };
  // Raised before each use, giving 11 to 14. These lists are accepted and stored, unlike the ones
  // above, so a repeated version would be refused before its icons were requested.
  int version = 10;
  for (const auto& [what, bytes] : icons) {
    SCOPED_TRACE(what);
    Restart();
    headless->Serve(kIcons + "noodles.png", bytes);
    headless->Serve(kUrl, Descriptor(++version, {kCake, kNoodles}));
    Visit("Window");
    EXPECT_TRUE(Has(Logs(), "SelfCrossPromo: Failded to load image"));
    const Files now = Stored();
    // In the first round this position still held the ice cream from StoreThree, so the check also
    // covers deleting an old file when its replacement is refused.
    EXPECT_EQ(now.count(IconFileName(1)), 0u);
    EXPECT_EQ(now.at(IconFileName(0)), red);
  }
}

TEST_F(CrossPromo, AStoredDescriptorThatNoLongerReadsIsReplacedByTheNextGoodDownload) {
  StoreThree();
  // Cuts the file off in the middle of a key. The temporary stream closes at the end of the
  // statement, so the bytes are on disk before the restart.
  std::ofstream(fs::path(dataDir) / "SelfCrossPromo.json", std::ios::binary | std::ios::trunc) << "{\"Vers";
  Restart();
  // Version 1 equals the version stored before the damage. It is accepted because an unreadable
  // file gives no version to compare with.
  headless->Serve(kUrl, Descriptor(1, {kTea}));
  Visit("Window");
  const auto logs = Logs();
  EXPECT_TRUE(Has(logs, "SelfCrossPromo: desciptor is NULL"));
  EXPECT_EQ(Stored(), (Files{{"SelfCrossPromo.json", Descriptor(1, {kTea})}, {IconFileName(0), blue}}));
  EXPECT_EQ(Handler()->id, "com.dinerkitchen.tea");
}

TEST_F(CrossPromo, ADownloadAnsweredAfterItsSceneWasLeftIsDropped) {
  headless->Serve(kUrl, Descriptor(1, {kCake, kIce, kTea}));
  Load("Splash");  // the request is out; its answer comes on a later frame
  ASSERT_TRUE(SelfCrossPromotionHandler::updatesChecked);
  std::string err;
  // Changes the scene before any further frame runs, so the handler that sent the request is gone
  // when the answer is due. The ten frames after it give a late answer time to do harm.
  ASSERT_TRUE(rt->LoadSceneNow("Empty", &err)) << err;
  Frames(10);
  EXPECT_TRUE(Stored().empty());
  // It never arrived, so the next window asks again.
  EXPECT_FALSE(SelfCrossPromotionHandler::updatesChecked);
  Visit("Window");
  // The descriptor and three icons make four files, so the second request ran to its end.
  EXPECT_EQ(Stored().size(), 4u);
  EXPECT_GE(Handler()->randomNumberofApps, 0);
}

TEST(CrossPromoStoreLink, IdsAreEncodedAndCheckedBeforeTheyReachALink) {
  const std::vector<std::pair<std::string, bool>> ids = {
      {"com.dinerkitchen.tea", true},
      {"com.a_b-c", true},
      {"", false},
      {"com diner", false},
      {"com\"diner", false},
      {"a&b=c", false},
      {"com/diner", false},
      {"..", false},
      {"com..diner", false},
      {"c%2e%2e", false},
      {std::string(151, 'a'), false},
  };
  for (const auto& [id, safe] : ids) EXPECT_EQ(crosspromo::IsSafeStoreId(id), safe) << id;
  // Letters, dots and the tilde pass through; the space, ampersand, slash and quote become a
  // percent sign with two upper-case hex digits.
  EXPECT_EQ(crosspromo::UrlEncode("a b&c/d\"e..f~"), "a%20b%26c%2Fd%22e..f~");
}

TEST(CrossPromoPng, WholePicturesPassAndDamagedOnesSayWhy) {
  const std::string good = Png(10);
  std::string badCrc = good;
  // Byte 20 is the top byte of the height, after 8 bytes of signature, 8 of chunk header and 4 of
  // width. The flip turns 4 into 16777220 without updating the checksum. Expecting "damaged" and
  // not "too large" fixes the order: the checksum is tested before the size.
  badCrc[20] ^= 1;
  std::string trailing = good + "x";
  platform::Image wide;
  // One pixel over the limit on one side and a single row high. The file is otherwise whole, so
  // the size is what gets it refused.
  wide.width = crosspromo::kMaxIconSide + 1;
  wide.height = 1;
  wide.rgba.assign(static_cast<size_t>(wide.width) * 4, 0);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {good, ""},
      {"", "not a PNG"},
      {"GIF89a", "not a PNG"},
      {good.substr(0, good.size() - 1), "truncated"},
      {good.substr(0, 8), "truncated"},
      {badCrc, "damaged"},
      {trailing, "after its end"},
      {platform::EncodePng(wide), "too large"},
  };
  for (const auto& [bytes, reason] : cases) {
    const std::string got = crosspromo::CheckPng(bytes);
    if (reason.empty())
      EXPECT_EQ(got, "");
    else
      EXPECT_NE(got.find(reason), std::string::npos) << got;
  }
}

}  // namespace
