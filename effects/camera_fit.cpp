// Camera fit by screen shape.
#include "effects/camera_fit.h"

#include <cmath>

int AspectHundredths(int width, int height) {
  if (height <= 0) return 0;
  return static_cast<int>(std::lround(static_cast<double>(width) * 100.0 / height));
}

std::optional<float> CameraFitSize(int width, int height, bool twin) {
  const int r = AspectHundredths(width, height);
  if (r < 130) return 4.7f;
  if (r < 140) return 4.8f;
  if (r <= 150) return 4.2f;
  if (r <= 160) return 4.0f;
  if (r < 170) return 3.8f;
  if (r < 180) return twin ? std::nullopt : std::optional<float>(3.6f);
  if (r < 190) return 3.5f;
  return 3.6f;
}

void MultiRez::Start() {
  Fit(false);
}

void MultiRez::Fit(bool twin) {
  engine::Runtime& rt = engine::RT();
  engine::GameObject* cam = rt.mainCamera();
  if (!cam || !cam->camera) return;
  const int r = AspectHundredths(rt.screenWidth, rt.screenHeight);
  if (r >= 190) {
    // Canvases always match the screen's height here, so the wide band only needs the size
    // (or the side cover).
    if (notstreach) {
      if (blackLayer) blackLayer->SetActive(true);
      return;
    }
    cam->camera->orthographicSize = 3.6f;
    return;
  }
  if (auto size = CameraFitSize(rt.screenWidth, rt.screenHeight, twin)) cam->camera->orthographicSize = *size;
  if (r < 130) cam->localPosition = {0.65f, 0, -10};
}

void MultiRezFriedTamsor::Start() {
  Fit(true);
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
