// `diner gallery`: plays a driver script in the window and saves the screen as it stood when each
// scene was left (and at the end), so a whole order can be looked over picture by picture.
#include <cctype>
#include <cstdio>
#include <memory>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

#include "app/commands.h"
#include "app/desktop/art_cache.h"
#include "app/desktop/scene_drawer.h"
#include "app/driver/options.h"
#include "app/driver/session.h"
#include "app/sprite_table.h"

namespace {

// Feeds a script line by line to a driver session and redraws the runtime after each line that
// gives a reply. RunGallery holds just the latest picture in memory and writes it once the scene
// name differs, so the file shows the old scene's last state. GalleryWindow draws into an
// off-screen texture, reads the pixels back, then copies that texture to the window. Open has to
// succeed before LoadArt, and LoadArt has to run before Shoot.
constexpr const char* kTextFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

/// A window showing the session's screen, and the off-screen target the shots are read from.
class GalleryWindow {
 public:
  bool Open(int w, int h) {
    w_ = w, h_ = h;
    window_ = SDL_CreateWindow("Diner gallery", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
    if (!window_) return false;
    // Both attempts ask for render-target support, since Shoot draws into target_ and not straight
    // into the window.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_)
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) return false;
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    return target_ != nullptr;
  }
  ~GalleryWindow() {
    // The cache was built on renderer_, so it is released while the renderer still exists. Left to
    // the member's own destructor, it would go after this body has run.
    art_.reset();
    if (target_) SDL_DestroyTexture(target_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
  }
  void LoadArt(const std::string& sprites) {
    art_ = std::make_unique<desktop::ArtCache>(renderer_, sprites, kTextFont);
    drawer_ = std::make_unique<desktop::SceneDrawer>(renderer_, *art_);
    // Sprite problems are printed but do not stop the run.
    for (const auto& p : art_->problems()) std::fprintf(stderr, "gallery: sprites: %s\n", p.c_str());
  }
  /// Draws the runtime's scene, shows it in the window and returns its pixels.
  platform::Image Shoot(const engine::Runtime& rt) {
    SDL_PumpEvents();
    SDL_SetRenderTarget(renderer_, target_);
    SDL_SetRenderDrawColor(renderer_, 120, 200, 245, 255);  // the player's sky-blue backdrop
    SDL_RenderClear(renderer_);
    drawer_->Draw(rt);
    platform::Image img{w_, h_, std::vector<uint8_t>(size_t(w_) * h_ * 4)};
    // Has to happen while target_ is still the render target; after the switch below the read
    // would come from the window. A failed read leaves the image with no pixels.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), w_ * 4) != 0)
      img.rgba.clear();
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    return img;
  }

 private:
  int w_ = 0, h_ = 0;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* target_ = nullptr;
  std::unique_ptr<desktop::ArtCache> art_;
  std::unique_ptr<desktop::SceneDrawer> drawer_;
};

// "03-Pizza_Dough.png": the shot's number and its scene, safe as a file name.
std::string ShotName(int n, const std::string& scene) {
  char num[16];
  // Two digits keep the files in shot order when sorted by name, up to 99.
  std::snprintf(num, sizeof num, "%02d-", n);
  std::string name = num;
  // A space or a slash turns into '_', so a scene name cannot point into another folder. The cast
  // is needed because isalnum is undefined for negative char values.
  for (char c : scene)
    name += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
  return name + ".png";
}

}  // namespace

int RunGallery(int argc, char** argv) {
  std::map<std::string, std::string> opts;
  std::string error;
  uint64_t seed = 1;
  if (!driver::ParseOptions(argc, argv, {"data", "scenes", "seed", "scene", "script", "out"}, opts, error) ||
      !driver::NumberOption(opts, "seed", seed) || !opts.count("script") || !opts.count("out")) {
    if (error.empty()) error = "--script and --out are needed, --seed takes a whole number";
    std::cerr << "gallery: " << error
              << "; usage: diner gallery --script FILE --out DIR [--data DIR] [--scenes DIR] [--seed N] "
                 "[--scene NAME]\n";
    // Wrong usage exits with 2, a failure while running with 1.
    return 2;
  }
  std::ifstream script(opts["script"]);
  if (!script) return std::cerr << "gallery: cannot read the script " << opts["script"] << "\n", 1;
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(opts["out"], ec);
  // A temporary data folder is removed again at the end; one given with --data is kept.
  std::string data = opts.count("data") ? opts["data"] : driver::MakeTempFolder("diner-gallery");
  fs::create_directories(data, ec);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return std::cerr << "gallery: no display (run it under xvfb-run): " << SDL_GetError() << "\n", 1;
  int rc = 0;
  {
    // Session and window live in this inner block so that both are gone before the data folder is
    // deleted and SDL is shut down.
    driver::Session session(data, opts.count("scenes") ? opts["scenes"] : app::DefaultScenesFolder(), seed);
    session.baseDir = fs::path(opts["script"]).parent_path().string();
    std::string start = opts.count("scene") ? opts["scene"] : app::kFirstScene;
    GalleryWindow window;
    // The session starts before the window opens because the window takes its size from the
    // runtime.
    if (!session.Start(start, error)) {
      std::cerr << "gallery: cannot start in \"" << start << "\": " << error << "\n";
      rc = 1;
    } else if (!window.Open(session.rt().screenWidth, session.rt().screenHeight)) {
      std::cerr << "gallery: cannot open a window: " << SDL_GetError() << "\n";
      rc = 1;
    } else {
      window.LoadArt(app::DefaultAssetsFolder() + "/sprites.json");
      int shots = 0;
      auto save = [&](const platform::Image& img, const std::string& scene) {
        fs::path file = fs::path(opts["out"]) / ShotName(++shots, scene);
        std::string png = platform::EncodePng(img);
        std::ofstream(file, std::ios::binary).write(png.data(), static_cast<std::streamsize>(png.size()));
        std::cout << file.string() << "\n";
      };
      std::string scene = session.rt().sceneName();
      // Shot before the first line is read, so there is a picture to save even if that line
      // changes the scene or the script is empty.
      platform::Image last = window.Shoot(session.rt());
      std::string text;
      while (std::getline(script, text)) {
        auto reply = session.RunText(text);
        if (!reply) continue;
        if (!reply->value("ok", false)) {
          std::cerr << "gallery: " << text << ": " << driver::ReplyLine(*reply) << "\n";
          // A failed line marks the exit code, but the script goes on and later scenes still get
          // their pictures.
          rc = 1;
        }
        if (session.rt().sceneName() != scene) {
          // `last` was drawn after the previous line, so it still shows the scene just left; the
          // new one is not drawn until below.
          save(last, scene);
          scene = session.rt().sceneName();
        }
        last = window.Shoot(session.rt());
      }
      save(last, scene);
    }
  }
  if (!opts.count("data")) fs::remove_all(data, ec);
  TTF_Quit();
  SDL_Quit();
  return rc;
}
