// The player in a virtual window, played with a real mouse and keyboard (xdotool under Xvfb):
// from the splash with a fresh data folder, quick and held clicks, a drag and the back key reach
// the main menu, the restaurant selection and the first pizza scene, which screenshots read back
// show. The session, recorded by the window, replays headless to the same scene and state; with
// a changed scene file the replay names the first frame and object that differ.
//
// Every wait polls the screen with a generous limit, so a slow or loaded machine only makes it
// take longer.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

bool Have(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

/// Runs a shell command; its standard output, and its exit code in `rc`.
std::string Shell(const std::string& cmd, int* rc = nullptr) {
  std::string out;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return out;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  int status = ::pclose(p);
  if (rc) *rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void Sleep(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

/// Polls `done` every `every` seconds until it holds or `seconds` have passed.
bool Until(double seconds, const std::function<bool()>& done, double every = 0.25) {
  auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (true) {
    if (done()) return true;
    if (Clock::now() >= end) return false;
    Sleep(every);
  }
}

/// A small grey thumbnail of a PNG (48 x 27), for telling screens apart.
using Thumb = std::vector<int>;
Thumb ThumbOf(const fs::path& png) {
  std::string raw =
      Shell("convert '" + png.string() + "' -resize 48x27! -colorspace gray -depth 8 gray:- 2>/dev/null");
  Thumb t;
  for (char c : raw) t.push_back(static_cast<unsigned char>(c));
  return t;
}

/// Mean grey-level difference of two thumbnails (0..255).
double Distance(const Thumb& a, const Thumb& b) {
  if (a.size() != b.size() || a.empty()) return 1e9;
  double d = 0;
  for (size_t i = 0; i < a.size(); ++i) d += std::abs(a[i] - b[i]);
  return d / double(a.size());
}

/// Where a tap on the object lands, in window pixels from the top-left ("screen" in the reply).
std::string At(const Json& reply) {
  return std::to_string(std::lround(reply["screen"][0].get<double>())) + " " +
         std::to_string(std::lround(reply["screen"][1].get<double>()));
}

class RealMouse : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("diner-mouse-" + std::to_string(::getpid()));
  std::string display;
  pid_t xvfb = 0, player = 0;
  std::map<std::string, Thumb> refs;  // scene -> thumbnail of the player's screenshot of it
  int shots = 0;

  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "convert", "import"})
      if (!Have(tool)) GTEST_SKIP() << tool << " is not installed (scripts/build installs it)";
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A display of our own: the first free number that starts and answers.
    for (int n = 60; n < 100 && display.empty(); ++n) {
      std::string d = ":" + std::to_string(n);
      if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) ||
          fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
        continue;
      xvfb = Spawn({"Xvfb", d, "-screen", "0", "1280x720x24", "-nolisten", "tcp"}, "xvfb.txt");
      bool up = Until(30, [&] {
        if (::waitpid(xvfb, nullptr, WNOHANG) != 0) return true;  // gone: the number was taken
        int rc = 1;
        Shell("DISPLAY=" + d + " xdotool getdisplaygeometry >/dev/null 2>&1", &rc);
        return rc == 0;
      });
      if (up && ::waitpid(xvfb, nullptr, WNOHANG) == 0) {
        display = d;
      } else {
        if (::waitpid(xvfb, nullptr, WNOHANG) == 0) Stop(xvfb);
        xvfb = 0;
      }
    }
    ASSERT_FALSE(display.empty()) << "no Xvfb display could be started";
    ::setenv("DISPLAY", display.c_str(), 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void TearDown() override {
    if (player > 0) Stop(player);
    if (xvfb > 0) Stop(xvfb);
    if (!HasFailure()) fs::remove_all(dir);
  }

  pid_t Spawn(const std::vector<std::string>& argv, const std::string& log) {
    std::string path = (dir / log).string();
    pid_t pid = ::fork();
    if (pid == 0) {
      if (!std::freopen(path.c_str(), "w", stdout) || !std::freopen(path.c_str(), "a", stderr)) ::_exit(126);
      std::vector<char*> args;
      for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      ::execvp(args[0], args.data());
      ::_exit(127);
    }
    return pid;
  }
  /// Asks a process to end (the player takes it as closing the window); its exit code.
  static int Stop(pid_t pid) {
    ::kill(pid, SIGTERM);
    int status = 0;
    if (Until(
            60, [&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, 0.1))
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
  }

  /// The driver's answers to a script, one JSON value per line.
  std::vector<Json> Drive(const std::string& script, const std::string& extra) {
    fs::path file = dir / "probe.drive";
    std::ofstream(file) << script;
    fs::path data = dir / "probe-data";
    fs::remove_all(data);
    std::string out = Shell("'" DINER_BINARY "' drive --data '" + data.string() + "' --script '" +
                            file.string() + "' " + extra + " 2>/dev/null");
    std::vector<Json> replies;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) replies.push_back(Json::parse(line, nullptr, false));
    return replies;
  }

  /// The screen now (the whole virtual display, which the window fills).
  Thumb Screen(const std::string& name = "") {
    fs::path p = dir / ((name.empty() ? "shot-" + std::to_string(shots++) : name) + ".png");
    Shell("import -display " + display + " -window root '" + p.string() + "' 2>/dev/null");
    return ThumbOf(p);
  }
  /// The reference scene nearest to a screen ("" when none is near: a window not drawn yet).
  std::string Nearest(const Thumb& now) {
    std::string best;
    double bestD = 1e9;
    for (const auto& [scene, t] : refs)
      if (double d = Distance(now, t); d < bestD) bestD = d, best = scene;
    return bestD < 30 ? best : "";
  }
  bool WaitForScene(const std::string& scene, double seconds) {
    return Until(seconds, [&] { return Nearest(Screen()) == scene; });
  }
  /// Waits until the screen stops changing much (a pop-up done scaling in, a fade done).
  Thumb Settled(double seconds = 20) {
    Thumb last = Screen();
    Until(seconds, [&] {
      Sleep(0.3);
      Thumb now = Screen();
      bool still = Distance(now, last) < 1.0;
      last = now;
      return still;
    });
    return last;
  }
  /// Waits until the screen differs from `from` by more than `by`.
  bool WaitForChange(const Thumb& from, double by, double seconds) {
    return Until(seconds, [&] { return Distance(Screen(), from) > by; });
  }

  void Xdo(const std::string& args) { Shell("xdotool " + args + " 2>/dev/null"); }
};

