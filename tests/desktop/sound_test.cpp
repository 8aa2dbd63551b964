// Sound-table clips: note names, entry parsing, lengths and the synthesised samples; voices that
// follow their sources, as the window and the page both play them.
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "app/desktop/sound_synth.h"
#include "app/desktop/synth_audio.h"
#include "app/sprite_table.h"

namespace {

using nlohmann::json;

// Takes sound entries from JSON text to timed notes to samples, then checks how playing voices
// track their sources. The early tests parse small inline entries and compare note times, error
// texts and sample levels, and one loads the shipped table. The voice test replaces the real
// output with a subclass that keeps volumes in a map, so the base class's decisions can be read
// back. Its steps form one sequence, each relying on the volumes left by the one before.
TEST(SoundSynth, NoteNames) {
  EXPECT_NEAR(*desktop::NoteFrequency("A4"), 440.0f, 0.01f);
  EXPECT_NEAR(*desktop::NoteFrequency("C4"), 261.63f, 0.05f);
  EXPECT_NEAR(*desktop::NoteFrequency("C#5"), 554.37f, 0.05f);
  EXPECT_NEAR(*desktop::NoteFrequency("Eb3"), 155.56f, 0.05f);
  // Rejected in turn: a letter beyond G, a missing octave, a two-digit octave, empty text and an
  // accidental without a letter.
  for (const char* bad : {"H4", "A", "A44", "", "#4"}) EXPECT_FALSE(desktop::NoteFrequency(bad)) << bad;
}

TEST(SoundSynth, NotesFollowEachOtherAndMelodiesKeepTheBeat) {
  auto clip = desktop::ParseClip(json::parse(R"({"wave":"square","release":0.05,
      "notes":[{"freq":440,"dur":0.1},{"freq":660,"dur":0.2},{"freq":880,"at":0,"dur":0.05}]})"));
  ASSERT_TRUE(clip);
  ASSERT_EQ(clip->notes.size(), 3u);
  EXPECT_FLOAT_EQ(clip->notes[1].at, 0.1f);
  EXPECT_EQ(clip->notes[1].wave, desktop::Note::Wave::Square);  // the entry's defaults apply
  // The second note starts at 0.1 and lasts 0.2, so it ends at 0.3; the 0.05 release makes 0.35.
  // The third note's explicit "at" of 0 puts it under the first and adds nothing.
  EXPECT_FLOAT_EQ(clip->Length(), 0.35f);

  auto tune = desktop::ParseClip(json::parse(R"({"melody":"C5 - E5:2 G5","beat":0.25})"));
  ASSERT_TRUE(tune);
  ASSERT_EQ(tune->notes.size(), 3u);
  // The rest takes a beat but yields no note: C5 at beat 0, rest at 1, E5 at 2 (0.5 s) for two
  // beats, G5 at 4 (1.0 s).
  EXPECT_FLOAT_EQ(tune->notes[1].at, 0.5f);
  EXPECT_FLOAT_EQ(tune->notes[2].at, 1.0f);
}

TEST(SoundSynth, BrokenEntriesSayWhatIsWrong) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"wave":"organ","freq":1})", "wave must be"},
      {R"({"melody":"C5 X9"})", "is not a note"},
      {R"({"notes":[{"dur":"long"}]})", "dur must be a number"},
      {R"({"vol":0.3})", "needs notes"},
      {R"("beep")", "must be an object"},
  };
  for (auto [text, why] : cases) {
    std::string err;
    EXPECT_FALSE(desktop::ParseClip(json::parse(text), &err)) << text;
    EXPECT_NE(err.find(why), std::string::npos) << text << " -> " << err;
  }
}

