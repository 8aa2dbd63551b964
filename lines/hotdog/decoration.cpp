// Decorating the simple hot dog and the sub sandwich.
#include "lines/hotdog/decoration.h"

#include "ads/ad_facade.h"
#include "audio/sound_hub.h"
#include "cooking/hint_hand.h"
#include "cooking/steps.h"
#include "core/game_manager.h"
#include "effects/looping_effects.h"

// Builds the hot dog or sub from the player's taps, then adds sauce and hands it to packing.
// Category buttons open a grid; cheese, meat and vegetable choices lay copies of a template in
// `topping`, while the extras repaint one fixed object. The first Next opens the sauce stage,
// where a button or the dragged bottle sets `sauce_on` through SauceOn and a delayed reveal ends
// in CloseUp, which shows Next again. The second Next moves the copies into the bun and the bun
// into the packing scene. Matches with the order are recorded in GameManager as choices are made.
engine::CRef<simple_hot_Dog_Decoration_controler> simple_hot_Dog_Decoration_controler::ins;

namespace {
constexpr const char* kSubDecoration = "sandwhich_Decoration";
constexpr const char* kSausageOnBun = "sausage5";

// Null when no controller has started or it has gone, so callers test the result.
simple_hot_Dog_Decoration_controler* Ins() {
  return simple_hot_Dog_Decoration_controler::ins.get();
}
// The object may draw through a sprite or an image; whichever it has gets the picture.
void SetPicture(engine::GameObject* o, const std::string& picture) {
  if (!o) return;
  if (o->sprite) o->sprite->picture = picture;
  if (o->image) o->image->picture = picture;
}
// The sprite is asked first, and the image only when there is no sprite. Place compares two of
// these results to recognise a repeated choice.
std::string PictureOf(const engine::GameObject* o) {
  if (!o) return "";
  if (o->sprite) return o->sprite->picture;
  return o->image ? o->image->picture : "";
}
// Null for an index outside the list lets a caller skip the picture and still carry out the rest
// of the choice.
const std::string* At(const std::vector<std::string>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? &list[i] : nullptr;
}
engine::GameObject* At(const std::vector<engine::ObjRef>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[i].get() : nullptr;
}
// A button's pulse and its other looping tweens on or off; off puts it back to its size.
void Pulse(engine::GameObject* button, bool on) {
  // Buttons come from lists that may hold empty references.
  if (!button) return;
  for (const auto& c : button->controllers())
    if (auto* t = dynamic_cast<LoopingTween*>(c.get())) t->SetEnabled(on);
  // The tweens are stopped before the size is restored; a running one would change the scale again
  // and leave the button at an odd size.
  if (!on) {
    engine::tween::Kill(button);
    button->SetLocalScale(engine::Vec3::One());
  }
}
void SetOrder(engine::GameObject* o, int order) {
  if (o && o->sprite) o->sprite->order = order;
}
}  // namespace

bool simple_hot_Dog_Decoration_controler::Sub() {
  return GameManager::Instance()->scene_value == 3;
}

void simple_hot_Dog_Decoration_controler::Start() {
  // Set in Start, so code that runs in another object's Awake cannot count on `ins` yet.
  ins = this;
  AssignAdIds_VK::ShowBanner();
  // The layer number for the next choice: the first gets 5, the second 6, and so on, which puts
  // later toppings on top.
  order_layer_count = 5;
  for (const engine::ObjRef* t : {&chess_template, &meat_template, &vagitable_template})
    SetOrder(t->get(), 5);
  // One flag per category, true until its first choice; CategoryFeedback clears them.
  a1 = a2 = a3 = a4 = a5 = true;
  next_count = 0;
  sauce_on = meat_chosen = deco_chosen = false;
  ChoiceHints();
}

void simple_hot_Dog_Decoration_controler::ChoiceHints() {
  // hints: the meat the order asks for, then its decoration (the sub's is a cheese, the hot
  // dog's one of the others), each on its category while its grid is closed; then Next; after
  // the sauce, Next again
  GameManager* g = GameManager::Instance();
  OrderedChoice("meat_fun", g->MainItemCount, 0, [this] { return meat_chosen; });
  if (Sub())
    OrderedChoice("chess_fun", g->DecoItemCount, 1, [this] { return deco_chosen; });
  else
    OrderedChoice("othere_fun", g->DecoItemCount, 3, [this] { return deco_chosen; });
  // Before the first Next the hint waits for both the meat and the decoration. Afterwards
  // `next_count` is 1 and it waits for the sauce.
  cooking::Hint(pick_hand).Tap(next).When(
      [this] { return next_count == 0 ? meat_chosen && deco_chosen : sauce_on; });
}

