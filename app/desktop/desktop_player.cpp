// `diner` with no subcommand: the game in an SDL2 window, the mouse as the finger, Escape as the
// back key. Also saves screenshots (--screenshot, F12) and measures frame times (--bench-frames).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "app/boot.h"
#include "app/commands.h"
#include "app/desktop/ad_screen.h"
#include "app/desktop/art_cache.h"
#include "app/desktop/letterbox.h"
#include "app/desktop/scene_drawer.h"
#include "app/desktop/sdl_audio.h"
#include "app/driver/script_recorder.h"
#include "app/sprite_table.h"
#include "core/prefs_store.h"
#include "effects/camera_fit.h"
#include "platform/desktop/desktop_services.h"

namespace {

/// The window's first size, and the logical screen's height: the screen is as wide as the window's
/// shape (within the shapes the camera fit is made for) and shown scaled, with bars beyond them.
constexpr int kWidth = 1280, kHeight = 720;
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct Options {
  std::string data, scene = app::kFirstScene, scenes;
  std::string screenshot;
  double after = 1.0;
  int benchFrames = 0;
  uint64_t seed = 0;
  /// Interstitial placeholders cover the window only when asked for; rewarded videos, which a
  /// child chooses for coins, always show theirs.
  bool interstitials = false;
  std::string record;  ///< write the session as a driver script here
  int windowW = kWidth, windowH = kHeight;
};

void Usage() {
  std::fprintf(
      stderr,
      "usage: diner [--data DIR] [--scene NAME] [--scenes DIR] [--seed N] [--record FILE] [--size WxH]\n"
      "             [--screenshot PATH --after SECONDS] [--bench-frames N] [--ads]\n"
      "       diner drive|check|monkey ...\n");
}

std::optional<Options> ParseArgs(int argc, char** argv) {
  Options o;
  o.data = platform::DefaultDataFolder();
  o.scenes = app::DefaultScenesFolder();
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* v = nullptr;
    if (a == "--help" || a == "-h") return std::nullopt;
    if (a == "--ads") {
      o.interstitials = true;
      continue;
    }
    if (a != "--data" && a != "--scene" && a != "--scenes" && a != "--screenshot" && a != "--after" &&
        a != "--bench-frames" && a != "--seed" && a != "--record" && a != "--size") {
      std::fprintf(stderr, "diner: unknown option %s\n", a.c_str());
      return std::nullopt;
    }
    if (!(v = value())) {
      std::fprintf(stderr, "diner: %s needs a value\n", a.c_str());
      return std::nullopt;
    }
    char* end = nullptr;
    if (a == "--data")
      o.data = v;
    else if (a == "--scene")
      o.scene = v;
    else if (a == "--scenes")
      o.scenes = v;
    else if (a == "--screenshot")
      o.screenshot = v;
    else if (a == "--after") {
      o.after = std::strtod(v, &end);
      if (*end || !(o.after >= 0))
        return std::fprintf(stderr, "diner: --after needs seconds\n"), std::nullopt;
    } else if (a == "--bench-frames") {
      o.benchFrames = static_cast<int>(std::strtol(v, &end, 10));
      if (*end || o.benchFrames <= 0)
        return std::fprintf(stderr, "diner: --bench-frames needs a count\n"), std::nullopt;
    } else if (a == "--record") {
      o.record = v;
    } else if (a == "--size") {
      int w = 0, h = 0;
      char x = 0, tail = 0;
      if (std::sscanf(v, "%d%c%d%c", &w, &x, &h, &tail) != 3 || x != 'x' || w < 160 || h < 120 || w > 16384 ||
          h > 16384)
        return std::fprintf(stderr, "diner: --size needs WIDTHxHEIGHT in pixels, e.g. 2400x1080\n"),
               std::nullopt;
      o.windowW = w;
      o.windowH = h;
    } else if (a == "--seed") {
      o.seed = std::strtoull(v, &end, 10);
      if (*end) return std::fprintf(stderr, "diner: --seed needs a number\n"), std::nullopt;
    }
  }
  return o;
}

