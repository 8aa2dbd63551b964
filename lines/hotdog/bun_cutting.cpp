// "Bun_Cutting": the scene controller, the whole buns, the knife and the cut buns.
#include "lines/hotdog/bun_cutting.h"

#include "ads/ad_facade.h"
#include "audio/sound_hub.h"
#include "cooking/hint_hand.h"
#include "cooking/steps.h"
#include "core/game_manager.h"
#include "lines/hotdog/drags.h"
#include "shell/navigation.h"

// Runs the bun-cutting scene as a chain of contact handlers around one controller, reached through
// `ins`. A whole bun touching the tray shows the tray bun, locks both whole buns and brings in the
// knife. The knife's contacts step `count` through the markers, and the last one reveals a cut
// bun, picked by `drag_count`. The first cut bun to reach the plate unlocks the whole buns for a
// second round. Each cut bun raises `work_count`, and at two the Next button appears.
engine::CRef<bunCutting> bunCutting::ins;

namespace {
// A cut needs this many crossings, whatever the length of `arrow_array`; the knife's handler
// checks both numbers before it indexes.
constexpr int kMarkers = 7;
// Contacts are matched by exact object name, and the hints look up their targets by the same two
// names.
constexpr const char* kTray = "tray";
constexpr const char* kCutBunPlate = "cut_bun_plate";

// An index past the list leaves the picture as it is: with a single picture listed, product index
// 1 changes nothing.
void SetPicture(const engine::ObjRef& o, const std::vector<std::string>& pictures, int i) {
  if (o && o->sprite && i >= 0 && i < static_cast<int>(pictures.size())) o->sprite->picture = pictures[i];
}
// The stroke starts again: every marker hidden, only the first can be crossed.
void ResetMarkers(bunCutting& b) {
  for (size_t k = 0; k < b.arrow_array.size(); ++k) {
    cooking::ShowSprite(b.arrow_array[k], false);
    cooking::EnableCollider(b.arrow_array[k], k == 0);
  }
  // `count` doubles as the index of the next marker, so it has to go back to 0 together with the
  // colliders, which leave just marker 0 open.
  b.count = 0;
}
}  // namespace

void bunCutting::Awake() {
  // The controller of the latest visit is the one that counts; an earlier one goes now, so no
  // reference of an earlier visit is ever used.
  if (bunCutting* old = ins.get(); old && old != this) engine::Destroy(old->gameObject());
  ins = this;
  // Only a controller at the root is marked to outlive scene loads.
  if (!gameObject()->parent()) engine::RT().DontDestroyOnLoad(gameObject());
}

void bunCutting::OnDestroy() {
  // A replaced controller can be destroyed after its successor has taken `ins`; without the
  // comparison it would wipe the new reference.
  if (ins.get() == this) ins = nullptr;
}

int bunCutting::Product() {
  // Only product 3 uses the second picture; any other value gets index 0.
  return GameManager::Instance()->scene_value == 3 ? 1 : 0;
}

void bunCutting::Start() {
  const int p = Product();
  for (const engine::ObjRef* o : {&bun, &Drag_bun1, &Drag_bun2}) SetPicture(*o, Bun_sprite, p);
  for (const engine::ObjRef* o : {&bun_cut1, &bun_cut2, &plate_cut_bun1, &plate_cut_bun2})
    SetPicture(*o, Cut_bun_sprite, p);
  drag_count = 0;
  work_count = 0;
  count = 0;
  // The tray stays empty until a whole bun touches it.
  cooking::Hide(bun);
  cooking::Play(drag_to_tray);
  // hints: a whole bun onto the tray, the knife across it, the cut bun onto the plate
  engine::GameObject* tray = engine::RT().Find(kTray);
  cooking::Hint(Drag_bun_hand).Drag(Drag_bun1, tray).Drag(Drag_bun2, tray);
  // back() needs a marker to exist. Pointing at the last one makes the hint run the full stroke.
  if (!arrow_array.empty()) cooking::Hint(hand).Drag(kinf, arrow_array.back());
  engine::GameObject* plate = engine::RT().Find(kCutBunPlate);
  cooking::Hint(cut_hand).Drag(bun_cut1, plate).Drag(bun_cut2, plate);
}

// Letting go after four markers loses all four. After a finished cut `count` is already 0, and the
// call just opens the first marker again.
void bunCutting::MouseUp_func() {
  ResetMarkers(*this);
}

void bunCutting::Activeate() {
  // cut_bun_drag calls this after each bun, so the first call, with `work_count` at 1, ends here.
  if (work_count < 2) return;
  cooking::Show(next);
  engine::RT().PlayParticles(final_particles.get());
  cooking::WinningSound();
}

