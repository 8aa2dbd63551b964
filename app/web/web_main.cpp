// The game in a web page: the page's canvas as the screen, pointer and touch as the finger, Escape
// and the browser's back as the back key, Web Audio, fixed 1/60 s steps driven by the browser's
// animation frames (web_canvas.js calls the diner_web_* entries below).
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/boot.h"
#include "app/desktop/letterbox.h"
#include "app/web/canvas_calls.h"
#include "app/web/web_art.h"
#include "app/web/web_audio.h"
#include "app/web/web_drawer.h"
#include "core/prefs_store.h"
#include "effects/camera_fit.h"
#include "platform/web/web_services.h"

namespace {

/// The logical screen the game draws at is this high; the page shows it scaled into the window,
/// with bars beyond the shapes the game fits its camera to.
constexpr int kHeight = 720;
constexpr const char* kScenes = "/scenes";
constexpr const char* kAssets = "/assets";
constexpr const char* kData = "/data";

class WebPlayer {
 public:
  bool Start(const std::string& scene, uint64_t seed, int benchFrames, bool interstitials) {
    benchFrames_ = benchFrames;
    auto services = platform::WebServices::Create(kData, PrefsStore::Rules(), interstitials);
    web_ = services.get();
    web_->SetScreenReader([this] { return Capture(); });
    game_ = app::Boot(std::move(services), kScenes, seed);
    engine::Runtime& rt = *game_.runtime;
    rt.screenWidth = kHeight * 16 / 9;
    rt.screenHeight = kHeight;
    art_ = std::make_unique<web::WebArt>(std::string(kAssets) + "/sprites.json");
    audio_ = std::make_unique<web::WebAudio>(std::string(kAssets) + "/sounds.json");
    art_->SetFileFolder(kData, [this](const std::string& line) { game_.services->Log(line); });
    for (const auto& p : art_->problems()) game_.services->Log("sprites: " + p);
    for (const auto& p : audio_->problems()) game_.services->Log("sounds: " + p);
    rt.SetAudioOut(audio_.get());
    rt.media().clipLength = [a = audio_.get()](const std::string& clip) { return a->ClipLength(clip); };
    drawer_ = std::make_unique<web::WebDrawer>(*art_);
    if (!rt.SceneExists(scene)) {
      game_.services->Log("no scene named \"" + scene + "\"");
      return false;
    }
    std::string error;
    if (!rt.LoadSceneNow(scene, &error)) {
      game_.services->Log("scene \"" + scene + "\" cannot be loaded:\n" + error);
      return false;
    }
    // The start scene's first frame runs before any input, as it does in the driver.
    Step();
    drawer_->Draw(rt);
    return true;
  }

  // The game runs in fixed steps of 1/60 s whatever the drawing costs: a slow frame runs two steps
  // (a long stall a few at most, then the game slows down), so the outcome never depends on the
  // browser's frame rate.
  static constexpr int kMaxStepsPerFrame = 6;
  void Frame(double nowMs) {
    double now = nowMs / 1000.0;
    if (last_ < 0) last_ = now;
    owed_ += std::max(0.0, now - last_);
    last_ = now;
    double t0 = emscripten_get_now();
    int ran = 0;
    while (owed_ >= app::kFrame && ran < kMaxStepsPerFrame) {
      Step();
      owed_ -= app::kFrame;
      ++ran;
    }
    if (ran == kMaxStepsPerFrame) owed_ = 0;
    if (ran == 0) return;
    double t1 = emscripten_get_now();
    drawer_->Draw(*game_.runtime);
    if (benchFrames_ > 0) dc_flush();
    double t2 = emscripten_get_now();
    if (benchFrames_ > 0) Measure(t1 - t0, t2 - t1, nowMs);
  }

  // A point in logical pixels (origin top-left); phase 0 down, 1 move, 2 up.
  void Pointer(int phase, float x, float y) {
    engine::Runtime& rt = *game_.runtime;
    engine::Vec3 world = rt.ScreenToWorld({x, kHeight - y});
    if (phase == 0) {
      rt.PointerDown(world);
      pointerDown_ = true;
    } else if (phase == 1 && pointerDown_) {
      rt.PointerMove(world);
    } else if (phase == 2 && pointerDown_) {
      rt.PointerMove(world);
      rt.PointerUp();
      pointerDown_ = false;
    }
  }

  void Back() { game_.runtime->BackKey(); }

  // What the page's tests ask about an object: the scene, whether it shows, where it is on the
  // logical screen, its text and whether its button can be pressed (as the driver's `object`).
  std::string Probe(const std::string& name) {
    engine::Runtime& rt = *game_.runtime;
    platform::Json j = {{"scene", rt.sceneName()}, {"found", false}};
    if (engine::GameObject* o = rt.Find(name)) {
      engine::Vec2 p = o->IsUI() ? rt.CanvasToScreen(rt.RectCenter(o)) : rt.WorldToScreen(o->position());
      j["found"] = true;
      j["visible"] = o->activeInHierarchy();
      j["x"] = p.x;
      j["y"] = kHeight - p.y;
      j["text"] = o->label ? o->label->text : "";
      j["interactable"] = o->button ? o->button->interactable : false;
    }
    return j.dump();
  }
  int PrefInt(const std::string& key) { return PrefsStore::GetInt(key); }
  void SetPrefInt(const std::string& key, int value) { PrefsStore::SetInt(key, value); }
  void Tilt(float x) { game_.runtime->accelerometer.x = x; }

