// The meat stations' bodies: what each accepts, its timed steps, its hand-over and its count
// towards the Next button. Included by a line's stations.cpp, which instantiates them.
#pragma once

#include "cooking/kitchen_mains.h"
#include "cooking/stations.h"

#include "core/game_manager.h"

namespace cooking {
/// A scene main controller of the line, reached by type: its fields by member pointer, every
/// call safe when the scene has none.
template <class Main>
struct MainRef {
  // Null when the line's `_inst` holds nothing. Each accessor below checks it, so a station can
  // call them without a test of its own.
  Main* main;
  // The second test lets a caller pass a null member pointer; that gives a null object, just as a
  // missing main does.
  engine::GameObject* Obj(engine::ObjRef Main::*field) const {
    return main && field ? (main->*field).get() : nullptr;
  }
  // Empty references are dropped and the order is kept, so positions may shift: {a, empty, c}
  // comes back as {a, c}. Don't use an index into the result as an index into the field.
  std::vector<engine::GameObject*> Objs(std::vector<engine::ObjRef> Main::*field) const {
    std::vector<engine::GameObject*> out;
    if (main)
      for (const auto& r : main->*field)
        if (engine::GameObject* o = r.get()) out.push_back(o);
    return out;
  }
  void Show(engine::ObjRef Main::*field) const { cooking::Show(Obj(field)); }
  void Hide(engine::ObjRef Main::*field) const { cooking::Hide(Obj(field)); }
  void Play(engine::ObjRef Main::*field) const { cooking::Play(Obj(field)); }
};
// The braces convert the line's own main class to `GrindingMain*`, so that class must be
// `GrindingMain` or derive from it. `_inst` is read anew on each call; the stations call this at
// the point of use rather than keeping the result in a field.
template <class Line>
MainRef<GrindingMain> MeatMain() {
  return {Line::MeatMain::_inst.get()};
}
template <class Line>
MainRef<SeasoningMain> SpoonMain() {
  return {Line::SpoonMain::_inst.get()};
}
template <class Line>
MainRef<PattyShapingMain> DoughMain() {
  return {Line::DoughMain::_inst.get()};
}
template <class Line>
MainRef<FryingMain> FryMain() {
  return {Line::FryMain::_inst.get()};
}
}  // namespace cooking

// ---------------------------------------------------------------- beater in the bowl

template <class Line>
engine::Sequence BeaterBowlStation<Line>::Accepted(engine::ObjRef) {
  // The hint and the meat go to `MixingOn` alone; `Left` passes just the four things that are
  // switched off again.
  cooking::MixingOn(Current_Indi, Current_Meat, Meat_Anim, Bitter_Sound, Bar_Panel_Front, Mix_s);
  // Nothing is awaited, but a `co_return` is still needed to make this body a coroutine that
  // yields a `Sequence`.
  co_return;
}
template <class Line>
void BeaterBowlStation<Line>::Left(engine::GameObject*) {
  cooking::MixingOff(Meat_Anim, Bitter_Sound, Bar_Panel_Front, Mix_s);
}

template <class Line>
engine::Sequence BeaterLayerStation<Line>::Accepted(engine::ObjRef) {
  // 100 while inside the rim area and 300 outside: the lower order puts the beater behind the rim,
  // and `Left` must restore the higher one or it would stay there.
  cooking::SetOrder(gameObject(), 100);
  co_return;
}
template <class Line>
void BeaterLayerStation<Line>::Left(engine::GameObject*) {
  cooking::SetOrder(gameObject(), 300);
}

// ---------------------------------------------------------------- grinding

template <class Self, class Line>
bool MeatJugStation<Self, Line>::Matches(engine::GameObject* other) const {
  // The tag is tested on this object and the name on the other. `_Game_Object` and
  // `_Col_Game_Object` play no part, so pieces with different names can share one class.
  return gameObject()->tag == "meat" && other->name == Line::jug;
}

