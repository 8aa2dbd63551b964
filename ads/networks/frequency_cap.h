// How often an interstitial may cover the game, as ad mediation caps it.
#pragma once

namespace ad_networks {

/// At most one interstitial per interval of real time (the remote setting "InterstitialInterval",
/// seconds, default 60) and never two in a row without a finished step between them: the scene
/// must have changed since the last one was shown. An interval of 0 or less switches the cap off.
/// The game's requests and their analytics are not affected; only the showing is.
class FrequencyCap {
 public:
  static constexpr const char* kIntervalSetting = "InterstitialInterval";
  static constexpr int kDefaultIntervalSeconds = 60;

  /// True when an interstitial may be shown now, in the scene of the `scene_load`th load, at
  /// `real_seconds`.
  bool Allows(int scene_load, double real_seconds) const;
  /// Remembers that one was shown.
  void Shown(int scene_load, double real_seconds);
  /// Forgets every earlier ad (a new run).
  void Reset() { shown_ = false; }

  static FrequencyCap& ForInterstitials();

 private:
  bool shown_ = false;
  double shown_at_ = 0;
  int shown_in_ = 0;
};

}  // namespace ad_networks
