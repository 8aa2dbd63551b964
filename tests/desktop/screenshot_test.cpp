// The player in a real (virtual) window: screenshots of the main menu, the restaurant selection
// and the order screen come out as PNGs with a picture on them, not a blank screen; the gallery
// of every food line's whole order shows no placeholder box.
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/desktop/picture_art.h"
#include "tests/desktop/xvfb_run.h"

namespace {

namespace fs = std::filesystem;

struct Png {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

uint32_t Be32(const std::string& s, size_t at) {
  return uint32_t(uint8_t(s[at])) << 24 | uint32_t(uint8_t(s[at + 1])) << 16 |
         uint32_t(uint8_t(s[at + 2])) << 8 | uint8_t(s[at + 3]);
}

// Decodes the 8-bit RGBA PNGs the player writes (any zlib stream, any filter).
bool DecodePng(const std::string& bytes, Png& out, std::string& why) {
  if (bytes.size() < 33 || bytes.compare(1, 3, "PNG") != 0) return why = "not a PNG", false;
  std::string idat;
  for (size_t at = 8; at + 8 <= bytes.size();) {
    uint32_t len = Be32(bytes, at);
    std::string type = bytes.substr(at + 4, 4);
    if (at + 12 + len > bytes.size()) return why = "truncated chunk", false;
    if (type == "IHDR") {
      out.width = int(Be32(bytes, at + 8));
      out.height = int(Be32(bytes, at + 12));
      if (bytes[at + 16] != 8 || bytes[at + 17] != 6) return why = "not 8-bit RGBA", false;
    } else if (type == "IDAT") {
      idat += bytes.substr(at + 8, len);
    }
    at += 12 + len;
  }
  size_t stride = size_t(out.width) * 4;
  std::vector<uint8_t> raw((stride + 1) * out.height);
  uLongf size = raw.size();
  if (uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(idat.data()), idat.size()) != Z_OK ||
      size != raw.size())
    return why = "bad image data", false;
  out.rgba.assign(stride * out.height, 0);
  for (int y = 0; y < out.height; ++y) {
    uint8_t filter = raw[y * (stride + 1)];
    const uint8_t* in = &raw[y * (stride + 1) + 1];
    uint8_t* row = &out.rgba[y * stride];
    const uint8_t* up = y ? row - stride : nullptr;
    for (size_t i = 0; i < stride; ++i) {
      int a = i >= 4 ? row[i - 4] : 0, b = up ? up[i] : 0, c = (up && i >= 4) ? up[i - 4] : 0;
      int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
      int pred = filter == 1   ? a
                 : filter == 2 ? b
                 : filter == 3 ? (a + b) / 2
                 : filter == 4 ? (pa <= pb && pa <= pc ? a
                                  : pb <= pc           ? b
                                                       : c)
                               : 0;
      row[i] = uint8_t(in[i] + pred);
    }
  }
  return true;
}

bool HaveXvfb() {
  return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the player on `scene` for `seconds` in a `width` x `height` window and decodes its screenshot.
void Shoot(const std::string& scenesDir, const std::string& scene, double seconds, Png& png, int width = 1280,
           int height = 720) {
  fs::path dir = fs::temp_directory_path() / ("diner-shot-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path out = dir / "shot.png";
  fs::remove(out);
  std::ostringstream cmd;
  std::string size = std::to_string(width) + "x" + std::to_string(height);
  cmd << "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 " << size << "x24' '" << DINER_BINARY << "' --size "
      << size << " --data '" << (dir / "data").string() << "' --scenes '" << scenesDir << "' --scene '"
      << scene << "' --screenshot '" << out.string() << "' --after " << seconds << " --seed 7 > '"
      << (dir / "log.txt").string() << "' 2>&1";
  int rc = desktop_test::RunUnderXvfb(cmd.str(), dir / "log.txt");
  ASSERT_EQ(rc, 0) << "the player failed on \"" << scene << "\":\n" << ReadAll(dir / "log.txt");
  std::string why;
  ASSERT_TRUE(DecodePng(ReadAll(out), png, why)) << scene << ": " << why;
  fs::remove_all(dir);
}

// Not blank: many colours, real contrast, and most of the screen is not the bare backdrop.
void ExpectAPicture(const Png& png, const std::string& scene, int width = 1280, int height = 720) {
  ASSERT_EQ(png.width, width);
  ASSERT_EQ(png.height, height);
  std::set<uint32_t> colours;
  double sum = 0, sum2 = 0;
  size_t backdrop = 0, n = size_t(png.width) * png.height;
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* p = &png.rgba[i * 4];
    colours.insert(uint32_t(p[0] >> 3) << 10 | uint32_t(p[1] >> 3) << 5 | (p[2] >> 3));
    double l = 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
    sum += l, sum2 += l * l;
    if (p[0] == 120 && p[1] == 200 && p[2] == 245) ++backdrop;  // the player's clear colour
  }
  double mean = sum / n, stddev = std::sqrt(std::max(0.0, sum2 / n - mean * mean));
  EXPECT_GT(colours.size(), 24u) << scene << ": too few colours for a drawn scene";
  EXPECT_GT(stddev, 12.0) << scene << ": the screen is nearly flat";
  EXPECT_LT(double(backdrop) / n, 0.9) << scene << ": almost nothing was drawn";
}

class Screenshots : public ::testing::TestWithParam<const char*> {};

TEST_P(Screenshots, SceneIsNotBlank) {
  if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (apt-get install xvfb)";
  std::string scene = GetParam();
  if (!fs::exists(fs::path(DINER_SCENES_DIR) / (scene + ".json")))
    GTEST_SKIP() << "scene \"" << scene << "\" is not in scenes/ yet";
  Png png;
  ASSERT_NO_FATAL_FAILURE(Shoot(DINER_SCENES_DIR, scene, 1.5, png));
  ExpectAPicture(png, scene);
}

INSTANTIATE_TEST_SUITE_P(Desktop, Screenshots,
                         ::testing::Values("0_0_Main_Scene", "Selection", "Order_Taking"),
                         [](const auto& param) {
                           return std::string(param.param).substr(param.param[0] == '0' ? 4 : 0);
                         });

// Share of the pixels in the columns [x0, x1) of one colour: the bars' black, or the player's
// bare backdrop.
double ColourShare(const Png& png, int x0, int x1, uint8_t r, uint8_t g, uint8_t b) {
  size_t same = 0, n = 0;
  for (int y = 0; y < png.height; ++y)
    for (int x = x0; x < x1; ++x, ++n) {
      const uint8_t* p = &png.rgba[(size_t(y) * png.width + x) * 4];
      same += p[0] == r && p[1] == g && p[2] == b;
    }
  return n ? double(same) / n : 0;
}
double BlackShare(const Png& png, int x0, int x1) {
  return ColourShare(png, x0, x1, 0, 0, 0);
}

// A wide phone-shaped window (20:9) is filled edge to edge with the scene, its camera fitted to
// the wide screen; only a window wider than the shapes the game takes (here 4:1) gets bars.
TEST(Screenshot, WideWindowIsFilledNotBarred) {
  if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (apt-get install xvfb)";
  for (const char* scene : {"Selection", "Pizza_Dough"}) {
    Png png;
    ASSERT_NO_FATAL_FAILURE(Shoot(DINER_SCENES_DIR, scene, 1.5, png, 2400, 1080));
    ExpectAPicture(png, scene, 2400, 1080);
    EXPECT_LT(BlackShare(png, 0, 120), 0.2) << scene << ": a bar on the left";
    EXPECT_LT(BlackShare(png, 2280, 2400), 0.2) << scene << ": a bar on the right";
  }
  // The selection's background picture and its pop-up's shade reach the window's edges too.
  Png selection;
  ASSERT_NO_FATAL_FAILURE(Shoot(DINER_SCENES_DIR, "Selection", 2.0, selection, 2400, 1080));
  EXPECT_LT(ColourShare(selection, 0, 120, 120, 200, 245), 0.05) << "bare backdrop on the left";
  EXPECT_LT(ColourShare(selection, 2280, 2400, 120, 200, 245), 0.05) << "bare backdrop on the right";
  Png barred;
  ASSERT_NO_FATAL_FAILURE(Shoot(DINER_SCENES_DIR, "Selection", 1.5, barred, 4000, 1000));
  EXPECT_GT(BlackShare(barred, 0, 120), 0.99) << "a 4:1 window is beyond the widest screen: bars";
  EXPECT_GT(BlackShare(barred, 3880, 4000), 0.99);
  EXPECT_LT(BlackShare(barred, 1000, 3000), 0.2);
}

// The player's own demo scene: every kind of drawing at once, independent of the game's scenes.
TEST(Screenshot, DemoSceneIsNotBlank) {
  if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (apt-get install xvfb)";
  Png png;
  ASSERT_NO_FATAL_FAILURE(Shoot(DESKTOP_TEST_DATA, "Desktop_Demo", 0.5, png));
  ExpectAPicture(png, "Desktop_Demo");
}

// Pixels of the placeholder box's marker band (a picture without an entry).
int MarkerPixels(const Png& png) {
  int n = 0;
  for (size_t i = 0; i + 3 < png.rgba.size(); i += 4)
    n += desktop::IsMarkerColour(png.rgba[i], png.rgba[i + 1], png.rgba[i + 2]);
  return n;
}

// A placeholder's marker survives drawing, scaling and the PNG: the gallery check can see one.
TEST(Screenshot, APictureWithoutAnEntryShowsTheMarker) {
  if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (apt-get install xvfb)";
  Png png;
  ASSERT_NO_FATAL_FAILURE(Shoot(DESKTOP_TEST_DATA, "Desktop_Placeholder", 0.3, png));
  EXPECT_GT(MarkerPixels(png), 100);
}

// A picture turned half round about y (a car driving back) shows its mirror image: the cooking
// bar filled from the left fills from the right.
TEST(Screenshot, APictureTurnedAboutYIsMirrored) {
  if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (apt-get install xvfb)";
  Png png;
  ASSERT_NO_FATAL_FAILURE(Shoot(DESKTOP_TEST_DATA, "Desktop_Mirror", 0.3, png));
  ASSERT_EQ(png.width, 1280);
  // The bars are 600 px wide around x = 640; the fill is a warm yellow, the groove dark.
  auto yellow = [&](int x, int y) {
    const uint8_t* p = &png.rgba[(size_t(y) * png.width + x) * 4];
    return p[0] > 200 && p[1] > 140 && p[2] < 120;
  };
  EXPECT_TRUE(yellow(400, 210)) << "the upright bar fills from the left";
  EXPECT_FALSE(yellow(880, 210));
  EXPECT_FALSE(yellow(400, 510)) << "the turned bar fills from the right";
  EXPECT_TRUE(yellow(880, 510));
}

// The whole-order scripts of the food lines (what scripts/gallery plays).
std::vector<std::string> OrderScripts() {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(DINER_E2E_DIR, ec)) {
    std::string name = e.path().filename().string();
    auto ends = [&](const std::string& tail) {
      return name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (ends("_order.drive") || ends("_meal.drive")) out.push_back(e.path().stem().string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

class Gallery : public ::testing::TestWithParam<std::string> {};

TEST_P(Gallery, NoShotShowsAPlaceholderBox) {
  if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (apt-get install xvfb)";
  fs::path script = fs::path(DINER_E2E_DIR) / (GetParam() + ".drive");
  fs::path dir =
      fs::temp_directory_path() / ("diner-gallery-" + GetParam() + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "shots");
  // The script's start options ("# drive: --scene Selection").
  std::string extra, line;
  std::ifstream in(script);
  while (std::getline(in, line))
    if (line.rfind("# drive: ", 0) == 0) extra += " " + line.substr(9);
  std::ostringstream cmd;
  cmd << "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' '" << DINER_BINARY
      << "' gallery --script '" << script.string() << "' --out '" << (dir / "shots").string() << "' --data '"
      << (dir / "data").string() << "'" << extra << " > '" << (dir / "log.txt").string() << "' 2>&1";
  int rc = desktop_test::RunUnderXvfb(cmd.str(), dir / "log.txt");
  EXPECT_EQ(rc, 0) << "the gallery did not play " << script << " through:\n" << ReadAll(dir / "log.txt");
  int shots = 0;
  for (const auto& e : fs::directory_iterator(dir / "shots")) {
    Png png;
    std::string why;
    ASSERT_TRUE(DecodePng(ReadAll(e.path()), png, why)) << e.path() << ": " << why;
    ++shots;
    ExpectAPicture(png, e.path().filename().string());
    // A few stray pixels could be an emoji's own colour; a placeholder band is hundreds.
    EXPECT_LT(MarkerPixels(png), 40) << e.path().filename()
                                     << " shows a placeholder box (a picture without an entry)";
  }
  EXPECT_GE(shots, 3) << "the order should pass through several scenes";
  if (!HasFailure()) fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Orders, Gallery, ::testing::ValuesIn(OrderScripts()),
                         [](const auto& param) { return param.param; });

TEST(Player, WithoutADisplayItSaysWhereToGo) {
  std::string cmd = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 '") +
                    DINER_BINARY + "' --scenes '" + DESKTOP_TEST_DATA + "' --scene Desktop_Demo 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string text;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) text += buf;
  int status = pclose(p);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << text;
  EXPECT_NE(text.find("xvfb-run"), std::string::npos) << text;
  EXPECT_NE(text.find("diner drive"), std::string::npos) << text;
}

TEST(Player, AnUnknownSceneIsAnErrorNotACrash) {
  if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  fs::path data = fs::temp_directory_path() / ("diner-none-" + std::to_string(::getpid()));
  std::string cmd = std::string("SDL_AUDIODRIVER=dummy xvfb-run -a '") + DINER_BINARY + "' --data '" +
                    data.string() + "' --scenes '" + DESKTOP_TEST_DATA +
                    "' --scene 'No Such Scene' >/dev/null 2>&1";
  int rc = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 1);
  fs::remove_all(data);
}

}  // namespace
