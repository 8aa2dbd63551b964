// Driver commands about scenes and time: scene, load, wait, frames, seed, camera.
#include <cmath>

#include "app/driver/session.h"

namespace driver {

namespace {
Value SceneAndTime(Session& s) {
  Value r = Ok();
  r["scene"] = s.rt().sceneName();
  r["time"] = s.rt().time();
  return r;
}

/// Frames that `seconds` of game time take: ceil(seconds x 60), tolerant of rounding.
int FramesFor(double seconds) {
  return static_cast<int>(std::ceil(seconds * 60 - 1e-9));
}
}  // namespace

void AddTimeCommands(std::map<std::string, Command>& t) {
  t["scene"] = [](Session& s, const ScriptLine&) {
    Value r = Ok();
    r["scene"] = s.rt().sceneName();
    return r;
  };
  t["load"] = [](Session& s, const ScriptLine& l) {
    // The name runs to the end of the line; a single quoted argument may be used as well.
    std::string name = l.args.size() == 1 ? l.args[0] : l.RestFrom(0);
    if (name.empty()) return Fail("load: usage: load SCENE NAME");
    if (!s.rt().SceneExists(name)) return Fail("load: no scene named \"" + name + "\"");
    std::string err;
    if (!s.rt().LoadSceneNow(name, &err)) return Fail("load: " + err);
    s.Frames(1);
    Value r = Ok();
    r["scene"] = s.rt().sceneName();
    return r;
  };
  t["wait"] = [](Session& s, const ScriptLine& l) {
    double secs = 0;
    if (l.args.size() != 1 || !ParseNumber(l.args[0], secs) || secs < 0 || secs > 86400)
      return Fail("wait: usage: wait SECONDS (0 to 86400)");
    s.Frames(FramesFor(secs));
    return SceneAndTime(s);
  };
  t["frames"] = [](Session& s, const ScriptLine& l) {
    long long n = 0;
    if (l.args.size() != 1 || !ParseInt(l.args[0], n) || n < 0 || n > 86400LL * 60)
      return Fail("frames: usage: frames N (0 to 5184000)");
    s.Frames(static_cast<int>(n));
    return SceneAndTime(s);
  };
  t["seed"] = [](Session& s, const ScriptLine& l) {
    long long n = 0;
    if (l.args.size() != 1 || !ParseInt(l.args[0], n)) return Fail("seed: usage: seed N");
    s.rt().Seed(static_cast<uint64_t>(n));
    return Ok();
  };
  t["camera"] = [](Session& s, const ScriptLine&) {
    Value r = Ok();
    engine::Vec3 p = s.rt().cameraPosition();
    r["orthographicSize"] = s.rt().orthographicSize();
    r["aspect"] = s.rt().cameraAspect();
    r["position"] = Value::array({p.x, p.y, p.z});
    return r;
  };
}

}  // namespace driver
