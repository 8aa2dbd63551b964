// The sound hub and the "Sound_Manager" player: one source that cuts off, one-shots that
// overlap, single-clip pools, and one of each after any number of scene loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/sound_effect.h"
#include "audio/sound_hub.h"
#include "core/prefs_store.h"
#include "game_fixture.h"

namespace {

/// Records what the runtime asks the speakers to do.
class RecordingAudio : public engine::AudioOut {
 public:
  // The voice number ties a later Stop to the Play that began it; stopped stays false until then.
  struct Played {
    std::string clip;
    uint64_t voice;
    bool stopped = false;
  };
  // Kept in the order of the Play calls, so the tests can pick a sound by its index.
  std::vector<Played> played;
  float master = 1;
  // Makes no sound and keeps only the clip and the voice, which is what the tests compare.
  void Play(const engine::AudioSource&, const std::string& clip, float, bool, uint64_t voice) override {
    played.push_back({clip, voice});
  }
  // Marks the entries of that voice and leaves the others alone; a voice that was not played
  // changes nothing.
  void Stop(uint64_t voice) override {
    for (auto& p : played)
      if (p.voice == voice) p.stopped = true;
  }
  void SetMasterVolume(float v) override { master = v; }
};

class Sounds : public testing_support::GameFixture {
 protected:
  // Owned by the fixture and not by the runtime, which gets its address. One recorder can
  // therefore serve several launches within a test.
  RecordingAudio speakers;
  void SetUp() override {
    GameFixture::SetUp();
    // Each pool holds one clip, so the clip to expect is known in advance.
    scenes["S"] = R"({"objects":[
      {"name":"Hub","audio":{},"controllers":[{"class":"SoundEffect_Rovan","fields":{
        "clickSound":["click"],"celebrationSounds":["yay"],"vo_boom":"boom","hit_boom":"@Hub/Boom"}}],
       "children":[{"name":"Boom","particles":{}}]},
      {"name":"Sound_Manager","audio":{},"controllers":[{"class":"Sound_Effect","fields":{
        "Click_Sound":["tick"],"Blender":"whirr"}}]}]})";
    // An empty scene: whatever is still there after loading it has outlived its own scene.
    scenes["T"] = R"({"objects":[]})";
  }
  // The recorder is set after Boot, as it needs a runtime, and before the scene loads, so sounds
  // made during the load are caught too.
  void Start() {
    Boot();
    rt->SetAudioOut(&speakers);
    Load("S");
  }
};

TEST_F(Sounds, HubHasOneSourceThatCutsOff) {
  Start();
  SoundEffect_Rovan* hub = SoundEffect_Rovan::Instance.get();
  ASSERT_NE(hub, nullptr);
  hub->Click_s();
  hub->Celebration_s();
  // Stops the test here if a sound is missing, as the next lines index the list.
  ASSERT_EQ(speakers.played.size(), 2u);
  EXPECT_EQ(speakers.played[0].clip, "click");  // a one-clip pool always plays its clip
  EXPECT_TRUE(speakers.played[0].stopped) << "the celebration cuts the click off";
  EXPECT_EQ(speakers.played[1].clip, "yay");
  hub->v_o_boom();
  hub->StopSound();
  // Index 2 is the voice line, the third sound after the click and the celebration.
  EXPECT_TRUE(speakers.played[2].stopped) << "a voice line is silenced too";
  // StopSound also takes the clip off the source, so nothing is left on it to play.
  EXPECT_EQ(Obj("Hub")->audio->clip, "");
}

TEST_F(Sounds, SoundManagerOneShotsOverlap) {
  Start();
  Frames(1);
  Sound_Effect* player = Sound_Effect::Find();
  ASSERT_NE(player, nullptr);
  player->Click_SoundPlay();
  player->Click_SoundPlay();
  // Two presses give two entries, and neither is stopped by the other, unlike with the hub's
  // single source.
  ASSERT_EQ(speakers.played.size(), 2u);
  EXPECT_EQ(speakers.played[0].clip, "tick");
  EXPECT_FALSE(speakers.played[0].stopped);
  EXPECT_FALSE(speakers.played[1].stopped);
  player->BlenderMethod();
  // The blender runs as a loop on the player's own source until StopLoopTime ends it.
  EXPECT_TRUE(Obj("Sound_Manager")->audio->loop);
  player->StopLoopTime();
  EXPECT_FALSE(Obj("Sound_Manager")->audio->loop);
}

