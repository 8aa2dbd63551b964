// The driver's commands run in-process on the probe scenes: replies, errors, and what each
// command does to the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/driver/options.h"
#include "app/driver/session.h"
#include "tests/driver/probe.h"

namespace {

// Runs driver command lines against a session on small scene files and checks both the replies and
// the state left in the game objects. SetUp boots a new session for each test; Ok and Err pass a
// line to RunText, check that it succeeded or failed, and hand back the reply or its error text.
// Within a test the lines run in order on one session, so later expectations build on earlier
// commands. Probe reaches past the driver into the runtime to see what a command really did.
class DriverSession : public ::testing::Test {
 protected:
  // Made anew for each test, because gtest builds a new fixture object every time, and deleted in
  // TearDown.
  std::string data = driver::MakeTempFolder("diner-driver-test");
  std::unique_ptr<driver::Session> s;

  void SetUp() override { Boot(std::string(DINER_TEST_DATA) + "/probe"); }
  void TearDown() override {
    // The session is destroyed first, so it can no longer use the folder when that is deleted.
    s.reset();
    std::filesystem::remove_all(data);
  }
  // A test may call this again to replace the session; the data folder stays. A failed start only
  // returns from Boot, but as a fatal failure during SetUp it also makes gtest skip the test body.
  void Boot(const std::string& scenes, const std::string& start = "Probe Lab") {
    // Without this the new session would be built while the old one is still alive, since the
    // assignment below destroys the old one only afterwards.
    s.reset();
    s = std::make_unique<driver::Session>(data, scenes, 1);
    std::string err;
    ASSERT_TRUE(s->Start(start, err)) << err;
  }
  /// Runs a line that must succeed and returns its reply.
  engine::Value Ok(const std::string& line) {
    auto r = s->RunText(line);
    // A reply without an ok member counts as failed here and as succeeded in Err, so either helper
    // reports it.
    EXPECT_TRUE(r && r->value("ok", false)) << line << " -> " << (r ? r->dump() : "nothing");
    // The check above does not stop the test, so a line that gave no reply must yield a null value
    // here instead of being dereferenced.
    return r ? *r : engine::Value();
  }
  /// Runs a line that must fail and returns its error text.
  std::string Err(const std::string& line) {
    auto r = s->RunText(line);
    EXPECT_TRUE(r && !r->value("ok", true)) << line << " -> " << (r ? r->dump() : "nothing");
    return r ? r->value("error", std::string()) : std::string();
  }
  // The name must be in the loaded scene, since the result of Find is used without a check.
  DriverProbe* Probe(const std::string& name) { return s->rt().Find(name)->Get<DriverProbe>(); }
};

TEST_F(DriverSession, GetReadsFieldsOfTheFirstControllerActiveOrNotAndStatics) {
  EXPECT_EQ(Ok("get DriverProbe.count")["value"], 1);              // Probe A comes first in the file
  EXPECT_EQ(Ok("get DriverProbe@\"Probe B\".count")["value"], 2);  // inactive still counts
  EXPECT_EQ(Ok("get DriverProbe.speed")["value"], 1.5);
  EXPECT_EQ(Ok("get DriverProbe.note")["value"], "hello");
  EXPECT_EQ(Ok("get DriverProbe.next")["value"], "Probe Other");
  EXPECT_EQ(Ok("get DriverProbe.marks")["value"], engine::Value::parse("[1,2]"));
  // A reference to an object reads as its name and state, whereas next, which refers to a scene,
  // reads as plain text.
  EXPECT_EQ(Ok("get DriverProbe.buddy")["value"],
            engine::Value::parse(R"({"object":"Probe B","active":false,"visible":false})"));
  // An unset reference reads as null, and the command still succeeds.
  EXPECT_EQ(Ok("get DriverProbe.partner")["value"], nullptr);
  EXPECT_EQ(Ok("get DriverProbe.awakened")["value"], 2);  // Probe A and the twin woke; B is inactive
  // A twin is found by its own name and by its base's; its inherited fields read through.
  EXPECT_EQ(Ok("get DriverProbeTwin.count")["value"], 7);
  EXPECT_EQ(Ok("find DriverProbe")["objects"], engine::Value::parse(R"(["Probe A","Probe B","Twin"])"));
  EXPECT_EQ(Ok("find DriverProbeTwin")["objects"], engine::Value::parse(R"(["Twin"])"));
}

// Whole messages are compared, so a reworded error has to be changed here too. The command's name
// leads each message except the one for an unknown command.
TEST_F(DriverSession, ReflectionErrorsNameWhatWasNotFound) {
  EXPECT_EQ(Err("get NoSuchClass.count"), "get: unknown class \"NoSuchClass\"");
  EXPECT_EQ(Err("get DriverProbe.nothing"), "get: DriverProbe has no field or static \"nothing\"");
  EXPECT_EQ(Err("get DriverProbe@Ghost.count"), "get: no object named \"Ghost\"");
  EXPECT_EQ(Err("get DriverProbe@Door.count"), "get: object \"Door\" has no DriverProbe controller");
  EXPECT_EQ(Err("call DriverProbe.Vanish"), "call: DriverProbe has no method \"Vanish\"");
  EXPECT_EQ(Err("call DriverProbe.Add"), "call: Add needs a int argument");
  EXPECT_EQ(Err("call DriverProbe.Add lots"), "call: Add needs a number, got lots");
  EXPECT_EQ(Err("call DriverProbe.Bump 3"), "call: Bump takes no argument");
  // The value of set is JSON. The quoted ten parses as text and then fails on its type, while the
  // lone brace further down fails already at parsing.
  EXPECT_EQ(Err("set DriverProbe.count \"ten\""), "set: DriverProbe.count: expected an int, got \"ten\"");
  EXPECT_EQ(Err("set DriverProbe.next \"Nowhere\""), "set: DriverProbe.next: unknown scene \"Nowhere\"");
  EXPECT_EQ(Err("set DriverProbe.count {"), "set: the value is not JSON: {");
  EXPECT_EQ(Err("find Nobody"), "find: unknown class \"Nobody\"");
  EXPECT_EQ(Err("get count"), "get: usage: get CLASS[@OBJECT].FIELD");
  EXPECT_EQ(Err("fly away"), "unknown command \"fly\"");
}

TEST_F(DriverSession, SetAndCallChangeTheController) {
  EXPECT_EQ(Ok("set DriverProbe.count 40")["value"], 40);
  EXPECT_EQ(Probe("Probe A")->count, 40);
  Ok("call DriverProbe.Bump");
  Ok("call DriverProbe@\"Probe A\".Add 2");
  // 40 from set, plus 1 from Bump, plus 2 from Add.
  EXPECT_EQ(Probe("Probe A")->count, 43);
  Ok("call DriverProbe.Scale 2");
  // The speed starts at 1.5, so scaling by 2 gives 3.
  EXPECT_FLOAT_EQ(Probe("Probe A")->speed, 3.0f);
  // A text argument takes the rest of the line, spaces included, without quotes.
  Ok("call DriverProbe.Say good morning");
  EXPECT_EQ(DriverProbe::lastSaid, "good morning");
  // Here the quotes are needed, because a bare # would start a comment. They are not part of the
  // text the method gets.
  Ok("call DriverProbe.Say \"# not a comment\"");
  EXPECT_EQ(DriverProbe::lastSaid, "# not a comment");
  Ok("call DriverProbe.Flip true");
  EXPECT_TRUE(Probe("Probe A")->flag);
  // References by name, by path or as the driver writes them; null clears.
  Ok("set DriverProbe.buddy \"Door\"");
  EXPECT_EQ(Probe("Probe A")->buddy.get(), s->rt().Find("Door"));
  Ok("set DriverProbe.partner {\"object\":\"Twin\"}");
  // The field holds a controller, so naming the object Twin stores the DriverProbe found on it.
  EXPECT_EQ(Probe("Probe A")->partner.get(), Probe("Twin"));
  EXPECT_EQ(Err("set DriverProbe.partner \"Door\""),
            "set: DriverProbe.partner: the referenced object has no DriverProbe controller");
  Ok("set DriverProbe.buddy null");
  EXPECT_FALSE(Probe("Probe A")->buddy);
  Ok("set DriverProbe.where [1, 2, 3]");
  EXPECT_EQ(Probe("Probe A")->where, (engine::Vec3{1, 2, 3}));
  // A static is set through the class alone and belongs to no object, so the next line reads it
  // from the class.
  EXPECT_EQ(Ok("set DriverProbe.awakened 0")["value"], 0);
  EXPECT_EQ(DriverProbe::awakened, 0);
  // A sequence method starts the sequence; it runs on with the frames.
  Ok("set DriverProbe.count 0");
  Ok("call DriverProbe.CountLater");
  Ok("wait 0.45");
  // The count comes between 0.45 s and 0.55 s after the call, so the first wait ends just before
  // it and the second just after.
  EXPECT_EQ(Probe("Probe A")->count, 0);
  Ok("wait 0.1");
  EXPECT_EQ(Probe("Probe A")->count, 1);
}

TEST_F(DriverSession, TapClickDragAndBackReachTheGame) {
  DriverProbe* a = Probe("Probe A");
  EXPECT_EQ(Ok("tap \"Probe A\"")["hit"], "Probe A");
  EXPECT_EQ(a->taps, 1);
  EXPECT_EQ(a->ups, 1);
  EXPECT_EQ(a->drags, 1);  // the frame the finger is down counts as held
  // A tap on a button clicks it: Bump.
  int before = a->count;
  Ok("tap \"Bump Button\"");
  EXPECT_EQ(a->count, before + 1);
  Ok("click \"Add Button\"");
  // Bump added 1 and the Add button adds 5, which makes 6 over the value taken before both.
  EXPECT_EQ(a->count, before + 6);
  // drag: down on A, a drag every held frame, up; 0.25 s = 15 moves after the down frame.
  Ok("drag \"Probe A\" Twin 0.25");
  EXPECT_EQ(a->taps, 2);
  // 1 from the earlier tap, 1 for the down frame and 15 for the moves, since 0.25 s is 15 frames
  // at 60 a second.
  EXPECT_EQ(a->drags, 1 + 1 + 15);
  EXPECT_EQ(a->ups, 2);
  // Probe A stands at (-2, 0). Unlike tap, press leaves the pointer down until release.
  Ok("press -2 0");
  EXPECT_EQ(a->taps, 3);
  Ok("move 0 0");
  Ok("move 1 0");
  // The press is one held frame and each move one more, so 3 come on top of 17. The moves away
  // from (-2, 0) still reach Probe A.
  EXPECT_EQ(a->drags, 17 + 3);
  Ok("release");
  EXPECT_EQ(a->ups, 3);
  // The pointer is already up, so a second release is an error and not a silent success.
  EXPECT_EQ(Err("release"), "release: the pointer is not down");
  Ok("key back");
  EXPECT_EQ(a->backs, 1);
  // Probe B exists but is inactive, which is told apart from a name that is not found.
  EXPECT_EQ(Err("tap \"Probe B\""), "tap: \"Probe B\" is hidden");
  EXPECT_EQ(Err("tap Ghost"), "tap: no object named \"Ghost\"");
  EXPECT_EQ(Err("click Door"), "click: \"Door\" has no button");
  EXPECT_EQ(Err("key home"), "key: usage: key back [FRAMES]");
}

TEST_F(DriverSession, SameFrameFormsClickWhatIsUnderThePoint) {
  // "Bump Button" sits at canvas (600, -300): world (4, -2), screen pixel (1040, 560) from the top-left.
  struct Case {
    const char* line;
    // Null where nothing lies under the point; the command still succeeds and replies with a null
    // hit.
    const char* hit;
    int bumps;
  };
  // Canvas and world differ by a factor of 150 here: 600 / 150 = 4 and -300 / 150 = -2. With 0 the
  // tap goes down and up in one frame, and it must click exactly once, just like the longer tap.
  const Case cases[] = {
      {"tap \"Bump Button\" 0", "Bump Button", 1},
      {"tap \"Bump Button\" 3", "Bump Button", 1},
      {"click 4 -2", "Bump Button", 1},
      {"click screen 1040 560", "Bump Button", 1},
      {"click 0 3.4", nullptr, 0},
      {"click screen 10 10", nullptr, 0},
  };
  DriverProbe* a = Probe("Probe A");
  for (const Case& c : cases) {
    // The last touch ends far from the button, so a release hit-tested there would miss.
    Ok("press -2 0");
    Ok("release");
    // The count grows from row to row, so each row is measured from its own start.
    int before = a->count;
    engine::Value r = Ok(c.line);
    EXPECT_EQ(a->count - before, c.bumps) << c.line;
    EXPECT_EQ(r["hit"], c.hit ? engine::Value(c.hit) : engine::Value()) << c.line;
  }
  // On a world object the same-frame forms are a touch down and up.
  int taps = a->taps, ups = a->ups;
  Ok("tap \"Probe A\" 0");
  Ok("click -2 0");
  // One touch from the tap with 0 and one from the click at (-2, 0), where Probe A stands.
  EXPECT_EQ(a->taps - taps, 2);
  EXPECT_EQ(a->ups - ups, 2);
  // Only the presence of an error is checked, not its words: a negative count, a count or
  // coordinate that is no number, an unknown word before the point, a missing coordinate and a
  // missing target.
  for (const char* bad : {"tap \"Bump Button\" -1", "tap \"Bump Button\" x", "click 1 y", "click there 1 2",
                          "click screen 1", "tap"})
    EXPECT_FALSE(Err(bad).empty()) << bad;
  Ok("press -2 0");
  EXPECT_EQ(Err("click 4 -2"), "click: the pointer is already down (release it first)");
  // The refused click left the press in place, so this release still finds the pointer down.
  Ok("release");
}

TEST_F(DriverSession, WaitforCountsFramesAndNamesTheObjectOnTimeOut) {
  // The condition already holds, so the command returns without running a frame.
  EXPECT_EQ(Ok("waitfor \"Probe A\" visible")["frames"], 0);
  EXPECT_EQ(Err("waitfor Door visible 0.5"), "waitfor: \"Door\" is not visible after 0.5 s");
  Ok("call DriverProbe.OpenDoorLater");
  engine::Value r = Ok("waitfor Door visible 2");
  // 60 frames are one second, so the door opens well inside the limit of 2 s.
  EXPECT_EQ(r["frames"], 60);
  // A name that is not found counts as hidden here, whereas tap treats it as an error.
  EXPECT_EQ(Ok("waitfor Ghost hidden")["frames"], 0);
  EXPECT_EQ(Ok("waitfor \"Bump Button\" interactable")["frames"], 0);
  EXPECT_EQ(Err("waitfor Door sideways"),
            "waitfor: usage: waitfor NAME visible|hidden|interactable [SECONDS]");
}

TEST_F(DriverSession, SceneLoadsByCodeRunAtTheNextFrame) {
  Ok("call DriverProbe.GoNext");
  // GoNext only asks for the scene. Nothing has run a frame since, so the old scene is still the
  // current one until the next line steps once.
  EXPECT_EQ(Ok("scene")["scene"], "Probe Lab");
  EXPECT_EQ(Ok("frames 1")["scene"], "Probe Other");
  // The class is still known, but no loaded object carries it, hence a different message from the
  // one for an unknown class.
  EXPECT_EQ(Err("get DriverProbe.count"), "get: no DriverProbe controller in the loaded scenes");
}

TEST_F(DriverSession, ExpectedFailuresAndExpect) {
  // A leading ! turns the outcome round: the failure becomes an ok reply with the error text under
  // failed, and a success becomes an error.
  engine::Value r = Ok("!get DriverProbe.nothing");
  EXPECT_EQ(r["failed"], "get: DriverProbe has no field or static \"nothing\"");
  EXPECT_EQ(Err("!get DriverProbe.count"), "get: expected to fail, but succeeded");
  // The expect lines below look into this reply, so it must come first. An expect does not replace
  // it, which lets several in a row check the same object.
  Ok("object \"Probe A\"");
  Ok("expect collider.enabled true");
  Ok("expect position [-2, 0, 0]");
  Ok("expect name \"Probe A\"");
  EXPECT_EQ(Err("expect sprite \"door\""), "expect: sprite is \"probe\", expected \"door\"");
  EXPECT_EQ(Err("expect nothing 1"), "expect: the previous reply has no \"nothing\"");
  Ok("!expect sprite \"door\"");
}

TEST_F(DriverSession, BytesThatAreNotUtf8AreAnsweredNotThrown) {
  Ok("object \"Probe A\"");
  // The byte ff never occurs in valid UTF-8. The line must still get a failed reply, and ReplyLine
  // must write the replacement character, the bytes ef bf bd, into its output.
  auto r = s->RunText("expect name \"\xff\"");
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->value("ok", true));
  EXPECT_NE(driver::ReplyLine(*r).find("\xef\xbf\xbd"), std::string::npos) << "U+FFFD stands in";
  // Err returns only the text, so Fail builds a reply around it again for ReplyLine to write.
  EXPECT_NE(driver::ReplyLine(driver::Fail(Err("tap \"\xfe\""))).find("\xef\xbf\xbd"), std::string::npos);
}

