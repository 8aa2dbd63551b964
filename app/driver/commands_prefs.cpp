// Driver commands on the saved prefs: prefs, setprefs.
#include <cmath>
#include <limits>

#include "app/driver/session.h"

namespace driver {

// Reads and writes single saved prefs directly in the platform's store, leaving the session unused
// and running no frame. Both commands use the type words int, float and text; setprefs checks the
// written value against its type before the store is touched.
void AddPrefsCommands(std::map<std::string, Command>& t) {
  t["prefs"] = [](Session&, const ScriptLine& l) {
    if (l.args.size() != 1) return Fail("prefs: usage: prefs KEY");
    Value r = Ok();
    r["key"] = l.args[0];
    auto v = platform::Get().Prefs().Get(l.args[0]);
    if (!v) {
      // A key that isn't stored is a good reply with null type and value, so a script can test for
      // absence without a failure.
      r["type"] = nullptr;
      r["value"] = nullptr;
      return r;
    }
    switch (v->type) {
      case platform::PrefValue::Type::Int:
        r["type"] = "int", r["value"] = v->i;
        break;
      case platform::PrefValue::Type::Float:
        r["type"] = "float", r["value"] = v->f;
        break;
      case platform::PrefValue::Type::Text:
        r["type"] = "text", r["value"] = v->s;
        break;
    }
    return r;
  };
  t["setprefs"] = [](Session&, const ScriptLine& l) {
    if (l.args.size() < 2 || (l.args[0] != "int" && l.args[0] != "float" && l.args[0] != "text"))
      return Fail("setprefs: usage: setprefs int|float|text KEY VALUE");
    platform::PrefValue v;
    const std::string& type = l.args[0];
    if (type == "text") {
      v.type = platform::PrefValue::Type::Text;
      // The text runs to the end of the line; one quoted word loses its quotes.
      v.s = l.args.size() == 3 ? l.args[2] : l.RestFrom(2);
    } else {
      // Numbers must be one word, while a text may run on, so the exact count is checked only
      // here.
      if (l.args.size() != 3) return Fail("setprefs: usage: setprefs " + type + " KEY VALUE");
      if (type == "int") {
        long long n = 0;
        // The range is tested on the 64-bit number before it is narrowed: 2147483648 is refused
        // instead of wrapping to a negative.
        if (!ParseInt(l.args[2], n) || n < std::numeric_limits<int32_t>::min() ||
            n > std::numeric_limits<int32_t>::max())
          return Fail("setprefs: \"" + l.args[2] + "\" is not a 32-bit whole number");
        v.type = platform::PrefValue::Type::Int;
        v.i = static_cast<int32_t>(n);
      } else {
        double d = 0;
        // A double can be larger than a float holds, 1e39 for instance, so the size is tested
        // before the cast.
        if (!ParseNumber(l.args[2], d) || std::abs(d) > std::numeric_limits<float>::max())
          return Fail("setprefs: \"" + l.args[2] + "\" is not a number");
        v.type = platform::PrefValue::Type::Float;
        v.f = static_cast<float>(d);
      }
    }
    if (!platform::Get().Prefs().Set(l.args[1], v))
      return Fail("setprefs: the store refused \"" + l.args[1] + "\"");
    return Ok();
  };
}

}  // namespace driver
