// Sound-table clips: parsing, note names and a small additive synthesiser.
#include "app/desktop/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace desktop {
namespace {

using Json = nlohmann::json;
constexpr float kPi = 3.14159265f;

// Matches the name exactly, case included, and leaves w untouched on failure, so the caller's
// default survives a bad value.
bool ReadWave(const Json& j, Note::Wave& w) {
  static const std::map<std::string, Note::Wave> waves = {{"sine", Note::Wave::Sine},
                                                          {"square", Note::Wave::Square},
                                                          {"triangle", Note::Wave::Triangle},
                                                          {"saw", Note::Wave::Saw},
                                                          {"noise", Note::Wave::Noise}};
  if (!j.is_string()) return false;
  auto it = waves.find(j.get<std::string>());
  if (it == waves.end()) return false;
  w = it->second;
  return true;
}

// Reads the note keys of `e` over `n` (defaults come from the entry).
bool ReadNote(const Json& e, Note& n, std::string& err) {
  // An absent key counts as success and leaves the field at its inherited value; only a key that
  // is present with a non-number fails.
  auto num = [&](const char* key, float& out) {
    if (!e.contains(key)) return true;
    if (!e[key].is_number()) return err = std::string(key) + " must be a number", false;
    out = e[key].get<float>();
    return true;
  };
  if (e.contains("wave") && !ReadWave(e["wave"], n.wave))
    return err = "wave must be sine, square, triangle, saw or noise", false;
  // Note names are read before the plain numbers below, so an entry that gives both "note" and
  // "freq" ends up with "freq", and likewise "to" wins over "noteTo".
  if (e.contains("note")) {
    auto f = e["note"].is_string() ? NoteFrequency(e["note"]) : std::nullopt;
    if (!f) return err = "note must be a name like \"C5\"", false;
    n.freq = *f;
  }
  if (e.contains("noteTo")) {
    auto f = e["noteTo"].is_string() ? NoteFrequency(e["noteTo"]) : std::nullopt;
    if (!f) return err = "noteTo must be a name like \"C5\"", false;
    n.freqTo = *f;
  }
  // The chain stops at the first bad key, so err names that key. By then n may be partly
  // overwritten, which is why callers drop it on failure.
  return num("at", n.at) && num("dur", n.duration) && num("freq", n.freq) && num("to", n.freqTo) &&
         num("vol", n.volume) && num("attack", n.attack) && num("release", n.release) &&
         num("vibrato", n.vibrato);
}

}  // namespace

// Takes the latest end over all notes rather than the last note's, because notes may overlap or be
// listed out of time order. An empty clip gives 0.
float ClipSound::Length() const {
  float end = 0;
  for (const Note& n : notes) end = std::max(end, n.at + n.duration + n.release);
  return end;
}

// Accepts a letter in either case, an optional # or b, then exactly one digit. Because the first
// character is always the letter, "bb3" reads as B flat 3.
std::optional<float> NoteFrequency(const std::string& name) {
  static const int semis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2) return std::nullopt;
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int semi = semis[letter - 'A'];
  size_t i = 1;
  if (name[i] == '#')
    ++semi, ++i;
  else if (name[i] == 'b')
    --semi, ++i;
  // A bare "C#" has moved i past the end, so the size test must come before name[i] is read. The
  // last test rejects anything after the digit, such as "C10".
  if (i >= name.size() || !std::isdigit(static_cast<unsigned char>(name[i])) || i + 1 != name.size())
    return std::nullopt;
  int octave = name[i] - '0';
  // Equal temperament counted from A4: (4 + 1) * 12 + 9 = 69 gives 440 Hz, and C5 is 72, three
  // semitones up, about 523 Hz. "Cb4" works too: its semi of -1 lands on 59, which is B3.
  int midi = (octave + 1) * 12 + semi;
  return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
}

// The entry's own note keys become the defaults for its notes. "notes" and "melody" may both be
// present; their notes then go into the same clip and sound together where their times overlap.
std::optional<ClipSound> ParseClip(const Json& entry, std::string* error) {
  std::string err;
  auto fail = [&](const std::string& e) -> std::optional<ClipSound> {
    if (error) *error = e;
    return std::nullopt;
  };
  if (!entry.is_object()) return fail("an entry must be an object");
  Note defaults;
  if (!ReadNote(entry, defaults, err)) return fail(err);
  ClipSound clip;
  if (entry.contains("notes")) {
    if (!entry["notes"].is_array()) return fail("notes must be a list");
    float next = 0;
    for (const auto& e : entry["notes"]) {
      if (!e.is_object()) return fail("a note must be an object");
      Note n = defaults;
      // Set before ReadNote so that an explicit "at" replaces it; later notes then carry on from
      // that time. The release is left out of next, so a note's tail rings under its successor.
      n.at = next;  // by default a note follows the one before
      if (!ReadNote(e, n, err)) return fail(err);
      next = n.at + n.duration;
      clip.notes.push_back(n);
    }
  }
  if (entry.contains("melody")) {
    // "C5 E5 G5 - C6": one note per beat, "-" a rest, "C5:2" two beats.
    if (!entry["melody"].is_string()) return fail("melody must be a text");
    float beat = entry.value("beat", 0.15f);
    float t = entry.value("start", 0.0f);
    std::istringstream words(entry["melody"].get<std::string>());
    std::string w;
    while (words >> w) {
      float beats = 1;
      if (auto colon = w.find(':'); colon != std::string::npos) {
        // strtof gives 0 when no number follows the colon, so "C5:" is refused by the length check
        // below along with zero and negative lengths.
        beats = std::strtof(w.c_str() + colon + 1, nullptr);
        w = w.substr(0, colon);
        if (beats <= 0) return fail("melody: bad length in \"" + w + "\"");
      }
      if (w != "-") {
        auto f = NoteFrequency(w);
        if (!f) return fail("melody: \"" + w + "\" is not a note");
        Note n = defaults;
        n.at = t;
        n.freq = *f;
        // A note sounds for 80% of its beats and its release is capped at the other 20%, so it has
        // faded when the next begins. With a beat of 0.15, "C5" holds for 0.12 s and releases for
        // at most 0.03 s.
        n.duration = beat * beats * 0.8f;
        n.release = std::min(defaults.release, beat * beats * 0.2f);
        clip.notes.push_back(n);
      }
      t += beat * beats;
    }
  }
  // Without any notes the entry itself is the single note. Noise may omit its pitch and then runs
  // at the default 440 Hz. A melody made only of rests also ends up here.
  if (clip.notes.empty()) {
    if (!entry.contains("freq") && !entry.contains("note") && entry.value("wave", "") != "noise")
      return fail("an entry needs notes, a melody, or a freq/note");
    clip.notes.push_back(defaults);
  }
  return clip;
}

