// Dipping the pieces in the egg mix and in the crumbs, and the rotate-to-mix step.
#include "lines/chicken/dipping.h"

#include <cmath>

using engine::GameObject;
using engine::Sequence;
using engine::Wait;
namespace tween = engine::tween;

// ---------------------------------------------------------------- a piece into the bowl

template <class Main>
void DipPieceDrop<Main>::OnContactBegin(GameObject* other) {
  // Both names must match, so touching anything else leaves the piece usable. `dropped_` is set
  // before the sequence starts, so later contacts can't count the same piece twice.
  if (dropped_ || gameObject()->name != Game_Object || !other || other->name != Col_Game_Object) return;
  dropped_ = true;
  StartSequence(Drop());
}

// Slides the piece in, swaps it for its dipped version and starts the bar that belongs to this
// drop. Without a scene controller the swap and the count still happen, but no hint, splash or bar
// appears.
template <class Main>
Sequence DipPieceDrop<Main>::Drop() {
  GameObject* piece = gameObject();
  auto* main = Main::inst.get();
  // Collider and drag go before the slide, so the piece can't be caught or pulled back on its way.
  cooking::EnableCollider(piece, false);
  cooking::RemoveDrag(piece);
  tween::LocalMove(piece, {4.16f, 0, 0}, 0.7f);
  if (main) cooking::Hide(main->Main_Plate_Hand);
  // As long as the slide, so the splash and the swap come when the piece arrives.
  co_await Wait(0.7);
  if (main) cooking::Play(main->Splash_Particle);
  cooking::ShrinkToZero(piece);
  if (main) cooking::Show(main->Bowl_Hand);
  cooking::Show(Active_Item);
  // Counted on arrival. The static exists once per `Main`, so the egg scene and the crumb scene
  // count apart, while the pieces within a scene share it. The first arrival makes it 1 and starts
  // bar 1, the second makes it 2 and starts bar 2.
  ++count;
  if (!main) co_return;
  if (count == 1) chicken::ShowWaitingBar(main->Loading_Bar_1.get(), main->Front_Loading_Bar_1.get());
  if (count == 2) chicken::ShowWaitingBar(main->Loading_Bar_2.get(), main->Front_Loading_Bar_2.get());
}

// ---------------------------------------------------------------- stirring a piece

template <class Main>
void DipStir<Main>::Start() {
  // Takes the starting position as the previous one; with the default zeros, the first frame of a
  // drag would count as movement even if the piece had not moved.
  engine::Vec3 p = gameObject()->localPosition;
  Cpos_x = p.x, Cpos_y = p.y, Cpos_z = p.z;
  cooking::EnableAnimation(gameObject(), false);
}

// The bar fills through its animation, so pausing that animation holds the progress where it is. A
// missing scene controller leaves out just the bowl.
template <class Main>
void DipStir<Main>::Animate(bool on) {
  if (auto* main = Main::inst.get()) cooking::EnableAnimation(main->Egg_Anim, on);
  cooking::EnableAnimation(gameObject(), on);
  cooking::EnableAnimation(loading_bar_front, on);
}

// Compared after the clamp: a finger resting outside the bowl keeps the piece on the edge,
// which is no movement, so the bar does not fill while nothing moves.
template <class Main>
void DipStir<Main>::OnFollow() {
  engine::Vec3 p = gameObject()->localPosition;
  // An exact comparison is enough, since a resting piece keeps the very same values. Going from x
  // 1.2 to 1.3 is movement; 1.3 again on the next frame is not, and the animations pause.
  moving = p.x != Cpos_x || p.y != Cpos_y || p.z != Cpos_z;
  Cpos_x = p.x, Cpos_y = p.y, Cpos_z = p.z;
  Animate(moving);
  auto* main = Main::inst.get();
  if (!moving || !main) return;
  cooking::Hide(main->Bowl_Hand);
  // Started only when silent, so continued stirring doesn't restart it on each frame. Resting
  // leaves it playing; letting go or reaching the end of a bar stops it.
  if (GameObject* s = main->Rotate_s.get(); s && !engine::RT().IsPlaying(s)) cooking::Play(s);
}

