// Camera fit: picks the orthographic size for the screen's shape.
#pragma once

#include <optional>

#include "engine/engine.h"

/// Orthographic size for a screen of `width` x `height` (ratio rounded to 2 decimals);
/// nullopt where the size stays as it is. `twin` selects the twins' table, which keeps the
/// size in the 1.7 band. The wide band (1.9 and above) gives 3.6.
std::optional<float> CameraFitSize(int width, int height, bool twin);
/// The ratio in hundredths (1.5 -> 150), as the bands compare it.
int AspectHundredths(int width, int height);

class MultiRez : public engine::Controller {
 public:
  engine::ObjRef canvasObj1, canvasObj2;
  bool notstreach = false;
  engine::ObjRef blackLayer;  ///< covers the sides on very wide screens
  void Start() override;

 protected:
  void Fit(bool twin);
};

class MultiRezFriedTamsor : public MultiRez {
 public:
  engine::ObjRef canvasObj3;
  void Start() override;
};
namespace Sandwich {
class MultiRezTamsorSandwich : public MultiRezFriedTamsor {};
}  // namespace Sandwich
