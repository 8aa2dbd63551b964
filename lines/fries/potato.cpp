// Potato preparation: pieces fall off one by one, then three cuts release the raw fries.
#include "lines/fries/potato.h"

#include "cooking/hint_hand.h"
#include "cooking/steps.h"

using engine::Sequence;
using engine::Wait;

// Runs the potato scene from drag frames: each one starts a sequence that does its work only if
// the object moved. Pieces and cuts add to static counters shared by all their instances, and
// count_bool lets each object add just once. The seventh piece opens the cutting stage through the
// main controller's inst. Each cut then shows the next shape and guide line, until the third
// brings the raw fries and the Next button.
engine::CRef<Fries_Making_MainFriesMakeTamsor> Fries_Making_MainFriesMakeTamsor::inst;
int Fries_Making_DragFriesMakeTamsor::Active_Line = 0;
int Fries_Making_DragFriesMakeTamsor::count = 4;
int Fries_Making_Drag_Potato_PieceFriesMakeTamsor::Active_Next_Btn_Count = 0;

void Fries_Making_MainFriesMakeTamsor::Start() {
  if (!inst) inst = this;
  // hints: pull each of the seven pieces off the potato, then swipe each cut down its line
  auto& rt = engine::RT();
  engine::GameObject* down = rt.Find("Drop_Zone");
  for (auto* piece : rt.FindObjectsOfType<Fries_Making_DragFriesMakeTamsor>(true)) {
    // The hint's condition runs long after this loop, so it holds a CRef and tests it before
    // reading count_bool. The flag is true from its declaration on, so the hint does not end early
    // if the piece's Start has not run yet.
    engine::CRef<Fries_Making_DragFriesMakeTamsor> p(piece);
    cooking::Hint(Fries_Hand).Drag(piece->gameObject(), down).Until([p] { return !p || !p->count_bool; });
  }
  for (auto* cut : rt.FindObjectsOfType<Fries_Making_Drag_Potato_PieceFriesMakeTamsor>(true)) {
    engine::CRef<Fries_Making_Drag_Potato_PieceFriesMakeTamsor> c(cut);
    cooking::Hint(Fries_Hand).Swipe(cut->gameObject(), {0, -2.4f, 0}).Until([c] {
      return !c || !c->count_bool;
    });
  }
}

void PotatoDragBase::Remember() {
  engine::Vec3 p = gameObject()->localPosition;
  Cpos_x = p.x;
  Cpos_y = p.y;
  Cpos_z = p.z;
}

// SetPosition works in world space, but the comparison uses the local position read back
// afterwards, the same space Remember stores. If the remembered position is (0, 1, 0) and the
// touch rests, the result is false; once the object reaches (0, 0.9, 0), that is remembered and
// the result is true. On true the caller raises the move notification itself, after its waits.
bool PotatoDragBase::FollowAndMoved() {
  engine::Vec3 w = TouchWorld();
  gameObject()->SetPosition({w.x + offset_x, w.y + offset_y, w.z + offset_z});
  engine::Vec3 p = gameObject()->localPosition;
  if (p == engine::Vec3{Cpos_x, Cpos_y, Cpos_z}) {
    Raise(ActionMoveEvent);
    return false;
  }
  Remember();
  return true;
}

// ---------------------------------------------------------------- the seven pieces

void Fries_Making_DragFriesMakeTamsor::Start() {
  // Every piece resets the shared counters, so all pieces have to start before the first one is
  // counted; a later Start would clear the count.
  Active_Line = 0;
  count = 4;
  Remember();
  count_bool = true;
}

Sequence Fries_Making_DragFriesMakeTamsor::DragStep() {
  if (!FollowAndMoved()) co_return;
  // This grows on every frame with movement, not once per piece. A piece moved for three frames
  // from 4 ends with order 7, and the next piece starts at 8, above it.
  count += 1;
  if (count_bool) {
    Active_Line += 1;
    cooking::PlaySound(Cut_S);
    count_bool = false;
  }
  engine::GameObject* me = gameObject();
  if (me->sprite) me->sprite->order = count;
  cooking::ContinueAnimation(me, true);
  engine::tween::Scale(me, engine::Vec3{1.3f, 1.3f, 1}, 0.1f);
  engine::tween::LocalMoveY(me, -15.3f, 4);  // the piece falls off the bottom
  auto* main = Fries_Making_MainFriesMakeTamsor::inst.get();
  co_await Wait(1.5);
  SetEnabled(false);  // the piece can no longer be dragged
  // Any piece's wait may find the count at 7, not just the last one's. If the sixth is counted at
  // 0 s and the seventh at 0.5 s, the sixth's wait can open the cutting stage at 1.5 s. The reset
  // to 0 keeps a wait that ends later from opening it again.
  if (Active_Line == 7 && main) {
    Active_Line = 0;
    cooking::Show(main->Line);
    if (main->Full_Shape_Potato && main->Full_Shape_Potato->collider) {
      main->Full_Shape_Potato->collider->SetEnabled(true);
      main->Full_Shape_Potato->collider->SetSize({1, 3, 1});
    }
    cooking::Show(main->Fries_Hand);
    cooking::PlaySound(main->Cut_Out_The_Potato);
  }
  Raise(ActionMoveEvent);
}

