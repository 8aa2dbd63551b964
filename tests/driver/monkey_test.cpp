// The monkey on the probe scenes: deterministic for a seed, and failing on engine errors and
// broken invariants.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "app/driver/monkey.h"
#include "app/driver/options.h"
#include "tests/driver/probe.h"

namespace {

// Holds one live session on the probe scenes, which a test can throw away and start afresh with
// Boot.
class Monkey : public ::testing::Test {
 protected:
  std::string data = driver::MakeTempFolder("diner-monkey-test");
  std::unique_ptr<driver::Session> s;
  void SetUp() override { Boot(); }
  void TearDown() override {
    s.reset();
    std::filesystem::remove_all(data);
  }
  // Gives a session with no saved state. The old session must be gone before its folder is wiped,
  // and the wipe keeps preferences from an earlier run from leaking into the next. On the first
  // call there is no session and the reset does nothing.
  void Boot() {
    s.reset();
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    s = std::make_unique<driver::Session>(data, std::string(DINER_TEST_DATA) + "/probe", 1);
    std::string err;
    ASSERT_TRUE(s->Start("Probe Lab", err)) << err;
  }
};

// The list is compared with its order, so a change in how the scene is walked fails here too.
TEST_F(Monkey, TouchesWhatAPlayerCouldTouch) {
  std::vector<std::string> names;
  for (auto* o : driver::TouchableObjects(s->rt())) names.push_back(o->name);
  // Probe B is hidden, the Twin and the Door have no collider; both buttons are interactable.
  EXPECT_EQ(names, (std::vector<std::string>{"Probe A", "Bump Button", "Add Button"}));
}

TEST_F(Monkey, SameSeedSamePlay) {
  driver::MonkeyResult a = driver::RunMonkeyOn(*s, 5, 20);
  // Read now, because Boot destroys this session and its objects before the second run.
  int countA = s->rt().Find("Probe A")->Get<DriverProbe>()->count;
  Boot();
  driver::MonkeyResult b = driver::RunMonkeyOn(*s, 5, 20);
  EXPECT_EQ(a.actions, b.actions);
  EXPECT_EQ(a.visited, b.visited);
  EXPECT_EQ(countA, s->rt().Find("Probe A")->Get<DriverProbe>()->count);
  EXPECT_TRUE(a.failure.empty()) << a.failure;
  // Two runs that did nothing would also be equal, so the run has to be long enough for the
  // comparison to mean something.
  EXPECT_GT(a.actions, 10);
}

TEST_F(Monkey, AnEngineErrorFailsTheRun) {
  // Both settings are needed: with the flag on and the buddy empty, letting go of a probe makes
  // OnTouchUp use a missing reference, which the engine logs as an error.
  ASSERT_TRUE(s->RunText("set DriverProbe.touchUsesBuddy true")->value("ok", false));
  ASSERT_TRUE(s->RunText("set DriverProbe.buddy null")->value("ok", false));
  driver::MonkeyResult r = driver::RunMonkeyOn(*s, 1, 60);
  EXPECT_NE(r.failure.find("missing reference"), std::string::npos) << r.failure;
  EXPECT_NE(r.failure.find("last actions:"), std::string::npos) << r.failure;
}

TEST_F(Monkey, ANegativeWalletFailsTheRun) {
  // The bad value is in place before the monkey starts, so its check of the saved values has to
  // notice it without any help from the play.
  ASSERT_TRUE(s->RunText("setprefs int TotalCoin -5")->value("ok", false));
  driver::MonkeyResult r = driver::RunMonkeyOn(*s, 1, 5);
  EXPECT_NE(r.failure.find("\"TotalCoin\" is negative (-5)"), std::string::npos) << r.failure;
}

TEST_F(Monkey, APausedGameStillEnds) {
  // Game time stands still at scale 0, so a run measured by it would never reach its 3 seconds.
  // The last expectation shows that real time is what counts.
  s->rt().timeScale = 0;
  driver::MonkeyResult r = driver::RunMonkeyOn(*s, 2, 3);
  EXPECT_TRUE(r.failure.empty()) << r.failure;
  EXPECT_GE(s->rt().realTime(), 3.0);
}

}  // namespace

namespace {

// The monkey on its fixture scenes: a planted fault is found and shrunk, a soft-lock is one.
class MonkeyFixtures : public ::testing::Test {
 protected:
  std::string data = driver::MakeTempFolder("diner-monkey-fixture");
  std::string scenes = std::string(DINER_TEST_DATA) + "/monkey";
  void TearDown() override { std::filesystem::remove_all(data); }