long windowOnlyKb = 0;  // resident memory once the window and renderer are up, before the game

long ResidentKilobytes() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

/// The window, its renderer and the logical screen they show.
struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* screen = nullptr;         // width x height render target
  int width = kWidth, height = kHeight;  ///< the logical screen, pixels
  ~Window() {
    if (screen) SDL_DestroyTexture(screen);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
  /// Gives the logical screen the window's shape; true when it changed (and its target with it).
  bool FitScreen() {
    int ow = kWidth, oh = kHeight;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    desktop::Size s = desktop::GameScreen(ow, oh, kHeight, kNarrowestScreen, kWidestScreen);
    if (screen && s.w == width && s.h == height) return false;
    SDL_Texture* next =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, s.w, s.h);
    if (!next) return false;  // keeps the screen it has
    if (screen) SDL_DestroyTexture(screen);
    screen = next;
    width = s.w;
    height = s.h;
    return true;
  }
  /// Where the logical screen sits in the window (letterboxed), output pixels.
  SDL_FRect Letterbox() const {
    int w = width, h = height;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    desktop::Box b = desktop::Letterbox(w, h, width, height);
    return {b.x, b.y, b.w, b.h};
  }
  /// Window point (mouse, window coordinates) to logical pixels, origin top-left.
  SDL_FPoint ToLogical(int x, int y) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    SDL_FPoint p{};
    desktop::WindowToLogical(float(x), float(y), ww, wh, ow, oh, width, height, p.x, p.y);
    return p;
  }
  /// True when the window shows the logical screen 1:1 (drawn straight into it, no scaling).
  bool Unscaled() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return w == width && h == height;
  }
};
bool OpenWindow(Window& w, int windowW, int windowH, bool vsync) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  w.window = SDL_CreateWindow("Diner", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowW, windowH,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w.window) return false;
  Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED | flags);
  if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE | flags);
  if (!w.renderer) return false;
  w.FitScreen();
  return w.screen != nullptr;
}

