// The fields every line's named meat-line drags register, one helper per drag base.
#pragma once

#include "cooking/drags.h"

namespace cooking::drag_fields {
// Registers the fields of each drag base in one call, so a line's own subclasses expose them under
// the same names. The helpers are templates on the subclass, and the caller passes in the builder
// of the class being registered. Those for skeleton drags name their base before adding fields,
// while `Crank` names none because `CrankDrag` derives directly from the engine's controller.
template <class T>
void Beater(engine::ClassBuilder<T>& r) {
  r.template Base<BoundedDragController>()
      .Field("Hand_Beater", &T::Hand_Beater)
      .Field("Current_Indi", &T::Current_Indi)
      .Field("Current_Meat", &T::Current_Meat)
      .Field("Meat_Anim", &T::Meat_Anim)
      .Field("Bitter_Sound", &T::Bitter_Sound)
      .Field("Bar_Panel_Front", &T::Bar_Panel_Front)
      .Field("Mix_s", &T::Mix_s);
}
template <class T>
void TopBun(engine::ClassBuilder<T>& r) {
  r.template Base<BoundedDragController>().Field("Hand_Burger", &T::Hand_Burger);
}
template <class T>
void Rotate(engine::ClassBuilder<T>& r) {
  r.template Base<DragController>().Field("down", &T::down);
}
template <class T>
void GenerateItem(engine::ClassBuilder<T>& r) {
  // `_inst` is registered as a static because it belongs to the class; each `T` has its own.
  r.template Base<DragController>().Field("Drag", &T::Drag).Static("_inst", &T::_inst);
}
template <class T>
void Crank(engine::ClassBuilder<T>& r) {
  r.Field("Meat_Anim", &T::Meat_Anim)
      .Field("Rotate_s", &T::Rotate_s)
      .Field("Rotate_s_2", &T::Rotate_s_2)
      .Field("Rotate_Indication", &T::Rotate_Indication)
      .Field("LoadingBar", &T::LoadingBar)
      .Field("Loading_Bar_All_Item", &T::Loading_Bar_All_Item)
      .Field("Active_Meat", &T::Active_Meat)
      .Field("LoadingTime", &T::LoadingTime)
      .Field("Next_Btn", &T::Next_Btn);
}
}  // namespace cooking::drag_fields
