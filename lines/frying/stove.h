// The two-slot stove. Two raw items wait on a tray; each is dragged onto the pan and cooks
// against its own bar. From the ready mark it can be taken off and slides to its serving spot;
// left past the too-late mark it can no longer be taken and burns, and when its bar runs out a
// fresh raw item waits on the tray. Two take-offs bring the Next button.
//
// One mechanism, two variants (rolls, buns and meat; fried chicken) that differ only by the
// table `StoveTraits` and by how a slot's objects are found (one each, or one per chicken
// shape). A scene has one main controller, two slot contacts on the raw items, the pickup
// drag on every raw item, and the bar event controller on each bar's animated front.
#pragma once

#include <string>
#include <vector>

#include "cooking/drag_skeleton.h"
#include "engine/engine.h"

namespace frying {

/// What the stove does at the end of a scene when both items are done.
enum class StoveFinish {
  Confetti,  ///< `finale_particle`, a winning sound, the hub's `Part_s`
  Sprinkle,  ///< the hub's `New_P_Sprinkle`, a winning sound, praise particles
};

/// The differences between the two stove variants.
struct StoveTraits {
  const char* stoveItem[2];  ///< names of the slots' stove items (take-off is told by name)
  bool showsBanner;          ///< scene start shows the banner (else it shows the chosen shape)
  bool dropVoice;            ///< spoken praise when a raw item lands in the pan
  bool scaleByScene;         ///< stove item scale on drop from the per-scene table, else `dropScale`
  engine::Vec3 dropScale;
  bool lateCelebration;  ///< praise at the too-late mark for a slot taken in time
  bool replaysFry;       ///< slot 1 sizzles again from the too-late mark for `kReplayFry` s
  engine::Vec3 servingSpot[2];
  bool servesSmall;       ///< a taken item loses its box and shrinks to (0.5, 0.5, 1)
  bool firstFreesSecond;  ///< taking item 1 frees tray item 2 (in "BunFray_" and "Fray_Meat")
  bool hidesBarsPanel;    ///< both taken: the panel of both bars goes
  bool logsComplete;      ///< slot 2's burn writes the diagnostic line "complete"
  StoveFinish finish;
};
/// Rolls, buns and meat ("4_fry_rolls", "BunFray_", "Fray_Meat").
extern const StoveTraits kRollsBunsMeat;
/// Fried chicken.
extern const StoveTraits kFriedChicken;

// Timings of one slot, seconds after the raw item touched the pan. The bar's end event must
// come after kTooLate (the scenes put it at 9 s).
inline constexpr double kSlide = 0.5;      ///< the raw item slides into place
inline constexpr double kTakeable = 4.5;   ///< the cooked item can be taken off from here
inline constexpr double kTooLate = 6.7;    ///< not taken by now: it can no longer be taken
inline constexpr double kLockDelay = 0.1;  ///< after kTooLate, the pickup goes
inline constexpr double kReplayFry = 2.4;  ///< slot 1's late sizzle, from kTooLate
inline constexpr float kTakeBox = 4.2f;    ///< a takeable stove item's box (x and y; depth 3)

/// Stove item scale on drop for the rolls, buns and meat variant, by scene; false elsewhere.
bool SceneDropScale(const std::string& scene, engine::Vec3& scale);

/// One slot's objects as the scene controller sees them.
struct StoveSlot {
  engine::GameObject* tray = nullptr;   ///< the raw item on the tray (template of a fresh one)
  engine::GameObject* stove = nullptr;  ///< the item on the stove
  engine::GameObject* bake = nullptr;   ///< cooking animation
  engine::GameObject* burn = nullptr;   ///< burning animation
  engine::Vec3 freshPos;                ///< where a fresh raw item appears after a burn (world)
};

/// What a slot contact hands the stove when its raw item lands in the pan.
struct StoveDrop {
  int slot = 0;
  engine::ObjRef raw, stove, bake, burn, fry;
  float x = 0, y = 0;  ///< local position the raw item slides to
};

/// The scene controller, shared by both variants.
class StoveMain : public engine::Controller {
 public:
  engine::ObjRef Loading_Panel_All_Bar;  ///< both bars (rolls, buns and meat only)
  engine::ObjRef loading_first, loading_second;
  engine::ObjRef loading_bar_front_first, loading_bar_front_second;
  engine::ObjRef Hand_Trey, Next_Btn, Hand_Ready_Donut_1, Hand_Ready_Donut_2;
  bool drag_bool_donut_1 = true, drag_bool_donut_2 = true;  ///< slot not cooking
  engine::ObjRef Burn_Particle, Burn_Particle_2;
  int drag_count_next_btn = 0;  ///< items taken off the stove
  engine::ObjRef fry_s, ohh_no, finale_particle;
  engine::ObjRef lastFresh;  ///< the fresh raw item made by the last burn

  void Start() override;

  virtual const StoveTraits& traits() const = 0;
  /// Slot 0 or 1's objects (the chosen shape's in the fried chicken variant).
  virtual StoveSlot Slot(int s) const = 0;

  /// A raw item was accepted by the pan: its timed sequence runs on this controller, so it
  /// goes on when the slot's contact controller is switched off at take-off.
  void Dropped(const StoveDrop& drop);
  /// Touch down on a stove item with a pickup: sends it to its serving spot.
  void TakeOff(int s, engine::GameObject* item);
  /// Shows the Next button once both items are taken off.
  void NextButtonCome();
  // The bar events of slot s.
  void ReadyHint(int s);
  void TooLateMark(int s);
  void Burn(int s);