template <class Self, class Line>
void MeatJugStation<Self, Line>::Hints() {
  // hint: each piece into the jug of the machine the player chose
  auto* main = engine::RT().FindObjectOfType<typename Line::MeatMain>(true);
  if (!main) return;
  // 2 selects the handle machine and every other value the button machine. The jug is then looked
  // up under that machine, so the hint leads to the machine in use.
  engine::GameObject* machine =
      (GameManager::Instance()->_G_Machine == 2 ? main->Machine_Handle : main->Machine_Btn).get();
  if (machine) cooking::Hint(main->Meat_Indi).Drag(gameObject(), machine->FindChild(Line::jug));
}

template <class Self, class Line>
engine::Sequence MeatJugStation<Self, Line>::Accepted(engine::ObjRef) {
  // These are the collider and shrink steps of `Accept()` without its hiding of
  // `Current_Indication`. The whole sequence runs in the contact's frame, as it has no waits.
  cooking::EnableCollider(gameObject(), false);
  cooking::ShrinkToZero(gameObject());
  cooking::Show(Active_Meat);
  // The counter is static, so all pieces of one `Self` add to the same total. It stays at 3 after
  // the last piece until `Start` zeroes it, and a further piece would not open the cap control
  // again.
  meat_count += 1;
  cooking::Play(Drag_s);
  if (Line::sandwich) cooking::PraiseParticles();
  if (meat_count == 3) {
    // The third piece opens the cap control of the machine the player chose.
    auto main = cooking::MeatMain<Line>();
    main.Hide(&GrindingMain::Meat_Indi);
    int machine = GameManager::Instance()->_G_Machine;
    // A member pointer picks the cap before the main is touched: 1 gives `Btn_Machine_Cap_Open`, 2
    // gives `Cap_Open`, and anything else gives null, which skips the unlocking below but not the
    // prompt.
    engine::ObjRef GrindingMain::*cap = machine == 1   ? &GrindingMain::Btn_Machine_Cap_Open
                                        : machine == 2 ? &GrindingMain::Cap_Open
                                                       : nullptr;
    if (cap) {
      main.Show(&GrindingMain::cap_open_indi);
      // A tap on a world object needs both parts: the collider to receive it and an interactable
      // button, without which the tap is ignored.
      cooking::EnableCollider(main.Obj(cap));
      cooking::EnableButton(main.Obj(cap));
    }
    main.Play(&GrindingMain::Vo_Put_on_cap);
  }
  co_return;
}

// ---------------------------------------------------------------- seasoning

template <class Self, class Line>
engine::Sequence BottleStation<Self, Line>::Accepted(engine::ObjRef) {
  // Turning the collider off at once keeps this bottle from starting a second pour during the 2.5
  // seconds that follow. The sound object is on from 0.5 s to 2.0 s, and the next item is unlocked
  // at 2.5 s.
  Accept();
  cooking::Show(Active_Anim);
  cooking::Show(Active_Item);
  co_await engine::Wait(0.5);
  cooking::Show(Sound_S);
  co_await engine::Wait(1.5);
  cooking::Hide(Sound_S);
  co_await engine::Wait(0.5);
  cooking::PraiseParticles();
  cooking::SpokenPraise();
  cooking::EnableCollider(Next_item_BoxCollider);
  cooking::Show(Next_Indication);
  // Counted after the waits, so a bottle adds to the total when its pour is over. The first makes
  // it 1 and asks for salt; the second makes it 2, brings the onion bowl in, and returns it to 0.
  count += 1;
  auto main = cooking::SpoonMain<Line>();
  if (count == 1) main.Play(&SeasoningMain::Add_Salt);
  if (count == 2) {
    // The bowl is moved to its parent's origin, which brings it into place for the onion step.
    if (engine::GameObject* bowl = main.Obj(&SeasoningMain::Onion_Bowl)) bowl->SetLocalPosition({0, 0, 0});
    main.Play(&SeasoningMain::Add_Onion);
    count = 0;
  }
}

