// Camera fit bands, praise that draws from its own list, the scale-in replay and the buzz.
#include <gtest/gtest.h>

#include "effects/camera_fit.h"
#include "effects/celebration.h"
#include "effects/vibration.h"
#include "game_fixture.h"

namespace {

TEST(CameraFit, Bands) {
  struct Case {
    int w, h;
    float size;  // MultiRez
    float twin;  // twins; 0: unchanged
  };
  const Case cases[] = {
      {1200, 1000, 4.7f, 4.7f}, {1294, 1000, 4.7f, 4.7f}, {1296, 1000, 4.8f, 4.8f}, {1300, 1000, 4.8f, 4.8f},
      {1394, 1000, 4.8f, 4.8f}, {1396, 1000, 4.2f, 4.2f}, {1400, 1000, 4.2f, 4.2f}, {1500, 1000, 4.2f, 4.2f},
      {1501, 1000, 4.2f, 4.2f},  // 1.501 rounds to 1.5
      {1510, 1000, 4.0f, 4.0f}, {1600, 1000, 4.0f, 4.0f}, {1610, 1000, 3.8f, 3.8f}, {1690, 1000, 3.8f, 3.8f},
      {1700, 1000, 3.6f, 0},    {1280, 720, 3.6f, 0},     {1800, 1000, 3.5f, 3.5f}, {1890, 1000, 3.5f, 3.5f},
      {1900, 1000, 3.6f, 3.6f}, {2400, 1080, 3.6f, 3.6f},
  };
  for (const Case& c : cases) {
    auto plain = CameraFitSize(c.w, c.h, false);
    auto twin = CameraFitSize(c.w, c.h, true);
    ASSERT_TRUE(plain) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(*plain, c.size) << c.w << "x" << c.h;
    if (c.twin == 0)
      EXPECT_FALSE(twin) << c.w << "x" << c.h;
    else
      EXPECT_FLOAT_EQ(twin.value_or(-1), c.twin) << c.w << "x" << c.h;
  }
}

class Effects : public testing_support::GameFixture {};

TEST_F(Effects, NarrowScreenMovesTheCamera) {
  scenes["S"] = R"({"objects":[{"name":"Main Camera","position":[0,0,-10],"camera":{},
    "controllers":[{"class":"MultiRez"}]}]})";
  Boot();
  rt->screenWidth = 1024;
  rt->screenHeight = 1000;
  Load("S");
  EXPECT_FLOAT_EQ(rt->orthographicSize(), 4.7f);
  EXPECT_FLOAT_EQ(Obj("Main Camera")->position().x, 0.65f);
}

class Speakers : public engine::AudioOut {
 public:
  std::vector<std::string> clips;
  void Play(const engine::AudioSource&, const std::string& clip, float, bool, uint64_t) override {
    clips.push_back(clip);
  }
  void Stop(uint64_t) override {}
  void SetMasterVolume(float) override {}
};

TEST_F(Effects, PraiseDrawsOnlyFromItsOwnList) {
  scenes["S"] =
      R"({"objects":[{"name":"C","audio":{},"controllers":[{"class":"SceneCompleteCelebration_Controller",
    "fields":{"WinningSound":["w1","w2","w3","w4"],"WinningSoundVoiceOver":["praise"],"VoiceOverparticleSystems":["@C/P"]}}],
    "children":[{"name":"P","particles":{}}]}]})";
  Boot();
  Speakers s;
  rt->SetAudioOut(&s);
  Load("S");
  for (int i = 0; i < 20; ++i) SceneCompleteCelebration_Controller::Praise();
  EXPECT_EQ(s.clips, std::vector<std::string>(20, "praise"));
  EXPECT_TRUE(rt->ParticlesPlaying(Obj("C/P")));
  SceneCompleteCelebration_Controller::WinningSoundNow();
  SceneCompleteCelebration_Controller::instance->OnVoiceOverSound();
  ASSERT_EQ(s.clips.size(), 22u);
  EXPECT_NE(s.clips[20], "praise");
  EXPECT_EQ(s.clips[21], "praise") << "praise and winning sound overlap: nothing is cut off";
}

TEST_F(Effects, ScaleInReplaysFromZeroSize) {
  scenes["S"] =
      R"({"objects":[{"name":"Panel","controllers":[{"class":"ScaleInHelper","fields":{"time_":0.5}}]}]})";
  Boot();
  Load("S");
  Wait(0.6);
  EXPECT_NEAR(Obj("Panel")->localScale.x, 0.7f, 1e-4);
  Obj("Panel")->SetActive(false);
  EXPECT_EQ(Obj("Panel")->localScale.x, 0.0f);
  Obj("Panel")->SetActive(true);
  Frames(3);
  const float early = Obj("Panel")->localScale.x;
  EXPECT_GT(early, 0.0f);
  EXPECT_LT(early, 0.3f) << "grows again from zero";
  Wait(0.6);
  EXPECT_NEAR(Obj("Panel")->localScale.x, 0.7f, 1e-4);
}

TEST_F(Effects, LoopVibrationRestartsAndStops) {
  scenes["S"] = R"({"objects":[{"name":"Machine","controllers":[{"class":"LoopVibrationFriedTamsor"}]}]})";
  Boot();
  Load("S");
  headless->TakeEvents();
  auto* buzz = Obj("Machine")->Get<LoopVibrationFriedTamsor>();
  buzz->StopVib();
  EXPECT_TRUE(headless->TakeEvents().empty()) << "stopping with nothing running does nothing";
  buzz->LoopVibration_F();
  buzz->LoopVibration_F();
  int vibrations = 0;
  for (const auto& e : headless->TakeEvents()) vibrations += e["kind"] == "vibrate";
  EXPECT_EQ(vibrations, 2) << "the second call restarts the pattern";
  EXPECT_TRUE(VibrationFriedTamsor::Repeating());
  buzz->StopVib();
  EXPECT_FALSE(VibrationFriedTamsor::Repeating());
}

}  // namespace