ClipSound UnknownClip() {
  Note n;
  n.freq = 660;
  n.freqTo = 880;
  n.duration = 0.05f;
  n.volume = 0.18f;
  n.release = 0.05f;
  return ClipSound{{n}};
}

std::map<std::string, ClipSound> LoadSoundTable(const std::string& file, std::vector<std::string>* problems) {
  std::map<std::string, ClipSound> table;
  std::ifstream in(file, std::ios::binary);
  // With exceptions turned off, malformed text yields a discarded value, which is not an object,
  // so a broken file and a missing one take the same path below.
  Json doc = in ? Json::parse(in, nullptr, false) : Json();
  if (!doc.is_object()) {
    if (problems) problems->push_back(file + ": missing or not a JSON object");
    return table;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (it.key().empty() || it.key()[0] == '_') continue;
    std::string err;
    // A broken entry is reported and skipped; the rest of the table still loads.
    if (auto c = ParseClip(it.value(), &err))
      table.emplace(it.key(), std::move(*c));
    else if (problems)
      problems->push_back(file + ": " + it.key() + ": " + err);
  }
  return table;
}

std::vector<float> Synthesise(const ClipSound& clip) {
  // The extra sample means that even an empty clip yields a buffer of one silent sample.
  size_t total = static_cast<size_t>(std::ceil(clip.Length() * kSampleRate)) + 1;
  std::vector<float> out(total, 0.0f);
  // The fixed seed makes a clip's noise identical each time it is synthesised.
  uint32_t noise = 0x12345678u;
  for (const Note& n : clip.notes) {
    size_t start = static_cast<size_t>(std::max(0.0f, n.at) * kSampleRate);
    float len = n.duration + n.release;
    size_t count = static_cast<size_t>(len * kSampleRate);
    // Phase is accumulated sample by sample instead of computed from t, so slides and vibrato bend
    // the pitch without jumps in the wave.
    double phase = 0;
    float held = 0, low = 0;
    for (size_t i = 0; i < count && start + i < total; ++i) {
      float t = static_cast<float>(i) / kSampleRate;
      // Rises over the attack, holds until duration, then fades linearly. With duration 0.1 and
      // release 0.04, t = 0.12 gives 0.5. The 1e-4 floors keep a zero attack or release from
      // dividing by zero.
      float env = t < n.attack     ? t / std::max(n.attack, 1e-4f)
                  : t < n.duration ? 1.0f
                                   : std::max(0.0f, 1.0f - (t - n.duration) / std::max(n.release, 1e-4f));
      // The slide finishes at duration, so the release stays on the target pitch. In the unknown
      // clip's blip, t = 0.025 is halfway: 770 Hz.
      float k = n.duration > 0 ? std::min(1.0f, t / n.duration) : 1.0f;
      float f = n.freqTo > 0 ? n.freq + (n.freqTo - n.freq) * k : n.freq;
      if (n.vibrato > 0) f *= 1.0f + 0.012f * std::sin(2 * kPi * n.vibrato * t);
      phase += f / kSampleRate;
      phase -= std::floor(phase);
      float p = static_cast<float>(phase), v = 0;
      switch (n.wave) {
        case Note::Wave::Sine:
          v = std::sin(2 * kPi * p);
          break;
        case Note::Wave::Square:
          v = p < 0.5f ? 0.6f : -0.6f;
          break;
        case Note::Wave::Triangle:
          v = 4 * std::abs(p - 0.5f) - 1;
          break;
        case Note::Wave::Saw:
          v = 0.7f * (2 * p - 1);
          break;
        case Note::Wave::Noise: {
          // Noise re-sampled at the note's frequency and softened: higher freq, brighter hiss.
          if (phase < f / kSampleRate || i == 0) {
            // A phase smaller than one step means it has just wrapped, so a new random value is
            // drawn once per cycle, about every 100 samples at 440 Hz. The xorshift state never
            // becomes zero from a nonzero seed.
            noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
            held = static_cast<float>(noise % 20001) / 10000.0f - 1.0f;
          }
          low += (held - low) * 0.5f;
          v = low;
          break;
        }
      }
      out[start + i] += v * env * n.volume;
    }
  }
  // Clamped only after all notes are summed, since overlapping notes can add up beyond the range.
  for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
  return out;
}

}  // namespace desktop
