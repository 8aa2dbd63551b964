// The driver session: boot, frames, and running commands with the '!' and `expect` rules.
#include "app/driver/session.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "core/prefs_store.h"

namespace driver {

Value Ok() {
  return Value{{"ok", true}};
}
Value Fail(const std::string& text) {
  return Value{{"ok", false}, {"error", text}};
}

// The whole text must be the number: "12x" leaves `end` at the 'x' and is refused. `out` can be
// overwritten even then, so use it only on true.
bool ParseInt(const std::string& text, long long& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtoll(text.c_str(), &end, 10);
  return *end == 0 && errno == 0;
}

bool ParseNumber(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtod(text.c_str(), &end);
  // isfinite is needed besides errno because strtod takes "inf" and "nan" as valid input.
  return *end == 0 && errno == 0 && std::isfinite(out);
}

Session::Session(const std::string& dataDir, const std::string& scenesDir, uint64_t seed) {
  auto services = platform::HeadlessServices::Create(dataDir, PrefsStore::Rules());
  // Taken before the move below, which hands ownership to `game_`; `headless_` only points at the
  // object.
  headless_ = services.get();
  game_ = app::Boot(std::move(services), scenesDir, seed);
  platform::Services* s = game_.services.get();
  // Engine errors also go to stderr so a script author sees them beside the replies.
  game_.runtime->logSink = [this, s](const std::string& line) {
    s->Log(line);
    // `rfind` with position 0 is a prefix test, so "error: " further along a line does not count.
    if (line.rfind("error: ", 0) == 0) {
      engineErrors_.push_back(line);
      std::cerr << line << "\n";
    }
  };
}

bool Session::DataInUse() const {
  return game_.services->Prefs().InUseElsewhere();
}

Session::~Session() {
  // The runtime goes first, while the services and `engineErrors_` that its log sink uses still
  // exist. Left to member order, `engineErrors_` would be destroyed before `game_`.
  game_.runtime.reset();
  platform::Set(nullptr);
}

bool Session::Start(const std::string& scene, std::string& error) {
  if (!rt().SceneExists(scene)) {
    error = "no scene named \"" + scene + "\" in the scenes folder";
    return false;
  }
  if (!rt().LoadSceneNow(scene, &error)) return false;
  // Commands that follow a successful start therefore meet the scene after one frame, not freshly
  // loaded.
  Frames(1);
  return true;
}

void Session::Frames(int n) {
  for (int i = 0; i < n; ++i) rt().Step(app::kFrame, app::kFrame);
}

engine::GameObject* Session::Find(const std::string& name) const {
  if (name.empty()) return nullptr;
  return game_.runtime->Find(name);
}

// A command's reply is stored in `previous_`, but an `expect` leaves it alone, so several in a row
// can check the same reply.
Value Session::Run(const ScriptLine& line) {
  Value reply;
  if (!line.error.empty()) {
    reply = Fail(line.error);
    previous_ = reply;
  } else if (line.command == "expect") {
    // expect KEY JSON: compares the previous reply's KEY (a dotted path) with a value.
    if (line.args.size() < 2) {
      reply = Fail("expect: usage: expect KEY JSON");
    } else {
      std::string tooDeep;
      // Takes the raw text to the end of the line, because splitting into arguments would strip
      // the quotes that JSON strings need and cut values at spaces.
      Value want = ArgumentValue(line.RestFrom(1), &tooDeep);
      // `previous_` is null until something has run, hence the object test before the path is
      // looked up.
      const Value* got = previous_.is_object() ? AtPath(previous_, line.args[0]) : nullptr;
      if (!tooDeep.empty())
        reply = Fail("expect: the value: " + tooDeep);
      else if (!got)
        reply = Fail("expect: the previous reply has no \"" + line.args[0] + "\"");
      else if (!SameValue(*got, want))
        reply = Fail("expect: " + line.args[0] + " is " + JsonText(*got) + ", expected " + JsonText(want));
      else
        reply = Ok();
    }
  } else {
    auto it = Commands().find(line.command);
    if (it == Commands().end()) {
      reply = Fail("unknown command \"" + line.command + "\"");
    } else {
      reply = it->second(*this, line);
    }
    // Done before the reply is stored, so `expect` compares with the same tidied values the caller
    // gets.
    Tidy(reply);
    previous_ = reply;
  }
  // Comes after `previous_` is set, so an `expect` following a '!' command still sees the
  // command's own reply, with "ok" false and its "error". A '!' before `expect` turns that result
  // round too.
  if (line.expectFailure) {
    if (reply.value("ok", false))
      reply = Fail(line.command + ": expected to fail, but succeeded");
    else
      reply = Value{{"ok", true}, {"failed", reply.value("error", std::string())}};
  }
  return reply;
}

std::optional<Value> Session::RunText(const std::string& text) {
  auto line = ParseScriptLine(text);
  // Blank and comment lines return before Run, so they may stand between a command and its
  // `expect`.
  if (!line) return std::nullopt;
  return Run(*line);
}

const std::map<std::string, Command>& Commands() {
  // Built once, on the first call; later calls return the same table, so iterators into it stay
  // valid.
  static const std::map<std::string, Command> table = [] {
    std::map<std::string, Command> t;
    AddTimeCommands(t);
    AddReflectionCommands(t);
    AddPrefsCommands(t);
    AddObjectCommands(t);
    AddInputCommands(t);
    AddDeviceCommands(t);
    AddReplayCommands(t);
    return t;
  }();
  return table;
}

}  // namespace driver
