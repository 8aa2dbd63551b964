// Camera fit bands, praise that draws from its own list, the scale-in replay and the buzz.
#include <gtest/gtest.h>

#include "effects/camera_fit.h"
#include "effects/celebration.h"
#include "effects/vibration.h"
#include "game_fixture.h"

namespace {

// Checks the camera fit first as a calculation from screen width and height, then in running
// scenes where a MultiRez controller applies it. A scene test stores its JSON in scenes, calls
// Boot, sets the screen size or audio output if it needs one, and only then calls Load. It then
// steps frames, waits or calls controllers and looks at what changed. The later tests follow the
// same path for sounds, scale-in and vibration, reading a recording audio output, an object's
// scale and the headless platform's events.
TEST(CameraFit, Bands) {
  struct Case {
    int w, h;
    float size;  // MultiRez
    float twin;  // twins; 0: unchanged
  };
  // The ratio is rounded to hundredths before the band is chosen. 1294 x 1000 rounds to 1.29 and
  // gets 4.7, while 1296 x 1000 rounds to 1.30 and gets 4.8; in the same way 1394 stays below 1.40
  // and 1396 reaches it.
  const Case cases[] = {
      {1200, 1000, 4.7f, 4.7f}, {1294, 1000, 4.7f, 4.7f}, {1296, 1000, 4.8f, 4.8f},
      {1300, 1000, 4.8f, 4.8f}, {1024, 768, 4.8f, 4.8f},  // 4:3
      {1394, 1000, 4.8f, 4.8f}, {1396, 1000, 4.2f, 4.2f}, {1400, 1000, 4.2f, 4.2f},
      {1500, 1000, 4.2f, 4.2f}, {1501, 1000, 4.2f, 4.2f},  // 1.501 rounds to 1.5
      {1510, 1000, 4.0f, 4.0f}, {1600, 1000, 4.0f, 4.0f}, {1610, 1000, 3.8f, 3.8f},
      {1690, 1000, 3.8f, 3.8f}, {1700, 1000, 3.6f, 0},    {1280, 720, 3.6f, 0},
      {1800, 1000, 3.5f, 3.5f}, {1890, 1000, 3.5f, 3.5f}, {1894, 1000, 3.5f, 3.5f},  // 1.894 rounds to 1.89
      {1896, 1000, 3.6f, 3.6f},  // 1.896 rounds to 1.9: the wide band
      {1900, 1000, 3.6f, 3.6f}, {2400, 1080, 3.6f, 3.6f}, {3200, 1000, 3.6f, 3.6f},
  };
  for (const Case& c : cases) {
    CameraFit plain = FitForScreen(c.w, c.h);
    CameraFit twin = FitForScreen(c.w, c.h, true);
    // Fatal, because the next line dereferences the optional.
    ASSERT_TRUE(plain.orthographicSize) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(*plain.orthographicSize, c.size) << c.w << "x" << c.h;
    // The 0 in the table stands for an empty optional, not for a size of zero. Only the rows with
    // the ratios 1.70 and 1.78 have it.
    if (c.twin == 0)
      EXPECT_FALSE(twin.orthographicSize) << c.w << "x" << c.h;
    else
      EXPECT_FLOAT_EQ(twin.orthographicSize.value_or(-1), c.twin) << c.w << "x" << c.h;
    // The flags use the same rounded ratio as the sizes: 1296 x 1000 gives 130 and is no longer
    // narrow, and 1896 x 1000 gives 190 and is already wide.
    bool narrow = AspectHundredths(c.w, c.h) < 130, wide = AspectHundredths(c.w, c.h) >= 190;
    for (const CameraFit& f : {plain, twin}) {
      EXPECT_EQ(f.moveCamera, narrow) << c.w << "x" << c.h;
      // Only very wide screens stretch the 16:9 view; every other band shows the screen's own shape.
      EXPECT_FLOAT_EQ(f.aspect, wide ? 16.0f / 9.0f : 0.0f) << c.w << "x" << c.h;
      EXPECT_EQ(f.matchHeight, wide) << c.w << "x" << c.h;
      EXPECT_FALSE(f.coverSides) << c.w << "x" << c.h;
    }
  }
}

TEST(CameraFit, VeryWideScreensNotStretchedCoverTheSidesInstead) {
  for (bool twin : {false, true}) {
    // The last argument chooses not to stretch. 2400 / 1080 rounds to 2.22, which lies in the wide
    // band from 1.90 up.
    CameraFit f = FitForScreen(2400, 1080, twin, true);
    EXPECT_FALSE(f.orthographicSize) << "the scene keeps its own size";
    EXPECT_FLOAT_EQ(f.aspect, 0) << "and the screen's own shape";
    EXPECT_TRUE(f.coverSides);
    EXPECT_TRUE(f.matchHeight);
    // Below the wide band the choice changes nothing.
    CameraFit narrower = FitForScreen(1850, 1000, twin, true);
    // No band has the size -1, so an empty optional fails the comparison instead of being
    // dereferenced.
    EXPECT_FLOAT_EQ(narrower.orthographicSize.value_or(-1), 3.5f);
    EXPECT_FALSE(narrower.coverSides);
  }
}

TEST(CameraFit, GameScreenShapeStaysWithinTheFittedShapes) {
  struct Case {
    int w, h;
    float shape;
  };
  // The shape is held between 1.25 and 2.4: 1000 x 1000 is 1.0 and is raised to 1.25, and 4000 x
  // 1000 is 4.0 and is lowered to 2.4. A width or height of zero gives 16:9.
  const Case cases[] = {
      {1280, 720, 1280.0f / 720}, {2400, 1080, 2400.0f / 1080}, {1024, 768, 1024.0f / 768},
      {1000, 1000, 1.25f},        {720, 1280, 1.25f},           {4000, 1000, 2.4f},
      {0, 720, 16.0f / 9},        {1280, 0, 16.0f / 9},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(GameScreenAspect(c.w, c.h), c.shape) << c.w << "x" << c.h;
}

class Effects : public testing_support::GameFixture {};

TEST_F(Effects, NarrowScreenMovesTheCamera) {
  scenes["S"] = R"({"objects":[{"name":"Main Camera","position":[0,0,-10],"camera":{},
    "controllers":[{"class":"MultiRez"}]}]})";
  Boot();
  // Set before Load, so the fit made as the scene starts already sees this size. 1024 / 1000 is
  // about 1.02, below the 1.30 where the narrow band ends.
  rt->screenWidth = 1024;
  rt->screenHeight = 1000;
  Load("S");
  EXPECT_FLOAT_EQ(rt->orthographicSize(), 4.7f);
  EXPECT_FLOAT_EQ(Obj("Main Camera")->position().x, 0.65f);
}

