// Toppings: choosing, placing, the bin, Next to the oven and the decoration check.
#include "lines/pizza/toppings.h"

#include <algorithm>

#include "cooking/hint_hand.h"
#include "core/game_manager.h"
#include "lines/pizza/pizza_common.h"

using engine::GameObject;

// Lets the player choose toppings and tap them onto the pizza, then checks them against the order
// and hands the pizza on to the next scene. Place_items stores the choice: its pictures go into
// place_items and its number into cheak_val. A tap on the base clones template_obj, uses that
// number to treat the copy, and appends it to the placer's template_list. The bin, the cooking,
// the order check and the carrying on in Next_name all work from that list. The placer is shared
// through instance, which the first one to start takes.
engine::CRef<topping_placingRovanPizza> topping_placingRovanPizza::instance;

// ---------------------------------------------------------------- placed topping

void GeneratedItemRovanPizza::Start() {
  if (gameObject()->sprite) spriteRenderer = gameObject();
}

// Cheese is hidden rather than given a new picture. Any other topping without a cooked picture
// keeps its raw one, and an object without a sprite is left alone.
void GeneratedItemRovanPizza::Cook() {
  GameObject* self = gameObject();
  if (!self->sprite) return;
  if (isCheese)
    self->sprite->enabled = false;
  else if (!cookedSprite.empty())
    self->sprite->picture = cookedSprite;
}

// ---------------------------------------------------------------- placer

void topping_placingRovanPizza::Start() {
  cooking::Hide(next_arrow.get());
  tis = engine::RT().FindObjectOfType<topping_itemsRovanPizza>(true);
  count = 10;
  // The first placer to start keeps the role; later ones do not replace it. Next_name clears it
  // when that placer is carried on, which lets a new one take over.
  if (!instance) instance = this;
}

void topping_placingRovanPizza::OnTouchDown() {
  if (gameObject()->tag != "bowl") return;
  ++count;
  // The pizza is carried into the oven scene with this controller on it, so a tap there must not
  // add a topping.
  if (engine::RT().sceneName() == "OvenScene") return;
  cooking::Show(next_arrow.get());
  if (tis) cooking::ShowSprite(tis->hand.get(), false);
  float angle = engine::RandomRange(0.0f, 360.0f);
  engine::Vec3 p = engine::PointerWorld();
  GameObject* copy = engine::Instantiate(template_obj.get());
  copy->SetActive(true);
  copy->SetPosition({p.x, p.y, 0});
  cooking::Play(toppingsound.get());
  // Toppings 0 to 3 are cheeses: their copies get isCheese and vanish in Cook. The number is read
  // at the tap, so choosing another topping later does not change copies already placed.
  int n = tis ? tis->cheak_val : 0;
  if (auto* item = copy->Get<GeneratedItemRovanPizza>()) {
    // Only copies listed here can be reached by the bin, CookAll and the order check.
    template_list.push_back(item);
    if (n >= 0 && n <= 3) item->isCheese = true;
  }
  copy->SetParent(blowl.get());
  // Scale and rotation are local values, so they are set once the copy has its new parent.
  copy->SetLocalScale({0.5f, 0.5f, 1});
  // Corn, pepper rings, onion rings and basil lie as drawn.
  if (n < 8 || n > 11) copy->SetLocalRotationZ(copy->localRotation.z + angle);
  // Start sets count to 10 and each tap raises it first, so the first topping gets order 11 and
  // the next 12, and later toppings lie over earlier ones.
  if (copy->sprite) copy->sprite->order = count;
}

// Works backwards through the list, one topping per call. An entry whose object is already gone is
// still popped, so it cannot block the ones before it.
void topping_placingRovanPizza::Destbine() {
  if (template_list.empty()) return;
  if (GeneratedItemRovanPizza* last = template_list.back().get()) engine::Destroy(last->gameObject());
  template_list.pop_back();
}

void topping_placingRovanPizza::CookAll() {
  for (auto& t : template_list)
    if (t) t->Cook();
}

// ---------------------------------------------------------------- scene controller

