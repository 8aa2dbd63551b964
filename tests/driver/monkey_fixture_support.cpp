// Controllers of the monkey's fixture scenes: a combination lock whose third right press logs an
// engine error (a planted fault), and a button that hides itself for good (a soft-lock).
#include "engine/engine.h"

namespace {

class MonkeyLock : public engine::Controller {
 public:
  std::vector<int> combination{3, 1, 2};
  void Press(int button) {
    pressed_.push_back(button);
    if (pressed_.size() > combination.size()) pressed_.erase(pressed_.begin());
    if (pressed_ == combination) engine::RT().Error("planted fault: the lock opened on 3, 1, 2");
  }

 private:
  std::vector<int> pressed_;
};

class MonkeyTrap : public engine::Controller {
 public:
  void Hide() { gameObject()->SetActive(false); }
};

}  // namespace

DINER_REGISTER(MonkeyLock, "MonkeyLock") {
  r.Field("combination", &MonkeyLock::combination).Method("Press", &MonkeyLock::Press);
}
DINER_REGISTER(MonkeyTrap, "MonkeyTrap") {
  r.Method("Hide", &MonkeyTrap::Hide);
}
