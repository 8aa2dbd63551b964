// Driver commands that touch the game: tap, click, drag, press, move, release, key.
// Each queues its input and runs the frames that handle it, so the next command sees the effect.
#include <algorithm>
#include <cmath>

#include "app/driver/session.h"

namespace driver {

namespace {

/// What a touch at `world` lands on: the interface first, then the world's colliders.
Value HitAt(Session& s, engine::Vec3 world) {
  engine::Runtime& rt = s.rt();
  engine::GameObject* hit = rt.HitTestUI(rt.ScreenToCanvas(rt.WorldToScreen(world)));
  if (!hit) hit = rt.HitTest(world);
  return hit ? Value(hit->name) : Value();
}

/// The visible object named by argument `i`, or an error reply.
engine::GameObject* Touchable(Session& s, const std::string& cmd, const std::string& name, Value& error) {
  engine::GameObject* o = s.Find(name);
  if (!o) {
    error = Fail(cmd + ": no object named \"" + name + "\"");
    return nullptr;
  }
  if (!o->activeInHierarchy()) {
    error = Fail(cmd + ": \"" + name + "\" is hidden");
    return nullptr;
  }
  return o;
}

/// An optional last argument: the frames to run after the input (default 1; 0 queues it for the
/// same frame as the next input). False when it is there but not a count.
bool ReadFrames(const ScriptLine& l, size_t at, int& frames) {
  frames = 1;
  if (l.args.size() <= at) return true;
  long long n = 0;
  if (l.args.size() != at + 1 || !ParseInt(l.args[at], n) || n < 0 || n > 36000) return false;
  frames = static_cast<int>(n);
  return true;
}

/// Frames that `seconds` take, tolerant of the rounding of a written number.
int FramesFor(double seconds) {
  return std::max(1, static_cast<int>(std::ceil(seconds * 60 - 1e-6)));
}

/// Presses at p, moves to q over `n` frames, releases.
void DragAlong(Session& s, engine::Vec3 p, engine::Vec3 q, int n) {
  s.rt().PointerDown(p);
  s.Frames(1);
  for (int i = 1; i <= n; ++i) {
    s.rt().PointerMove(engine::Vec3::Lerp(p, q, float(i) / float(n)));
    s.Frames(1);
  }
  s.rt().PointerUp();
  s.Frames(1);
}

const char* const kClickUsage =
    "click: usage: click NAME, click X Y (world units) or click screen X Y (pixels from the top-left)";

bool ReadPoint(const ScriptLine& l, engine::Vec3& p) {
  double x = 0, y = 0;
  if (l.args.size() != 2 || !ParseNumber(l.args[0], x) || !ParseNumber(l.args[1], y)) return false;
  p = {static_cast<float>(x), static_cast<float>(y), 0};
  return true;
}

}  // namespace

void AddInputCommands(std::map<std::string, Command>& t) {
  t["tap"] = [](Session& s, const ScriptLine& l) {
    long long held = 1;
    if (l.args.empty() || l.args.size() > 2 ||
        (l.args.size() == 2 && (!ParseInt(l.args[1], held) || held < 0 || held > 36000)))
      return Fail("tap: usage: tap NAME [FRAMES] (frames held, 0 to 36000; quote names with spaces)");
    Value err;
    engine::GameObject* o = Touchable(s, "tap", l.args[0], err);
    if (!o) return err;
    engine::Vec3 p = s.rt().WorldPointOf(o);
    Value r = Ok();
    r["hit"] = HitAt(s, p);
    // With 0 frames the press and the release reach the same frame, as a quick click does.
    s.rt().PointerDown(p);
    s.Frames(static_cast<int>(held));
    s.rt().PointerUp();
    s.Frames(1);
    return r;
  };
  t["click"] = [](Session& s, const ScriptLine& l) {
    if (l.args.size() == 2 || l.args.size() == 3) {
      // A quick click at a point: press and release in one frame, hit-tested like a player's.
      bool screen = l.args.size() == 3;
      if (screen && l.args[0] != "screen") return Fail(kClickUsage);
      double x = 0, y = 0;
      if (!ParseNumber(l.args[screen ? 1 : 0], x) || !ParseNumber(l.args[screen ? 2 : 1], y))
        return Fail(kClickUsage);
      if (s.rt().input().heldOnceQueued())
        return Fail("click: the pointer is already down (release it first)");
      engine::Vec3 p{static_cast<float>(x), static_cast<float>(y), 0};
      // Screen pixels count from the top-left corner, as a window's mouse does.
      if (screen)
        p = s.rt().ScreenToWorld({static_cast<float>(x), s.rt().screenHeight - static_cast<float>(y)});
      Value r = Ok();
      r["hit"] = HitAt(s, p);
      s.rt().PointerDown(p);
      s.rt().PointerUp(p);
      s.Frames(1);
      return r;
    }
    if (l.args.size() != 1) return Fail(kClickUsage);
    engine::GameObject* o = s.Find(l.args[0]);
    if (!o) return Fail("click: no object named \"" + l.args[0] + "\"");
    if (!o->button) return Fail("click: \"" + l.args[0] + "\" has no button");
    if (!o->activeInHierarchy()) return Fail("click: \"" + l.args[0] + "\" is hidden");
    if (!o->button->interactable) return Fail("click: \"" + l.args[0] + "\" is not interactable");
    if (!s.rt().Click(o)) return Fail("click: \"" + l.args[0] + "\" did not take the click");
    s.Frames(1);
    return Ok();
  };
  t["drag"] = [](Session& s, const ScriptLine& l) {
    if (l.args.size() == 4 || l.args.size() == 5) {
      // Between two world points: drag X1 Y1 X2 Y2 [SECONDS].
      double v[4] = {0, 0, 0, 0}, secs = 0.5;
      for (int i = 0; i < 4; ++i)
        if (!ParseNumber(l.args[i], v[i]))
          return Fail("drag: usage: drag X1 Y1 X2 Y2 [SECONDS] (world units)");
      if (l.args.size() == 5 && (!ParseNumber(l.args[4], secs) || secs < 0 || secs > 600))
        return Fail("drag: SECONDS must be a number from 0 to 600");
      if (s.rt().input().heldOnceQueued())
        return Fail("drag: the pointer is already down (release it first)");
      engine::Vec3 p{float(v[0]), float(v[1]), 0}, q{float(v[2]), float(v[3]), 0};
      Value r = Ok();
      r["hit"] = HitAt(s, p);
      DragAlong(s, p, q, FramesFor(secs));
      return r;
    }
    if (l.args.size() < 2 || l.args.size() > 3)
      return Fail("drag: usage: drag NAME TARGET [SECONDS] (quote names with spaces)");
    double secs = 0.5;
    if (l.args.size() == 3 && (!ParseNumber(l.args[2], secs) || secs < 0 || secs > 600))
      return Fail("drag: SECONDS must be a number from 0 to 600");
    Value err;
    engine::GameObject* from = Touchable(s, "drag", l.args[0], err);
    if (!from) return err;
    engine::GameObject* to = s.Find(l.args[1]);
    if (!to) return Fail("drag: no object named \"" + l.args[1] + "\"");
    engine::Vec3 p = s.rt().WorldPointOf(from), q = s.rt().WorldPointOf(to);
    Value r = Ok();
    r["hit"] = HitAt(s, p);
    DragAlong(s, p, q, FramesFor(secs));
    return r;
  };
  // The raw pointer and the back key run FRAMES frames after the input (default 1). A recording
  // writes 0 for all but the last input of a frame, so the replay hands them to the same frame.
  t["press"] = [](Session& s, const ScriptLine& l) {
    engine::Vec3 p;
    int frames = 1;
    ScriptLine point = l;
    if (point.args.size() > 2) point.args.resize(2);
    if (!ReadPoint(point, p) || !ReadFrames(l, 2, frames))
      return Fail("press: usage: press X Y [FRAMES] (world units)");
    if (s.rt().input().heldOnceQueued()) return Fail("press: the pointer is already down (release it first)");
    Value r = Ok();
    r["hit"] = HitAt(s, p);
    s.rt().PointerDown(p);
    s.Frames(frames);
    return r;
  };
  t["move"] = [](Session& s, const ScriptLine& l) {
    engine::Vec3 p;
    int frames = 1;
    ScriptLine point = l;
    if (point.args.size() > 2) point.args.resize(2);
    if (!ReadPoint(point, p) || !ReadFrames(l, 2, frames))
      return Fail("move: usage: move X Y [FRAMES] (world units)");
    s.rt().PointerMove(p);
    s.Frames(frames);
    return Ok();
  };
  t["release"] = [](Session& s, const ScriptLine& l) {
    int frames = 1;
    if (!ReadFrames(l, 0, frames)) return Fail("release: usage: release [FRAMES]");
    if (!s.rt().input().heldOnceQueued()) return Fail("release: the pointer is not down");
    s.rt().PointerUp();
    s.Frames(frames);
    return Ok();
  };
  t["key"] = [](Session& s, const ScriptLine& l) {
    int frames = 1;
    if (l.args.empty() || l.args[0] != "back" || !ReadFrames(l, 1, frames))
      return Fail("key: usage: key back [FRAMES]");
    s.rt().BackKey();
    s.Frames(frames);
    return Ok();
  };
}

}  // namespace driver
