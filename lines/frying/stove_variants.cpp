// The stove's variants: where each finds a slot's objects, and their game names.
#include "lines/frying/stove_variants.h"

#include "ads/ad_facade.h"
#include "cooking/steps.h"
#include "core/game_manager.h"
#include "shell/navigation.h"

// ---- rolls, buns and meat

frying::StoveSlot Glaze_Donut_Making_4_Main_LPRovan::Slot(int s) const {
  frying::StoveSlot slot;
  // Only 0 selects the first slot; every other value falls to the second. The two contact classes
  // of this variant pass 0 and 1, so both branches are in use.
  if (s == 0) {
    // The braces fill StoveSlot by position: tray object, raw on the stove, baked, burnt, then
    // where the fresh raw item goes. Swapping two object entries would still compile, but would
    // show the wrong stage.
    slot = {Donut_1_Simple_in_trey.get(),
            Donut_Main_1_in_Stove.get(),
            Donut_Bake_1_in_Stove.get(),
            Donut_Burn_1_in_Stove.get(),
            {donut_pos_x, donut_pos_y, donut_pos_z}};
  } else {
    slot = {Donut_2_Simple_in_trey.get(),
            Donut_Main_2_in_Stove.get(),
            Donut_Bake_2_in_Stove.get(),
            Donut_Burn_2_in_Stove.get(),
            {donut_pos_2_x, donut_pos_2_y, donut_pos_2_z}};
  }
  // The slot is put together from the fields on each call, so it reflects whatever the references
  // hold at that moment.
  return slot;
}

// Only product 3 looks at `from`, because two of its frying scenes share this controller: from
// "BunFray_" it gives "Fray_Meat", and called again from "Fray_Meat" it gives
// "sandwhich_Decoration". Both inputs are arguments, so the mapping itself reads no game state.
std::string Glaze_Donut_Making_4_Main_LPRovan::NextSceneFor(int sceneValue, const std::string& from) {
  switch (sceneValue) {
    case 1:
      return "packing_roll";
    case 2:
      return "packing_simple_hot_dogs";
    case 3:
      // The subway sandwich fries its roll, then its meat.
      return from == "BunFray_" ? "Fray_Meat" : "sandwhich_Decoration";
    // A product outside 1 to 3 has no next scene; Next_scene takes the empty name as "stay here".
    default:
      return "";
  }
}

void Glaze_Donut_Making_4_Main_LPRovan::Next_scene() {
  // The current scene's name is taken before the load is requested, since product 3 chooses its
  // next scene by it.
  const std::string next = NextSceneFor(GameManager::Instance()->scene_value, engine::RT().sceneName());
  if (!next.empty()) LoadSceneIfBuilt(next);
  // The ad call stands outside the test above, so it runs even when no scene follows.
  AssignAdIds_VK::CallInterstitialAd(Adspref::GameEnd);
}

// ---- fried chicken

int Glaze_Donut_Making_4_Main_LPTamsorBurger::Shape() {
  // `Fri_Chick_Meat` counts from 1 and the lists from 0: choice 1 gives index 0, choice 3 gives
  // index 2, and 0 (nothing chosen) gives -1, which must go through At and not straight into a
  // list.
  return GameManager::Instance()->Fri_Chick_Meat - 1;
}

namespace {
// A scene opened with no shape chosen yet (0) or a number past its lists shows the first shape,
// so every per-shape list is read at a real entry.
template <class T>
T At(const std::vector<T>& list, int k) {
  // front() on an empty vector is undefined, so an empty list has to return here with a default T.
  if (list.empty()) return T{};
  // With three entries, k = 2 reads the last one, while k = 3 and k = -1 both read the first. The
  // cast keeps the comparison between signed numbers.
  return k >= 0 && k < static_cast<int>(list.size()) ? list[k] : list.front();
}
}  // namespace

// The fallback in At works list by list. With k = 2, a tray list of three and a burn list of two,
// the slot gets the third tray object but the first burnt one, so the lists of one slot need equal
// lengths and the same shape order.
frying::StoveSlot Glaze_Donut_Making_4_Main_LPTamsorBurger::Slot(int s) const {
  // Read once, so that all five entries of the slot come from the same choice.
  const int k = Shape();
  frying::StoveSlot slot;
  if (s == 0) {
    slot = {At(Donut_1_Simple_in_trey_P, k).get(), At(Donut_Main_1_in_Stove, k).get(),
            At(Donut_Bake_1_in_Stove, k).get(), At(Donut_Burn_1_in_Stove, k).get(), At(donut_pos, k)};
  } else {
    // As in the other variant, any s but 0 lands here.
    slot = {At(Donut_2_Simple_in_trey_P, k).get(), At(Donut_Main_2_in_Stove, k).get(),
            At(Donut_Bake_2_in_Stove, k).get(), At(Donut_Burn_2_in_Stove, k).get(), At(donut_pos_2, k)};
  }
  return slot;
}