// Finds the button by what it calls: the one that runs `method` with the ordered index i. `grid`
// is both the fallback place to look and the argument that identifies the category button.
void simple_hot_Dog_Decoration_controler::OrderedChoice(const std::string& method, int i, int grid,
                                                        std::function<bool()> done) {
  engine::GameObject* self = gameObject();
  engine::GameObject* choice = cooking::ButtonCalling(method, i, self);
  // When no button carries the ordered index, the hint points at the first button in that grid.
  if (!choice) choice = cooking::FirstButtonIn(At(sub_grid, grid));
  cooking::Hint(pick_hand).Tap(choice).Until(done);
  cooking::Hint(pick_hand).Tap(cooking::ButtonCalling("Sub_Grids_enabled_function", grid, self)).Until(done);
}

void simple_hot_Dog_Decoration_controler::Sub_Grids_enabled_function(int i) {
  cooking::Hub(&SoundEffect_Rovan::Click_s);
  // All grids close before one opens, so at most one is visible; an index outside the list leaves
  // them all closed.
  for (const auto& g : sub_grid) cooking::Hide(g);
  if (Sub())
    for (const auto* buttons : {&cheese_obj, &meat_obj, &vagitabel_obj})
      for (const auto& b : *buttons) Pulse(b.get(), false);
  cooking::Show(At(sub_grid, i));
}

// ---- the order's two checks only ever turn a flag on

void simple_hot_Dog_Decoration_controler::meat_fun(int i) {
  meat_chosen = true;
  GameManager* g = GameManager::Instance();
  // With item 2 ordered, tapping 1 leaves the flag false, tapping 2 sets it, and a later tap on 3
  // does not clear it.
  if (!g->IsMainItemCheck) g->IsMainItemCheck = i == g->MainItemCount;
  Place(Meat, i);
}

void simple_hot_Dog_Decoration_controler::chess_fun(int i) {
  Place(Cheese, i);
  GameManager* g = GameManager::Instance();
  // Cheese counts as the decoration for the sub alone; on a hot dog it is laid without touching
  // the order.
  if (Sub()) deco_chosen = true;
  if (Sub() && !g->IsDecoItemCheck) g->IsDecoItemCheck = i == g->DecoItemCount;
}

void simple_hot_Dog_Decoration_controler::vagitable_fun(int i) {
  // Vegetables are in neither order check, so they are simply laid.
  Place(Vegetable, i);
}

void simple_hot_Dog_Decoration_controler::othere_fun(int i) {
  GameManager* g = GameManager::Instance();
  // The sub's extras are not its ordered decoration (its cheese is).
  if (engine::RT().sceneName() != kSubDecoration) {
    deco_chosen = true;
    if (!g->IsDecoItemCheck) g->IsDecoItemCheck = i == g->DecoItemCount;
  }
  // One object is repainted, not copied: a new extra replaces the last one, and Destbine_func does
  // not remove it.
  if (const std::string* p = At(others_sprite, i)) SetPicture(others.get(), *p);
  cooking::ShowSprite(others, true);
  CategoryFeedback(a4);
  cooking::Show(next);
}

void simple_hot_Dog_Decoration_controler::deco_fun(int i) {
  // Works like the extras, on its own object, and leaves the order flags alone.
  if (const std::string* p = At(deco_sprite, i)) SetPicture(deco.get(), *p);
  cooking::ShowSprite(deco, true);
  CategoryFeedback(a5);
  cooking::Show(next);
}

// Takes the flag by reference so that clearing it lasts. The first choice in a category gets the
// extra particles and sound; the celebration and praise follow every choice.
void simple_hot_Dog_Decoration_controler::CategoryFeedback(bool& firstOfCategory) {
  if (firstOfCategory) {
    firstOfCategory = false;
    engine::RT().PlayParticles(task_compelete_particle.get());
    cooking::Hub(&SoundEffect_Rovan::Part_s);
  }
  cooking::Hub(&SoundEffect_Rovan::Celebration_s);
  cooking::PraiseParticles();
}

