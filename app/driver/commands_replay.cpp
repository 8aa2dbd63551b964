// Driver commands for replaying recorded and shrunk runs: checksum compares the game state with
// the state the recording saw at the same frame; faults fails on what the monkey fails on.
#include "app/driver/faults.h"
#include "app/driver/session.h"
#include "app/driver/state_digest.h"

namespace driver {

void AddReplayCommands(std::map<std::string, Command>& t) {
  t["checksum"] = [](Session& s, const ScriptLine& l) {
    StateDigest now = DigestState(s.rt(), s.device().Prefs());
    if (l.args.empty()) {
      // Without arguments: the state now, as a recording would write it.
      Value r = Ok();
      r["frame"] = now.frame;
      r["line"] = ChecksumLine(now);
      return r;
    }
    std::string why = CompareChecksum(l.args, now);
    if (!why.empty()) return Fail(why);
    Value r = Ok();
    r["frame"] = now.frame;
    return r;
  };
  t["faults"] = [](Session& s, const ScriptLine& l) {
    double secs = 0;
    if (l.args.size() > 1 ||
        (l.args.size() == 1 && (!ParseNumber(l.args[0], secs) || secs < 0 || secs > 3600)))
      return Fail("faults: usage: faults [SECONDS] (0 to 3600)");
    FaultWatch watch(s);
    Fault f = secs > 0 ? WatchForFaults(s, watch, secs) : watch.Check();
    if (f) return Fail("faults: " + f.Describe());
    return Ok();
  };
}

}  // namespace driver