  // The session ends on return, and only the result outlives it. The one seed feeds both the game
  // and the monkey, so a replay has to start from the same number.
  driver::MonkeyResult Play(const std::string& scene, uint64_t seed, double seconds) {
    driver::Session s(data, scenes, seed);
    std::string err;
    EXPECT_TRUE(s.Start(scene, err)) << err;
    return driver::RunMonkeyOn(s, seed, seconds);
  }
  /// Runs a script's lines in a fresh session; the replies of the lines that failed.
  std::vector<std::string> Drive(const std::string& scene, uint64_t seed, const std::string& script) {
    // A folder of its own keeps anything Play saved from changing the replay. The inner block ends
    // the session before the folder is removed.
    std::string fresh = driver::MakeTempFolder("diner-monkey-fixture-replay");
    std::vector<std::string> errors;
    {
      driver::Session s(fresh, scenes, seed);
      std::string err;
      EXPECT_TRUE(s.Start(scene, err)) << err;
      std::istringstream in(script);
      std::string line;
      while (std::getline(in, line))
        if (auto r = s.RunText(line); r && !r->value("ok", false)) errors.push_back(r->value("error", ""));
    }
    std::filesystem::remove_all(fresh);
    return errors;
  }
};

TEST_F(MonkeyFixtures, APlantedFaultIsFoundAndShrunkToAFewActions) {
  driver::MonkeyResult r = Play("Planted Fault", 4, 60);
  ASSERT_EQ(r.fault.kind, driver::Fault::Kind::EngineError) << r.failure;
  EXPECT_NE(r.fault.text.find("planted fault"), std::string::npos) << r.fault.text;
  // Must name the same scenes, scene and seed as the Play call above, or the replays would run a
  // different game.
  driver::RunStart start{scenes, "Planted Fault", 4, {}};
  int replays = 0;
  auto shrunk = driver::ShrinkRun(start, r.run, r.fault, 400, &replays);
  EXPECT_LE(shrunk.size(), 5u) << "from " << r.run.size() << " actions in " << replays << " replays";
  // The lock compares its latest presses with 3, 1, 2, so a shorter list could not open it. The
  // limit of five leaves room for two actions that were not needed.
  EXPECT_GE(shrunk.size(), 3u) << "the lock needs three presses";
  EXPECT_TRUE(driver::ReplayActions(start, shrunk, 0).SameAs(r.fault));
  // The shrunk script fails the same way when the driver plays it: its last line checks for faults.
  std::string script = driver::RunScript(start, shrunk, r.fault, "shrunk");
  std::vector<std::string> errors = Drive("Planted Fault", 4, script);
  // Exactly one error means the action lines themselves were all accepted and only the closing
  // check failed.
  ASSERT_EQ(errors.size(), 1u) << script;
  EXPECT_NE(errors[0].find("faults: at "), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("planted fault"), std::string::npos) << errors[0];
}

TEST_F(MonkeyFixtures, AButtonThatHidesEverythingIsASoftLock) {
  driver::MonkeyResult r = Play("Soft Lock", 1, 60);
  ASSERT_EQ(r.fault.kind, driver::Fault::Kind::SoftLock) << r.failure;
  EXPECT_EQ(r.fault.scene, "Soft Lock");
  // A soft-lock is reported only after the game has offered nothing for this long, so it cannot
  // come earlier.
  EXPECT_GE(r.fault.at, driver::kSoftLockSeconds);
  driver::RunStart start{scenes, "Soft Lock", 1, {}};
  auto shrunk = driver::ShrinkRun(start, r.run, r.fault, 100);
  EXPECT_EQ(shrunk.size(), 1u) << "one tap on Go is enough";
  std::vector<std::string> errors =
      Drive("Soft Lock", 1, driver::RunScript(start, shrunk, r.fault, "shrunk"));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("soft-lock"), std::string::npos) << errors[0];
}

TEST_F(MonkeyFixtures, CoverageSaysWhatItSawAndTouchedPerScene) {
  // The probe lab always has something to touch, and 30 s are enough to touch all of it.
  data = driver::MakeTempFolder("diner-monkey-fixture-probe");
  // Play reads this member when called, so it has to change first.
  scenes = std::string(DINER_TEST_DATA) + "/probe";
  driver::MonkeyResult r = Play("Probe Lab", 3, 30);
  EXPECT_FALSE(r.fault) << r.failure;
  const driver::SceneCoverage& c = r.coverage["Probe Lab"];
  // Coverage uses full paths, unlike the bare names in the TouchableObjects test.
  EXPECT_EQ(c.seen, (std::set<std::string>{"Probe A", "Canvas/Bump Button", "Canvas/Add Button"}));
  EXPECT_EQ(c.touched, c.seen);
}

}  // namespace