void topping_itemsRovanPizza::Start() {
  IsOrder = true;
  next_click = 0;
  // No base can be tapped until Place_items has made a choice and turns on the collider of the
  // chosen shape's base.
  for (auto& b : bowl) cooking::EnableCollider(b.get(), false);
  cooking::EnableCollider(tap_to_eat_obj.get(), false);
  int cheese = GameManager::Instance()->chess_value;
  // Value 1 activates the four white objects and switches the yellow ones off, 2 does the reverse,
  // and any other value leaves them all as the scene set them. Both bowls are shown for either
  // value.
  if (cheese == 1 || cheese == 2) {
    for (auto* o : {&whit_chess1, &whit_chess2, &whit_chess3, &whit_chess4}) (*o)->SetActive(cheese == 1);
    for (auto* o : {&yellow_chess1, &yellow_chess2, &yellow_chess3, &yellow_chess4})
      (*o)->SetActive(cheese == 2);
    cooking::Show(chess_bowl_white.get());
    cooking::Show(chess_bowl_yellow.get());
  }
  for (auto& p : items_panel) cooking::Hide(p.get());
  if (!items_panel.empty()) cooking::Show(items_panel[0].get());
  ChoiceHint();
  // hint: once a topping is chosen, tap the pizza to put it on
  if (auto* b = pizza::PerShape(bowl)) cooking::Hint(hand).Tap(*b);
}

void topping_itemsRovanPizza::ChoiceHint() {
  // The ordered topping (the first when the order names none of them), shown where it can be
  // reached: its button while its page shows, else the page arrow to it, else its category.
  auto wanted = std::find(this_sprite.begin(), this_sprite.end(), GameManager::Instance()->ChilItem);
  // The position in this_sprite is the topping number that Place_items receives. If the ordered
  // picture stands third, topping is 2.
  const int topping = wanted == this_sprite.end() ? 0 : int(wanted - this_sprite.begin());
  GameObject* button = cooking::ButtonCalling("Place_items", topping, gameObject());
  int page = -1;
  // Climbs from the button through its parents until one is a page, which gives the page number.
  // Panel 0 is skipped because it is the one open at the start; page stays -1 when no page holds
  // the button.
  for (int i = 1; i < int(items_panel.size()) && page < 0; ++i)
    for (GameObject* o = button; o; o = o->parent())
      if (o == items_panel[i].get()) page = i;
  // Captures this, so each check reads the current chosen_ and the hints end as soon as
  // Place_items sets it.
  auto chosen = [this] { return chosen_; };
  cooking::Hint(choice_hand).Tap(button).Until(chosen);
  // The second page of a category is reached from its first page.
  const bool secondPage = page == 4 && items_panel.size() > 3;
  if (secondPage)
    for (GameObject* arrow : cooking::ButtonsCalling("Next_panal", {}, gameObject()))
      cooking::Hint(choice_hand).Tap(arrow).Until(chosen);
  // With the topping on page 4, the hand can point at category button 3, then at the arrow, then
  // at the topping itself. For a topping on page 2 there is no arrow step and the category is 2.
  for (GameObject* category : cooking::ButtonsCalling("Grid_buttons", secondPage ? 3 : page, gameObject()))
    cooking::Hint(choice_hand).Tap(category).Until(chosen);
}

// The tween is stopped before the scale is reset; otherwise it could overwrite the 1 and leave the
// glow at an in-between size.
void topping_itemsRovanPizza::ResetGlows() {
  for (auto& g : glows) {
    if (!g) continue;
    pizza::StopTweenController(g.get());
    g->SetLocalScale({1, 1, 1});
  }
}

void topping_itemsRovanPizza::Grid_buttons(int btn_num) {
  for (auto& p : items_panel) cooking::Hide(p.get());
  cooking::Play(clicksound.get());
  if (btn_num >= 0 && btn_num < int(items_panel.size())) cooking::Show(items_panel[btn_num].get());
  // Opening a category blocks the base again, so nothing can be placed until a topping is picked
  // from the new page.
  if (auto* b = pizza::PerShape(bowl)) cooking::EnableCollider(b->get(), false);
  if (!items_panel.empty()) cooking::Hide(items_panel[0].get());
  cooking::ShowPicture(hand.get(), false);
  ResetGlows();
}

