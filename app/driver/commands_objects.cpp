// Driver commands that look at objects: object, dump, waitfor.
#include <cmath>

#include "app/driver/session.h"

namespace driver {

namespace {
// Looks objects up by name for a script: object and dump report on them as they stand, while
// waitfor runs frames until a state holds or its time is up. The state "interactable" is the
// strictest: the object must exist, be active along with its parents, and have a button that takes
// input.
bool Interactable(const engine::GameObject* o) {
  return o && o->activeInHierarchy() && o->button && o->button->interactable;
}
}  // namespace

void AddObjectCommands(std::map<std::string, Command>& t) {
  t["object"] = [](Session& s, const ScriptLine& l) {
    if (l.args.size() != 1) return Fail("object: usage: object NAME (quote names with spaces)");
    engine::GameObject* o = s.Find(l.args[0]);
    if (!o) return Fail("object: no object named \"" + l.args[0] + "\"");
    Value r = DescribeObject(s.rt(), o);
    // Where a tap on it lands on the screen, in pixels from the top-left (as a window's mouse
    // and xdotool count them).
    engine::Vec2 px = s.rt().WorldToScreen(s.rt().WorldPointOf(o));
    // The runtime counts screen height from the bottom, so y is turned over: with a height of 600,
    // a y of 150 is reported as 450.
    r["screen"] = Value::array({px.x, s.rt().screenHeight - px.y});
    r["ok"] = true;
    return r;
  };
  t["dump"] = [](Session& s, const ScriptLine& l) {
    if (l.args.size() > 1) return Fail("dump: usage: dump [NAME]");
    Value r = Ok();
    if (l.args.size() == 1) {
      engine::GameObject* o = s.Find(l.args[0]);
      if (!o) return Fail("dump: no object named \"" + l.args[0] + "\"");
      r["tree"] = DumpTree(s.rt(), o);
      return r;
    }
    Value roots = Value::array();
    for (engine::GameObject* o : s.rt().Roots()) roots.push_back(DumpTree(s.rt(), o));
    r["tree"] = Value{{"scene", s.rt().sceneName()}, {"objects", roots}};
    return r;
  };
  t["waitfor"] = [](Session& s, const ScriptLine& l) {
    if (l.args.size() < 2 || l.args.size() > 3 ||
        (l.args[1] != "visible" && l.args[1] != "hidden" && l.args[1] != "interactable"))
      return Fail("waitfor: usage: waitfor NAME visible|hidden|interactable [SECONDS]");
    double secs = 30;
    if (l.args.size() == 3 && (!ParseNumber(l.args[2], secs) || secs < 0 || secs > 86400))
      return Fail("waitfor: SECONDS must be a number from 0 to 86400");
    const std::string& name = l.args[0];
    const std::string& what = l.args[1];
    // The object is looked up afresh each frame: it may be created, replaced or destroyed.
    auto holds = [&] {
      engine::GameObject* o = s.Find(name);
      if (what == "visible") return o && o->activeInHierarchy();
      // A missing object counts as hidden, so waiting for a destroyed one succeeds, and so does a
      // misspelt name, at once and with 0 frames.
      if (what == "hidden") return !o || !o->activeInHierarchy();
      return Interactable(o);
    };
    // Seconds become frames at 60 a second, rounded up: 0.5 gives 30, 0.51 gives 31. The small
    // subtraction keeps a rounding error from adding a frame, and 0 seconds tests the state once
    // without running any.
    int limit = static_cast<int>(std::ceil(secs * 60 - 1e-9));
    int frames = 0;
    // The state is tested before the limit, so one reached on the last allowed frame still counts.
    while (!holds()) {
      if (frames >= limit) {
        std::string why = s.Find(name) ? "" : " (there is no object of that name)";
        return Fail("waitfor: \"" + name + "\" is not " + what + " after " + Value(secs).dump() + " s" + why);
      }
      s.Frames(1);
      ++frames;
    }
    Value r = Ok();
    r["frames"] = frames;
    return r;
  };
}

}  // namespace driver
