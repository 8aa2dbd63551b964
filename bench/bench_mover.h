// The controller the benchmark scenes carry: counts its frames, calls and sequence steps.
// Included by one source of each benchmark program, which it registers with.
#pragma once

#include "engine/engine.h"

namespace {

class BenchMover : public engine::Controller {
 public:
  int ticks = 0;
  void Update() override { ++ticks; }
  void Tick() { ++ticks; }
  engine::Sequence Loop() {
    for (;;) {
      co_await engine::Wait(0.25);
      ++ticks;
    }
  }
};

}  // namespace

DINER_REGISTER(BenchMover, "BenchMover") {
  r.Field("ticks", &BenchMover::ticks).Method("Tick", &BenchMover::Tick).Method("Loop", &BenchMover::Loop);
}
