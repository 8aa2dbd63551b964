// The pizza counter's money drop and the tap points of pizza shaping.
#pragma once

#include "engine/engine.h"

/// Drop target for the money at the pizza counter.
class Money_TransferRovanpizza : public engine::Controller {
 public:
  void OnContactBegin(engine::GameObject* other) override;
  void Next();
};

/// One tap point of pizza shaping.
class points_counterRovanPizza : public engine::Controller {
 public:
  engine::ObjRef next_point;
  void Click_fun();
  void Click_last();

 private:
  void Count();
};