template <class Line>
engine::Sequence OnionStation<Line>::Accepted(engine::ObjRef) {
  Accept();
  if (Line::sandwich) cooking::Play(Drag_1_S);
  // The slide takes 1 second and the wait below 1.3, so the bowl has come to rest before the next
  // item can be used.
  if (Onion_Bowl) engine::tween::LocalMove(Onion_Bowl.get(), {10, 0, 0}, 1).SetEase(engine::Ease::OutBounce);
  cooking::Show(Active_Item);
  co_await engine::Wait(1.3);
  cooking::EnableCollider(Next_item_BoxCollider);
  cooking::Show(Next_Indication);
  auto main = cooking::SpoonMain<Line>();
  main.Show(&SeasoningMain::Loading_Panel);
  main.Play(&SeasoningMain::Add_Ingrediants);
  cooking::Praise();
}

// ---------------------------------------------------------------- frying

template <class Self, class Line>
engine::Sequence OilBottleStation<Self, Line>::Accepted(engine::ObjRef) {
  Accept();
  cooking::Show(Active_Anim);
  // The same bottle comes back for later patties, so its animation has to be started from the
  // beginning on each pour.
  cooking::RestartAnimation(Active_Anim);
  co_await engine::Wait(0.4);
  cooking::Play(Oil_Filling_s);
  co_await engine::Wait(0.3);
  cooking::Show(Active_Item);
  // The oil spreads from 0.7 s to 2.7 s; the sound stops at 3.5 s, and then the next patty is
  // unlocked.
  if (Active_Item) engine::tween::Scale(Active_Item.get(), engine::Vec3{1, 1, 0}, 2);
  co_await engine::Wait(2.8);
  cooking::Stop(Oil_Filling_s);
  cooking::Praise();
  cooking::Show(Next_Indication);
  cooking::FryMain<Line>().Play(&FryingMain::Vo_Put_Petty_Frying);
  // Each pour brings the next raw patty of the tray into play.
  count += 1;
  // `count` is already raised, so the index is one less: pour 1 unlocks `Trey_Petty[0]` and pour 3
  // unlocks `Trey_Petty[2]`. The size test keeps a shorter list from being read past its end.
  if (count <= 3 && count - 1 < static_cast<int>(Trey_Petty.size()))
    cooking::EnableCollider(Trey_Petty[count - 1]);
  if (count == 3) count = 0;
}

template <class Line>
engine::Sequence PattyPanStation<Line>::Accepted(engine::ObjRef) {
  cooking::ShrinkToZero(gameObject());
  cooking::EnableCollider(gameObject(), false);
  cooking::Show(Active_Meat_Simple_Petty);
  cooking::HopInPlace(Active_Meat_Simple_Petty, 1, 1, 1);
  // With its contact area hidden, the stove takes no further patty while this one fries.
  // `PattyPlateStation` shows its `Stove_Coll` again after the first and second plated patties.
  cooking::Hide(Stove_Coll);
  cooking::Play(Drag_s);
  cooking::Hide(Current_Indi);
  co_await engine::Wait(1);
  cooking::Play(Fry_s);
  cooking::Show(Loading_Panel);
  cooking::RestartAnimation(Loading_Bar_front);
  cooking::Play(Smoke_P);
  // This tween lasts 10 seconds, longer than the 4.5 second wait, so the oil goes on shrinking
  // after the spoon is handed over.
  if (Oil_Layer) engine::tween::Scale(Oil_Layer.get(), 0.0f, 10);
  co_await engine::Wait(4.5);
  cooking::Show(Spoon_Indi);
  // The collider and the drag must both be given back, because `SpoonTurnStation` takes both from
  // the spoon at each turn.
  cooking::EnableCollider(Spoon_Drag);
  cooking::RestoreDrag<typename Line::SpoonDrag>(Spoon_Drag);
  cooking::FryMain<Line>().Play(&FryingMain::Vo_Change_The_Petty_Side);
  cooking::Hide(Loading_Panel);
  cooking::EnableCollider(Active_Meat_Simple_Petty);
}