// ---------------------------------------------------------------- the three cuts

void Fries_Making_Drag_Potato_PieceFriesMakeTamsor::Start() {
  Remember();
  count_bool = true;
}

Sequence Fries_Making_Drag_Potato_PieceFriesMakeTamsor::CutStep() {
  if (!FollowAndMoved()) co_return;
  auto* main = Fries_Making_MainFriesMakeTamsor::inst.get();
  if (count_bool) {
    Active_Next_Btn_Count += 1;
    cooking::PlaySound(Cut_S);
    count_bool = false;
  }
  // Scaling to zero hides the cut shape but leaves it active, as this sequence still has to wait
  // and bring up the next line.
  gameObject()->SetLocalScale({0, 0, 1});
  cooking::Show(Next_Shape_Potato);
  if (auto* piece = gameObject()->Get<Fries_Making_DragFriesMakeTamsor>()) piece->SetEnabled(false);
  // The third cut has no further shape to offer, so the one just shown is shrunk again and the raw
  // fries hop in its place for 0.7 s before they appear on the tray.
  if (Active_Next_Btn_Count > 2) {
    if (Next_Shape_Potato) Next_Shape_Potato->SetLocalScale({0, 0, 0});
    if (main && main->Simple_Fry) {
      main->Simple_Fry->SetActive(true);
      cooking::HopInPlaceLocal(main->Simple_Fry.get(), 1, 1, 1);
    }
    co_await Wait(0.7);
    if (main) {
      cooking::Hide(main->Simple_Fry);
      cooking::Show(main->Simple_Fry_Trey);
    }
  }
  co_await Wait(0.5);
  cooking::Show(Next_Line);
  // The next shape's collider is enabled only together with its guide line: 0.5 s after the first
  // or second cut, 1.2 s after the third.
  cooking::EnableCollider(Next_Shape_Potato);
  if (Active_Next_Btn_Count > 2) {
    if (main) cooking::Show(main->Next_Btn);
    // Several drag frames of the third cut may be waiting at once. The first to get here sets 0,
    // so the others skip the button and the sounds.
    Active_Next_Btn_Count = 0;
    cooking::WinningSound();
    cooking::Hub(&SoundEffect_Rovan::P_Winning_Star);
  }
  Raise(ActionMoveEvent);
}

// ---------------------------------------------------------------- registration

DINER_REGISTER(Fries_Making_MainFriesMakeTamsor, "Fries_Making_MainFriesMakeTamsor") {
  r.Field("Line", &Fries_Making_MainFriesMakeTamsor::Line)
      .Field("Full_Shape_Potato", &Fries_Making_MainFriesMakeTamsor::Full_Shape_Potato)
      .Field("Next_Btn", &Fries_Making_MainFriesMakeTamsor::Next_Btn)
      .Field("Simple_Fry", &Fries_Making_MainFriesMakeTamsor::Simple_Fry)
      .Field("Simple_Fry_Trey", &Fries_Making_MainFriesMakeTamsor::Simple_Fry_Trey)
      .Field("Fries_Hand", &Fries_Making_MainFriesMakeTamsor::Fries_Hand)
      .Field("Cut_Out_The_Potato", &Fries_Making_MainFriesMakeTamsor::Cut_Out_The_Potato)
      .Static("inst", &Fries_Making_MainFriesMakeTamsor::inst);
}
DINER_REGISTER(Fries_Making_DragFriesMakeTamsor, "Fries_Making_DragFriesMakeTamsor") {
  // Both fields live in PotatoDragBase, so they are bound through the base class. Start sets
  // count_bool to true, which overrides a value given to it earlier.
  r.Field("Cut_S", &PotatoDragBase::Cut_S)
      .Field("count_bool", &PotatoDragBase::count_bool)
      .Static("Active_Line", &Fries_Making_DragFriesMakeTamsor::Active_Line)
      .Static("count", &Fries_Making_DragFriesMakeTamsor::count);
}
DINER_REGISTER(Fries_Making_Drag_Potato_PieceFriesMakeTamsor,
               "Fries_Making_Drag_Potato_PieceFriesMakeTamsor") {
  r.Field("Cut_S", &PotatoDragBase::Cut_S)
      .Field("count_bool", &PotatoDragBase::count_bool)
      .Field("Current_Active", &Fries_Making_Drag_Potato_PieceFriesMakeTamsor::Current_Active)
      .Field("Next_Shape_Potato", &Fries_Making_Drag_Potato_PieceFriesMakeTamsor::Next_Shape_Potato)
      .Field("Next_Line", &Fries_Making_Drag_Potato_PieceFriesMakeTamsor::Next_Line)
      .Static("Active_Next_Btn_Count", &Fries_Making_Drag_Potato_PieceFriesMakeTamsor::Active_Next_Btn_Count);
}
