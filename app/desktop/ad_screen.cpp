// The placeholder ad screen's state, countdown and look.
#include "app/desktop/ad_screen.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace desktop {

// Runs one placeholder ad at a time: Begin stores the callback, Update adds up the time, and Tap
// or the back key leads to Close, which tells the callback whether the ad counts as run to its
// end. Draw only reads that state and shares CloseButton with Tap, so the button seen and the area
// touched stay the same.
void AdScreen::Begin(platform::AdKind kind, std::function<void(bool)> finished) {
  if (active_) Close();  // one ad at a time: the one on screen ends first
  active_ = true;
  kind_ = kind;
  elapsed_ = 0;
  finished_ = std::move(finished);
}

void AdScreen::Update(double realSeconds) {
  if (active_) elapsed_ += realSeconds;
}

SDL_FRect AdScreen::CloseButton(int width, int height) {
  // Sized by height alone, with equal top and right margins of 0.4 s: at 1280 x 720, s is 79.2 and
  // the button starts at about (1169, 32).
  float s = height * 0.11f;
  return {width - s * 1.4f, s * 0.4f, s, s};
}

bool AdScreen::Tap(float x, float y, int width, int height) {
  if (!active_) return false;
  SDL_FRect b = CloseButton(width, height);
  if (x < b.x || x > b.x + b.w || y < b.y || y > b.y + b.h) return false;
  Close();
  return true;
}

void AdScreen::Close() {
  if (!active_) return;
  active_ = false;
  // Only a rewarded ad can report false: closed at 4.9 s it does, at 5.0 s it reports true.
  bool ranToEnd = kind_ != platform::AdKind::Rewarded || elapsed_ >= kRewardedSeconds;
  // The callback leaves the member before it runs, so one that begins another ad finds this one
  // over and its new callback is not wiped.
  auto done = std::move(finished_);
  finished_ = nullptr;
  if (done) done(ranToEnd);
}

void AdScreen::Draw(SDL_Renderer* r, ArtCache& art, int width, int height) const {
  if (!active_) return;
  auto panel = [&](SDL_Texture* t, SDL_FRect rect, SDL_Color c) {
    if (!t) return;
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    SDL_RenderCopyF(r, t, nullptr, &rect);
  };
  auto text = [&](const std::string& s, int px, SDL_Color c, float cx, float cy) {
    TextTexture t = art.Text(s, px, c, 0, 0);
    if (!t.texture) return;
    SDL_SetTextureAlphaMod(t.texture, 255);
    SDL_FRect dst{cx - t.width / 2.0f, cy - t.height / 2.0f, float(t.width), float(t.height)};
    SDL_RenderCopyF(r, t.texture, nullptr, &dst);
  };
  float W = float(width), H = float(height);
  panel(art.White(), {0, 0, W, H}, {30, 20, 60, 235});
  panel(art.Picture("ad_panel", W * 0.7f, H * 0.7f), {W * 0.15f, H * 0.15f, W * 0.7f, H * 0.7f},
        {255, 255, 255, 255});
  text("Ad", int(H * 0.2f), {255, 255, 255, 255}, W / 2, H * 0.36f);
  bool rewarded = kind_ == platform::AdKind::Rewarded;
  text(rewarded ? "Rewarded video" : "Advertisement", int(H * 0.06f), {255, 240, 170, 255}, W / 2, H * 0.55f);
  if (rewarded) {
    // Rounded up, so 1.8 s left reads 2 and the count never shows 0.
    double left = std::max(0.0, kRewardedSeconds - elapsed_);
    std::string line = left > 0 ? "Reward in " + std::to_string(int(std::ceil(left))) + " s"
                                : "Reward earned! Close to collect";
    text(line, int(H * 0.05f), {255, 255, 255, 255}, W / 2, H * 0.66f);
    float p = float(std::min(1.0, elapsed_ / kRewardedSeconds));
    panel(art.White(), {W * 0.25f, H * 0.74f, W * 0.5f, H * 0.03f}, {60, 40, 110, 255});
    panel(art.White(), {W * 0.25f, H * 0.74f, W * 0.5f * p, H * 0.03f}, {120, 230, 90, 255});
  }
  SDL_FRect b = CloseButton(width, height);
  panel(art.Picture("ad_close", b.w, b.h), b, {255, 255, 255, 255});
}

}  // namespace desktop