TEST_F(DriverSession, PrefsRoundTripAndTypes) {
  // Asking for a key that was never set is no error; its type is null.
  EXPECT_EQ(Ok("prefs TotalCoin")["type"], nullptr);
  Ok("setprefs int TotalCoin 250");
  Ok("setprefs float Volume 0.5");
  // The text is the rest of the line, so the name keeps its spaces without quotes.
  Ok("setprefs text PlayerName Sam the cook");
  engine::Value r = Ok("prefs TotalCoin");
  EXPECT_EQ(r["type"], "int");
  EXPECT_EQ(r["value"], 250);
  EXPECT_EQ(Ok("prefs Volume")["value"], 0.5);
  EXPECT_EQ(Ok("prefs PlayerName")["value"], "Sam the cook");
  // A signed 32-bit number ends at 2147483647, so 3000000000 is refused and not wrapped round. A
  // fraction is likewise refused and not rounded.
  EXPECT_EQ(Err("setprefs int TotalCoin 3000000000"),
            "setprefs: \"3000000000\" is not a 32-bit whole number");
  EXPECT_EQ(Err("setprefs int TotalCoin 1.5"), "setprefs: \"1.5\" is not a 32-bit whole number");
  EXPECT_EQ(Err("setprefs bool X 1"), "setprefs: usage: setprefs int|float|text KEY VALUE");
}