// A very wide screen shows the 16:9 view stretched across it: its edges are the 16:9 view's
// edges, and a tap at the screen's right edge lands at the world's x = 6.4.
TEST_F(Effects, VeryWideScreenStretchesTheSixteenByNineView) {
  scenes["S"] = R"({"objects":[{"name":"Main Camera","position":[0,0,-10],"camera":{"orthographicSize":5},
    "controllers":[{"class":"MultiRez"}]}]})";
  Boot();
  rt->screenWidth = 2400;
  rt->screenHeight = 1080;
  Load("S");
  // The fit replaces the size 5 that the scene asks for.
  EXPECT_FLOAT_EQ(rt->orthographicSize(), 3.6f);
  EXPECT_NEAR(rt->cameraAspect(), 16.0f / 9.0f, 1e-6);
  // The size is half the view's height, so half its width is 3.6 * 16 / 9 = 6.4. Unstretched, the
  // right edge would lie at 3.6 * 2400 / 1080 = 8.
  EXPECT_NEAR(rt->ScreenToWorld({2400, 1080}).x, 6.4f, 1e-4);
  EXPECT_NEAR(rt->ScreenToWorld({2400, 1080}).y, 3.6f, 1e-4);
  EXPECT_NEAR(rt->WorldToScreen({-6.4f, 0, 0}).x, 0.0f, 1e-3);
}

// The window made narrower mid-scene: the fit follows, the stretch goes and a camera moved
// aside for a narrow screen comes back.
TEST_F(Effects, ResizedScreenIsFittedAgain) {
  scenes["S"] = R"({"objects":[{"name":"Main Camera","position":[0,0,-10],"camera":{},
    "controllers":[{"class":"MultiRez"}]}]})";
  Boot();
  rt->screenWidth = 2400;
  rt->screenHeight = 1080;
  Load("S");
  struct Step {
    int w, h;
    float size, aspect, x;
  };
  // The order matters: the first step drops the stretch and moves the camera aside to 0.65, so the
  // second can show that it returns to 0. The last goes back to the wide screen the scene was
  // loaded with.
  const Step steps[] = {{1024, 1000, 4.7f, 1.024f, 0.65f},
                        {1850, 1000, 3.5f, 1.85f, 0},
                        {1280, 720, 3.6f, 1280.0f / 720, 0},
                        {2400, 1080, 3.6f, 16.0f / 9, 0}};
  for (const Step& st : steps) {
    rt->screenWidth = st.w;
    rt->screenHeight = st.h;
    // One frame is enough for the new size to be noticed; the scene is not loaded again.
    Frames(1);
    EXPECT_FLOAT_EQ(rt->orthographicSize(), st.size) << st.w << "x" << st.h;
    EXPECT_NEAR(rt->cameraAspect(), st.aspect, 1e-5) << st.w << "x" << st.h;
    EXPECT_FLOAT_EQ(Obj("Main Camera")->position().x, st.x) << st.w << "x" << st.h;
  }
}

