// The swapping cars and the road's turn points.
#include "progression/cars.h"

#include <algorithm>

#include "cooking/steps.h"
#include "effects/tap_animations.h"

void Car_Controller::Start() {
  cooking::Show(Car2);
  cooking::Hide(Car1);
  CarCount = 0;
}

namespace {
constexpr int kWheels = 2;  // a car's first two children

void SpinWheels(engine::GameObject* car, float rate) {
  for (int i = 0; i < std::min(kWheels, car->childCount()); ++i)
    if (auto* wheel = car->GetChild(i)->Get<ZRovanPizza>()) wheel->multiple = rate;
}

float WheelSpin(engine::GameObject* car) {
  for (int i = 0; i < std::min(kWheels, car->childCount()); ++i)
    if (auto* wheel = car->GetChild(i)->Get<ZRovanPizza>()) return wheel->multiple;
  return 0;
}
}  // namespace

void Car_Controller::OnclickCarControll() {
  const bool first = CarCount == 0;
  engine::GameObject* going = first ? Car2.get() : Car1.get();
  engine::GameObject* coming = first ? Car1.get() : Car2.get();
  // The new car drives on where the old one was, the same way: the car changes, it does not jump.
  if (going && coming) {
    coming->SetPosition(going->position());
    coming->SetRotation(going->rotation());
    SpinWheels(coming, WheelSpin(going));
  }
  cooking::SetShown(Car1, first);
  cooking::SetShown(Car2, !first);
  CarCount = first ? 1 : 0;
}

void Car_ContrllerTrigger::OnContactBegin(engine::GameObject* other) {
  if (!other || other->tag != "Player" || !other->collider) return;
  // The first two children are the wheels; a car drawn with fewer just has fewer to turn.
  SpinWheels(other, TyrePos);
  cooking::EnableCollider(other, false);
  const engine::Vec3 mine = gameObject()->rotation();
  other->SetRotation({mine.x, Sppeed, mine.z});
  resting_.push_back(other->id());
  StartSequence(WakeUp(other->id()));
}

engine::Sequence Car_ContrllerTrigger::WakeUp(engine::ObjectId car) {
  co_await engine::Wait(kRest);
  Wake(car);
}

void Car_ContrllerTrigger::Wake(engine::ObjectId car) {
  auto it = std::find(resting_.begin(), resting_.end(), car);
  if (it == resting_.end()) return;
  resting_.erase(it);
  // A car destroyed meanwhile reads as empty.
  cooking::EnableCollider(engine::RT().Get(car), true);
}

void Car_ContrllerTrigger::OnDisable() {
  // The waits stop with this object: wake every resting car now rather than never.
  while (!resting_.empty()) Wake(resting_.front());
}

DINER_REGISTER(Car_Controller, "Car_Controller") {
  r.Field("Car1", &Car_Controller::Car1)
      .Field("Car2", &Car_Controller::Car2)
      .Field("CarCount", &Car_Controller::CarCount)
      .Method("OnclickCarControll", &Car_Controller::OnclickCarControll);
}
DINER_REGISTER(Car_ContrllerTrigger, "Car_ContrllerTrigger") {
  r.Field("Sppeed", &Car_ContrllerTrigger::Sppeed).Field("TyrePos", &Car_ContrllerTrigger::TyrePos);
}