  // The window's CSS size: the logical screen and where it sits, letterboxed.
  void Layout(int width, int height) {
    engine::Runtime& rt = *game_.runtime;
    width = std::max(1, width), height = std::max(1, height);
    // The window's own shape within the shapes the camera fit is made for (MultiRez refits the
    // camera when it changes).
    rt.screenWidth = desktop::GameScreen(width, height, kHeight, kNarrowestScreen, kWidestScreen).w;
    desktop::Box b = desktop::Letterbox(width, height, rt.screenWidth, kHeight);
    dc_layout(rt.screenWidth, kHeight, b.x, b.y, b.w, b.h);
  }

 private:
  void Step() {
    engine::Runtime& rt = *game_.runtime;
    if (web_->AdShowing()) return;  // the game waits behind the ad, as it does behind a phone's
    rt.Step(app::kFrame, app::kFrame);
    live_.clear();
    rt.ForEach([this](engine::GameObject* o) {
      if (o->audio) live_.insert(o->audio.get());
    });
    audio_->FollowSources(live_);
  }

  platform::Image Capture() {
    platform::Image img;
    img.width = game_.runtime->screenWidth;
    img.height = kHeight;
    img.rgba.assign(size_t(img.width) * kHeight * 4, 0);
    drawer_->Draw(*game_.runtime);
    dc_read_pixels(img.rgba.data(), img.width, kHeight);
    return img;
  }

  // The bench: frame times (the game's steps and the drawing, in the page) over N drawn frames.
  void Measure(double stepMs, double drawMs, double nowMs) {
    frameMs_.push_back(stepMs + drawMs);
    stepSum_ += stepMs;
    drawSum_ += drawMs;
    if (firstMs_ < 0) firstMs_ = nowMs;
    if (static_cast<int>(frameMs_.size()) < benchFrames_) return;
    std::vector<double> sorted = frameMs_;
    std::sort(sorted.begin(), sorted.end());
    double mean = 0;
    for (double m : frameMs_) mean += m;
    mean /= frameMs_.size();
    double p99 = sorted[std::min(sorted.size() - 1, size_t(std::ceil(sorted.size() * 0.99)) - 1)];
    double fps = (frameMs_.size() - 1) * 1000.0 / std::max(1.0, nowMs - firstMs_);
    char line[400];
    std::snprintf(
        line, sizeof line,
        "bench: %zu frames of \"%s\" at %dx%d in the page (Canvas 2D, up to %d objects drawn): "
        "mean %.2f ms, p99 %.2f ms (game %.2f ms, drawing %.2f ms a frame; %d pictures rasterised); "
        "%.0f frames a second shown",
        frameMs_.size(), game_.runtime->sceneName().c_str(), game_.runtime->screenWidth, kHeight,
        drawer_->drawnLastFrame(), mean, p99, stepSum_ / frameMs_.size(), drawSum_ / frameMs_.size(),
        art_->rasterised(), fps);
    game_.services->Log(line);
    benchFrames_ = 0;
  }

  platform::WebServices* web_ = nullptr;
  // Declared before the game so they outlive it: the runtime stops its voices as it goes.
  std::unique_ptr<web::WebArt> art_;
  std::unique_ptr<web::WebAudio> audio_;
  std::unique_ptr<web::WebDrawer> drawer_;
  app::Game game_;
  bool pointerDown_ = false;
  double last_ = -1, owed_ = 0;
  std::unordered_set<const engine::AudioSource*> live_;
  int benchFrames_ = 0;
  std::vector<double> frameMs_;
  double stepSum_ = 0, drawSum_ = 0, firstMs_ = -1;
};

WebPlayer* player = nullptr;

}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE void diner_web_frame(double ms) {
  if (player) player->Frame(ms);
}
EMSCRIPTEN_KEEPALIVE void diner_web_pointer(int phase, float x, float y) {
  if (player) player->Pointer(phase, x, y);
}
EMSCRIPTEN_KEEPALIVE void diner_web_back() {
  if (player) player->Back();
}
EMSCRIPTEN_KEEPALIVE void diner_web_tilt(float x) {
  if (player) player->Tilt(x);
}
EMSCRIPTEN_KEEPALIVE void diner_web_layout(int width, int height) {
  if (player) player->Layout(width, height);
}
// For the page's tests (tests/web): an object's state as JSON, and the prefs as the driver's
// `prefs` / `setprefs int` reach them.
EMSCRIPTEN_KEEPALIVE const char* diner_web_probe(const char* name) {
  static std::string reply;
  reply = player ? player->Probe(name) : "{}";
  return reply.c_str();
}
EMSCRIPTEN_KEEPALIVE int diner_web_pref_int(const char* key) {
  return player ? player->PrefInt(key) : 0;
}
EMSCRIPTEN_KEEPALIVE void diner_web_set_pref_int(const char* key, int value) {
  if (player) player->SetPrefInt(key, value);
}
}

// The page passes its address's query as arguments: --scene NAME, --seed N, --bench-frames N,
// --ads 1 (interstitial placeholders shown).
int main(int argc, char** argv) {
  std::string scene = app::kFirstScene;
  uint64_t seed = static_cast<uint64_t>(emscripten_get_now() * 1000.0) ^ 0x9E3779B97F4A7C15ull;
  int bench = 0;
  bool interstitials = false;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i], v = argv[i + 1];
    if (a == "--scene") scene = v;
    if (a == "--seed") seed = std::strtoull(v.c_str(), nullptr, 10);
    if (a == "--bench-frames") bench = std::atoi(v.c_str());
    if (a == "--ads") interstitials = v == "1";
  }
  static WebPlayer p;
  player = &p;
  if (!p.Start(scene, seed, bench, interstitials)) {
    player = nullptr;
    return 1;
  }
  return 0;
}
