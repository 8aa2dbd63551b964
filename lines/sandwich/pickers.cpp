// The sandwich line's pickers: the OK button that slides in, and their game names.
#include "lines/sandwich/pickers.h"

void Sandwich::Template_generator_SWTamsorSandwich::BringOkIn() {
  if (Ok_Btn) engine::tween::AnchorMoveX(Ok_Btn.get(), -30, 1).SetEase(engine::Ease::OutBounce);
}

DINER_REGISTER(Sandwich::Template_generator_SWTamsorSandwich,
               "Sandwich.Template_generator_SWTamsorSandwich") {
  r.Base<ToppingSource>();
}
DINER_REGISTER(Sandwich::Scroll_Item_Move_VerticleTamsorSandwich,
               "Sandwich.Scroll_Item_Move_VerticleTamsorSandwich") {
  r.Base<ScrollHint>();
}
DINER_REGISTER(Sandwich::ScrollSnapRectTamsorSandwich, "Sandwich.ScrollSnapRectTamsorSandwich") {
  r.Base<PageSnapScroll>();
}
