// The placeholder ad screen: a full-window panel that stands in for a network's ad. A rewarded
// video counts down and pays only when it ran to its end; closing early pays nothing.
#pragma once

#include <functional>

#include <SDL.h>

#include "app/desktop/art_cache.h"
#include "platform/services.h"

namespace desktop {

class AdScreen {
 public:
  /// Seconds a rewarded video runs before it has paid.
  static constexpr double kRewardedSeconds = 5.0;

  /// Shows an ad; `finished(ran_to_end)` is called once the player closes it.
  void Begin(platform::AdKind kind, std::function<void(bool ran_to_end)> finished);
  bool active() const { return active_; }
  /// Advances the countdown by real seconds.
  void Update(double realSeconds);
  /// A tap at logical pixels (origin top-left); true when it closed the ad.
  bool Tap(float x, float y, int width, int height);
  /// The back key closes the ad as its close button would.
  void Close();
  void Draw(SDL_Renderer* renderer, ArtCache& art, int width, int height) const;

 private:
  static SDL_FRect CloseButton(int width, int height);
  bool active_ = false;
  platform::AdKind kind_ = platform::AdKind::Interstitial;
  double elapsed_ = 0;
  std::function<void(bool)> finished_;
};

}  // namespace desktop