bool SavePng(const platform::Image& img, const std::string& path) {
  if (img.rgba.empty()) return false;
  std::string png = platform::EncodePng(img);
  std::ofstream out(path, std::ios::binary);
  out.write(png.data(), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(out);
}

/// The player: a window, the game's runtime, its sound and the ad screen, and the frame loop.
class Player {
 public:
  Player(Window& w, const Options& o) : w_(w), o_(o) {}

  int Run() {
    std::string assets = app::DefaultAssetsFolder();
    std::error_code ec;
    std::filesystem::create_directories(o_.data, ec);
    auto services = platform::DesktopServices::Create(o_.data, PrefsStore::Rules());
    if (services->Prefs().InUseElsewhere()) {
      std::fprintf(stderr,
                   "diner: another Diner is already playing with the data folder %s; close it first\n",
                   o_.data.c_str());
      return 1;
    }
    platform::DesktopServices* desk = services.get();
    desk->SetAdPresenter([this](platform::AdKind kind, std::function<void(bool)> finished) {
      if (kind == platform::AdKind::Interstitial && !o_.interstitials) {
        finished(true);  // the network counts it as shown; nothing covers the game
        return;
      }
      ads_.Begin(kind, std::move(finished));
    });
    desk->SetScreenReader([this] { return Capture(); });
    uint64_t seed = o_.seed ? o_.seed : SDL_GetPerformanceCounter();
    game_ = app::Boot(std::move(services), o_.scenes, seed);
    engine::Runtime& rt = *game_.runtime;
    rt.screenWidth = w_.width;
    rt.screenHeight = w_.height;
    art_ = std::make_unique<desktop::ArtCache>(w_.renderer, assets + "/sprites.json", kFont);
    // The downloaded promotion icons are pictures named after their files in the data folder.
    platform::Services* log_to = game_.services.get();
    art_->SetFileFolder(o_.data, [log_to](const std::string& line) { log_to->Log(line); });
    audio_ = std::make_unique<desktop::SdlAudio>(assets + "/sounds.json");
    for (const auto& p : art_->problems()) game_.services->Log("sprites: " + p);
    for (const auto& p : audio_->problems()) game_.services->Log("sounds: " + p);
    rt.SetAudioOut(audio_.get());
    rt.media().clipLength = [a = audio_.get()](const std::string& clip) { return a->ClipLength(clip); };
    drawer_ = std::make_unique<desktop::SceneDrawer>(w_.renderer, *art_);

    if (!rt.SceneExists(o_.scene)) {
      std::fprintf(stderr, "diner: no scene named \"%s\" in %s\n", o_.scene.c_str(), o_.scenes.c_str());
      return 1;
    }
    std::string error;
    if (!rt.LoadSceneNow(o_.scene, &error)) {
      std::fprintf(stderr, "diner: scene \"%s\" cannot be loaded:\n%s\n", o_.scene.c_str(), error.c_str());
      return 1;
    }
    if (!o_.record.empty()) {
      std::string scenes = o_.scenes != app::DefaultScenesFolder() ? o_.scenes : "";
      recorder_ = std::make_unique<driver::ScriptRecorder>(o_.record, o_.scene, seed, scenes);
      if (!recorder_->ok()) {
        std::fprintf(stderr, "diner: cannot write the recording %s\n", o_.record.c_str());
        return 1;
      }
      recorder_->Setup("device now " + game_.services->Time().Now().ToString());
      if (w_.width != kWidth || w_.height != kHeight)
        recorder_->Setup("device screen " + std::to_string(w_.width) + " " + std::to_string(w_.height));
    }
    int rc = o_.benchFrames > 0 ? Bench() : Play();
    if (recorder_) {
      recorder_->Finish(rt, game_.services->Prefs());
      std::printf("recording: %s\n", o_.record.c_str());
    }
    return rc;
  }

 private:
  // One frame of input, one game step and drawing (the bench); false once the player quits.
  bool Frame() {
    if (!PollInput()) return false;
    StepGame();
    DrawFrame();
    return !game_.services->QuitRequested();
  }

  // The window's events into the game's input queue; false once the player closes the window.
  bool PollInput() {
    engine::Runtime& rt = *game_.runtime;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          return false;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ScreenResized();
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.button == SDL_BUTTON_LEFT) Pointer(e.button.x, e.button.y, Phase::Down);
          break;
        case SDL_MOUSEMOTION:
          if (e.motion.state & SDL_BUTTON_LMASK) Pointer(e.motion.x, e.motion.y, Phase::Move);
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT) Pointer(e.button.x, e.button.y, Phase::Up);
          break;
        case SDL_KEYDOWN:
          if (e.key.repeat) break;
          if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
            if (ads_.active()) {
              ads_.Close();
            } else {
              rt.BackKey();
              if (recorder_) recorder_->Back();
            }
          }
          if (e.key.keysym.sym == SDLK_F12) pendingF12_ = true;
          if (e.key.keysym.sym == SDLK_LEFT) tiltKey_ = -1;
          if (e.key.keysym.sym == SDLK_RIGHT) tiltKey_ = 1;
          break;
        case SDL_KEYUP:
          if ((e.key.keysym.sym == SDLK_LEFT && tiltKey_ < 0) ||
              (e.key.keysym.sym == SDLK_RIGHT && tiltKey_ > 0))
            tiltKey_ = 0;
          break;
        case SDL_MOUSEWHEEL:
          // A notch tilts the phone for a moment: down (towards you) to the left, up to the right.
          if (e.wheel.y != 0) wheelTilt_ = e.wheel.y < 0 ? -kWheelTiltSeconds : kWheelTiltSeconds;
          break;
        default:
          break;
      }
    }
    return true;
  }

  // A window of another shape: the game's screen takes it, and the scene's camera fit follows.
  void ScreenResized() {
    if (!w_.FitScreen()) return;
    engine::Runtime& rt = *game_.runtime;
    rt.screenWidth = w_.width;
    rt.screenHeight = w_.height;
    if (recorder_)
      recorder_->Device("device screen " + std::to_string(w_.width) + " " + std::to_string(w_.height));
  }

  // One fixed step of the game (1/60 s). While an ad covers the screen the game waits, as the
  // app does behind a phone's ad.
  void StepGame() {
    engine::Runtime& rt = *game_.runtime;
    Uint64 t0 = SDL_GetPerformanceCounter();
    Tilt(app::kFrame);
    if (ads_.active()) {
      ads_.Update(app::kFrame);
    } else {
      if (recorder_ && rt.accelerometer.x != recordedTilt_) {
        recordedTilt_ = rt.accelerometer.x;
        recorder_->Device("device accel " + driver::ExactNumber(rt.accelerometer.x) + " " +
                          driver::ExactNumber(rt.accelerometer.y) + " " +
                          driver::ExactNumber(rt.accelerometer.z));
      }
      rt.Step(app::kFrame, app::kFrame);
      if (recorder_) recorder_->Stepped(rt, game_.services->Prefs());
      ++steps_;
    }
    FollowSources();
    stepSeconds_ += double(SDL_GetPerformanceCounter() - t0) / SDL_GetPerformanceFrequency();
  }

  void DrawFrame() {
    Uint64 t1 = SDL_GetPerformanceCounter();
    Draw();
    drawSeconds_ += double(SDL_GetPerformanceCounter() - t1) / SDL_GetPerformanceFrequency();
    if (pendingF12_) {
      pendingF12_ = false;
      SaveF12();
    }
  }

  // Playing voices take up volume and mute changes the game made this frame.
  void FollowSources() {
    live_.clear();
    game_.runtime->ForEach([this](engine::GameObject* o) {
      if (o->audio) live_.insert(o->audio.get());
    });
    audio_->FollowSources(live_);
  }

  // The window has no accelerometer: the Left and Right arrow keys (held) and the mouse wheel
  // tilt the phone sideways, far enough to pour a box.
  static constexpr float kTiltG = 0.5f;
  static constexpr float kWheelTiltSeconds = 0.25f;
  void Tilt(float dt) {
    float x = float(tiltKey_);
    if (wheelTilt_ != 0) {
      x = wheelTilt_ < 0 ? -1.0f : 1.0f;
      wheelTilt_ = wheelTilt_ < 0 ? std::min(0.0f, wheelTilt_ + dt) : std::max(0.0f, wheelTilt_ - dt);
    }
    game_.runtime->accelerometer.x = x * kTiltG;
  }

  enum class Phase { Down, Move, Up };

  // The mouse as the finger: onto the ad screen while one shows, else into the game in world units.
  void Pointer(int x, int y, Phase phase) {
    engine::Runtime& rt = *game_.runtime;
    SDL_FPoint p = w_.ToLogical(x, y);
    if (ads_.active()) {
      if (phase == Phase::Down) ads_.Tap(p.x, p.y, w_.width, w_.height);
      pointerDown_ = false;
      return;
    }
    engine::Vec3 world = rt.ScreenToWorld({p.x, w_.height - p.y});
    if (phase == Phase::Down) {
      rt.PointerDown(world);
      if (recorder_) recorder_->Press(world);
      pointerDown_ = true;
    } else if (phase == Phase::Move && pointerDown_) {
      rt.PointerMove(world);
      if (recorder_) recorder_->Move(world);
    } else if (phase == Phase::Up && pointerDown_) {
      rt.PointerMove(world);
      rt.PointerUp();
      if (recorder_) {
        recorder_->Move(world);
        recorder_->Release();
      }
      pointerDown_ = false;
    }
  }

  // The scene and the ad screen on the current target, which is the logical screen's size.
  void Render() {
    SDL_Renderer* r = w_.renderer;
    SDL_SetRenderDrawColor(r, 120, 200, 245, 255);  // a sky-blue backdrop behind every scene
    SDL_RenderClear(r);
    drawer_->Draw(*game_.runtime);
    ads_.Draw(r, *art_, w_.width, w_.height);
  }

  void Draw() {
    DrawWindow();
    SDL_RenderPresent(w_.renderer);
  }

  // The frame into the window, scaled to it (bars only where the window is beyond the shapes the
  // game screen takes); not shown yet.
  void DrawWindow() {
    SDL_Renderer* r = w_.renderer;
    if (w_.Unscaled()) {
      // The common case: straight into the window, no extra full-screen copy.
      SDL_SetRenderTarget(r, nullptr);
      Render();
    } else {
      SDL_SetRenderTarget(r, w_.screen);
      Render();
      SDL_SetRenderTarget(r, nullptr);
      SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
      SDL_RenderClear(r);
      SDL_FRect box = w_.Letterbox();
      SDL_RenderCopyF(r, w_.screen, nullptr, &box);
    }
  }

  // The window's own pixels, as the player sees them (the --screenshot option).
  platform::Image CaptureWindow() {
    SDL_Renderer* r = w_.renderer;
    platform::Image img;
    SDL_GetRendererOutputSize(r, &img.width, &img.height);
    img.rgba.assign(size_t(img.width) * img.height * 4, 0);
    DrawWindow();
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), img.width * 4) != 0)
      img.rgba.clear();
    SDL_RenderPresent(r);
    return img;
  }

  // The current frame as pixels at the logical size, whatever the window's size: drawn again into
  // the off-screen target and read back (screenshots, the game's own screen capture).
  platform::Image Capture() {
    SDL_Renderer* r = w_.renderer;
    platform::Image img;
    img.width = w_.width;
    img.height = w_.height;
    img.rgba.assign(size_t(w_.width) * w_.height * 4, 0);
    SDL_Texture* was = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, w_.screen);
    Render();
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), w_.width * 4) != 0)
      img.rgba.clear();
    SDL_SetRenderTarget(r, was);
    return img;
  }

  void SaveF12() {
    platform::Image img = Capture();
    std::string name = "screenshot-" + game_.services->Time().Now().ToString() + ".png";
    std::replace(name.begin(), name.end(), ':', '-');
    if (!img.rgba.empty() && game_.services->Storage().Write(name, platform::EncodePng(img)))
      game_.services->Log("screenshot saved: " + game_.services->Storage().DataFolder() + "/" + name);
    else
      game_.services->Log("screenshot could not be saved");
  }

  // The game runs in fixed steps of 1/60 s whatever the drawing costs: a slow frame runs two
  // steps (a long stall a few at most, then the game slows down), so the outcome never depends on
  // the frame rate and a recorded session plays back the same.
  static constexpr int kMaxStepsPerFrame = 6;
  int Play() {
    Uint64 freq = SDL_GetPerformanceFrequency();
    // The start scene's first frame runs before any input, as it does in the driver.
    StepGame();
    DrawFrame();
    Uint64 last = SDL_GetPerformanceCounter();
    double owed = 0;
    while (true) {
      if (!PollInput()) return 0;
      Uint64 now = SDL_GetPerformanceCounter();
      owed += double(now - last) / freq;
      last = now;
      int ran = 0;
      while (owed >= app::kFrame && ran < kMaxStepsPerFrame) {
        StepGame();
        owed -= app::kFrame;
        ++ran;
      }
      if (ran == kMaxStepsPerFrame) owed = 0;
      if (ran > 0) DrawFrame();
      if (game_.services->QuitRequested()) return 0;
      double played = steps_ * double(app::kFrame);
      if (!o_.screenshot.empty() && played >= o_.after) {
        if (!SavePng(CaptureWindow(), o_.screenshot)) {
          std::fprintf(stderr, "diner: cannot write the screenshot %s\n", o_.screenshot.c_str());
          return 1;
        }
        std::printf("screenshot of \"%s\" after %.1f s: %s\n", game_.runtime->sceneName().c_str(), played,
                    o_.screenshot.c_str());
        return 0;
      }
      // Without vsync (a virtual display) wait for the next step.
      double spent = double(SDL_GetPerformanceCounter() - now) / freq;
      double wait = app::kFrame - owed - spent;
      if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
    }
  }

  int Bench() {
    Uint64 freq = SDL_GetPerformanceFrequency();
    std::vector<double> ms;
    ms.reserve(o_.benchFrames);
    int drawnMax = 0;
    for (int i = 0; i < o_.benchFrames; ++i) {
      Uint64 t0 = SDL_GetPerformanceCounter();
      if (!Frame()) break;
      ms.push_back(double(SDL_GetPerformanceCounter() - t0) * 1000.0 / freq);
      drawnMax = std::max(drawnMax, drawer_->drawnLastFrame());
    }
    if (ms.empty()) return 1;
    double mean = 0;
    for (double m : ms) mean += m;
    mean /= ms.size();
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    double p99 = sorted[std::min(sorted.size() - 1, size_t(std::ceil(sorted.size() * 0.99)) - 1)];
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(w_.renderer, &info);
    std::printf(
        "bench: %zu frames of \"%s\" at %dx%d (%s renderer, up to %d objects drawn): mean %.2f ms, "
        "p99 %.2f ms (%.0f fps at the mean; game %.2f ms, drawing %.2f ms a frame; %d pictures rasterised), "
        "VmRSS %.1f MB (%.1f MB with just the window)\n",
        ms.size(), game_.runtime->sceneName().c_str(), w_.width, w_.height, info.name ? info.name : "?",
        drawnMax, mean, p99, 1000.0 / mean, stepSeconds_ * 1000 / ms.size(), drawSeconds_ * 1000 / ms.size(),
        art_->rasterised(), ResidentKilobytes() / 1024.0, windowOnlyKb / 1024.0);
    return 0;
  }

  Window& w_;
  const Options& o_;
  // Declared before the game so they outlive it: the runtime stops its voices as it goes.
  std::unique_ptr<desktop::ArtCache> art_;
  std::unique_ptr<desktop::SdlAudio> audio_;
  std::unique_ptr<desktop::SceneDrawer> drawer_;
  desktop::AdScreen ads_;
  app::Game game_;
  bool pointerDown_ = false, pendingF12_ = false;
  std::unique_ptr<driver::ScriptRecorder> recorder_;
  float recordedTilt_ = 0;
  int64_t steps_ = 0;    ///< game steps run (not counting the time an ad covered the screen)
  int tiltKey_ = 0;      // -1 left arrow held, +1 right, 0 none
  float wheelTilt_ = 0;  // seconds the last wheel notch still tilts, signed by its side
  std::unordered_set<const engine::AudioSource*> live_;
  double stepSeconds_ = 0, drawSeconds_ = 0;  // summed over the frames (the bench splits its time)
};

}  // namespace

