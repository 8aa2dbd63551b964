// The burger line's topping source, scroll hint and page-snapping scroll view.
#pragma once

#include "cooking/pickers.h"

class Template_generatorFriedTamsor : public ToppingSource {
 public:
  static inline engine::CRef<Template_generatorFriedTamsor> instance;
  void Start() override { instance = this; }

 protected:
  const char* ToppingMain() const override { return "Burger_Topping_MainFriedTamsor"; }
};

class Scroll_Item_Move_VerticleFriedTamsor : public ScrollHint {};
class ScrollSnapRectFriedTamsor : public PageSnapScroll {};