// The results are string literals, so the returned pointer stays valid and needs no freeing.
const char* bunCutting::NextSceneFor(int sceneValue) {
  switch (sceneValue) {
    case 2:
      return "BunFray_";
    case 3:
      return "Fray_Meat";
    default:
      return "";
  }
}

void bunCutting::Next_scene() {
  const std::string scene = NextSceneFor(GameManager::Instance()->scene_value);
  if (!scene.empty()) LoadSceneIfBuilt(scene);
  AssignAdIds_VK::CallInterstitialAd(Adspref::GameEnd);
}

// ---- the whole buns

void bun_drag::OnContactBegin(engine::GameObject* other) {
  bunCutting* b = bunCutting::ins.get();
  if (!b || !other || other->name != kTray) return;
  cooking::Show(b->bun);
  // 1 for the first bun and 2 for the second; the knife uses it to choose which cut bun to reveal.
  b->drag_count += 1;
  // Both whole buns are locked so that the second cannot arrive during the cut. They open again
  // when "bun_cut_1" reaches the plate.
  cooking::EnableCollider(b->Drag_bun1, false);
  cooking::EnableCollider(b->Drag_bun2, false);
  // The knife comes in and can be drawn across the bun.
  if (engine::GameObject* knife = b->kinf.get()) {
    engine::tween::LocalMove(knife, {190, -95, 0}, 1);
    if (auto* d = knife->Get<Drag_Generic1>())
      d->SetEnabled(true);
    else
      knife->Add<Drag_Generic1>();
  }
  cooking::Play(drag);
  // The delay equals the knife's one-second move, so the hint appears as it arrives. The call is
  // scheduled on the object that is switched off next, and relies on delayed calls still running
  // then.
  Invoke("Showing_hand", 1);
  gameObject()->SetActive(false);
}

void bun_drag::Showing_hand() {
  // Looked up again because the controller may have gone during the delay.
  bunCutting* b = bunCutting::ins.get();
  if (!b) return;
  // The cutting hint's turn (the previous cut ended the last one).
  cooking::Show(b->hand);
  cooking::Play(b->cut_bun_sound);
}

// ---- the knife

void spoon_trigger_GS::Start() {
  // Shrunk to nothing here so that the finished cut can grow it to full size.
  if (engine::GameObject* n = next.get()) n->SetLocalScale({0, 0, 0});
  cooking::Hide(cutted_bun);
  cooking::Show(bun);
}

void spoon_trigger_GS::OnContactBegin(engine::GameObject* other) {
  engine::GameObject* self = gameObject();
  // With `thisObject` unset the check is skipped and any object carrying this controller reacts.
  if (thisObject && self->name != thisObject->name) return;
  bunCutting* b = bunCutting::ins.get();
  if (!b || !other || other->tag != "arrow") return;
  // The knife's own sprite is hidden while it touches a marker; OnContactEnd brings it back.
  cooking::ShowSprite(self, false);
  const int n = static_cast<int>(b->arrow_array.size());
  // `count` still names the marker just touched. Its collider goes off so that moving back over it
  // does not count twice.
  if (b->count < n) {
    cooking::ShowSprite(b->arrow_array[b->count], true);
    cooking::EnableCollider(b->arrow_array[b->count], false);
  }
  // After marker 0 this is 1, which opens marker 1; at 7 no further marker opens and the cut
  // follows.
  b->count += 1;
  cooking::Play(b->KinfeCuttinsound);
  // Markers are crossed in order: only the next one can be touched.
  if (b->count <= kMarkers - 1 && b->count < n) cooking::EnableCollider(b->arrow_array[b->count], true);
  if (b->count < kMarkers) return;

  // The seventh marker: the bun is cut.
  for (const auto& m : b->arrow_array) cooking::ShowSprite(m, false);
  if (engine::GameObject* knife = b->kinf.get()) engine::tween::LocalMove(knife, {196, -1229, 0}, 1);
  cooking::Hide(b->hand);
  // The cut buns differ only in the object shown and in the `drag_to_plate` sound, which the first
  // alone plays.
  if (b->drag_count == 1) {
    cooking::Show(b->bun_cut1);
    cooking::Play(b->drag_to_plate);
    cooking::Show(b->cut_hand);
    cooking::PraiseParticles();
    cooking::SpokenPraise();
  } else if (b->drag_count == 2) {
    cooking::Show(b->bun_cut2);
    cooking::Show(b->cut_hand);  // the second cut bun goes to the plate too
    cooking::PraiseParticles();
    cooking::SpokenPraise();
  }
  // The knife cannot be dragged between buns; bun_drag gives it a drag again when the next bun
  // lands.
  cooking::RemoveDrag(b->kinf);
  cooking::Show(cutted_bun);
  cooking::Hide(bun);
  b->count = 0;
  cooking::EnableCollider(spone, false);
  if (engine::GameObject* s = spone.get()) engine::tween::LocalMove(s, {196, -896, 1}, 0.2f);
  if (engine::GameObject* knifeNext = next.get()) engine::tween::Scale(knifeNext, {1, 1, 1}, 1);
}

