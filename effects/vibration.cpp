// Vibration over the platform's vibration service.
#include "effects/vibration.h"

#include "platform/services.h"

namespace {
struct PatternState {
  std::vector<int64_t> pattern;
  int repeat = -1;
  bool running = false;
};
PatternState& State() {
  static PatternState s;
  return s;
}
}  // namespace

void VibrationFriedTamsor::Vibrate() {
  platform::Get().Sys().Vibrate(400);
}
void VibrationFriedTamsor::Vibrate(int64_t milliseconds) {
  platform::Get().Sys().Vibrate(static_cast<int>(milliseconds));
}

void VibrationFriedTamsor::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
  // A new pattern replaces a running one (the device restarts it).
  PatternState& s = State();
  s.pattern = pattern;
  s.repeat = repeat;
  s.running = repeat >= 0 && repeat < static_cast<int>(pattern.size());
  // Odd entries buzz, even entries pause. The device repeats the pattern by itself, so the
  // platform hears one request per pattern.
  if (pattern.size() > 1) platform::Get().Sys().Vibrate(static_cast<int>(pattern[1]));
}

void VibrationFriedTamsor::Cancel() {
  State().running = false;
}
bool VibrationFriedTamsor::Repeating() {
  return State().running;
}

void LoopVibrationFriedTamsor::LoopVibration_F() {
  VibrationFriedTamsor::Vibrate({20, 20, 20, 20}, 1);
}

void LoopVibrationFriedTamsor::StopVib() {
  VibrationFriedTamsor::Cancel();
}

DINER_REGISTER(LoopVibrationFriedTamsor, "LoopVibrationFriedTamsor") {
  r.Method("LoopVibration_F", &LoopVibrationFriedTamsor::LoopVibration_F)
      .Method("StopVib", &LoopVibrationFriedTamsor::StopVib);
}
DINER_REGISTER(Sandwich::LoopVibration_SWTamsorSandwich, "Sandwich.LoopVibration_SWTamsorSandwich") {
  r.Base<LoopVibrationFriedTamsor>();
}