// Each list is checked against its own size, so a number without a glow or shining picture still
// counts as a choice.
void topping_itemsRovanPizza::Place_items(int place_num) {
  if (place_num >= 0 && place_num < int(this_sprite.size()))
    cooking::SetPicture(place_items.get(), this_sprite[place_num]);
  if (auto* item = place_items->Get<GeneratedItemRovanPizza>();
      item && place_num >= 0 && place_num < int(cooked_sprite.size()))
    item->cookedSprite = cooked_sprite[place_num];
  cooking::ShowPicture(hand.get(), true);
  if (auto* b = pizza::PerShape(bowl)) cooking::EnableCollider(b->get(), true);
  cheak_val = place_num;
  chosen_ = true;
  if (!items_panel.empty()) cooking::Hide(items_panel[0].get());
  // Clears the glow of the previous choice before the new one starts, so a single glow runs at a
  // time.
  ResetGlows();
  if (place_num >= 0 && place_num < int(glows.size())) pizza::StartTweenController(glows[place_num].get());
  for (auto& s : shining_show) cooking::ShowPicture(s.get(), false);
  if (place_num >= 0 && place_num < int(shining_show.size()))
    cooking::ShowPicture(shining_show[place_num].get(), true);
  cooking::Play(clicksound.get());
}

void topping_itemsRovanPizza::Next_panal() {
  // The two page methods swap panels 3 and 4 directly, so all five panels have to exist.
  if (items_panel.size() < 5) return;
  cooking::Hide(items_panel[3].get());
  cooking::Show(items_panel[4].get());
}
void topping_itemsRovanPizza::pri_panal() {
  if (items_panel.size() < 5) return;
  cooking::Hide(items_panel[4].get());
  cooking::Show(items_panel[3].get());
}

void topping_itemsRovanPizza::Next_to_oven() {
  // The first press only brings up main_panle_grid with praise, and a second spoken Praise follows
  // 5 seconds later. The next press leaves for the oven.
  if (next_click == 0) {
    cooking::Show(main_panle_grid.get());
    if (!items_panel.empty()) cooking::Hide(items_panel[0].get());
    next_click = 1;
    cooking::PraiseParticles();
    cooking::SpokenPraise();
    Invoke("OnPlaySound", 5);
  } else {
    // The base is moved under dont_destroy before the scene changes, and its toppings go along as
    // its children. The load is delayed by 0.1 seconds, so the order check below still runs in
    // this scene.
    if (auto* b = pizza::PerShape(bowl)) (*b)->SetParent(dont_destroy.get());
    Invoke("Next_scene", 0.1);
    ComparisonOrderItemreplace();
  }
  cooking::RequestGameEndAd();
}

void topping_itemsRovanPizza::OnPlaySound() {
  cooking::Praise();
}
void topping_itemsRovanPizza::Next_scene() {
  engine::LoadScene("OvenScene");
}

void topping_itemsRovanPizza::OnCheckHome() {
  engine::LoadScene("Selection");
  if (dontdestroyeObject) engine::Destroy(dontdestroyeObject.get());
}

// Compares the pictures shown at this moment, so it has to run before Cook swaps them. Without a
// placer or any toppings the flag keeps its earlier value.
void topping_itemsRovanPizza::ComparisonOrderItemreplace() {
  topping_placingRovanPizza* placer = topping_placingRovanPizza::instance.get();
  if (!placer) return;
  GameManager* gm = GameManager::Instance();
  for (auto& t : placer->template_list) {
    // Stops after the first match, because a later topping would set the flag back to false. With
    // a wrong, the ordered and another wrong topping, the flag goes false, then true, and the
    // third is not looked at.
    if (!IsOrder) break;
    GeneratedItemRovanPizza* item = t.get();
    if (!item || !item->gameObject()->sprite) continue;
    if (item->gameObject()->sprite->picture == gm->ChilItem) {
      gm->IsDecoItemCheck = true;
      IsOrder = false;
    } else {
      gm->IsDecoItemCheck = false;
    }
  }
}

// ---------------------------------------------------------------- carrying on

engine::Sequence next1_scriptRovanpizza::Next_name() {
  // The list is copied before the placer is switched off, and the scene is loaded last, once the
  // object has its new parent and its toppings their mask setting.
  co_await engine::Wait(1);
  next_objet->SetParent(parant_objct.get());
  std::vector<engine::CRef<GeneratedItemRovanPizza>> placed;
  if (auto* placer = next_objet->Get<topping_placingRovanPizza>()) {
    placed = placer->template_list;
    // The engine keeps controllers for their object's life: switched off, it is gone for the game.
    placer->SetEnabled(false);
    // Cleared only if it points to this placer, so another placer that holds the role keeps it.
    if (topping_placingRovanPizza::instance.get() == placer) topping_placingRovanPizza::instance = {};
  }
  for (auto& t : placed)
    if (t && t->gameObject()->sprite)
      t->gameObject()->sprite->mask = engine::MaskInteraction::VisibleOutsideMask;
  engine::LoadScene(name);
}