template <class Line>
engine::Sequence SpoonTurnStation<Line>::Accepted(engine::ObjRef spoon) {
  co_await engine::Wait(0.1);
  cooking::Hide(Spoon_Indi);
  // `spoon` is the other object of the contact; this station sits on the patty. Losing its
  // collider and drag frees the spoon from the player's hand, so the tweens below can move it.
  cooking::EnableCollider(spoon, false);
  cooking::RemoveDrag(spoon);
  cooking::EnableCollider(gameObject(), false);
  // The spoon may be destroyed while the sequence is suspended, so the reference is tested again
  // after each wait that comes before a use of it.
  if (!spoon) co_return;
  engine::tween::LocalMove(spoon.get(), {-0.9f, 0.3f, 0}, 0.1f);
  spoon->SetLocalScale(engine::Vec3::One());
  co_await engine::Wait(0.3);
  if (!spoon) co_return;
  // The turn: the raw side flattens away while the fried side grows.
  engine::tween::LocalRotate(spoon.get(), {1, 1, 3}, 0.3f);
  cooking::Play(Bounce_s);
  if (Simple_Petty) engine::tween::Scale(Simple_Petty.get(), engine::Vec3{0.35f, 0, 0}, 0.3f);
  if (Ready_Petty) engine::tween::Scale(Ready_Petty.get(), engine::Vec3{0.72f, 0.77f, 0}, 0.3f);
  cooking::Show(Loading_Panel);
  cooking::EnableAnimation(Loading_Bar_Front);
  cooking::Play(Smoke_P);
  co_await engine::Wait(0.3);
  if (!spoon) co_return;
  engine::tween::LocalRotate(spoon.get(), {1, 1, 0}, 0.3f);
  co_await engine::Wait(1);
  if (!spoon) co_return;
  // The spoon goes back to its resting place at 0.7 scale, while the patty fries for another 3.5
  // seconds.
  engine::tween::LocalMove(spoon.get(), {-4.88f, -0.73f, 0}, 0.5f);
  engine::tween::Scale(spoon.get(), engine::Vec3{0.7f, 0.7f, 1}, 0.5f);
  co_await engine::Wait(3.5);
  cooking::Stop(Fry_s);
  cooking::Hide(Loading_Panel);
  cooking::Show(Plate_Indi);
  cooking::FryMain<Line>().Play(&FryingMain::Vo_Putt_Petty_in_Plate);
  // From here the fried patty can be dragged to the plate, about 5.2 seconds after the contact
  // (0.1 + 0.3 + 0.3 + 1 + 3.5).
  cooking::EnableCollider(Ready_Petty);
}

template <class Self, class Line>
engine::Sequence PattyPlateStation<Self, Line>::Accepted(engine::ObjRef) {
  cooking::ShrinkToZero(gameObject());
  cooking::EnableCollider(gameObject(), false);
  cooking::Hide(Current_Indi);
  cooking::Show(Active_Petty_In_Plate);
  cooking::HopInPlace(Active_Petty_In_Plate, 1, 1, 1);
  // The Next button is there from the first plated patty on.
  auto main = cooking::FryMain<Line>();
  main.Show(&FryingMain::Next_Btn);
  co_await engine::Wait(2);
  count += 1;
  // A copy is needed because `count` goes back to 0 on the third patty, while the test further
  // down still has to know which patty this was.
  int plated = count;
  if (plated == 3) {
    count = 0;
    FinishStep(main.Obj(&FryingMain::Next_Btn), &SoundEffect_Rovan::New_P_Confetty);
  } else {
    cooking::SpokenPraise();
  }
  // Outside the sandwich line the particles play for each plated patty, the third included.
  if (!Line::sandwich) cooking::PraiseParticles();
  if (plated == 1 || plated == 2) {
    // The oil bottle pops back for the next patty.
    if (Oil_Bottle) engine::tween::Scale(Oil_Bottle.get(), engine::Vec3{0.9f, 0.9f, 0}, 0.01f);
    // The wait lets the 0.01 second scale tween finish before the hop starts. The bottle was
    // shrunk to zero and lost its collider when it was poured, so scale and collider are both
    // restored here.
    co_await engine::Wait(0.15);
    cooking::HopInPlace(Oil_Bottle, 0.5f, 1, 0.5f);
    co_await engine::Wait(0.15);
    cooking::EnableCollider(Oil_Bottle);
    cooking::Show(Oil_Bottle_Indi);
    cooking::Show(Stove_Coll);
    main.Play(&FryingMain::Vo_Add_Oil);
    if (Line::sandwich) cooking::SpokenPraise();
  }
}