TEST_F(Sounds, HitBoomGoesWhereTheFingerIs) {
  Start();
  rt->PointerDown({2.5f, -1.0f, 0});
  // The pointer needs a frame to register before the effect asks where the finger is. It is still
  // down at the call.
  Frames(1);
  SoundEffect_Rovan::Instance->P_Hit_Boom();
  EXPECT_FLOAT_EQ(Obj("Hub/Boom")->position().x, 2.5f);
  EXPECT_FLOAT_EQ(Obj("Hub/Boom")->position().y, -1.0f);
  EXPECT_TRUE(rt->ParticlesPlaying(Obj("Hub/Boom")));
}

TEST_F(Sounds, OneOfEachAfterManyLoadsTheFirstOneStays) {
  Start();
  Frames(1);
  // The ids are taken before the reloads. A count of one alone would not tell whether the first
  // object stayed or a newer one replaced it.
  const engine::ObjectId hub = Obj("Hub")->id();
  const engine::ObjectId manager = Sound_Effect::instance->gameObject()->id();
  for (int i = 0; i < 5; ++i) {
    // Loads S, T, S, T, S, so three more copies of the hub and the player turn up and have to give
    // way.
    Load(i % 2 ? "T" : "S");
    Frames(1);
  }
  EXPECT_EQ(rt->FindObjectsOfType<SoundEffect_Rovan>(true).size(), 1u);
  EXPECT_EQ(rt->FindObjectsOfType<Sound_Effect>(true).size(), 1u);
  EXPECT_EQ(SoundEffect_Rovan::Instance->gameObject()->id(), hub);
  EXPECT_EQ(Sound_Effect::instance->gameObject()->id(), manager);
  EXPECT_EQ(Sound_Effect::Find()->gameObject()->id(), manager);
}

TEST_F(Sounds, MuteHoldsAcrossScenes) {
  scenes["Menu"] = R"({"objects":[{"name":"On"},{"name":"Off","active":false},{"name":"Gif","active":false},
    {"name":"Toggle","controllers":[{"class":"Sound_Script","fields":{"soundonbtn":"@On","soundoffbtn":"@Off","gif2":"@Gif"}}]}]})";
  Boot();
  rt->SetAudioOut(&speakers);
  Load("Menu");
  Obj("Toggle")->GetByClass("Sound_Script");
  // The handler is named after the button that is pressed: pressing "On" switches the sound off,
  // and OnclickSoundOff switches it on again.
  engine::CallMethod(*Obj("Toggle")->GetByClass("Sound_Script"), "OnclickSoundOn");
  EXPECT_EQ(speakers.master, 0);
  // The scene in between has no sound toggle, so the mute has to hold without one.
  Load("T");
  Load("Menu");
  EXPECT_EQ(rt->masterVolume(), 0);
  EXPECT_TRUE(Obj("Off")->activeSelf()) << "the menu offers sound on while muted";
  engine::CallMethod(*Obj("Toggle")->GetByClass("Sound_Script"), "OnclickSoundOff");
  EXPECT_EQ(speakers.master, 1);
}

TEST_F(Sounds, SoundChoiceComesBackAtTheNextLaunch) {
  // The same data folder over three launches: off in the first, still off in the second, where
  // it is switched on again, and on in the third.
  scenes["Menu"] = R"({"objects":[{"name":"On"},{"name":"Off","active":false},{"name":"Gif","active":false},
    {"name":"Manager","controllers":[{"class":"Sound_Effect"}]},
    {"name":"Toggle","controllers":[{"class":"Sound_Script","fields":{"soundonbtn":"@On","soundoffbtn":"@Off","gif2":"@Gif"}}]}]})";
  // Drops the old runtime before Boot makes a new one, while the data folder stays, as when a
  // player closes and reopens the game.
  const auto launch = [&] {
    rt.reset();
    Boot();
    rt->SetAudioOut(&speakers);
    Load("Menu");
  };
  launch();
  EXPECT_EQ(rt->masterVolume(), 1) << "a first launch has sound";
  engine::CallMethod(*Obj("Toggle")->GetByClass("Sound_Script"), "OnclickSoundOn");
  launch();
  // The runtime that was muted is gone, so the choice must have been read back from what was
  // saved.
  EXPECT_EQ(rt->masterVolume(), 0);
  EXPECT_TRUE(Obj("Off")->activeSelf()) << "the menu offers sound on";
  engine::CallMethod(*Obj("Toggle")->GetByClass("Sound_Script"), "OnclickSoundOff");
  launch();
  EXPECT_EQ(rt->masterVolume(), 1);
  EXPECT_TRUE(Obj("On")->activeSelf());
}

}  // namespace
