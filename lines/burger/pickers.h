// The burger line's topping source, scroll hint and page-snapping scroll view.
#pragma once

#include "cooking/pickers.h"
#include "lines/burger/topping.h"

class Template_generatorFriedTamsor : public ToppingSource {
 public:
  static inline engine::CRef<Template_generatorFriedTamsor> instance;
  void Start() override { instance = this; }

 protected:
  ToppingScene* ToppingMain() const override { return Burger_Topping_MainFriedTamsor::_inst.get(); }
};

class Scroll_Item_Move_VerticleFriedTamsor : public ScrollHint {};
class ScrollSnapRectFriedTamsor : public PageSnapScroll {};
