// Camera fit by screen shape.
#include "effects/camera_fit.h"

#include <algorithm>
#include <cmath>

// Turns a screen's pixel size into a ratio in hundredths, picks a fit by bands of that ratio and
// applies it to the main camera. The controller fits at start, then compares the screen size in
// each update and fits again when it differs. It remembers the camera's former position and
// whether it showed the cover, so a later fit can undo both.
int AspectHundredths(int width, int height) {
  if (height <= 0) return 0;
  return static_cast<int>(std::lround(static_cast<double>(width) * 100.0 / height));
}

CameraFit FitForScreen(int width, int height, bool twin, bool notStretch) {
  // 1920 x 1080 gives 178 and lands in the 3.6 band; 2400 x 1080 gives 222 and reaches the very
  // wide cases.
  const int r = AspectHundredths(width, height);
  CameraFit fit;
  if (r < 130) {
    fit.orthographicSize = 4.7f;
    fit.moveCamera = true;
  } else if (r < 140) {
    fit.orthographicSize = 4.8f;
  } else if (r <= 150) {
    fit.orthographicSize = 4.2f;
  } else if (r <= 160) {
    fit.orthographicSize = 4.0f;
  } else if (r < 170) {
    fit.orthographicSize = 3.8f;
  } else if (r < 180) {
    // For the twins the size stays nullopt, so Fit leaves the camera's size alone.
    if (!twin) fit.orthographicSize = 3.6f;
  } else if (r < 190) {
    fit.orthographicSize = 3.5f;
  } else if (notStretch) {
    // The scene keeps its size at the screen's own shape; its cover hides the sides.
    fit.coverSides = true;
    fit.matchHeight = true;
  } else {
    fit.orthographicSize = 3.6f;
    fit.aspect = 16.0f / 9.0f;
    fit.matchHeight = true;
  }
  return fit;
}

float GameScreenAspect(int width, int height) {
  if (width <= 0 || height <= 0) return 16.0f / 9.0f;
  // 3840 x 1080 is about 3.56 and is held to 2.4.
  return std::clamp(float(width) / float(height), kNarrowestScreen, kWidestScreen);
}

void MultiRez::Start() {
  Fit();
}

void MultiRez::Update() {
  const engine::Runtime& rt = engine::RT();
  if (rt.screenWidth != fittedW_ || rt.screenHeight != fittedH_) Fit();
}

void MultiRez::Fit() {
  engine::Runtime& rt = engine::RT();
  fittedW_ = rt.screenWidth;
  fittedH_ = rt.screenHeight;
  engine::GameObject* cam = rt.mainCamera();
  if (!cam || !cam->camera) return;
  CameraFit fit = FitForScreen(rt.screenWidth, rt.screenHeight, twin(), notstreach);
  if (fit.orthographicSize) cam->camera->orthographicSize = *fit.orthographicSize;
  if (fit.moveCamera && !moved_) {
    // Saved only on entering the narrow band; a second narrow fit would otherwise record the moved
    // position as the original.
    unmoved_ = cam->localPosition;
    cam->SetLocalPosition({0.65f, 0, -10});
    moved_ = true;
  } else if (!fit.moveCamera && moved_) {
    cam->SetLocalPosition(unmoved_);
    moved_ = false;
  }
  cam->camera->aspect = fit.aspect;
  // Canvases here always scale to match the screen's height, so matchHeight needs nothing more.
  if (blackLayer && (fit.coverSides || covered_)) {
    // Switched off only if an earlier fit switched it on.
    blackLayer->SetActive(fit.coverSides);
    covered_ = fit.coverSides;
  }
}

DINER_REGISTER(MultiRez, "MultiRez") {
  r.Field("canvasObj1", &MultiRez::canvasObj1)
      .Field("canvasObj2", &MultiRez::canvasObj2)
      .Field("notstreach", &MultiRez::notstreach)
      .Field("blackLayer", &MultiRez::blackLayer);
}
DINER_REGISTER(MultiRezFriedTamsor, "MultiRezFriedTamsor") {
  r.Base<MultiRez>().Field("canvasObj3", &MultiRezFriedTamsor::canvasObj3);
}
DINER_REGISTER(Sandwich::MultiRezTamsorSandwich, "Sandwich.MultiRezTamsorSandwich") {
  r.Base<MultiRezFriedTamsor>();
}
