// The mixing spoon arriving in its bowl.
#include "lines/chicken/spoon.h"

#include "cooking/drag_skeleton.h"
#include "cooking/steps.h"

bool SpoonInBowl::Matches(engine::GameObject* other) const {
  return gameObject()->name == Game_Object && other && other->name == Col_Game_Object;
}

void SpoonInBowl::OnContactBegin(engine::GameObject* other) {
  if (!Matches(other)) return;
  Touching(true);
  if (arrived_) return;
  arrived_ = true;
  engine::GameObject* spoon = gameObject();
  if (spoon->sprite && Spoon_Sprite && Spoon_Sprite->sprite)
    spoon->sprite->picture = Spoon_Sprite->sprite->picture;
  cooking::Hide(Hand);
  // From now on the spoon stirs where it is; a carrying drag would put it back on the table.
  for (const auto& c : spoon->controllers())
    if (dynamic_cast<DragController*>(c.get())) c->SetEnabled(IsStirring(*c));
  Arrived();
}

void SpoonInBowl::OnContactEnd(engine::GameObject* other) {
  if (Matches(other)) Touching(false);
}

DINER_REGISTER(SpoonInBowl, "Chicken.SpoonInBowl") {
  r.Field("Game_Object", &SpoonInBowl::Game_Object)
      .Field("Col_Game_Object", &SpoonInBowl::Col_Game_Object)
      .Field("Hand", &SpoonInBowl::Hand)
      .Field("Spoon_Sprite", &SpoonInBowl::Spoon_Sprite);
}
