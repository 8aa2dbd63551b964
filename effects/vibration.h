// The device buzz of the meat machine, and its looping pattern.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/engine.h"

/// Static vibration calls on the device's vibration service (no effect where there is none).
class VibrationFriedTamsor {
 public:
  static void Vibrate();
  static void Vibrate(int64_t milliseconds);
  /// Buzzes the pattern; `repeat` >= 0 repeats from that index until Cancel.
  static void Vibrate(const std::vector<int64_t>& pattern, int repeat);
  static void Cancel();
  static bool HasVibrator() { return true; }
  static bool isAndroid() { return true; }
  /// True while a repeating pattern runs (until Cancel).
  static bool Repeating();
};
namespace Sandwich {
class Vibration_SWTamsorSandwich : public VibrationFriedTamsor {};
}  // namespace Sandwich

/// 20 ms pulses while the machine's button is held.
class LoopVibrationFriedTamsor : public engine::Controller {
 public:
  void LoopVibration_F();
  void StopVib();
};
namespace Sandwich {
class LoopVibration_SWTamsorSandwich : public LoopVibrationFriedTamsor {};
}  // namespace Sandwich