TEST_F(RealMouse, ClicksDragsAndBackKeyReachTheFirstPizzaSceneAndTheRecordingReplays) {
  // Reference pictures of the scenes the session passes through, from the player itself.
  for (const char* scene :
       {"Splash_SceneFriedTamsor", "0_0_Main_Scene", "Selection", "Order_Taking", "Pizza_Dough"}) {
    fs::path shot = dir / (std::string("ref-") + scene + ".png");
    fs::path data = dir / (std::string("ref-data-") + scene);
    pid_t p = Spawn({DINER_BINARY, "--data", data.string(), "--scene", scene, "--seed", "5", "--screenshot",
                     shot.string(), "--after", "1.2"},
                    std::string("ref-") + scene + ".txt");
    int status = 0;
    ::waitpid(p, &status, 0);
    ASSERT_TRUE(fs::exists(shot)) << ReadAll(dir / (std::string("ref-") + scene + ".txt"));
    refs[scene] = ThumbOf(shot);
  }
  // The bare display before the window draws: never taken for the dimmed menu.
  refs["(nothing)"] = Thumb(refs["Splash_SceneFriedTamsor"].size(), 0);

  // Where things are, from the driver on the same path (same seed, fresh data).
  auto r = Drive(
      "wait 3.3\nobject Accept\nclick Accept\nkey back\nframes 1\nobject Canvas/Exit/Box/No\n"
      "click Canvas/Exit/Box/No\nobject Play\nclick Play\nframes 1\nwait 1.7\n"
      "object Canvas/Suggest_DressUp/Box/Cross\nclick Canvas/Suggest_DressUp/Box/Cross\nobject Restaurant_2\n"
      "click Restaurant_2\nframes 1\nwaitfor Next visible 9\nobject Next\nclick Next\nframes 2\nscene\n"
      "object Flour\nobject Bowl\n",
      "--seed 5");
  ASSERT_EQ(r.size(), 23u);
  for (const Json& j : r) ASSERT_TRUE(j.value("ok", false)) << j.dump();
  ASSERT_EQ(r[20]["scene"], "Pizza_Dough");
  std::string accept = At(r[1]), no = At(r[5]), play = At(r[7]), cross = At(r[11]), restaurant = At(r[13]),
              next = At(r[17]);
  long flourX = std::lround(r[21]["screen"][0].get<double>()),
       flourY = std::lround(r[21]["screen"][1].get<double>());
  long bowlX = std::lround(r[22]["screen"][0].get<double>()),
       bowlY = std::lround(r[22]["screen"][1].get<double>());

  fs::path data = dir / "data", recording = dir / "session.drive";
  player = Spawn({DINER_BINARY, "--data", data.string(), "--seed", "5", "--record", recording.string()},
                 "player.txt");
  ASSERT_TRUE(Until(60,
                    [&] {
                      int rc = 1;
                      Shell("xdotool search --name '^Diner$' >/dev/null 2>&1", &rc);
                      return rc == 0;
                    }))
      << "the window never opened:\n"
      << ReadAll(dir / "player.txt");
  ASSERT_TRUE(WaitForScene("0_0_Main_Scene", 120)) << "the splash never gave way to the menu";
  // A fresh data folder: the privacy question covers the menu. A quick click (press and release
  // together, as xdotool sends them) accepts it.
  Thumb asked = Settled();
  Xdo("mousemove " + accept + " click 1");
  ASSERT_TRUE(WaitForChange(asked, 3.0, 30)) << "the quick click on Accept did nothing";
  Thumb menu = Settled();
  Xdo("key Escape");  // the back key: on the menu it asks whether to quit
  ASSERT_TRUE(WaitForChange(menu, 3.0, 30)) << "the back key showed no question";
  Settled();
  Xdo("mousemove " + no + " click 1");
  ASSERT_TRUE(Until(30, [&] { return Distance(Screen(), menu) < 3.0; })) << "No did not close the question";
  Xdo("mousemove " + play + " mousedown 1 sleep 0.25 mouseup 1");  // a held click
  ASSERT_TRUE(WaitForScene("Selection", 60)) << "Play did not open the restaurant selection";
  // The dress-up suggestion comes in at 1.6 s and dims the screen: close it with its cross.
  ASSERT_TRUE(Until(60, [&] { return Distance(Screen("selection"), refs["Selection"]) > 20; }))
      << "the dress-up suggestion never showed";
  Settled();
  Xdo("mousemove " + cross + " click 1");
  ASSERT_TRUE(Until(30, [&] { return Distance(Screen(), refs["Selection"]) < 12; }))
      << "the cross did not close the suggestion";
  Settled();
  Xdo("mousemove " + restaurant + " click 1");
  ASSERT_TRUE(WaitForScene("Order_Taking", 60)) << "the pizza restaurant did not open";
  // The chef's Next button comes in at 7.6 s; a tap on its place before then does nothing.
  bool dough = Until(180, [&] {
    Xdo("mousemove " + next + " click 1");
    return WaitForScene("Pizza_Dough", 1.5);
  });
  ASSERT_TRUE(dough) << "the chef's next button did not start the pizza";
  Settled();
  // A held drag of the flour onto the bowl, in small steps as a hand moves.
  std::string drag = "mousemove " + std::to_string(flourX) + " " + std::to_string(flourY) + " mousedown 1";
  for (int i = 1; i <= 10; ++i)
    drag += " sleep 0.05 mousemove " + std::to_string(flourX + (bowlX - flourX) * i / 10) + " " +
            std::to_string(flourY + (bowlY - flourY) * i / 10);
  Xdo(drag + " sleep 0.2 mouseup 1");
  Settled();
  EXPECT_EQ(Nearest(Screen("end")), "Pizza_Dough");
  EXPECT_EQ(Stop(player), 0) << ReadAll(dir / "player.txt");
  player = 0;

  // The recording replays headless to the same scene and checksums.
  std::string text = ReadAll(recording);
  ASSERT_NE(text.find("# drive: --scene \"Splash_SceneFriedTamsor\" --seed 5"), std::string::npos) << text;
  EXPECT_NE(text.find("key back"), std::string::npos);
  EXPECT_NE(text.find(" 0\nrelease\n"), std::string::npos) << "a quick click is one frame";
  EXPECT_NE(text.find("checksum "), std::string::npos);
  int rc = 0;
  fs::path replayData = dir / "replay-data";
  std::string out = Shell("'" DINER_BINARY "' drive --data '" + replayData.string() + "' --script '" +
                              recording.string() + "' 2>&1",
                          &rc);
  EXPECT_EQ(rc, 0) << out.substr(0, 4000);
  EXPECT_EQ(out.find("diverges"), std::string::npos) << out.substr(0, 4000);
  EXPECT_NE(out.rfind("{\"ok\":true,\"scene\":\"Pizza_Dough\"}"), std::string::npos) << out.substr(0, 4000);

  // A changed scene file (a copy of the scenes with the bowl moved): the replay parts ways once
  // the dough scene is up, and says where.
  fs::path changed = dir / "scenes";
  fs::copy(DINER_SCENES_DIR, changed, fs::copy_options::recursive);
  Json doc = Json::parse(ReadAll(changed / "Pizza_Dough.json"));
  bool moved = false;
  for (Json& o : doc["objects"])
    if (o.value("name", "") == "Bowl") {
      o["position"][0] = o["position"][0].get<double>() + 0.5;
      moved = true;
    }
  ASSERT_TRUE(moved);
  std::ofstream(changed / "Pizza_Dough.json") << doc.dump(1);
  fs::remove_all(replayData);
  out = Shell("'" DINER_BINARY "' drive --data '" + replayData.string() + "' --scenes '" + changed.string() +
                  "' --script '" + recording.string() + "' 2>&1",
              &rc);
  EXPECT_EQ(rc, 1);
  size_t at = out.find("checksum: the game diverges from the recording at frame ");
  ASSERT_NE(at, std::string::npos) << out.substr(0, 4000);
  // The error is a JSON text: its quotes come escaped.
  EXPECT_NE(out.find("first at object \\\"Bowl", at), std::string::npos) << out.substr(at, 300);
}

}  // namespace
