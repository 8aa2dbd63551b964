// The fried chicken line's shared pieces: the chosen shape as an index, the returning drag that
// lifts tagged items while they are carried, the stirring drags, bars that wait for stirring,
// and the line's Next button.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "cooking/drag_skeleton.h"
#include "cooking/steps.h"
#include "engine/engine.h"

namespace chicken {

/// The chosen chicken shape as an index into a per-shape list of `count` entries:
/// `GameManager.Fri_Chick_Meat` - 1. With no shape chosen yet (0, also after the burger
/// meal's selection reset it) or a number past the list, the first shape is shown, so a
/// scene opened on its own never reads outside its lists.
int Shape(size_t count);

/// Entry `Shape()` of a per-shape list (null for an empty list).
template <class T>
const T* PerShape(const std::vector<T>& list) {
  return list.empty() ? nullptr : &list[Shape(list.size())];
}
/// The object of a per-shape list of references (null when empty or missing).
engine::GameObject* PerShapeObject(const std::vector<engine::ObjRef>& list);

/// Shows a bar panel whose animated front waits, paused, until the stirring runs it.
void ShowWaitingBar(engine::GameObject* panel, engine::GameObject* front);

/// Asks the ad layer for an interstitial at placement GameEnd (leaving a cooking step).
void RequestGameEndAd();
/// Asks the ad layer to show the banner.
void ShowBanner();

}  // namespace chicken

/// One drawing order for an item while it is carried and one after release, by tag.
struct TagOrder {
  const char* tag;
  int held;
  int rest;
};

/// A returning drag that lifts tagged items above the table while they are carried
/// (`Orders()` is the table of tags and drawing orders) and, for one named tool, turns it
/// upright on pick-up and release (`UprightName()`, "" for none).
class LiftingDrag : public DragController {
 protected:
  virtual std::vector<TagOrder> Orders() const = 0;
  virtual const char* UprightName() const { return ""; }
  void OnPickUp() override;
  void OnReleased() override;

 private:
  void Upright();
};

/// A stirring tool that stays inside a world rectangle and runs the bowl's animation and the
/// bar's front on every frame it is held (also while the finger rests), pausing both at
/// release. `Stirred()` names the two animated objects of the scene.
class HeldStirDrag : public BoundedDragController {
 protected:
  virtual std::pair<engine::GameObject*, engine::GameObject*> Stirred() const = 0;
  void OnPickUp() override;
  void OnFollow() override;
  void OnReleased() override;
};

/// The line's Next button: loads `Next_Scene` and asks for the GameEnd interstitial.
class Chicken_Next_Btn : public engine::Controller {
 public:
  engine::SceneName Next_Scene;
  void OnClickNext();
};
