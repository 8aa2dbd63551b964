// The monkey on the probe scenes: deterministic for a seed, and failing on engine errors and
// broken invariants.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/driver/monkey.h"
#include "app/driver/options.h"
#include "tests/driver/probe.h"

namespace {

class Monkey : public ::testing::Test {
 protected:
  std::string data = driver::MakeTempFolder("diner-monkey-test");
  std::unique_ptr<driver::Session> s;
  void SetUp() override { Boot(); }
  void TearDown() override {
    s.reset();
    std::filesystem::remove_all(data);
  }
  void Boot() {
    s.reset();
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    s = std::make_unique<driver::Session>(data, std::string(DINER_TEST_DATA) + "/probe", 1);
    std::string err;
    ASSERT_TRUE(s->Start("Probe Lab", err)) << err;
  }
};

TEST_F(Monkey, TouchesWhatAPlayerCouldTouch) {
  std::vector<std::string> names;
  for (auto* o : driver::TouchableObjects(s->rt())) names.push_back(o->name);
  // Probe B is hidden, the Twin and the Door have no collider; both buttons are interactable.
  EXPECT_EQ(names, (std::vector<std::string>{"Probe A", "Bump Button", "Add Button"}));
}

TEST_F(Monkey, SameSeedSamePlay) {
  driver::MonkeyResult a = driver::RunMonkeyOn(*s, 5, 20);
  int countA = s->rt().Find("Probe A")->Get<DriverProbe>()->count;
  Boot();
  driver::MonkeyResult b = driver::RunMonkeyOn(*s, 5, 20);
  EXPECT_EQ(a.actions, b.actions);
  EXPECT_EQ(a.visited, b.visited);
  EXPECT_EQ(countA, s->rt().Find("Probe A")->Get<DriverProbe>()->count);
  EXPECT_TRUE(a.failure.empty()) << a.failure;
  EXPECT_GT(a.actions, 10);
}

TEST_F(Monkey, AnEngineErrorFailsTheRun) {
  ASSERT_TRUE(s->RunText("set DriverProbe.touchUsesBuddy true")->value("ok", false));
  ASSERT_TRUE(s->RunText("set DriverProbe.buddy null")->value("ok", false));
  driver::MonkeyResult r = driver::RunMonkeyOn(*s, 1, 60);
  EXPECT_NE(r.failure.find("missing reference"), std::string::npos) << r.failure;
  EXPECT_NE(r.failure.find("last actions:"), std::string::npos) << r.failure;
}

TEST_F(Monkey, ANegativeWalletFailsTheRun) {
  ASSERT_TRUE(s->RunText("setprefs int TotalCoin -5")->value("ok", false));
  driver::MonkeyResult r = driver::RunMonkeyOn(*s, 1, 5);
  EXPECT_NE(r.failure.find("\"TotalCoin\" is negative (-5)"), std::string::npos) << r.failure;
}

TEST_F(Monkey, APausedGameStillEnds) {
  s->rt().timeScale = 0;
  driver::MonkeyResult r = driver::RunMonkeyOn(*s, 2, 3);
  EXPECT_TRUE(r.failure.empty()) << r.failure;
  EXPECT_GE(s->rt().realTime(), 3.0);
}

}  // namespace