TEST(SoundSynth, SamplesHaveTheClipsLengthAndStayInRange) {
  auto clip = desktop::ParseClip(json::parse(R"({"notes":[{"wave":"sine","freq":440,"dur":0.2,"vol":2},
      {"wave":"noise","freq":8000,"at":0,"dur":0.2,"vol":2}]})"));
  ASSERT_TRUE(clip);
  std::vector<float> s = desktop::Synthesise(*clip);
  EXPECT_NEAR(double(s.size()) / desktop::kSampleRate, clip->Length(), 0.01);
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::abs(v));
  // Two overlapping notes at volume 2 would exceed full scale if simply summed, so this holds only
  // if the output is limited.
  EXPECT_LE(peak, 1.0f);
  EXPECT_GT(peak, 0.5f);
  // The release fades to silence.
  EXPECT_LT(std::abs(s.back()), 0.01f);
}

TEST(SoundTable, ShippedTableParsesCompletely) {
  std::vector<std::string> problems;
  auto table = desktop::LoadSoundTable(app::DefaultAssetsFolder() + "/sounds.json", &problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_FALSE(table.empty());
  for (const auto& [name, clip] : table) EXPECT_GT(clip.Length(), 0.0f) << name;
}

/// An output that plays nothing and remembers each voice's volume (silent clips do not start).
class RecordingOutput final : public desktop::SynthAudio {
 public:
  RecordingOutput() : SynthAudio(app::DefaultAssetsFolder() + "/sounds.json") {}
  void SetMasterVolume(float) override {}
  std::map<uint64_t, float> volumes;  ///< the voices playing
  int volumeCalls = 0;

 private:
  bool StartVoice(uint64_t voice, const std::string& clip, float volume, bool) override {
    if (clip == "silent") return false;
    volumes[voice] = volume;
    return true;
  }
  void StopVoice(uint64_t voice) override { volumes.erase(voice); }
  bool VoicePlaying(uint64_t voice) const override { return volumes.count(voice) != 0; }
  // Assigning through operator[] would bring an erased voice back into the map, which is how the
  // test notices a call for a voice that has ended.
  void SetVoiceVolume(uint64_t voice, float volume) override {
    volumes[voice] = volume;
    ++volumeCalls;
  }
};

TEST(SynthAudio, VoicesFollowTheirLiveSourcesVolumeAndMute) {
  RecordingOutput out;
  engine::AudioSource music, click, gone;
  music.volume = 0.5f;
  click.volume = 0.5f;
  out.Play(music, "x", 0.5f, true, 1);
  out.Play(click, "x", 0.25f, false, 2);  // a one-shot at half its source's volume
  out.Play(gone, "x", 1.0f, false, 3);
  out.Play(music, "silent", 1.0f, false, 4);
  EXPECT_EQ(out.volumes.size(), 3u);

  music.volume = 0.2f;
  click.mute = true;
  gone.volume = 0.0f;  // its object was destroyed: the voice keeps its volume
  // The click began at 0.25 from a source at 0.5, so its factor is 0.5, while the music's is 1.
  // Leaving the third source out of the list is what marks it as gone.
  out.FollowSources({&music, &click});
  EXPECT_FLOAT_EQ(out.volumes[1], 0.2f);
  EXPECT_FLOAT_EQ(out.volumes[2], 0.0f);
  EXPECT_FLOAT_EQ(out.volumes[3], 1.0f);
  // Nothing changed: no voice is turned again.
  const int calls = out.volumeCalls;
  out.FollowSources({&music, &click});
  EXPECT_EQ(out.volumeCalls, calls);

  // A voice that ended or was stopped is no longer followed.
  out.volumes.erase(1);
  out.Stop(2);
  click.mute = false;
  music.volume = 1.0f;
  // Both sources have changed, so a voice still being followed would get a new volume and reappear
  // in the map.
  out.FollowSources({&music, &click});
  EXPECT_EQ(out.volumes.count(1), 0u);
  EXPECT_EQ(out.volumes.count(2), 0u);
  EXPECT_GT(out.ClipLength("no such clip"), 0.0f);
}

}  // namespace