void Glaze_Donut_Making_4_Main_LPTamsorBurger::ShowChosenShape() {
  // This only shows the chosen shape and leaves the others as they are, so they have to be hidden
  // beforehand.
  cooking::Show(At(Fri_Chicken_Shape, Shape()));
}

// ---- game names

namespace {
// Both main classes share these names, so one template registers them. `&T::name` is looked up in
// the concrete class, and a variant that lacks one of the members fails to compile. The string is
// the registered name and does not follow a C++ rename.
template <class T>
void StoveMainFields(engine::ClassBuilder<T>& r) {
  r.Field("loading_first", &T::loading_first)
      .Field("loading_second", &T::loading_second)
      .Field("loading_bar_front_first", &T::loading_bar_front_first)
      .Field("loading_bar_front_second", &T::loading_bar_front_second)
      .Field("Hand_Trey", &T::Hand_Trey)
      .Field("Next_Btn", &T::Next_Btn)
      .Field("Hand_Ready_Donut_1", &T::Hand_Ready_Donut_1)
      .Field("Hand_Ready_Donut_2", &T::Hand_Ready_Donut_2)
      .Field("drag_bool_donut_1", &T::drag_bool_donut_1)
      .Field("drag_bool_donut_2", &T::drag_bool_donut_2)
      .Field("Burn_Particle", &T::Burn_Particle)
      .Field("Burn_Particle_2", &T::Burn_Particle_2)
      .Field("drag_count_next_btn", &T::drag_count_next_btn)
      .Field("fry_s", &T::fry_s)
      .Field("ohh_no", &T::ohh_no)
      .Static("inst", &T::inst);
}
// The slot number is not among these fields: it is a template argument of the contact's base
// class, fixed by which class is used.
template <class T>
void StoveContactFields(engine::ClassBuilder<T>& r) {
  r.Field("Game_Object", &T::Game_Object)
      .Field("Col_Game_Object", &T::Col_Game_Object)
      .Field("pose_x", &T::pose_x)
      .Field("pose_y", &T::pose_y)
      .Field("Donut_On_Stove", &T::Donut_On_Stove)
      .Field("Bake_Donut_In_stove", &T::Bake_Donut_In_stove)
      .Field("Burn_Donut_In_stove", &T::Burn_Donut_In_stove)
      .Field("Fry_s", &T::Fry_s)
      .Field("Hand_Simple_Donut", &T::Hand_Simple_Donut);
}
template <class T>
void StoveDragFields(engine::ClassBuilder<T>& r) {
  // `template` is required before Base because the type of r depends on T; without it the compiler
  // would read the `<` as a comparison.
  r.template Base<DragController>().Method("Next_Btn_Come", &T::Next_Btn_Come);
}
template <class T>
void StoveBarFields(engine::ClassBuilder<T>& r) {
  // One bar class serves both slots of its variant, which is why the handlers come in pairs, the
  // plain or _1 name beside a _2 name.
  r.Field("generated_donut", &T::generated_donut)
      .Field("count", &T::count)
      .Method("Hand_Active_Ready_Donut_1", &T::Hand_Active_Ready_Donut_1)
      .Method("Hand_Active_Ready_Donut_2", &T::Hand_Active_Ready_Donut_2)
      .Method("Destroy_Drag", &T::Destroy_Drag)
      .Method("Destroy_Drag_2", &T::Destroy_Drag_2)
      .Method("On_complete_Anim", &T::On_complete_Anim)
      .Method("On_complete_Anim_2", &T::On_complete_Anim_2);
}
}  // namespace