void spoon_trigger_GS::OnContactEnd(engine::GameObject* other) {
  if (other && other->tag == "arrow") cooking::ShowSprite(gameObject(), true);
}

void spoon_trigger_GS::OnTouchUp() {
  if (bunCutting* b = bunCutting::ins.get()) b->MouseUp_func();
}

void spoon_trigger_GS::Next() {
  LoadSceneIfBuilt("5-cupcake_baking");
}

// ---- the cut buns

void cut_bun_drag::OnContactBegin(engine::GameObject* other) {
  bunCutting* b = bunCutting::ins.get();
  engine::GameObject* self = gameObject();
  if (!b || !other || other->name != kCutBunPlate) return;
  // These are the scene objects' names, not the field names `bun_cut1` and `bun_cut2`.
  if (self->name == "bun_cut_1") {
    cooking::EnableCollider(b->Drag_bun1, true);
    cooking::EnableCollider(b->Drag_bun2, true);
    cooking::Show(b->plate_cut_bun1);
    cooking::Show(b->Drag_bun_hand);
    cooking::Hide(b->cut_hand);
    cooking::EnableCollider(b->kinf, true);
    // Prepares the markers for the second bun's stroke.
    ResetMarkers(*b);
    self->SetActive(false);
    if (b->work_count <= 2) cooking::Play(b->drag_to_tray);
    // Raised before Activeate, which reads it.
    b->work_count += 1;
    b->Activeate();
  } else if (self->name == "bun_cut_2") {
    // No whole bun is left after this one, so nothing is unlocked and the markers stay as they
    // are.
    cooking::Show(b->plate_cut_bun2);
    cooking::Hide(b->cut_hand);
    self->SetActive(false);
    b->work_count += 1;
    b->Activeate();
  }
}

DINER_REGISTER(bunCutting, "bunCutting") {
  using B = bunCutting;
  r.Field("bun", &B::bun)
      .Field("arrow_array", &B::arrow_array)
      .Field("count", &B::count)
      .Field("Loading", &B::Loading)
      .Field("hand", &B::hand)
      .Field("bun_cut1", &B::bun_cut1)
      .Field("bun_cut2", &B::bun_cut2)
      .Field("Drag_bun1", &B::Drag_bun1)
      .Field("Drag_bun2", &B::Drag_bun2)
      .Field("plate_cut_bun1", &B::plate_cut_bun1)
      .Field("plate_cut_bun2", &B::plate_cut_bun2)
      .Field("Drag_bun_hand", &B::Drag_bun_hand)
      .Field("drag_count", &B::drag_count)
      .Field("kinf", &B::kinf)
      .Field("cut_hand", &B::cut_hand)
      .Field("next", &B::next)
      .Field("work_count", &B::work_count)
      .Field("cut_bun_sound", &B::cut_bun_sound)
      .Field("drag_to_tray", &B::drag_to_tray)
      .Field("drag_to_plate", &B::drag_to_plate)
      .Field("KinfeCuttinsound", &B::KinfeCuttinsound)
      .Field("final_particles", &B::final_particles)
      .Field("Bun_sprite", &B::Bun_sprite)
      .Field("Cut_bun_sprite", &B::Cut_bun_sprite)
      .Method("MouseUp_func", &B::MouseUp_func)
      .Method("Activeate", &B::Activeate)
      .Method("Next_scene", &B::Next_scene)
      .Static("ins", &B::ins);
}
DINER_REGISTER(bun_drag, "bun_drag") {
  // bun_drag schedules Showing_hand by this string, so the two spellings must stay equal.
  r.Field("drag", &bun_drag::drag).Method("Showing_hand", &bun_drag::Showing_hand);
}
DINER_REGISTER(spoon_trigger_GS, "spoon_trigger_GS") {
  r.Field("thisObject", &spoon_trigger_GS::thisObject)
      .Field("next", &spoon_trigger_GS::next)
      .Field("cutted_bun", &spoon_trigger_GS::cutted_bun)
      .Field("bun", &spoon_trigger_GS::bun)
      .Field("spone", &spoon_trigger_GS::spone)
      .Method("Next", &spoon_trigger_GS::Next);
}
DINER_REGISTER(cut_bun_drag, "cut_bun_drag") {}
