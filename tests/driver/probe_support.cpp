// DriverProbe: a test-only controller with one field of each kind, methods of each argument
// kind, touch counters and a static, so driver tests reach every reflection path.
#include "tests/driver/probe.h"

// Shared by every probe, twins included, and not reset by this class, so the values carry over
// from one session to the next in the same process.
int DriverProbe::awakened = 0;
std::string DriverProbe::lastSaid;

void DriverProbe::Update() {
  if (engine::RT().backPressed()) ++backs;
}

// The release is counted before the buddy is used, so it is on record even when an empty buddy
// raises the engine error that the monkey test relies on.
void DriverProbe::OnTouchUp() {
  ++ups;
  if (touchUsesBuddy) buddy->SetActive(true);
}

void DriverProbe::ShowDoor() {
  if (engine::GameObject* door = engine::RT().Find("Door")) door->SetActive(true);
}

// The method is given as text, so the compiler will not notice if ShowDoor is renamed.
void DriverProbe::OpenDoorLater() {
  Invoke("ShowDoor", 1.0);
}

// The count rises only once the wait is over, not when the method is called.
engine::Sequence DriverProbe::CountLater() {
  co_await engine::Wait(0.5);
  ++count;
}

// These strings are the names that scene files and driver commands use, as in "set
// DriverProbe.buddy null".
DINER_REGISTER(DriverProbe, "DriverProbe") {
  r.Field("count", &DriverProbe::count)
      .Field("speed", &DriverProbe::speed)
      .Field("note", &DriverProbe::note)
      .Field("flag", &DriverProbe::flag)
      .Field("next", &DriverProbe::next)
      .Field("buddy", &DriverProbe::buddy)
      .Field("partner", &DriverProbe::partner)
      .Field("marks", &DriverProbe::marks)
      .Field("where", &DriverProbe::where)
      .Field("taps", &DriverProbe::taps)
      .Field("drags", &DriverProbe::drags)
      .Field("ups", &DriverProbe::ups)
      .Field("backs", &DriverProbe::backs)
      .Field("touchUsesBuddy", &DriverProbe::touchUsesBuddy)
      .Method("Bump", &DriverProbe::Bump)
      .Method("Add", &DriverProbe::Add)
      .Method("Scale", &DriverProbe::Scale)
      .Method("Say", &DriverProbe::Say)
      .Method("Flip", &DriverProbe::Flip)
      .Method("GoNext", &DriverProbe::GoNext)
      .Method("OpenDoorLater", &DriverProbe::OpenDoorLater)
      .Method("ShowDoor", &DriverProbe::ShowDoor)
      .Method("CountLater", &DriverProbe::CountLater)
      .Static("awakened", &DriverProbe::awakened)
      .Static("lastSaid", &DriverProbe::lastSaid);
}

DINER_REGISTER(DriverProbeTwin, "DriverProbeTwin") {
  r.Base<DriverProbe>();
}