// Hides everything first, so without an entry for the chosen shape none of the objects is shown.
void Shape_ShowRovanPizza::Awake() {
  for (auto& s : shapes) cooking::Hide(s.get());
  if (auto* s = pizza::PerShape(shapes)) cooking::Show(s->get());
}

// ---------------------------------------------------------------- registration

DINER_REGISTER(GeneratedItemRovanPizza, "GeneratedItemRovanPizza") {
  r.Field("cookedSprite", &GeneratedItemRovanPizza::cookedSprite)
      .Field("spriteRenderer", &GeneratedItemRovanPizza::spriteRenderer)
      .Field("isCheese", &GeneratedItemRovanPizza::isCheese)
      .Method("Cook", &GeneratedItemRovanPizza::Cook);
}
DINER_REGISTER(topping_placingRovanPizza, "topping_placingRovanPizza") {
  using M = topping_placingRovanPizza;
  r.Field("next_arrow", &M::next_arrow)
      .Field("template_obj", &M::template_obj)
      .Field("blowl", &M::blowl)
      .Field("toppingsound", &M::toppingsound)
      .Field("tis", &M::tis)
      .Field("count", &M::count)
      .Field("template_list", &M::template_list)
      .Method("Destbine", &M::Destbine)
      .Static("instance", &M::instance);
}
// Several of these method names are also used as strings: Invoke takes OnPlaySound and Next_scene,
// and ChoiceHint looks up buttons by Place_items, Next_panal and Grid_buttons. A rename has to
// change both places.
DINER_REGISTER(topping_itemsRovanPizza, "topping_itemsRovanPizza") {
  using M = topping_itemsRovanPizza;
  r.Field("items_panel", &M::items_panel)
      .Field("bowl", &M::bowl)
      .Field("glows", &M::glows)
      .Field("shining_show", &M::shining_show)
      .Field("main_panle_grid", &M::main_panle_grid)
      .Field("place_items", &M::place_items)
      .Field("hand", &M::hand)
      .Field("choice_hand", &M::choice_hand)
      .Field("dont_destroy", &M::dont_destroy)
      .Field("tap_to_eat_obj", &M::tap_to_eat_obj)
      .Field("clicksound", &M::clicksound)
      .Field("dontdestroyeObject", &M::dontdestroyeObject)
      .Field("whit_chess1", &M::whit_chess1)
      .Field("whit_chess2", &M::whit_chess2)
      .Field("whit_chess3", &M::whit_chess3)
      .Field("whit_chess4", &M::whit_chess4)
      .Field("yellow_chess1", &M::yellow_chess1)
      .Field("yellow_chess2", &M::yellow_chess2)
      .Field("yellow_chess3", &M::yellow_chess3)
      .Field("yellow_chess4", &M::yellow_chess4)
      .Field("chess_bowl_white", &M::chess_bowl_white)
      .Field("chess_bowl_yellow", &M::chess_bowl_yellow)
      .Field("this_sprite", &M::this_sprite)
      .Field("cooked_sprite", &M::cooked_sprite)
      .Field("cheak_val", &M::cheak_val)
      .Field("next_click", &M::next_click)
      .Field("IsOrder", &M::IsOrder)
      .Method("Grid_buttons", &M::Grid_buttons)
      .Method("Place_items", &M::Place_items)
      .Method("Next_panal", &M::Next_panal)
      .Method("pri_panal", &M::pri_panal)
      .Method("Next_to_oven", &M::Next_to_oven)
      .Method("OnCheckHome", &M::OnCheckHome)
      .Method("OnPlaySound", &M::OnPlaySound)
      .Method("Next_scene", &M::Next_scene)
      .Method("ComparisonOrderItemreplace", &M::ComparisonOrderItemreplace);
}
DINER_REGISTER(next1_scriptRovanpizza, "next1_scriptRovanpizza") {
  r.Field("name", &next1_scriptRovanpizza::name)
      .Field("next_objet", &next1_scriptRovanpizza::next_objet)
      .Field("parant_objct", &next1_scriptRovanpizza::parant_objct)
      .Method("Next_name", &next1_scriptRovanpizza::Next_name);
}
DINER_REGISTER(Shape_ShowRovanPizza, "Shape_ShowRovanPizza") {
  r.Field("shapes", &Shape_ShowRovanPizza::shapes);
}
