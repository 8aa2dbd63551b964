// The fields, counters and operations every line's meat stations register, one helper per
// station template; a line's registration calls the helper for each named class.
#pragma once

#include "cooking/stations.h"

namespace cooking::station_fields {
// `T` is a line's named class. `&T::Current_Indi` finds the member inherited from the station
// template, so the named class need not declare it again.
template <class T>
void BeaterBowl(engine::ClassBuilder<T>& r) {
  // The word `template` is required because the type of `r` depends on `T`; without it the `<`
  // would be read as a less-than sign. The later calls name no template arguments and do without
  // it.
  r.template Base<ContactStation>()
      .Field("Current_Indi", &T::Current_Indi)
      .Field("Current_Meat", &T::Current_Meat)
      .Field("Meat_Anim", &T::Meat_Anim)
      .Field("Bitter_Sound", &T::Bitter_Sound)
      .Field("Bar_Panel_Front", &T::Bar_Panel_Front)
      .Field("Mix_s", &T::Mix_s);
}
// `meat_count` is registered with `Static` as it belongs to the class, not to an object. The
// station template takes `Self`, so each named class that passes itself there has a counter of its
// own.
template <class T>
void MeatJug(engine::ClassBuilder<T>& r) {
  r.template Base<ContactStation>()
      .Field("Active_Meat", &T::Active_Meat)
      .Field("Drag_s", &T::Drag_s)
      .Static("meat_count", &T::meat_count);
}
// The quoted names are plain text that the compiler does not compare with the members. When a
// member is renamed, decide separately whether its registered name may change.
template <class T>
void Bottle(engine::ClassBuilder<T>& r) {
  r.template Base<ContactStation>()
      .Field("Active_Anim", &T::Active_Anim)
      .Field("Active_Item", &T::Active_Item)
      .Field("Sound_S", &T::Sound_S)
      .Field("Next_item_BoxCollider", &T::Next_item_BoxCollider)
      .Field("Next_Indication", &T::Next_Indication)
      .Static("count", &T::count);
}
// No counter here: `OnionStation` accepts a single onion and hands over straight away.
template <class T>
void Onion(engine::ClassBuilder<T>& r) {
  r.template Base<ContactStation>()
      .Field("Onion_Bowl", &T::Onion_Bowl)
      .Field("Active_Item", &T::Active_Item)
      .Field("Next_item_BoxCollider", &T::Next_item_BoxCollider)
      .Field("Next_Indication", &T::Next_Indication)
      .Field("Drag_1_S", &T::Drag_1_S);
}
// `Trey_Petty` is a list, unlike the single references around it, and its order matters: entry 0
// is unlocked by the first pour, entry 1 by the second and entry 2 by the third.
template <class T>
void OilBottle(engine::ClassBuilder<T>& r) {
  r.template Base<ContactStation>()
      .Field("Active_Anim", &T::Active_Anim)
      .Field("Oil_Filling_s", &T::Oil_Filling_s)
      .Field("Active_Item", &T::Active_Item)
      .Field("Next_Indication", &T::Next_Indication)
      .Field("Trey_Petty", &T::Trey_Petty)
      .Static("count", &T::count);
}
// Note the spelling `Loading_Bar_front` here and `Loading_Bar_Front` in `SpoonTurn`. They are
// different names, so an entry copied from one helper to the other must be adjusted.
template <class T>
void PattyPan(engine::ClassBuilder<T>& r) {
  r.template Base<ContactStation>()
      .Field("Active_Meat_Simple_Petty", &T::Active_Meat_Simple_Petty)
      .Field("Stove_Coll", &T::Stove_Coll)
      .Field("Drag_s", &T::Drag_s)
      .Field("Current_Indi", &T::Current_Indi)
      .Field("Fry_s", &T::Fry_s)
      .Field("Loading_Panel", &T::Loading_Panel)
      .Field("Loading_Bar_front", &T::Loading_Bar_front)
      .Field("Smoke_P", &T::Smoke_P)
      .Field("Oil_Layer", &T::Oil_Layer)
      .Field("Spoon_Indi", &T::Spoon_Indi)
      .Field("Spoon_Drag", &T::Spoon_Drag);
}
// `Simple_Petty` and `Ready_Petty` are the two sides of the turn: the first is scaled flat while
// the second grows, so swapping them would reverse it.
template <class T>
void SpoonTurn(engine::ClassBuilder<T>& r) {
  r.template Base<ContactStation>()
      .Field("Spoon_Indi", &T::Spoon_Indi)
      .Field("Bounce_s", &T::Bounce_s)
      .Field("Simple_Petty", &T::Simple_Petty)
      .Field("Ready_Petty", &T::Ready_Petty)
      .Field("Loading_Panel", &T::Loading_Panel)
      .Field("Loading_Bar_Front", &T::Loading_Bar_Front)
      .Field("Smoke_P", &T::Smoke_P)
      .Field("Fry_s", &T::Fry_s)
      .Field("Plate_Indi", &T::Plate_Indi);
}
// The Next button is not among these fields, because the station takes it from the line's
// `FryingMain`.
template <class T>
void PattyPlate(engine::ClassBuilder<T>& r) {
  r.template Base<ContactStation>()
      .Field("Current_Indi", &T::Current_Indi)
      .Field("Active_Petty_In_Plate", &T::Active_Petty_In_Plate)
      .Field("Oil_Bottle", &T::Oil_Bottle)
      .Field("Oil_Bottle_Indi", &T::Oil_Bottle_Indi)
      .Field("Stove_Coll", &T::Stove_Coll)
      .Static("count", &T::count);
}
// No counter is registered, since finished patties are counted by `ShapedPattyPlateStation` and
// not when dough reaches the tray.
template <class T>
void DoughTray(engine::ClassBuilder<T>& r) {
  r.template Base<ContactStation>()
      .Field("Active_Meat", &T::Active_Meat)
      .Field("Bowl_Indi", &T::Bowl_Indi)
      .Field("Trey_Collider", &T::Trey_Collider)
      .Field("Drag_s", &T::Drag_s);
}
// `count` is shared by all patties of one named class, which is how three separate objects can
// reach the total of 3.
template <class T>
void ShapedPattyPlate(engine::ClassBuilder<T>& r) {
  r.template Base<ContactStation>()
      .Field("Active_Meat_In_Plate", &T::Active_Meat_In_Plate)
      .Field("Plate_Indi", &T::Plate_Indi)
      .Field("Trey_Collider", &T::Trey_Collider)
      .Field("Bowl_Indi", &T::Bowl_Indi)
      .Field("Next_Bowl_Dough", &T::Next_Bowl_Dough)
      .Static("count", &T::count);
}
// `decrease` is registered with the references, so the height lost per tap can differ from its
// 0.05 default. The tap counter is left out: it is internal to each piece of dough.
template <class T>
void PattyPress(engine::ClassBuilder<T>& r) {
  r.template Base<TapStation>()
      .Field("Ready_Petty", &T::Ready_Petty)
      .Field("otherobject", &T::otherobject)
      .Field("decrease", &T::decrease)
      .Method("Petty_btnn", &T::Petty_btnn);
}
// `SaysAddMeat` is a template argument and so has no field here; the named class fixes it when it
// is compiled. `Method` makes the operation available by name, which is how an interface button
// binds it.
template <class T>
void CapClose(engine::ClassBuilder<T>& r) {
  r.template Base<TapStation>()
      .Field("close_cap", &T::close_cap)
      .Field("cap_close_indication", &T::cap_close_indication)
      .Field("open_cap", &T::open_cap)
      .Field("meat_indication", &T::meat_indication)
      .Method("Cap_Close_Btn_Machine", &T::Cap_Close_Btn_Machine);
}
// The operation has the same name, `Cap_Open_btnn`, as the one in `CapOpenMachine`; it is the
// class it is registered on that tells the two apart.
template <class T>
void CapOpen(engine::ClassBuilder<T>& r) {
  r.template Base<TapStation>()
      .Field("Close_Cap", &T::Close_Cap)
      .Field("Cap_Open_Indi", &T::Cap_Open_Indi)
      .Field("Open_Cap", &T::Open_Cap)
      .Method("Cap_Open_btnn", &T::Cap_Open_btnn);
}
// Two fields more than `CapOpen`: the button machine's hint and button are held by the station
// itself, while the crank is reached through `GrindingMain`.
template <class T>
void CapOpenMachine(engine::ClassBuilder<T>& r) {
  r.template Base<TapStation>()
      .Field("Close_Cap", &T::Close_Cap)
      .Field("Cap_Open_Indi", &T::Cap_Open_Indi)
      .Field("Machine_Btn_Indication", &T::Machine_Btn_Indication)
      .Field("Machine_Btn_Click", &T::Machine_Btn_Click)
      .Field("Open_Cap", &T::Open_Cap)
      .Method("Cap_Open_btnn", &T::Cap_Open_btnn);
}
}  // namespace cooking::station_fields

// The beater's layer station has no fields of its own.
#define DINER_PLAIN_STATION(T, NAME) \
  DINER_REGISTER(T, NAME) {          \
    r.Base<ContactStation>();        \
  }