int RunDesktop(int argc, char** argv) {
  std::optional<Options> o = ParseArgs(argc, argv);
  if (!o) return Usage(), 2;
  // SDL falls back to an invisible off-screen driver when there is no display; a child would see
  // nothing, so say where to go instead (SDL_VIDEODRIVER still picks a driver on purpose).
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  bool chosen = driver && *driver;
  bool display = (std::getenv("DISPLAY") && *std::getenv("DISPLAY")) ||
                 (std::getenv("WAYLAND_DISPLAY") && *std::getenv("WAYLAND_DISPLAY"));
  if ((!display && !chosen) || SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 ||
      (!chosen && std::strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0)) {
    std::fprintf(
        stderr,
        "diner: no display to open a window on%s%s; run it on a virtual one with `xvfb-run build/diner`, "
        "or play headless with `build/diner drive`\n",
        display ? ": " : "", display ? SDL_GetError() : "");
    SDL_Quit();
    return 1;
  }
  int rc = 1;
  {
    Window w;
    if (!OpenWindow(w, o->windowW, o->windowH, o->benchFrames == 0)) {
      std::fprintf(
          stderr,
          "diner: cannot open a window (%s); run it on a virtual display with `xvfb-run build/diner`, "
          "or play headless with `build/diner drive`\n",
          SDL_GetError());
    } else {
      windowOnlyKb = ResidentKilobytes();
      Player player(w, *o);
      rc = player.Run();
    }
  }
  TTF_Quit();
  SDL_Quit();
  return rc;
}
