// Driver commands that steer the headless device: events, device, adnet, remote, serve.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/driver/session.h"

namespace driver {

namespace {

// Turns script lines into settings on the headless device and answers each with Ok or Fail.
// AddDeviceCommands puts the handlers in the command table under the word a script uses. Arguments
// are checked in full before anything is set, so a refused line changes nothing. No handler here
// runs a frame, so a new setting is met by the game only when a later command runs one.
Value DeviceCommand(Session& s, const ScriptLine& l) {
  const std::string usage =
      "device: usage: device online|offline, ping MS, memory MB, screen W H, accel X Y Z, "
      "now YYYY-MM-DDTHH:MM:SS";
  if (l.args.empty()) return Fail(usage);
  const std::string& what = l.args[0];
  auto& dev = s.device();
  // Each branch tests the word, the argument count and, for whole numbers, the range in one
  // condition, so a mismatch falls through to the usage reply at the end: "ping 5 6" has three
  // arguments and ends there.
  if ((what == "online" || what == "offline") && l.args.size() == 1) {
    dev.SetOnline(what == "online");
    return Ok();
  }
  long long n = 0, m = 0;
  if (what == "ping" && l.args.size() == 2 && ParseInt(l.args[1], n) && n >= 0 && n <= 600000) {
    dev.SetPing(static_cast<int>(n));
    return Ok();
  }
  // The shift binds tighter than the comparison, so the upper limit is 16777216.
  if (what == "memory" && l.args.size() == 2 && ParseInt(l.args[1], n) && n >= 0 && n <= 1 << 24) {
    dev.SetMemory(static_cast<int>(n));
    return Ok();
  }
  if (what == "screen" && l.args.size() == 3 && ParseInt(l.args[1], n) && ParseInt(l.args[2], m) && n > 0 &&
      m > 0 && n <= 16384 && m <= 16384) {
    // The size is held by both the runtime and the device, and the two are set together so that
    // they agree.
    s.rt().screenWidth = static_cast<int>(n);
    s.rt().screenHeight = static_cast<int>(m);
    dev.SetScreen(static_cast<int>(n), static_cast<int>(m));
    return Ok();
  }
  if (what == "accel" && l.args.size() == 4) {
    double x, y, z;
    // The three values start unset and are used only when every parse has succeeded.
    if (ParseNumber(l.args[1], x) && ParseNumber(l.args[2], y) && ParseNumber(l.args[3], z)) {
      s.rt().accelerometer = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
      return Ok();
    }
  }
  if (what == "now" && l.args.size() == 2) {
    auto when = platform::LocalDateTime::Parse(l.args[1]);
    if (!when) return Fail("device now: \"" + l.args[1] + "\" is not YYYY-MM-DDTHH:MM:SS");
    dev.SetNow(*when);
    return Ok();
  }
  return Fail(usage);
}

Value AdnetCommand(Session& s, const ScriptLine& l) {
  const std::string usage =
      "adnet: usage: adnet primary|secondary interstitial|rewarded|banner ready|empty|close-early";
  // With exactly three words, each one below picks an enum value or ends in the usage reply, so
  // net, kind and b are all set by the time the device gets them.
  if (l.args.size() != 3) return Fail(usage);
  platform::AdNetworkId net;
  if (l.args[0] == "primary")
    net = platform::AdNetworkId::Primary;
  else if (l.args[0] == "secondary")
    net = platform::AdNetworkId::Secondary;
  else
    return Fail(usage);
  platform::AdKind kind;
  if (l.args[1] == "interstitial")
    kind = platform::AdKind::Interstitial;
  else if (l.args[1] == "rewarded")
    kind = platform::AdKind::Rewarded;
  else if (l.args[1] == "banner")
    kind = platform::AdKind::Banner;
  else
    return Fail(usage);
  platform::AdBehaviour b;
  if (l.args[2] == "ready")
    b = platform::AdBehaviour::Ready;
  else if (l.args[2] == "empty")
    b = platform::AdBehaviour::Empty;
  else if (l.args[2] == "close-early")
    b = platform::AdBehaviour::CloseEarly;
  else
    return Fail(usage);
  s.device().SetAdBehaviour(net, kind, b);
  return Ok();
}

// Nothing comes back when the file can't be opened; an empty file gives an empty text, which serve
// still accepts as a body.
std::optional<std::string> ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

void AddDeviceCommands(std::map<std::string, Command>& t) {
  t["events"] = [](Session& s, const ScriptLine& l) {
    if (!l.args.empty()) return Fail("events: takes no arguments");
    // Starting from an array makes the reply hold an empty list, not null, when there are no
    // events.
    Value list = Value::array();
    for (auto& e : s.device().TakeEvents()) list.push_back(e);
    Value r = Ok();
    r["events"] = list;
    return r;
  };
  t["device"] = DeviceCommand;
  t["adnet"] = AdnetCommand;
  t["remote"] = [](Session& s, const ScriptLine& l) {
    if (l.args.size() < 2) return Fail("remote: usage: remote KEY VALUE");
    // The value runs to the end of the line; one quoted word loses its quotes.
    s.device().SetRemote(l.args[0], l.args.size() == 2 ? l.args[1] : l.RestFrom(1));
    return Ok();
  };
  t["serve"] = [](Session& s, const ScriptLine& l) {
    if (l.args.size() != 2) return Fail("serve: usage: serve URL FILE|fail|hang");
    // The words fail and hang win over files of the same name; such a file can be given as
    // "./fail".
    if (l.args[1] == "fail") {
      s.device().Serve(l.args[0], std::nullopt);
      return Ok();
    }
    if (l.args[1] == "hang") {
      s.device().ServeHanging(l.args[0]);
      return Ok();
    }
    // A relative file is read next to the script.
    std::filesystem::path file(l.args[1]);
    // Without a base folder a relative path stays as it is and is opened from the working
    // directory.
    if (file.is_relative() && !s.baseDir.empty()) file = std::filesystem::path(s.baseDir) / file;
    auto body = ReadFile(file);
    if (!body) return Fail("serve: cannot read \"" + file.string() + "\"");
    s.device().Serve(l.args[0], *body);
    return Ok();
  };
}

}  // namespace driver