DINER_REGISTER(Glaze_Donut_Making_4_Main_LPRovan, "Glaze_Donut_Making_4_Main_LPRovan") {
  using M = Glaze_Donut_Making_4_Main_LPRovan;
  StoveMainFields(r);
  // The positions are registered as six separate numbers; Slot joins them into one vector per
  // slot.
  r.Field("Loading_Panel_All_Bar", &M::Loading_Panel_All_Bar)
      .Field("finale_particle", &M::finale_particle)
      .Field("donut_pos_x", &M::donut_pos_x)
      .Field("donut_pos_y", &M::donut_pos_y)
      .Field("donut_pos_z", &M::donut_pos_z)
      .Field("donut_pos_2_x", &M::donut_pos_2_x)
      .Field("donut_pos_2_y", &M::donut_pos_2_y)
      .Field("donut_pos_2_z", &M::donut_pos_2_z)
      .Field("Donut_1_Simple_in_trey", &M::Donut_1_Simple_in_trey)
      .Field("Donut_2_Simple_in_trey", &M::Donut_2_Simple_in_trey)
      .Field("Donut_Main_1_in_Stove", &M::Donut_Main_1_in_Stove)
      .Field("Donut_Main_2_in_Stove", &M::Donut_Main_2_in_Stove)
      .Field("Donut_Bake_1_in_Stove", &M::Donut_Bake_1_in_Stove)
      .Field("Donut_Bake_2_in_Stove", &M::Donut_Bake_2_in_Stove)
      .Field("Donut_Burn_1_in_Stove", &M::Donut_Burn_1_in_Stove)
      .Field("Donut_Burn_2_in_Stove", &M::Donut_Burn_2_in_Stove)
      .Method("Next_scene", &M::Next_scene);
}
DINER_REGISTER(Glaze_Donut_Making_4_Main_LPTamsorBurger, "Glaze_Donut_Making_4_Main_LPTamsorBurger") {
  using M = Glaze_Donut_Making_4_Main_LPTamsorBurger;
  StoveMainFields(r);
  // Here each name stands for a whole list with an entry per chicken shape, where the other
  // variant registers a single object.
  r.Field("Fri_Chicken_Shape", &M::Fri_Chicken_Shape)
      .Field("donut_pos", &M::donut_pos)
      .Field("donut_pos_2", &M::donut_pos_2)
      .Field("Donut_1_Simple_in_trey_P", &M::Donut_1_Simple_in_trey_P)
      .Field("Donut_Main_1_in_Stove", &M::Donut_Main_1_in_Stove)
      .Field("Donut_Bake_1_in_Stove", &M::Donut_Bake_1_in_Stove)
      .Field("Donut_Burn_1_in_Stove", &M::Donut_Burn_1_in_Stove)
      .Field("Donut_2_Simple_in_trey_P", &M::Donut_2_Simple_in_trey_P)
      .Field("Donut_Main_2_in_Stove", &M::Donut_Main_2_in_Stove)
      .Field("Donut_Bake_2_in_Stove", &M::Donut_Bake_2_in_Stove)
      .Field("Donut_Burn_2_in_Stove", &M::Donut_Burn_2_in_Stove)
      .Field("coll_item_1_list", &M::coll_item_1_list)
      .Field("coll_item_2_list", &M::coll_item_2_list);
}

DINER_REGISTER(Glaze_Donut_4_Collider_LPRovan, "Glaze_Donut_4_Collider_LPRovan") {
  StoveContactFields(r);
}
DINER_REGISTER(Glaze_Donut2_4_Collider_LPRovan, "Glaze_Donut2_4_Collider_LPRovan") {
  StoveContactFields(r);
}
DINER_REGISTER(Glaze_Donut_4_Collider_LPTamsorBurger, "Glaze_Donut_4_Collider_LPTamsorBurger") {
  StoveContactFields(r);
}
DINER_REGISTER(Glaze_Donut2_4_Collider_LPTamsorBurger, "Glaze_Donut2_4_Collider_LPTamsorBurger") {
  StoveContactFields(r);
}
DINER_REGISTER(Drag_Glaze_Donut_4_LPRovan, "Drag_Glaze_Donut_4_LPRovan") {
  StoveDragFields(r);
}
DINER_REGISTER(Drag_Glaze_Donut_4_LPTamsorBurger, "Drag_Glaze_Donut_4_LPTamsorBurger") {
  StoveDragFields(r);
}
DINER_REGISTER(Glaze_donut_4_Loading_bar_complete_AnimRovan, "Glaze_donut_4_Loading_bar_complete_AnimRovan") {
  StoveBarFields(r);
}
DINER_REGISTER(Glaze_donut_4_Loading_bar_complete_AnimTamsorBurger,
               "Glaze_donut_4_Loading_bar_complete_AnimTamsorBurger") {
  StoveBarFields(r);
}
