// Camera fit: the main camera's view for the screen's shape (phones from 5:4 to very wide).
#pragma once

#include <optional>

#include "engine/engine.h"

/// What the fit does to the scene for one screen shape.
struct CameraFit {
  std::optional<float> orthographicSize;  ///< world units; nullopt: the scene's own size stays
  bool moveCamera = false;                ///< to (0.65, 0, -10): screens narrower than 1.3
  /// Width / height the camera projects with; 0 for the screen's own. Very wide screens show the
  /// 16:9 view stretched across the whole screen.
  float aspect = 0;
  bool coverSides = false;   ///< very wide screens that are not stretched: the side cover shows
  bool matchHeight = false;  ///< the configured canvases match the screen's height
};

/// The ratio in hundredths (1.5 -> 150), as the bands compare it: width / height rounded to 2 decimals.
int AspectHundredths(int width, int height);

/// The fit for a screen of `width` x `height` pixels. `twin` picks the twins' table, which keeps
/// the scene's size in the 1.7 band; `notStretch` covers the sides of very wide screens (1.9 and
/// above) instead of stretching the 16:9 view over them.
CameraFit FitForScreen(int width, int height, bool twin = false, bool notStretch = false);

/// The game screen's shape (width / height) in a window of `width` x `height`: the window's own
/// shape, held between 5:4 and 2.4:1, the shapes the fit is made for. A window beyond them shows
/// the nearest of these with bars.
float GameScreenAspect(int width, int height);
inline constexpr float kNarrowestScreen = 1.25f, kWidestScreen = 2.4f;

/// Fits the main camera when the scene starts, and again whenever the screen changes shape (a
/// window resized).
class MultiRez : public engine::Controller {
 public:
  engine::ObjRef canvasObj1, canvasObj2;
  bool notstreach = false;
  engine::ObjRef blackLayer;  ///< covers the sides on very wide screens
  void Start() override;
  void Update() override;

 protected:
  void Fit();
  virtual bool twin() const { return false; }

 private:
  int fittedW_ = 0, fittedH_ = 0;
  bool covered_ = false;  // the side cover was switched on by the fit
  bool moved_ = false;    // the camera was moved aside for a narrow screen, from `unmoved_`
  engine::Vec3 unmoved_;
};

class MultiRezFriedTamsor : public MultiRez {
 public:
  engine::ObjRef canvasObj3;

 protected:
  bool twin() const override { return true; }
};
namespace Sandwich {
class MultiRezTamsorSandwich : public MultiRezFriedTamsor {};
}  // namespace Sandwich