// Apart from online and adnet, the settings are read back through the runtime or the platform and
// not from the reply, which shows that they arrived.
TEST_F(DriverSession, DeviceCommandsReachTheHeadlessPlatform) {
  Ok("device screen 1920 1080");
  EXPECT_EQ(s->rt().screenWidth, 1920);
  Ok("device accel 0 -1 0.5");
  EXPECT_FLOAT_EQ(s->rt().accelerometer.z, 0.5f);
  Ok("device now 2026-05-01T08:30:00");
  EXPECT_EQ(platform::Get().Time().Now().hour, 8);
  Ok("device offline");
  EXPECT_FALSE(platform::Get().Dev().Online());
  Ok("device online");
  Ok("device memory 512");
  EXPECT_EQ(platform::Get().Dev().AvailableMemoryMB(), 512);
  Ok("remote Rate_Us_Enabled true");
  EXPECT_TRUE(platform::Get().Remote().GetBool("Rate_Us_Enabled", false));
  Ok("adnet primary rewarded empty");
  EXPECT_NE(Err("device now yesterday").find("YYYY-MM-DD"), std::string::npos);
  EXPECT_NE(Err("adnet tertiary banner ready").find("usage"), std::string::npos);
  // Requests that would leave the app are events.
  platform::Get().Sys().OpenUrl("https://example.org/privacy");
  engine::Value ev = Ok("events")["events"];
  // Fatal, because back() needs at least one event. Only the newest is looked at, as earlier
  // commands may have left events too.
  ASSERT_FALSE(ev.empty());
  EXPECT_EQ(ev.back()["kind"], "open_url");
  // Reading the events empties the queue, so asking again at once gives none.
  EXPECT_EQ(Ok("events")["events"].size(), 0u);
}