// ---------------------------------------------------------------- patty shaping

template <class Line>
engine::Sequence DoughTrayStation<Line>::Accepted(engine::ObjRef other) {
  cooking::ShrinkToZero(gameObject());
  cooking::EnableCollider(gameObject(), false);
  if (gameObject()->collider) gameObject()->collider->SetSize({0, 0, 0});
  cooking::ShowSprite(gameObject(), false);
  cooking::Show(Active_Meat);
  cooking::Hide(Bowl_Indi);
  // The tray takes no second portion while this one is being pressed; `ShapedPattyPlateStation`
  // shows its `Trey_Collider` again once the patty is plated.
  cooking::Hide(Trey_Collider);
  if (Line::sandwich) {
    // The other object's collider is turned off in the sandwich line alone; the other lines play
    // the drag sound instead.
    cooking::EnableCollider(other, false);
    cooking::SpokenPraise();
  } else {
    cooking::Play(Drag_s);
  }
  co_await engine::Wait(0.7);
  auto main = cooking::DoughMain<Line>();
  main.Show(&PattyShapingMain::Petty_Btn_Indi);
  main.Play(&PattyShapingMain::Vo_Click_On_Petty);
}

template <class Self, class Line>
engine::Sequence ShapedPattyPlateStation<Self, Line>::Accepted(engine::ObjRef) {
  cooking::ShrinkToZero(gameObject());
  cooking::EnableCollider(gameObject(), false);
  cooking::Show(Active_Meat_In_Plate);
  cooking::HopInPlace(Active_Meat_In_Plate, 1, 1, 1);
  cooking::Hide(Plate_Indi);
  auto main = cooking::DoughMain<Line>();
  // The sandwich line offers Next from the first patty; elsewhere it appears through `FinishStep`
  // on the third.
  if (Line::sandwich) main.Show(&PattyShapingMain::Next_Btn);
  co_await engine::Wait(1);
  // The tray takes dough again; after the first and second patty the bowl hint returns.
  cooking::Show(Trey_Collider);
  // Tested before the count is raised, so 0 and 1 stand for the first and second patty. On the
  // third it is 2, and neither the bowl hint nor the prompt returns.
  if (count <= 1) {
    cooking::Show(Bowl_Indi);
    main.Play(&PattyShapingMain::Vo_Put_Petty_In_Trey);
    if (Line::sandwich) cooking::SpokenPraise();
  }
  cooking::EnableCollider(Next_Bowl_Dough);
  count += 1;
  // Going back to 0 here lets a new round of three start without waiting for the scene's reset.
  if (count == 3) {
    count = 0;
    FinishStep(main.Obj(&PattyShapingMain::Next_Btn), &SoundEffect_Rovan::P_Winning_Star);
  } else {
    cooking::SpokenPraise();
  }
}

// ---------------------------------------------------------------- tap stations

template <class Line>
void PattyPressTap<Line>::Awake() {
  // The main is searched for rather than read from `_inst`, so this doesn't depend on `_inst`
  // being set yet. The hint is only prepared here; `DoughTrayStation` shows it.
  if (auto* main = engine::RT().FindObjectOfType<typename Line::DoughMain>(true))
    cooking::Hint(main->Petty_Btn_Indi).Tap(gameObject());
}