void simple_hot_Dog_Decoration_controler::Place(Category k, int i) {
  // Pointers to the members of one category, so the code below serves all three and its writes
  // reach the controller's own fields.
  struct Row {
    engine::ObjRef* tmpl;
    std::vector<std::string>* pictures;
    bool* made;
    bool* first;
    std::vector<engine::ObjRef>* glows;
    std::vector<engine::ObjRef>* buttons;
    engine::Vec3 subSpot;  ///< where the sub's copy lies on the roll
  };
  // Indexed by the Category value, so the rows must stay in the order of that enum: cheese, meat,
  // vegetable.
  const Row rows[] = {
      {&chess_template, &chess_sprite, &is_genrated_chess, &a1, &chess_glow, &cheese_obj, {-0.08f, -0.1f, 0}},
      {&meat_template, &meat_sprtie, &is_genrated_meat, &a2, &meat_glow, &meat_obj, {-0.18f, -0.03f, 0}},
      {&vagitable_template,
       &vagitable_sprite,
       &is_genrated_vagitable,
       &a3,
       &vagitable_glow,
       &vagitabel_obj,
       {-0.13f, -0.03f, 0}},
  };
  const Row& row = rows[k];

  cooking::Hub(&SoundEffect_Rovan::Click_s);
  if (Sub()) {
    // All glows and pulses of this category stop before the tapped one starts, so only the latest
    // choice is marked.
    for (const auto& glow : *row.glows) cooking::Hide(glow);
    for (const auto& b : *row.buttons) Pulse(b.get(), false);
    cooking::Show(At(*row.glows, i));
    Pulse(At(*row.buttons, i), true);
  }
  engine::GameObject* tmpl = row.tmpl->get();
  if (const std::string* p = At(*row.pictures, i)) SetPicture(tmpl, *p);
  // The template gets its picture and layer before it is copied, and the test below compares its
  // new picture with the top copy's.
  SetOrder(tmpl, order_layer_count);

  // The same picture chosen twice in a row lays no second copy.
  if (tmpl && (!last_obj || !*row.made || PictureOf(last_obj.get()) != PictureOf(tmpl))) {
    // Only the newest copy is compared, so cheese, meat and the same cheese again lay three
    // copies, while the same cheese twice running lays one.
    engine::GameObject* copy = engine::Instantiate(tmpl, tmpl->parent());
    copy->SetActive(true);
    topping.push_back(copy);
    // Both references follow the top copy: `last_obj` for the comparison, `genrated_obj` for
    // placing it.
    last_obj = copy;
    genrated_obj = copy;
    *row.made = true;
  }
  // Copies of one category share a spot on the sub; on a hot dog the copy is not moved.
  if (Sub() && genrated_obj) genrated_obj->SetLocalPosition(row.subSpot);
  // This rises even when no copy was laid. A repeat at 6 merely leaves a gap, and the next topping
  // gets 7, still above the others.
  order_layer_count += 1;
  CategoryFeedback(*row.first);

  // The bun keeps the newest copies.
  while (static_cast<int>(topping.size()) > kMaxToppings) {
    // The front is the oldest copy. It is destroyed first and then dropped from the list, since
    // erasing the reference alone would leave it on the bun.
    engine::Destroy(topping.front().get());
    topping.erase(topping.begin());
  }
  cooking::Show(next);
}

void simple_hot_Dog_Decoration_controler::Destbine_func() {
  // A copy already gone (or none at all) is not destroyed twice; the next copy laid is
  // compared with the one that is now on top.
  while (!topping.empty() && !topping.back()) topping.pop_back();
  if (!topping.empty()) {
    // Destroyed at once rather than later, so the clean-up that follows already sees the list
    // without it.
    engine::DestroyImmediate(topping.back().get());
    topping.pop_back();
  }
  while (!topping.empty() && !topping.back()) topping.pop_back();
  // With A then B laid, undo leaves A on top: choosing B again lays a copy, choosing A again does
  // not. The layer counter is not lowered, so the next copy still lands above the rest.
  last_obj = topping.empty() ? engine::ObjRef() : topping.back();
  genrated_obj = last_obj;
}

// ---- the sauce

void simple_hot_Dog_Decoration_controler::Activate_hand() {
  cooking::Show(hand_sousage);
  cooking::Play(add_souce);
}

void simple_hot_Dog_Decoration_controler::SauceOn() {
  // Both ways of adding sauce pass through here, and Botal_fun tests this flag before doing
  // anything.
  sauce_on = true;
  // One sauce per bun, whichever way it came: the standing bottle goes (the squeezing one takes
  // its place) and the sauce buttons grey out, so nothing squeezes a second time.
  cooking::Hide(Main_botal);
  for (engine::GameObject* b : cooking::ButtonsCalling("Botal_fun", {}, gameObject()))
    cooking::EnableButton(b, false);
}

