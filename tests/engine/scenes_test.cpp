// Scene loading: fields bound by name, references by path, broken files load nothing,
// and background loads that hold at 0.9.
#include "engine_test_support.h"

using enginetest::Harness;
using enginetest::Recorder;

// Loads small scenes through the runtime and looks at what stands afterwards: bound fields,
// resolved references, button calls, animation events and the name of the current scene. Loads
// take three routes: LoadSceneNow finishes within the call, LoadScene leaves the work to a
// following frame, and LoadSceneAsync hands back an operation whose progress and permission to
// activate are watched over frames. A load that fails must leave the earlier scene standing.
TEST(SceneLoad, FieldsAndReferencesAreBoundBeforeAwake) {
  // A refers to B/C, which stands later in the file, so the reference can only be resolved once
  // the later objects are known. C is inactive to show that neither the reference nor Find skips
  // such objects.
  Harness h(Harness::Scenes{{"S", R"({"objects":[
    {"name":"A","controllers":[{"class":"Recorder","fields":{"label":"first","counter":3,"other":"@B/C"}}]},
    {"name":"B","children":[{"name":"C","active":false}]}]})"}});
  std::string err;
  ASSERT_TRUE(h.rt->LoadSceneNow("S", &err)) << err;
  auto* rec = h.rt->Find("A")->Get<Recorder>();
  EXPECT_EQ(rec->label, "first");
  EXPECT_EQ(rec->counter, 3);
  EXPECT_EQ(rec->other.get(), h.rt->Find("B/C"));
  EXPECT_FALSE(h.rt->Find("C")->activeSelf());
}

TEST(SceneLoad, BrokenSceneLoadsNothingAndNamesEveryFault) {
  // Three faults spread over two objects: the loader must collect them all instead of stopping at
  // the first.
  Harness h(Harness::Scenes{{"Good", R"({"objects":[{"name":"Stay"}]})"},
                            {"Bad", R"({"objects":[{"name":"X","controllers":[{"class":"Nope"}]},
                                    {"name":"Y","controllers":[{"class":"Recorder","fields":{"counter":"many","other":"@Gone"}}]}]})"}});
  ASSERT_TRUE(h.rt->LoadSceneNow("Good"));
  std::string err;
  EXPECT_FALSE(h.rt->LoadSceneNow("Bad", &err));
  EXPECT_NE(err.find("Bad.json: X: unknown controller \"Nope\""), std::string::npos) << err;
  EXPECT_NE(err.find("Bad.json: Y: Recorder.counter: expected an int"), std::string::npos) << err;
  EXPECT_NE(err.find("dangling reference \"@Gone\""), std::string::npos) << err;
  // Good has to be loaded first, or there would be no scene for the failed load to wrongly
  // replace.
  EXPECT_EQ(h.rt->sceneName(), "Good");
  EXPECT_NE(h.rt->Find("Stay"), nullptr) << "the old scene stays";
  EXPECT_EQ(h.rt->Find("X"), nullptr);
}

TEST(SceneLoad, BackgroundLoadHoldsAtNineTenthsUntilActivationIsAllowed) {
  Harness h(Harness::Scenes{{"A", R"({"objects":[]})"}, {"B", R"({"objects":[{"name":"InB"}]})"}});
  ASSERT_TRUE(h.rt->LoadSceneNow("A"));
  auto op = h.rt->LoadSceneAsync("B");
  // Must be cleared before any frame runs, or the load could finish on its own.
  op->allowSceneActivation = false;
  h.Frames(10);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(h.rt->sceneName(), "A");
  op->allowSceneActivation = true;
  // Setting the flag switches nothing by itself; the scene changes while the next frames run.
  h.Frames(2);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(h.rt->sceneName(), "B");
}

TEST(SceneLoad, ButtonBindingsCallMethodsWithTheirNumber) {
  Harness h(Harness::Scenes{{"S", R"({"objects":[
    {"name":"Target","controllers":[{"class":"Recorder"}]},
    {"name":"Canvas","canvas":{},"children":[
      {"name":"Btn","rect":{"size":[100,100]},"button":{"onClick":[{"target":"@Target","class":"Recorder","method":"Add","arg":3}]}}]}]})"}});
  std::string err;
  ASSERT_TRUE(h.rt->LoadSceneNow("S", &err)) << err;
  // The counter ends at 3 only if the binding's arg reaches Add; a call without it would give
  // another number.
  EXPECT_TRUE(h.rt->Click(h.rt->Find("Btn")));
  EXPECT_EQ(h.rt->Find("Target")->Get<Recorder>()->counter, 3);
}

TEST(SceneLoad, DeferredLoadOfALongSceneNameLoadsThatScene) {
  // Names longer than the small-string buffer live on the heap; the pending name must
  // survive until the load has read it.
  const std::string longName = "A_Scene_With_A_Rather_Long_Name_2";
  Harness h(Harness::Scenes{{"A", R"({"objects":[]})"}, {longName, R"({"objects":[{"name":"Far"}]})"}});
  ASSERT_TRUE(h.rt->LoadSceneNow("A"));
  // Only notes the request; the frame below does the loading, by which time the name must still be
  // readable.
  h.rt->LoadScene(longName);
  h.Frames(1);
  EXPECT_EQ(h.rt->sceneName(), longName);
  EXPECT_NE(h.rt->Find("Far"), nullptr);
}

TEST(SceneLoad, AnAnimationSwitchedOffWaitsAtItsStartUntilSwitchedOn) {
  // The clip's event adds 1 at 0.5 s: switched off, a second passes without it.
  Harness h(Harness::Scenes{{"S", R"({"objects":[
    {"name":"Sheet","controllers":[{"class":"Recorder"}],
     "animation":{"clips":[{"name":"fry","length":0.5,"events":[{"time":0.5,"method":"Add","arg":1}]}],
                  "default":"fry","enabled":false}}]})"}});
  std::string err;
  ASSERT_TRUE(h.rt->LoadSceneNow("S", &err)) << err;
  engine::GameObject* sheet = h.rt->Find("Sheet");
  // 60 frames are one second, twice the clip's length, so a clip that ran while disabled would
  // have fired its event.
  h.Frames(60);
  EXPECT_EQ(sheet->Get<Recorder>()->counter, 0);
  EXPECT_FLOAT_EQ(sheet->animation->time, 0);
  sheet->animation->enabled = true;
  // The event is due after 30 frames counted from the switch-on; the 31st leaves room for
  // rounding.
  h.Frames(31);
  EXPECT_EQ(sheet->Get<Recorder>()->counter, 1);
}