// Pauses everything at once, because no further `OnFollow` can be relied on to notice that the
// piece stands still.
template <class Main>
void DipStir<Main>::OnReleased() {
  moving = false;
  Animate(false);
  if (auto* main = Main::inst.get()) cooking::Stop(main->Rotate_s);
}

// ---------------------------------------------------------------- a bar's end

template <class Main>
void DipBarEnd<Main>::ToPlate(bool enableSecond) {
  // Goes through the pieces of all shapes, not just the chosen one, so no shape lookup is needed.
  // Index k means the same shape in both lists; an empty entry skips its second piece as well, and
  // the size test covers a shorter second list.
  for (size_t k = 0; k < Meat_In_bowl.size(); ++k) {
    GameObject* piece = Meat_In_bowl[k].get();
    if (!piece) continue;
    // The bar can finish while the piece is still held, so the drag must go before the move to the
    // plate.
    cooking::RemoveDrag(piece);
    if (piece->childCount() > 0) cooking::SetOrder(piece->GetChild(0), 25);
    tween::LocalMove(piece, {X_Pos, Y_Pos, 0}, 1.5f);
    if (enableSecond && k < Second_Meat_In_Plate.size()) cooking::EnableCollider(Second_Meat_In_Plate[k]);
  }
}

// End of the first bar: the first piece goes back and the second raw one can be taken, with the
// plate hint shown again for it. The pieces move even when there is no scene controller.
template <class Main>
void DipBarEnd<Main>::Cmp_Bar_Anim() {
  ToPlate(true);
  auto* main = Main::inst.get();
  if (!main) return;
  // The bar advances while the piece is being moved, so it can end in the middle of a stir with
  // the bowl's animation and the sound still on. Both are stopped here without waiting for the
  // release.
  cooking::EnableAnimation(main->Egg_Anim, false);
  cooking::Show(main->Main_Plate_Hand);
  cooking::Hide(main->Loading_Bar_1);
  cooking::Stop(main->Rotate_s);
  cooking::Praise();
}

// End of the second bar: no raw piece is left to enable, so the Next button takes the place of the
// plate hint.
template <class Main>
void DipBarEnd<Main>::Cmp_Bar2_Anim() {
  ToPlate(false);
  auto* main = Main::inst.get();
  if (!main) return;
  cooking::EnableAnimation(main->Egg_Anim, false);
  cooking::Hide(main->Loading_Bar_2);
  cooking::Show(main->Next_Btn);
  cooking::Stop(main->Rotate_s);
  cooking::WinningSound();
  cooking::PraiseParticles();
}

// The template bodies stand in this source file, so other files see declarations alone. These
// lines produce the code for both scenes; another scene type would need its own three.
template class DipPieceDrop<Meat_Merrinate_Main_FCTamsorBurger>;
template class DipPieceDrop<Crums_Merrinate_Main_FCTamsorBurger>;
template class DipStir<Meat_Merrinate_Main_FCTamsorBurger>;
template class DipStir<Crums_Merrinate_Main_FCTamsorBurger>;
template class DipBarEnd<Meat_Merrinate_Main_FCTamsorBurger>;
template class DipBarEnd<Crums_Merrinate_Main_FCTamsorBurger>;

// ---------------------------------------------------------------- rotate to mix

void rotation_Drag_FCTamsorBurger::Start() {
  sensitivity = 0.4f;
  if (GameObject* bar = LoadingBar.get(); bar && bar->image) bar->image->fillAmount = 0;
  // The current angle is the reference for the first comparison in `Update`, so a tool that hasn't
  // turned yet adds nothing to the bar.
  rotate_drag_z = gameObject()->localRotation.z;
  cooking::EnableAnimation(gameObject(), false);  // its own animation plays once the bar is full
}

void rotation_Drag_FCTamsorBurger::OnTouchDown() {
  isRotating = true;
  cooking::EnableAnimation(Meat_Anim, true);
}
void rotation_Drag_FCTamsorBurger::OnTouchUp() {
  isRotating = false;
  cooking::EnableAnimation(Meat_Anim, false);
}

