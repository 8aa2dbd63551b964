// Sounds from the sound table: each clip is a few synthesised notes (tones, noise, slides,
// envelopes) or a short melody. No SDL here; the audio output plays the samples.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace desktop {

/// One note of a clip.
struct Note {
  enum class Wave { Sine, Square, Triangle, Saw, Noise };
  Wave wave = Wave::Sine;
  float at = 0;                            ///< start, seconds from the clip's start
  float duration = 0.1f;                   ///< seconds, before the release
  float freq = 440, freqTo = 0;            ///< Hz; freqTo > 0 slides to it over the note
  float volume = 0.5f;                     ///< 0..1
  float attack = 0.005f, release = 0.04f;  ///< seconds
  float vibrato = 0;                       ///< Hz of a gentle pitch wobble (0: none)
};

struct ClipSound {
  std::vector<Note> notes;
  float Length() const;  ///< seconds until the last note has faded
};

/// Samples per second of synthesised clips.
inline constexpr int kSampleRate = 44100;

/// Parses one sound-table entry: {"notes": [...]} and/or {"melody": "C5 E5 - G5", "beat": 0.15}.
std::optional<ClipSound> ParseClip(const nlohmann::json& entry, std::string* error = nullptr);

/// The soft short blip an unknown clip plays.
ClipSound UnknownClip();

/// Every entry of a sound table file (broken entries are reported in `problems`).
std::map<std::string, ClipSound> LoadSoundTable(const std::string& file, std::vector<std::string>* problems);

/// Mono samples in -1..1 at kSampleRate.
std::vector<float> Synthesise(const ClipSound& clip);

/// Frequency of a note name like "A4", "C#5", "Eb3"; nullopt when malformed.
std::optional<float> NoteFrequency(const std::string& name);

}  // namespace desktop