TEST_F(DriverSession, ServeAnswersGetsWithAFileAFailureOrNotUntilTheTimeOut) {
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before serve reads it.
  std::ofstream(data + "/answer.txt") << "pong";
  // The file names given to serve are taken relative to this folder.
  s->baseDir = data;
  Ok("serve https://example.org/a answer.txt");
  Ok("serve https://example.org/b fail");
  // Starts as neither ok nor failed, so a callback that never ran can be told from one that
  // reported a failure.
  std::string a, b = "unset";
  // The callbacks write into this test's local variables, so the frames that deliver the answers
  // have to run before the test ends.
  platform::Get().Web().Get("https://example.org/a", [&](const platform::HttpResult& r) { a = r.body; });
  platform::Get().Web().Get("https://example.org/b",
                            [&](const platform::HttpResult& r) { b = r.ok ? "ok" : "failed"; });
  Ok("serve https://example.org/h hang");
  std::string h = "unset";
  platform::Get().Web().Get("https://example.org/h", [&](const platform::HttpResult& r) { h = r.error; });
  Ok("frames 2");
  EXPECT_EQ(a, "pong");
  EXPECT_EQ(b, "failed");
  EXPECT_EQ(h, "unset");  // the hanging server has not answered yet
  // Long enough to pass the request's time-out, which ends the hanging get with an error.
  Ok("wait 20");
  EXPECT_NE(h.find("no whole answer"), std::string::npos) << h;
  EXPECT_NE(Err("serve https://example.org/c missing.txt").find("cannot read"), std::string::npos);
  EXPECT_NE(Err("serve https://example.org/c").find("serve URL FILE|fail|hang"), std::string::npos);
}