  bool& notCooking(int s) { return s == 0 ? drag_bool_donut_1 : drag_bool_donut_2; }
  engine::GameObject* Bar(int s) const { return (s == 0 ? loading_first : loading_second).get(); }
  engine::GameObject* BarFront(int s) const {
    return (s == 0 ? loading_bar_front_first : loading_bar_front_second).get();
  }
  engine::GameObject* ReadyHand(int s) const {
    return (s == 0 ? Hand_Ready_Donut_1 : Hand_Ready_Donut_2).get();
  }
  engine::GameObject* BurnPuff(int s) const { return (s == 0 ? Burn_Particle : Burn_Particle_2).get(); }
  /// hints: a raw item (`raw`) into its pan.
  void TrayHint(engine::GameObject* raw);
  /// The slot whose stove item is `o` by name, or -1.
  int SlotOfStoveItem(const engine::GameObject* o) const;

 protected:
  /// Gives `o` this variant's pickup drag (switched back on, or a new one).
  virtual void GivePickup(engine::GameObject* o) = 0;
  /// The scene-start step that differs: the banner or the chosen shape.
  virtual void ShowChosenShape() {}

 private:
  engine::Sequence Cook(StoveDrop drop, int run);
  engine::Sequence MakeTakeable(engine::ObjRef stove);
  static void LockItem(engine::GameObject* stove);
  engine::Vec3 startScale_[2] = {engine::Vec3::One(), engine::Vec3::One()};
  int runs_[2] = {0, 0};  ///< drops per slot, so a late sizzle stop of an earlier run is skipped
};

/// A variant's scene controller: its own `inst` and its own pickup drag class.
template <class Self, class Drag>
class StoveMainOf : public StoveMain {
 public:
  static engine::CRef<Self> inst;
  void Start() override {
    if (!inst) inst = static_cast<Self*>(this);
    StoveMain::Start();
  }

 protected:
  void GivePickup(engine::GameObject* o) override {
    if (!o) return;
    if (Drag* d = o->Get<Drag>())
      d->SetEnabled(true);
    else
      o->Add<Drag>();
  }
};
template <class Self, class Drag>
engine::CRef<Self> StoveMainOf<Self, Drag>::inst;

/// What the stove switches off at take-off and back on in a fresh raw item.
class StoveContactBase : public engine::Controller {
 public:
  /// The name of the pan the raw item goes into.
  virtual std::string Pan() const = 0;
};

/// On a raw item: the pan accepts it when it carries tag `Game_Object` and touches the object
/// named `Col_Game_Object`.
template <class Main, int S>
class StoveContact : public StoveContactBase {
 public:
  std::string Game_Object;       ///< the tag the raw item must carry
  std::string Col_Game_Object;   ///< the name of the pan
  float pose_x = 0, pose_y = 0;  ///< local position it slides to
  engine::ObjRef Donut_On_Stove, Bake_Donut_In_stove, Burn_Donut_In_stove, Fry_s;
  engine::ObjRef Hand_Simple_Donut;  ///< carried, never used

  std::string Pan() const override { return Col_Game_Object; }
  void OnContactBegin(engine::GameObject* other) override {
    engine::GameObject* self = gameObject();
    if (self->tag != Game_Object || !other || other->name != Col_Game_Object) return;
    Main* main = Main::inst.get();
    if (!main) return;
    StoveDrop d;
    d.slot = S;
    d.raw = self;
    d.stove = Donut_On_Stove;
    d.bake = Bake_Donut_In_stove;
    d.burn = Burn_Donut_In_stove;
    d.fry = Fry_s;
    d.x = pose_x;
    d.y = pose_y;
    main->Dropped(d);
  }
};

/// The pickup drag: a returning drag on the raw items; on a stove item (added once it is
/// takeable) touch down takes it off instead of dragging it.
template <class Main>
class StoveDrag : public DragController {
 public:
  /// Scheduled at take-off: the Next button once both are done.
  void Next_Btn_Come() {
    if (Main* m = Main::inst.get()) m->NextButtonCome();
  }

 protected:
  void OnPickUp() override {
    Main* m = Main::inst.get();
    if (!m) return;
    int s = m->SlotOfStoveItem(gameObject());
    if (s < 0) return;
    m->TakeOff(s, gameObject());
    Invoke("Next_Btn_Come", 0);
  }
};

/// On a bar's animated front: the bar's events at the ready mark, the too-late mark and the end.
template <class Main>
class StoveBar : public engine::Controller {
 public:
  engine::ObjRef generated_donut;  ///< the fresh raw item made last
  int count = 0;                   ///< nothing reads it

  void Hand_Active_Ready_Donut_1() {
    With([](Main& m) { m.ReadyHint(0); });
  }
  void Hand_Active_Ready_Donut_2() {
    With([](Main& m) { m.ReadyHint(1); });
  }
  void Destroy_Drag() {
    With([](Main& m) { m.TooLateMark(0); });
  }
  void Destroy_Drag_2() {
    With([](Main& m) { m.TooLateMark(1); });
  }
  void On_complete_Anim() { Burnt(0); }
  void On_complete_Anim_2() { Burnt(1); }

 private:
  template <class F>
  void With(F f) {
    if (Main* m = Main::inst.get()) f(*m);
  }
  void Burnt(int s) {
    Main* m = Main::inst.get();
    if (!m) return;
    m->Burn(s);
    generated_donut = m->lastFresh;
  }
};

}  // namespace frying
