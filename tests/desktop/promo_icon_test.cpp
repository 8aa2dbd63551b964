// The downloaded promotion icon in the window: a picture named like a PNG file in the data folder
// is drawn from that file; a missing, broken or oversized file gives no texture (the window then
// draws its usual stand-in) and never crashes. Under Xvfb the main menu shows the stored icon
// itself, not the placeholder box.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/desktop/file_pictures.h"
#include "app/desktop/picture_art.h"
#include "platform/services.h"
#include "tests/desktop/xvfb_run.h"

namespace {

namespace fs = std::filesystem;

/// A picture of one colour, `width` x `height` pixels, as PNG bytes.
std::string SolidPng(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
  platform::Image image;
  image.width = width;
  image.height = height;
  image.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  for (size_t i = 0; i < image.rgba.size(); i += 4) {
    image.rgba[i] = r;
    image.rgba[i + 1] = g;
    image.rgba[i + 2] = b;
    image.rgba[i + 3] = 255;
  }
  return platform::EncodePng(image);
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class FilePicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("diner-files-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    target_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    files_ = std::make_unique<desktop::FilePictures>(
        renderer_, dir_.string(), [this](const std::string& line) { log_.push_back(line); });
  }
  void TearDown() override {
    files_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
    fs::remove_all(dir_);
  }
  static std::pair<int, int> Size(SDL_Texture* t) {
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    return {w, h};
  }

  fs::path dir_;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<desktop::FilePictures> files_;
  std::vector<std::string> log_;
};

TEST_F(FilePicturesTest, AWholePngIsDrawnAndLoadedAgainWhenTheFileChanges) {
  WriteFile(dir_ / "SelfCrossPromo_0.png", SolidPng(32, 16, 0, 200, 255));
  SDL_Texture* first = files_->Get("SelfCrossPromo_0.png");
  ASSERT_NE(first, nullptr) << (log_.empty() ? "" : log_.back());
  EXPECT_EQ(Size(first), std::make_pair(32, 16));
  EXPECT_EQ(files_->Get("SelfCrossPromo_0.png"), first);  // kept while the file stays as it is

  // A newer descriptor brought another icon under the same name.
  WriteFile(dir_ / "SelfCrossPromo_0.png", SolidPng(24, 24, 255, 200, 0));
  SDL_Texture* second = files_->Get("SelfCrossPromo_0.png");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Size(second), std::make_pair(24, 24));

  // The icon was deleted (its app left the list): nothing is drawn from it any more.
  fs::remove(dir_ / "SelfCrossPromo_0.png");
  EXPECT_EQ(files_->Get("SelfCrossPromo_0.png"), nullptr);
  EXPECT_TRUE(log_.empty());
}

TEST_F(FilePicturesTest, ABadFileGivesNoTextureAndOneLogLine) {
  const std::string good = SolidPng(16, 16, 10, 20, 30);
  std::string claimsHuge = good;  // a small file whose header claims 100000 x 100000 pixels
  for (int at : {16, 20}) {
    claimsHuge[at] = 0, claimsHuge[at + 1] = 1, claimsHuge[at + 2] = char(0x86),
    claimsHuge[at + 3] = char(0xa0);
  }
  const struct {
    const char* name;
    std::string bytes;
    const char* why;
  } cases[] = {
      {"empty.png", "", "not a PNG"},
      {"text.png", "<html>not found</html>", "not a PNG"},
      {"truncated.png", good.substr(0, good.size() / 2), "broken PNG"},
      {"huge_side.png", claimsHuge, "100000 x 100000 pixels"},
      {"huge_bytes.png", good + std::string(desktop::FilePictures::kMaxBytes, '\0'), "larger than"},
  };
  for (const auto& c : cases) {
    WriteFile(dir_ / c.name, c.bytes);
    log_.clear();
    EXPECT_EQ(files_->Get(c.name), nullptr) << c.name;
    ASSERT_EQ(log_.size(), 1u) << c.name;
    EXPECT_NE(log_[0].find(c.why), std::string::npos) << c.name << ": " << log_[0];
    EXPECT_NE(log_[0].find(c.name), std::string::npos) << log_[0];
    // Asked again every frame: the same file is not read or reported again.
    EXPECT_EQ(files_->Get(c.name), nullptr) << c.name;
    EXPECT_EQ(log_.size(), 1u) << c.name;
  }
}