TEST_F(Effects, VeryWideScreenNotStretchedShowsTheSideCover) {
  scenes["S"] = R"({"objects":[{"name":"Main Camera","position":[0,0,-10],"camera":{"orthographicSize":3.3},
    "controllers":[{"class":"MultiRez","fields":{"notstreach":true,"blackLayer":"@Cover"}}]},
    {"name":"Cover","active":false}]})";
  Boot();
  rt->screenWidth = 2400;
  rt->screenHeight = 1080;
  Load("S");
  // The cover is inactive in the scene file, so it was the controller that switched it on through
  // its blackLayer reference.
  EXPECT_TRUE(Obj("Cover")->activeSelf());
  EXPECT_FLOAT_EQ(rt->orthographicSize(), 3.3f) << "the scene keeps its size";
  EXPECT_NEAR(rt->cameraAspect(), 2400.0f / 1080, 1e-5);
  rt->screenWidth = 1280;
  rt->screenHeight = 720;
  Frames(1);
  EXPECT_FALSE(Obj("Cover")->activeSelf()) << "a 16:9 screen has no sides to cover";
}

// Keeps the name of each clip in the order it was started, so a test can compare the whole
// sequence. Stops and volume changes are ignored.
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
  // Set before Load, so a clip played while the scene starts would also land in the list and upset
  // the counts below.
  rt->SetAudioOut(&s);
  Load("S");
  // Praise has one clip of its own and the winning list has four others. If the lists were mixed,
  // 20 draws would almost surely bring up one of those.
  for (int i = 0; i < 20; ++i) SceneCompleteCelebration_Controller::Praise();
  EXPECT_EQ(s.clips, std::vector<std::string>(20, "praise"));
  EXPECT_TRUE(rt->ParticlesPlaying(Obj("C/P")));
  SceneCompleteCelebration_Controller::WinningSoundNow();
  SceneCompleteCelebration_Controller::instance->OnVoiceOverSound();
  // 20 praises, one winning sound and one voice-over make 22, so index 20 is the winning sound and
  // index 21 the voice-over.
  ASSERT_EQ(s.clips.size(), 22u);
  EXPECT_NE(s.clips[20], "praise");
  EXPECT_EQ(s.clips[21], "praise") << "praise and winning sound overlap: nothing is cut off";
}

TEST_F(Effects, ScaleInReplaysFromZeroSize) {
  scenes["S"] =
      R"({"objects":[{"name":"Panel","controllers":[{"class":"ScaleInHelper","fields":{"time_":0.5}}]}]})";
  Boot();
  Load("S");
  // Past the 0.5 s set in time_, so the growth has ended. The full scale here is 0.7, not 1.
  Wait(0.6);
  EXPECT_NEAR(Obj("Panel")->localScale.x, 0.7f, 1e-4);
  Obj("Panel")->SetActive(false);
  // The scale drops to exactly zero as the object goes inactive, with no frame in between, so the
  // panel does not appear at full size when it is shown again.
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
  // Throws away what booting and loading have left, so the next call shows only what StopVib
  // causes.
  headless->TakeEvents();
  auto* buzz = Obj("Machine")->Get<LoopVibrationFriedTamsor>();
  buzz->StopVib();
  EXPECT_TRUE(headless->TakeEvents().empty()) << "stopping with nothing running does nothing";
  buzz->LoopVibration_F();
  buzz->LoopVibration_F();
  int vibrations = 0;
  // The comparison adds 1 for each vibrate event and 0 for other kinds.
  for (const auto& e : headless->TakeEvents()) vibrations += e["kind"] == "vibrate";
  EXPECT_EQ(vibrations, 2) << "the second call restarts the pattern";
  EXPECT_TRUE(VibrationFriedTamsor::Repeating());
  // One stop is enough, although the loop was started twice.
  buzz->StopVib();
  EXPECT_FALSE(VibrationFriedTamsor::Repeating());
}

}  // namespace