// Points the tool at the finger and fills the bar on frames in which its angle changed. The fill
// is time-based: how far the tool turned in a frame makes no difference.
void rotation_Drag_FCTamsorBurger::Update() {
  if (!isRotating) return;
  GameObject* self = gameObject();
  engine::Vec3 d = engine::PointerWorld() - self->position();
  if (d.x == 0 && d.y == 0) return;  // a finger on the pivot points nowhere
  // 57.29578 turns radians into degrees. A finger straight above the pivot gives 90 and sets the
  // tool to 45; one to the right gives 0 and sets it to -45.
  float theta = std::atan2(d.y, d.x) * 57.29578f;
  self->SetLocalRotation({0, 0, theta - 45});
  if (self->localRotation.z != rotate_drag_z) {
    cooking::Hide(Rotate_Indication);
    cooking::Show(Loading_Bar_All_Item);
    engine::Image* bar = LoadingBar && LoadingBar->image ? LoadingBar->image.get() : nullptr;
    if (bar && bar->fillAmount < 1) {
      // At 0.3 per second a 0.02 second frame adds 0.006, so about 3.3 seconds of turning fill the
      // bar. The value is capped at 1, and the next frame with a turn calls `Complete`. Without a
      // bar image the first turn already completes the step.
      bar->fillAmount = std::fmin(1.0f, bar->fillAmount + LoadingTime * engine::DeltaTime());
    } else {
      Complete();
      // Leaves before the angle is stored, since `Complete` has just reset the rotation and
      // switched this controller off.
      return;
    }
  }
  rotate_drag_z = self->localRotation.z;
}

// Ends the step and opens the dipping. Touch state and meat animation are cleared here because the
// finger is normally still down when the bar fills.
void rotation_Drag_FCTamsorBurger::Complete() {
  GameObject* self = gameObject();
  isRotating = false;
  cooking::EnableAnimation(Meat_Anim, false);
  cooking::Hide(Loading_Bar_All_Item);
  cooking::RestartAnimation(self);
  self->SetLocalRotation({0, 0, 0});
  // A collider without size leaves nothing to touch, so the finished tool can't take a touch meant
  // for a piece.
  if (self->collider) self->collider->SetSize({0, 0, 0});
  SetEnabled(false);
  // An empty per-shape list means that one piece serves every shape; otherwise the chosen shape
  // picks the entry.
  GameObject* first =
      Meat_in_Plate_P.empty() ? Meat_in_Plate.get() : chicken::PerShapeObject(Meat_in_Plate_P);
  cooking::EnableCollider(first);
  cooking::Show(Main_Plate_Indication);
  cooking::Hub(&SoundEffect_Rovan::P_Winning_Star);
}

// ---------------------------------------------------------------- registration

namespace {
template <class C>
void DescribeMain(engine::ClassBuilder<C>& r) {
  // Written once for both scenes: `C` is the concrete class, so `inst` resolves to that scene's
  // own static.
  r.Field("Active_Meats", &C::Active_Meats)
      .Field("Egg_Anim", &C::Egg_Anim)
      .Field("Next_Btn", &C::Next_Btn)
      .Field("Loading_Bar_1", &C::Loading_Bar_1)
      .Field("Front_Loading_Bar_1", &C::Front_Loading_Bar_1)
      .Field("Loading_Bar_2", &C::Loading_Bar_2)
      .Field("Front_Loading_Bar_2", &C::Front_Loading_Bar_2)
      .Field("Main_Plate_Hand", &C::Main_Plate_Hand)
      .Field("Bowl_Hand", &C::Bowl_Hand)
      .Field("Mixing_s", &C::Mixing_s)
      .Field("Rotate_s", &C::Rotate_s)
      .Field("Splash_Particle", &C::Splash_Particle)
      .Static("inst", &C::inst);
}
template <class C>
void DescribeDrop(engine::ClassBuilder<C>& r) {
  // `dropped_` stays unregistered as running state of a single piece, while `count` is registered
  // as a static shared within its scene.
  r.Field("Game_Object", &C::Game_Object)
      .Field("Col_Game_Object", &C::Col_Game_Object)
      .Field("Hand", &C::Hand)
      .Field("Active_Item", &C::Active_Item)
      .Static("count", &C::count);
}
template <class C>
void DescribeStir(engine::ClassBuilder<C>& r) {
  // The word `template` is required because the type of `r` depends on `C`; without it the
  // compiler would read the angle bracket as a comparison.
  r.template Base<BoundedDragController>()
      .Field("loading_bar_front", &C::loading_bar_front)
      .Field("Cpos_x", &C::Cpos_x)
      .Field("Cpos_y", &C::Cpos_y)
      .Field("Cpos_z", &C::Cpos_z)
      .Field("moving", &C::moving);
}
template <class C>
void DescribeBarEnd(engine::ClassBuilder<C>& r) {
  r.Field("Meat_In_bowl", &C::Meat_In_bowl)
      .Field("Second_Meat_In_Plate", &C::Second_Meat_In_Plate)
      .Field("X_Pos", &C::X_Pos)
      .Field("Y_Pos", &C::Y_Pos)
      .Method("Cmp_Bar_Anim", &C::Cmp_Bar_Anim)
      .Method("Cmp_Bar2_Anim", &C::Cmp_Bar2_Anim);
}
}  // namespace

