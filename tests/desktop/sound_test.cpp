// Sound-table clips: note names, entry parsing, lengths and the synthesised samples.
#include <cmath>

#include <gtest/gtest.h>

#include "app/desktop/sound_synth.h"
#include "app/sprite_table.h"

namespace {

using nlohmann::json;

TEST(SoundSynth, NoteNames) {
  EXPECT_NEAR(*desktop::NoteFrequency("A4"), 440.0f, 0.01f);
  EXPECT_NEAR(*desktop::NoteFrequency("C4"), 261.63f, 0.05f);
  EXPECT_NEAR(*desktop::NoteFrequency("C#5"), 554.37f, 0.05f);
  EXPECT_NEAR(*desktop::NoteFrequency("Eb3"), 155.56f, 0.05f);
  for (const char* bad : {"H4", "A", "A44", "", "#4"}) EXPECT_FALSE(desktop::NoteFrequency(bad)) << bad;
}

TEST(SoundSynth, NotesFollowEachOtherAndMelodiesKeepTheBeat) {
  auto clip = desktop::ParseClip(json::parse(R"({"wave":"square","release":0.05,
      "notes":[{"freq":440,"dur":0.1},{"freq":660,"dur":0.2},{"freq":880,"at":0,"dur":0.05}]})"));
  ASSERT_TRUE(clip);
  ASSERT_EQ(clip->notes.size(), 3u);
  EXPECT_FLOAT_EQ(clip->notes[1].at, 0.1f);
  EXPECT_EQ(clip->notes[1].wave, desktop::Note::Wave::Square);  // the entry's defaults apply
  EXPECT_FLOAT_EQ(clip->Length(), 0.35f);

  auto tune = desktop::ParseClip(json::parse(R"({"melody":"C5 - E5:2 G5","beat":0.25})"));
  ASSERT_TRUE(tune);
  ASSERT_EQ(tune->notes.size(), 3u);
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

}  // namespace
