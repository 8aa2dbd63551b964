// The sandwich line's topping source (it slides its OK button in), scroll hint and
// page-snapping scroll view (it does not log a page / icon mismatch).
#pragma once

#include "cooking/pickers.h"
#include "lines/sandwich/sandwich_topping.h"

namespace Sandwich {
class Template_generator_SWTamsorSandwich : public ToppingSource {
 protected:
  ToppingScene* ToppingMain() const override { return SW_Topping_MainTamsorSandwich::_inst.get(); }
  void BringOkIn() override;
};
class Scroll_Item_Move_VerticleTamsorSandwich : public ScrollHint {};
class ScrollSnapRectTamsorSandwich : public PageSnapScroll {
 protected:
  bool LogsIconMismatch() const override { return false; }
};
}  // namespace Sandwich