TEST_F(FilePicturesTest, OnlyPlainPngNamesInsideTheFolderAreFilePictures) {
  fs::create_directories(dir_ / "sub");
  WriteFile(dir_ / "sub" / "a.png", SolidPng(4, 4, 1, 2, 3));
  WriteFile(dir_ / "a.bmp", SolidPng(4, 4, 1, 2, 3));
  WriteFile(dir_.parent_path() / "outside.png", SolidPng(4, 4, 1, 2, 3));
  const std::string outside = "../" + dir_.parent_path().filename().string() + "/outside.png";
  for (const std::string& name :
       {std::string("sub/a.png"), std::string("a.bmp"), std::string(".png"), outside, std::string("..png"),
        (dir_ / "sub" / "a.png").string(), std::string("btn_ok"), std::string("missing.png")}) {
    EXPECT_EQ(files_->Get(name), nullptr) << name;
  }
  fs::remove(dir_.parent_path() / "outside.png");
  EXPECT_TRUE(desktop::FilePictures::IsFileName("SelfCrossPromo_12.png"));
  EXPECT_FALSE(desktop::FilePictures::IsFileName("sub/a.png"));
}

// The window on the main menu with a stored descriptor and icon (offline, so nothing is fetched):
// the promotion picture shows the icon's own colour, and no placeholder marker where it stands.
TEST(PromoIcon, TheMainMenuDrawsTheStoredIconItself) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
  const fs::path dir = fs::temp_directory_path() / ("diner-promo-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  WriteFile(dir / "data" / "remote.json", R"({"showAds": true})");
  WriteFile(
      dir / "data" / "SelfCrossPromo.json",
      R"({"Version":1,"AppsList-Android":[{"AppTitle":"Cake Shop","IconUrl":"https://icons.example/cake.png",)"
      R"("Id":"com.dinerkitchen.cake"}]})");
  constexpr uint8_t kR = 20, kG = 190, kB = 240;  // a sky blue no stand-in picture uses
  WriteFile(dir / "data" / "SelfCrossPromo_0.png", SolidPng(128, 128, kR, kG, kB));
  // The privacy notice was accepted in an earlier run, so nothing covers the menu.
  const std::string prefs = "echo 'setprefs int PrivacyPolicy 1' | '" + std::string(DINER_BINARY) +
                            "' drive --data '" + (dir / "data").string() +
                            "' --scene 0_0_Main_Scene > /dev/null";
  ASSERT_EQ(std::system(prefs.c_str()), 0);
  const fs::path shot = dir / "shot.png";
  std::ostringstream cmd;
  cmd << "DINER_OFFLINE=1 SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' '" << DINER_BINARY
      << "' --data '" << (dir / "data").string() << "' --scenes '" << DINER_SCENES_DIR
      << "' --scene 0_0_Main_Scene --screenshot '" << shot.string() << "' --after 1.5 --seed 3 > '"
      << (dir / "log.txt").string() << "' 2>&1";
  int rc = desktop_test::RunUnderXvfb(cmd.str(), dir / "log.txt");
  ASSERT_EQ(rc, 0) << ReadAll(dir / "log.txt");
  SDL_Surface* loaded = IMG_Load(shot.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  ASSERT_EQ(rgba->w, 1280);
  ASSERT_EQ(rgba->h, 720);
  // "Promo_Image" stands at about (1120, 300) on the 1280 x 720 screen, 160 pixels a side.
  int icon = 0, marker = 0, total = 0;
  for (int y = 230; y < 370; ++y) {
    for (int x = 1050; x < 1190; ++x) {
      const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
      ++total;
      if (std::abs(p[0] - kR) <= 6 && std::abs(p[1] - kG) <= 6 && std::abs(p[2] - kB) <= 6) ++icon;
      if (desktop::IsMarkerColour(p[0], p[1], p[2])) ++marker;
    }
  }
  SDL_FreeSurface(rgba);
  EXPECT_GT(icon, total * 3 / 4) << "the icon's colour covers " << icon << " of " << total << " pixels\n"
                                 << ReadAll(dir / "log.txt");
  EXPECT_EQ(marker, 0);
  fs::remove_all(dir);
}

}  // namespace