TEST_F(DriverSession, ObjectAndDumpDescribeTheTree) {
  engine::Value o = Ok("object \"Canvas/Bump Button\"");
  EXPECT_EQ(o["button"]["interactable"], true);
  EXPECT_EQ(o["localPosition"], engine::Value::parse("[600,-300]"));
  EXPECT_EQ(o["sprite"], "btn");
  // With a name the tree is that object's; without one it is the whole scene, with the scene's
  // name and its list of objects.
  engine::Value d = Ok("dump \"Probe A\"")["tree"];
  EXPECT_EQ(d["controllers"][0]["class"], "DriverProbe");
  EXPECT_EQ(d["controllers"][0]["fields"]["count"], 1);
  engine::Value all = Ok("dump")["tree"];
  EXPECT_EQ(all["scene"], "Probe Lab");
  // The number follows from the Probe Lab scene file and must change with it.
  EXPECT_EQ(all["objects"].size(), 6u);
  EXPECT_EQ(Err("object Ghost"), "object: no object named \"Ghost\"");
}

TEST_F(DriverSession, ABrokenSceneLoadsNothingAndTheOldSceneStays) {
  std::string scenes = data + "/scenes";
  // Holds copies of both probe scenes, so the session can start as usual, next to one broken
  // scene.
  std::filesystem::create_directories(scenes);
  std::filesystem::copy_file(std::string(DINER_TEST_DATA) + "/probe/Probe Lab.json",
                             scenes + "/Probe Lab.json");
  std::filesystem::copy_file(std::string(DINER_TEST_DATA) + "/probe/Probe Other.json",
                             scenes + "/Probe Other.json");
  std::ofstream(scenes + "/Broken.json")
      << R"({"objects":[{"name":"Half","controllers":[{"class":"Nobody"}]}]})";
  // The session from SetUp reads the test data folder, so a second one is started on the folder
  // just filled.
  Boot(scenes);
  EXPECT_NE(Err("load Broken").find("Broken.json: Half: unknown controller \"Nobody\""), std::string::npos);
  EXPECT_EQ(Ok("scene")["scene"], "Probe Lab");
  // Half is the object whose controller is unknown. Finding it would mean that part of the broken
  // scene had been loaded.
  Err("object Half");
  Ok("object \"Probe A\"");
}

// Uses no fixture, because the fixture's SetUp requires a start that succeeds.
TEST(DriverStart, AMissingStartSceneIsAClearError) {
  std::string data = driver::MakeTempFolder("diner-driver-test");
  {
    // The inner block destroys the session before the folder is removed, the same order that
    // TearDown keeps.
    driver::Session s(data, std::string(DINER_TEST_DATA) + "/probe", 1);
    std::string err;
    EXPECT_FALSE(s.Start("Splash_Nowhere", err));
    EXPECT_EQ(err, "no scene named \"Splash_Nowhere\" in the scenes folder");
  }
  std::filesystem::remove_all(data);
}

}  // namespace
