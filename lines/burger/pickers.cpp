// The burger line's pickers, by their game names.
#include "lines/burger/pickers.h"

// Registers the burger's pickers on their shared bases; the topping source also exposes the static
// instance that its Start sets.
DINER_REGISTER(Template_generatorFriedTamsor, "Template_generatorFriedTamsor") {
  r.Base<ToppingSource>().Static("instance", &Template_generatorFriedTamsor::instance);
}
DINER_REGISTER(Scroll_Item_Move_VerticleFriedTamsor, "Scroll_Item_Move_VerticleFriedTamsor") {
  r.Base<ScrollHint>();
}
DINER_REGISTER(ScrollSnapRectFriedTamsor, "ScrollSnapRectFriedTamsor") {
  r.Base<PageSnapScroll>();
}
