// Writes a player's session as a driver script: the start scene and seed, each press, move,
// release and back key at the frame it reached the game, the frames between, and a checksum of
// the game state every so many frames. `diner drive --script FILE` plays it back.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "platform/services.h"

namespace driver {

class ScriptRecorder {
 public:
  /// Opens `path` for writing; `ok()` says whether that worked. The session starts in `scene`
  /// with `seed` (scenes from `scenesDir`, "" for the game's own); a checksum line follows every
  /// `checksumEvery` frames.
  ScriptRecorder(const std::string& path, const std::string& scene, uint64_t seed,
                 const std::string& scenesDir = "", int checksumEvery = 60);
  ~ScriptRecorder();
  bool ok() const { return ok_; }
  const std::string& path() const { return path_; }

  // Input as it is queued on the runtime (world units), before the frame that handles it.
  void Press(engine::Vec3 world);
  void Move(engine::Vec3 world);
  void Release();
  void Back();
  /// A device change (a driver command that runs no frame) for the next frame.
  void Device(const std::string& line);
  /// A line before everything else (after the start frame).
  void Setup(const std::string& line) { Line(line); }

  /// After each frame the game ran (the first one, the start scene's own, included).
  void Stepped(const engine::Runtime& rt, const platform::PrefsBackend& prefs);
  /// Writes the frames still owed and a last checksum; the file is complete after this.
  void Finish(const engine::Runtime& rt, const platform::PrefsBackend& prefs);

 private:
  void Line(const std::string& text);
  void FlushIdle();

  std::string path_;
  std::ofstream out_;
  bool ok_ = false, finished_ = false;
  int every_;
  int64_t frames_ = 0;                ///< frames the game ran since the start
  int idle_ = 0;                      ///< frames run without input, not yet written
  std::vector<std::string> pending_;  ///< input lines for the next frame
  std::vector<std::string> device_;   ///< device lines for the next frame
  int64_t lastChecksum_ = -1;
};

/// A number written so that reading it back gives the same float.
std::string ExactNumber(float v);

}  // namespace driver