void simple_hot_Dog_Decoration_controler::Botal_fun(int i) {
  if (sauce_on) return;  // a sauce is on already
  SauceOn();
  // One index selects from three separate lists. Each is checked on its own, so a short list
  // leaves just its own picture unchanged.
  if (const std::string* p = At(botal_sprite, i))
    for (const engine::ObjRef* o : {&Main_botal, &soucage_botal, &botal_move}) SetPicture(o->get(), *p);
  if (const std::string* p = At(botal_layer, i)) SetPicture(Cream_layer.get(), *p);
  if (const std::string* p = At(sousage_sprites, i)) SetPicture(soucage.get(), *p);
  cooking::Show(souce_anim);
  cooking::Show(soucage_botal);
  // The squeeze gets 3.5 seconds; SauceDone then waits 1 more, so Next returns about 4.5 seconds
  // after the tap.
  Invoke("Souce_2_anim", 3.5);
}

void simple_hot_Dog_Decoration_controler::Souce_2_anim() {
  SauceDone();
}

void simple_hot_Dog_Decoration_controler::SauceDone() {
  // The bottle has squeezed and stands back beside the bun: the squeezing one goes, or the bun
  // would carry a floating bottle into its box.
  cooking::Hide(soucage_botal);
  cooking::Show(botal_move);
  cooking::Hub(&SoundEffect_Rovan::New_P_Confetty);
  Invoke("Main_grid_active", 1);
}

void simple_hot_Dog_Decoration_controler::Main_grid_active() {
  CloseUp();
}

void simple_hot_Dog_Decoration_controler::CloseUp() {
  // Only the sub slides its top half over the filling; both products get Next back.
  if (engine::RT().sceneName() == kSubDecoration)
    if (engine::GameObject* top = uper_layer.get()) engine::tween::LocalMove(top, {-0.16f, 0.65f, 0}, 0.5f);
  cooking::Show(next);
}

// ---- Next: first the sauce, then packing

void simple_hot_Dog_Decoration_controler::Next() {
  // Zero means decorating is finished and the sauce is still to come. The value becomes 1 below
  // and is not raised further, so any later press packs.
  if (next_count == 0) {
    cooking::Show(botal_grid);
    for (const auto& o : desable_obj) cooking::Hide(o);
    cooking::Hide(next);  // it comes back once the sauce has settled
  } else {
    engine::GameObject* bun = Bun.get();
    // The filling is the bun's second child, hence the count check before index 1. Without it the
    // copies keep their old parent, though the bun still moves on.
    engine::GameObject* filling = bun && bun->childCount() > 1 ? bun->GetChild(1) : nullptr;
    // The controller's own position is used as the local offset of each copy, so the toppings
    // shift together under their new parent.
    const engine::Vec3 here = gameObject()->position();
    for (const auto& copy : topping) {
      engine::GameObject* c = copy.get();
      if (!c || !filling) continue;
      // Reparented first, because the local position set next is measured from the new parent.
      c->SetParent(filling, false);
      c->SetLocalPosition({here.x, here.y, 0});
    }
    cooking::Show(packingscene);
    if (bun) {
      // The bun changes parent before the canvas and this controller's object are switched off, so
      // it does not vanish with a parent that is being hidden.
      bun->SetParent(packingscene.get());
      bun->SetPosition({0, 8, 0});
    }
    cooking::Hide(canvasobj);
    gameObject()->SetActive(false);
  }
  next_count = 1;
  AssignAdIds_VK::CallInterstitialAd(Adspref::GameEnd);
}

// ---- the bottle

void drag_botal_func::Awake() {
  // hint: the bottle over the sausage, until a sauce is on (by the bottle or by a button)
  cooking::Hint(hand).Drag(gameObject(), engine::RT().Find(kSausageOnBun)).Until([] {
    // Looked up each time the hint checks its end, because the controller sets `ins` in Start,
    // after this Awake.
    return Ins() && Ins()->sauce_on;
  });
}

void drag_botal_func::OnContactBegin(engine::GameObject* other) {
  if (!other) return;
  // Any contact starts the reveal, the sausage or not.
  Invoke("Souce_2_anim", 3.5);
  // Only the sausage marks the sauce as on. The bottle then switches itself off, so the reveal
  // scheduled above has to run on an inactive object.
  if (other->name == kSausageOnBun) {
    if (simple_hot_Dog_Decoration_controler* d = Ins()) d->SauceOn();
    cooking::Show(Souce_anim);
    gameObject()->SetActive(false);
  }
}

void drag_botal_func::Souce_2_anim() {
  // The same swap of bottles as the controller's SauceDone, but with the next step scheduled on
  // this object.
  if (simple_hot_Dog_Decoration_controler* d = Ins()) {
    cooking::Hide(d->soucage_botal);
    cooking::Show(d->botal_move);
    cooking::Hub(&SoundEffect_Rovan::New_P_Confetty);
  }
  // Outside the test, so the wait is scheduled even with no controller; Main_grid_active checks
  // for one again.
  Invoke("Main_grid_active", 1);
}