template <class Line>
engine::Sequence PattyPressTap<Line>::Petty_btnn() {
  co_await engine::Wait(0.1);
  count += 1;
  engine::GameObject* self = gameObject();
  // The target is taken from the height at this moment. With taps at least 0.5 s apart and a start
  // height of 1, the default `decrease` gives 0.95, 0.90 and 0.85; a faster tap starts from a
  // height still in motion.
  engine::Vec3 s = self->localScale;
  engine::tween::Scale(self, engine::Vec3{s.x, s.y - decrease, 0}, 0.5f);
  // `count` belongs to this one piece of dough and is not reset, so the hand-over below runs once,
  // on the third tap.
  if (count != 3) co_return;
  cooking::Show(Ready_Petty);
  cooking::HopInPlace(Ready_Petty, 1, 1, 0.5f);
  auto main = cooking::DoughMain<Line>();
  main.Hide(&PattyShapingMain::Petty_Btn_Indi);
  main.Show(&PattyShapingMain::Petty_Plate_Indi);
  if (Line::sandwich) {
    cooking::EnableCollider(otherobject);
    cooking::Hide(self);  // last: hiding its own object ends this sequence
  } else {
    // The object stays active but can no longer be tapped or seen, so the sequence runs to its
    // normal end.
    cooking::EnableButton(self, false);
    cooking::EnableCollider(self, false);
    cooking::ShowSprite(self, false);
  }
}

template <class Line, bool SaysAddMeat>
engine::Sequence CapCloseTap<Line, SaysAddMeat>::Cap_Close_Btn_Machine() {
  co_await engine::Wait(0.1);
  // The cap is made invisible and untappable instead of being hidden: if it is this station's own
  // object, hiding it would end the sequence before the meat is unlocked.
  cooking::EnableButton(close_cap, false);
  cooking::ShowSprite(close_cap, false);
  cooking::Hide(cap_close_indication);
  cooking::Show(open_cap);
  co_await engine::Wait(1.1);
  cooking::Show(meat_indication);
  auto main = cooking::MeatMain<Line>();
  // The pieces get their colliders after the 1.1 second wait, so none can be dropped in while the
  // cap is still opening.
  for (engine::GameObject* meat : main.Objs(&GrindingMain::Trey_Meat)) cooking::EnableCollider(meat);
  if (SaysAddMeat) main.Play(&GrindingMain::Vo_Add_meat);
}

template <class Line>
engine::Sequence CapOpenTap<Line>::Cap_Open_btnn() {
  co_await engine::Wait(0.1);
  cooking::Show(Close_Cap);
  // `Show` alone is not enough, since `CapCloseTap` switched the sprite itself off. The button it
  // disabled is not turned on again here.
  cooking::ShowSprite(Close_Cap, true);
  cooking::Hide(Cap_Open_Indi);
  auto main = cooking::MeatMain<Line>();
  main.Show(&GrindingMain::Loading_Bar_All_Item);
  cooking::EnableCollider(main.Obj(&GrindingMain::Handle_Rotate));
  main.Show(&GrindingMain::Rotate_indication);
  main.Play(&GrindingMain::Vo_rotate_the_handle);
  cooking::Hide(Open_Cap);  // last: the cap may be this very object
}

template <class Line>
engine::Sequence CapOpenMachineTap<Line>::Cap_Open_btnn() {
  co_await engine::Wait(0.1);
  cooking::Show(Close_Cap);
  cooking::ShowSprite(Close_Cap, true);
  cooking::Hide(Cap_Open_Indi);
  cooking::Show(Machine_Btn_Indication);
  // The machine's button is what the player uses next, in place of the crank that `CapOpenTap`
  // unlocks.
  cooking::EnableButton(Machine_Btn_Click);
  auto main = cooking::MeatMain<Line>();
  main.Show(&GrindingMain::Loading_Bar_for_Btn_Machine);
  main.Play(&GrindingMain::Vo_press_machine_btn);
  // Last for the same reason as in `CapOpenTap`: hiding this station's own object would cut off
  // the steps after it.
  cooking::Hide(Open_Cap);
}
