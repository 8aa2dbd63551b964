// A session recorded as a driver script plays back to the same state; a changed scene makes the
// replay name the first frame and object that differ.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/driver/options.h"
#include "app/driver/script_recorder.h"
#include "app/driver/session.h"
#include "app/driver/state_digest.h"
#include "tests/driver/probe.h"

namespace {

namespace fs = std::filesystem;

class Replay : public ::testing::Test {
 protected:
  std::string dir = driver::MakeTempFolder("diner-replay-test");
  std::string scenes = std::string(DINER_TEST_DATA) + "/probe";
  void TearDown() override { fs::remove_all(dir); }

  /// Plays a little session as the window would (input queued, then fixed steps) and records it.
  std::string Record(driver::StateDigest& end) {
    std::string path = dir + "/session.drive";
    fs::create_directories(dir + "/rec");
    driver::Session s(dir + "/rec", scenes, 9);
    std::string err;
    EXPECT_TRUE(s.Start("Probe Lab", err)) << err;
    driver::ScriptRecorder rec(path, "Probe Lab", 9, scenes, 30);
    EXPECT_TRUE(rec.ok());
    engine::Runtime& rt = s.rt();
    auto step = [&](int n) {
      for (int i = 0; i < n; ++i) {
        rt.Step(1.0f / 60, 1.0f / 60);
        rec.Stepped(rt, s.device().Prefs());
      }
    };
    rec.Stepped(rt, s.device().Prefs());  // the start frame, which Start ran (as the window's first step)
    engine::Vec3 button = rt.WorldPointOf(rt.Find("Bump Button"));
    engine::Vec3 a = rt.Find("Probe A")->position();
    step(40);
    // A quick click: press and release in one frame.
    rt.PointerDown(button);
    rec.Press(button);
    rt.PointerUp();
    rec.Release();
    step(25);
    // A held drag of Probe A.
    rt.PointerDown(a);
    rec.Press(a);
    step(3);
    for (int i = 1; i <= 10; ++i) {
      engine::Vec3 p = a + engine::Vec3{0.1f * i, 0.05f * i, 0};
      rt.PointerMove(p);
      rec.Move(p);
      step(1);
    }
    rt.PointerUp();
    rec.Release();
    rt.BackKey();
    rec.Back();
    step(50);
    rec.Finish(rt, s.device().Prefs());
    end = driver::DigestState(rt, s.device().Prefs());
    return path;
  }

  /// Plays a script in a fresh session on `sceneDir`; the errors, and the end state.
  std::vector<std::string> Play(const std::string& path, const std::string& sceneDir,
                                driver::StateDigest& end) {
    std::string data = driver::MakeTempFolder("diner-replay-play");
    std::vector<std::string> errors;
    {
      driver::Session s(data, sceneDir, 9);
      std::string err;
      EXPECT_TRUE(s.Start("Probe Lab", err)) << err;
      std::ifstream in(path);
      std::string line;
      while (std::getline(in, line))
        if (auto r = s.RunText(line); r && !r->value("ok", false)) errors.push_back(r->value("error", ""));
      end = driver::DigestState(s.rt(), s.device().Prefs());
    }
    fs::remove_all(data);
    return errors;
  }
};

TEST_F(Replay, ARecordedSessionPlaysBackToTheSameState) {
  driver::StateDigest recorded, replayed;
  std::string path = Record(recorded);
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  // The quick click's press runs no frame of its own, so the release reaches the same frame.
  EXPECT_NE(text.str().find("\nrelease\n"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find(" 0\nrelease\n"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("\nchecksum 30 "), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("# drive: --scene \"Probe Lab\" --seed 9"), std::string::npos) << text.str();
  std::vector<std::string> errors = Play(path, scenes, replayed);
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(replayed.frame, recorded.frame);
  EXPECT_TRUE(replayed.SameStateAs(recorded));
}

TEST_F(Replay, AChangedSceneNamesTheFirstDivergingFrameAndObject) {
  driver::StateDigest recorded, replayed;
  std::string path = Record(recorded);
  // The same scenes, with the twin moved a little.
  std::string changed = dir + "/changed";
  fs::create_directories(changed);
  for (const auto& e : fs::directory_iterator(scenes))
    fs::copy(e.path(), changed / e.path().filename(), fs::copy_options::recursive);
  std::string file = changed + "/Probe Lab.json";
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  std::string scene = text.str();
  size_t at = scene.find("\"position\": [0, 2, 0]");
  ASSERT_NE(at, std::string::npos);
  scene.replace(at, 21, "\"position\": [0, 2.5, 0]");
  std::ofstream(file) << scene;
  std::vector<std::string> errors = Play(path, changed, replayed);
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.front(),
            "checksum: the game diverges from the recording at frame 30: first at object \"Twin\"");
}

TEST(ChecksumLine, MalformedLinesAreUsageErrors) {
  driver::StateDigest d;
  for (const char* bad : {"", "30", "x 1 2 -", "30 zz 1 -", "30 1 2 a,,b", "30 1 2 123456789"}) {
    std::vector<std::string> args;
    std::istringstream in(bad);
    for (std::string w; in >> w;) args.push_back(w);
    EXPECT_NE(driver::CompareChecksum(args, d).find("usage"), std::string::npos) << bad;
  }
}

}  // namespace