void drag_botal_func::Main_grid_active() {
  if (simple_hot_Dog_Decoration_controler* d = Ins()) d->CloseUp();
}

DINER_REGISTER(simple_hot_Dog_Decoration_controler, "simple_hot_Dog_Decoration_controler") {
  using D = simple_hot_Dog_Decoration_controler;
  // The delayed steps are started by name, so the strings of Souce_2_anim and Main_grid_active
  // must match those given to Invoke.
  r.Field("sub_grid", &D::sub_grid)
      .Field("others", &D::others)
      .Field("deco", &D::deco)
      .Field("chess_template", &D::chess_template)
      .Field("meat_template", &D::meat_template)
      .Field("vagitable_template", &D::vagitable_template)
      .Field("chess_sprite", &D::chess_sprite)
      .Field("meat_sprtie", &D::meat_sprtie)
      .Field("others_sprite", &D::others_sprite)
      .Field("vagitable_sprite", &D::vagitable_sprite)
      .Field("deco_sprite", &D::deco_sprite)
      .Field("task_compelete_particle", &D::task_compelete_particle)
      .Field("a1", &D::a1)
      .Field("a2", &D::a2)
      .Field("a3", &D::a3)
      .Field("a4", &D::a4)
      .Field("a5", &D::a5)
      .Field("order_layer_count", &D::order_layer_count)
      .Field("topping", &D::topping)
      .Field("last_obj", &D::last_obj)
      .Field("genrated_obj", &D::genrated_obj)
      .Field("is_genrated_chess", &D::is_genrated_chess)
      .Field("is_genrated_meat", &D::is_genrated_meat)
      .Field("is_genrated_vagitable", &D::is_genrated_vagitable)
      .Field("Main_botal", &D::Main_botal)
      .Field("soucage_botal", &D::soucage_botal)
      .Field("soucage", &D::soucage)
      .Field("botal_move", &D::botal_move)
      .Field("botal_sprite", &D::botal_sprite)
      .Field("sousage_sprites", &D::sousage_sprites)
      .Field("botal_layer", &D::botal_layer)
      .Field("Cream_layer", &D::Cream_layer)
      .Field("souce_anim", &D::souce_anim)
      .Field("botal_grid", &D::botal_grid)
      .Field("hand_sousage", &D::hand_sousage)
      .Field("add_souce", &D::add_souce)
      .Field("chess_glow", &D::chess_glow)
      .Field("meat_glow", &D::meat_glow)
      .Field("vagitable_glow", &D::vagitable_glow)
      .Field("cheese_obj", &D::cheese_obj)
      .Field("meat_obj", &D::meat_obj)
      .Field("vagitabel_obj", &D::vagitabel_obj)
      .Field("next", &D::next)
      .Field("next_count", &D::next_count)
      .Field("desable_obj", &D::desable_obj)
      .Field("Main_grid", &D::Main_grid)
      .Field("uper_layer", &D::uper_layer)
      .Field("Bun", &D::Bun)
      .Field("packingscene", &D::packingscene)
      .Field("canvasobj", &D::canvasobj)
      .Field("pick_hand", &D::pick_hand)
      .Method("Sub_Grids_enabled_function", &D::Sub_Grids_enabled_function)
      .Method("meat_fun", &D::meat_fun)
      .Method("chess_fun", &D::chess_fun)
      .Method("vagitable_fun", &D::vagitable_fun)
      .Method("othere_fun", &D::othere_fun)
      .Method("deco_fun", &D::deco_fun)
      .Method("Destbine_func", &D::Destbine_func)
      .Method("Activate_hand", &D::Activate_hand)
      .Method("Botal_fun", &D::Botal_fun)
      .Method("Souce_2_anim", &D::Souce_2_anim)
      .Method("Main_grid_active", &D::Main_grid_active)
      .Method("Next", &D::Next)
      .Static("ins", &D::ins);
}
DINER_REGISTER(drag_botal_func, "drag_botal_func") {
  // Registers the same two step names as the controller; each class schedules and runs its own
  // pair.
  r.Field("hand", &drag_botal_func::hand)
      .Field("Souce_anim", &drag_botal_func::Souce_anim)
      .Method("Souce_2_anim", &drag_botal_func::Souce_2_anim)
      .Method("Main_grid_active", &drag_botal_func::Main_grid_active);
}