DINER_REGISTER(Meat_Merrinate_Main_FCTamsorBurger, "Meat_Merrinate_Main_FCTamsorBurger") {
  DescribeMain(r);
}
DINER_REGISTER(Crums_Merrinate_Main_FCTamsorBurger, "Crums_Merrinate_Main_FCTamsorBurger") {
  DescribeMain(r);
}
// Registered in its own right because both scenes' drag classes name it as their base below.
DINER_REGISTER(PieceDrag, "Chicken.PieceDrag") {
  r.Base<LiftingDrag>();
}
DINER_REGISTER(Meat_Merrinate_Drag_FCTamsorBurger, "Meat_Merrinate_Drag_FCTamsorBurger") {
  r.Base<PieceDrag>();
}
DINER_REGISTER(Meat_Crums_Merrinate_Drag_FCTamsorBurger, "Meat_Crums_Merrinate_Drag_FCTamsorBurger") {
  r.Base<PieceDrag>();
}
DINER_REGISTER(Meat_Coll_Merrinate_FCTamsorBurger, "Meat_Coll_Merrinate_FCTamsorBurger") {
  DescribeDrop(r);
}
DINER_REGISTER(Meat_Coll_Crums_Merrinate_FCTamsorBurger, "Meat_Coll_Crums_Merrinate_FCTamsorBurger") {
  DescribeDrop(r);
}
DINER_REGISTER(Drag_Generic_Meat_MixingTamsorBurger, "Drag_Generic_Meat_MixingTamsorBurger") {
  DescribeStir(r);
}
DINER_REGISTER(Drag_Generic_Crum_MixingTamsorBurger, "Drag_Generic_Crum_MixingTamsorBurger") {
  DescribeStir(r);
}
DINER_REGISTER(On_Bar_Complete_AnimTamsorBurger, "On_Bar_Complete_AnimTamsorBurger") {
  DescribeBarEnd(r);
}
DINER_REGISTER(On_Bar_Complete_Anim_CrumsTamsorBurger, "On_Bar_Complete_Anim_CrumsTamsorBurger") {
  DescribeBarEnd(r);
}
DINER_REGISTER(rotation_Drag_FCTamsorBurger, "rotation_Drag_FCTamsorBurger") {
  using C = rotation_Drag_FCTamsorBurger;
  r.Field("isRotating", &C::isRotating)
      .Field("LoadingBar", &C::LoadingBar)
      .Field("LoadingTime", &C::LoadingTime)
      .Field("rotate_drag_x", &C::rotate_drag_x)
      .Field("rotate_drag_y", &C::rotate_drag_y)
      .Field("rotate_drag_z", &C::rotate_drag_z)
      .Field("rotate_drag_w", &C::rotate_drag_w)
      .Field("Meat_Anim", &C::Meat_Anim)
      .Field("Loading_Bar_All_Item", &C::Loading_Bar_All_Item)
      .Field("Rotate_Indication", &C::Rotate_Indication)
      .Field("Meat_in_Plate", &C::Meat_in_Plate)
      .Field("Meat_in_Plate_P", &C::Meat_in_Plate_P)
      .Field("Main_Plate_Indication", &C::Main_Plate_Indication)
      .Field("sensitivity", &C::sensitivity);
}
