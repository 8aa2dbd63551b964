// The session recorder: input lines queue for the frame that handles them; all but the last of a
// frame's lines run no frame of their own ("0"), so the replay hands them to the same frame.
#include "app/driver/script_recorder.h"

#include <cstdio>

#include "app/driver/state_digest.h"

namespace driver {

std::string ExactNumber(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
  return buf;
}

namespace {
std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}
std::string Point(engine::Vec3 w) {
  return ExactNumber(w.x) + " " + ExactNumber(w.y);
}
}  // namespace

ScriptRecorder::ScriptRecorder(const std::string& path, const std::string& scene, uint64_t seed,
                               const std::string& scenesDir, int checksumEvery)
    : path_(path), out_(path, std::ios::trunc), every_(checksumEvery > 0 ? checksumEvery : 60) {
  ok_ = static_cast<bool>(out_);
  Line("# A session recorded in the window; play it back with: diner drive --script " + path);
  Line("# drive: --scene " + Quoted(scene) + " --seed " + std::to_string(seed) +
       (scenesDir.empty() ? "" : " --scenes " + Quoted(scenesDir)));
}

ScriptRecorder::~ScriptRecorder() = default;

void ScriptRecorder::Line(const std::string& text) {
  if (!ok_) return;
  // Flushed per line: a session that ends in a crash keeps everything up to it.
  out_ << text << '\n' << std::flush;
  if (!out_) ok_ = false;
}

void ScriptRecorder::Press(engine::Vec3 world) {
  pending_.push_back("press " + Point(world));
}
void ScriptRecorder::Move(engine::Vec3 world) {
  pending_.push_back("move " + Point(world));
}
void ScriptRecorder::Release() {
  pending_.push_back("release");
}
void ScriptRecorder::Back() {
  pending_.push_back("key back");
}
void ScriptRecorder::Device(const std::string& line) {
  device_.push_back(line);
}

void ScriptRecorder::FlushIdle() {
  if (idle_ > 0) Line("frames " + std::to_string(idle_));
  idle_ = 0;
}

void ScriptRecorder::Stepped(const engine::Runtime& rt, const platform::PrefsBackend& prefs) {
  if (finished_) return;
  ++frames_;
  if (frames_ == 1) {
    // The start scene's first frame: the driver runs it before the first line.
    pending_.clear();
    device_.clear();
  } else {
    if (!device_.empty()) {
      FlushIdle();
      for (const std::string& d : device_) Line(d);  // device lines run no frame
      device_.clear();
    }
    if (pending_.empty()) {
      ++idle_;
    } else {
      FlushIdle();
      for (size_t i = 0; i + 1 < pending_.size(); ++i) Line(pending_[i] + " 0");
      Line(pending_.back());
      pending_.clear();
    }
  }
  if (frames_ % every_ == 0) {
    FlushIdle();
    Line(ChecksumLine(DigestState(rt, prefs)));
    lastChecksum_ = frames_;
  }
}

void ScriptRecorder::Finish(const engine::Runtime& rt, const platform::PrefsBackend& prefs) {
  if (finished_) return;
  finished_ = true;
  // Input queued after the last frame never reached the game: it is left out.
  FlushIdle();
  if (lastChecksum_ != frames_) Line(ChecksumLine(DigestState(rt, prefs)));
  Line("scene");
}

}  // namespace driver
