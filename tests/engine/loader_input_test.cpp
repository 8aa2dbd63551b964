// Scene files with values of the wrong JSON kind in odd places are refused with a line, never
// thrown out of the loader.
#include "engine_test_support.h"

using enginetest::Harness;

// Feeds hand-written JSON to the scene loader and checks both the verdict of LoadSceneNow and the
// text it leaves in err. The refused input covers wrong kinds, numbers outside a field's range and
// nesting past a limit, and the accepted side of the limits is checked too. Each case builds its
// own Harness around one scene called S, so expected lines start with S.json and no objects carry
// over from one case to the next.
TEST(SceneLoadInput, WrongKindsAreErrorsNotCrashes) {
  struct Case {
    const char* json;
    // Matched as a part of the error, so an entry may stop early and pin only the place of the
    // fault.
    const char* message;
  };
  // The integer cases sit just outside 32 bits: 4294967297 is 2^32 + 1 and would wrap to 1, and
  // -2147483649 is one below the smallest int. 1e300 is a valid double but too large for a float.
  const Case cases[] = {
      {R"({"objects":[{"name":12}]})", "S.json: (root): \"name\" must be a text"},
      {R"({"objects":[{"prefab":"Gone","name":[1]}]})", "S.json: (root): unknown prefab \"Gone\""},
      {R"({"objects":[{"name":"B","button":{"onClick":[{"target":5,"method":"Bump"}]}}]})",
       "S.json: B: button binding target: expected a reference"},
      {R"({"objects":[{"name":"A","controllers":[{"class":"Recorder","fields":{"other":{"object":3}}}]}]})",
       "S.json: A: Recorder.other: expected a reference"},
      {R"({"objects":[{"name":"A","controllers":[{"class":"Recorder","fields":{"other":{"$id":"x"}}}]}]})",
       "S.json: A: Recorder.other: "},
      // Numbers that do not fit the field are refused, not wrapped.
      {R"({"objects":[{"name":"A","sprite":{"order":1e30}}]})",
       "S.json: A: sprite.order: int out of range: 1e+30"},
      {R"({"objects":[{"name":"A","sprite":{"order":4294967297}}]})",
       "S.json: A: sprite.order: int out of range"},
      {R"({"objects":[{"name":"A","sprite":{"order":-2147483649}}]})",
       "S.json: A: sprite.order: int out of range"},
      {R"({"objects":[{"name":"A","sprite":{"order":2.5}}]})",
       "S.json: A: sprite.order: int out of range: 2.5"},
      {R"({"objects":[{"name":"A","position":[1e300,0]}]})", "S.json: A: position: expected numbers"},
      {R"({"objects":[{"name":"A","camera":{"orthographicSize":1e300}}]})",
       "S.json: A: camera.orthographicSize: number out of range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    Harness h(Harness::Scenes{{"S", c.json}});
    std::string err;
    EXPECT_FALSE(h.rt->LoadSceneNow("S", &err));
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
  }
}

TEST(SceneLoadInput, NumbersInRangeStillLoad) {
  Harness h(
      Harness::Scenes{{"S", R"({"objects":[{"name":"A","sprite":{"order":-2147483648},"position":[1.5,2]},
                                                 {"name":"B","sprite":{"order":3.0}}]})"}});
  std::string err;
  ASSERT_TRUE(h.rt->LoadSceneNow("S", &err)) << err;
  // Written as a subtraction because 2147483648 does not fit an int, so the minimum cannot be
  // spelled as one negated int literal.
  EXPECT_EQ(h.rt->Find("A")->sprite->order, -2147483647 - 1);
  // A fraction part of zero is accepted for an int field; 2.5 is refused above.
  EXPECT_EQ(h.rt->Find("B")->sprite->order, 3);
  EXPECT_FLOAT_EQ(h.rt->Find("A")->localPosition.x, 1.5f);
}

namespace {
/// A scene whose one root has `levels` objects nested inside each other.
std::string NestedScene(int levels) {
  // Two levels give {"objects":[{"name":"N","children":[{"name":"N","children":[]}]}]}: the first
  // loop opens the levels and the second closes them.
  std::string s = R"({"objects":[)";
  for (int i = 0; i < levels; ++i) s += R"({"name":"N","children":[)";
  for (int i = 0; i < levels; ++i) s += "]}";
  return s + "]}";
}
}  // namespace

TEST(SceneLoadInput, DeepNestingIsOneErrorLineNotACrash) {
  struct Case {
    int levels;
    const char* message;  ///< null: the scene loads
  };
  // Each level adds an object and an array to the JSON depth, so 400 levels nest about 802 deep:
  // under the 1024 of the JSON limit but over the 256 of the object limit. 200000 levels hit the
  // JSON limit first, which names the file instead of an object.
  const Case cases[] = {
      {256, nullptr},
      {257, "S.json: N/.../N: objects nest deeper than 256 levels"},
      {400, "S.json: N/.../N: objects nest deeper than 256 levels"},
      {200000, "S.json: (file): JSON nests deeper than 1024 levels"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.levels);
    Harness h(Harness::Scenes{{"S", NestedScene(c.levels)}});
    std::string err;
    bool loaded = h.rt->LoadSceneNow("S", &err);
    if (!c.message) {
      EXPECT_TRUE(loaded) << err;
      int depth = 0;
      // Every level has one child at most, so following the first child counts the whole chain.
      for (auto* o = h.rt->Find("N"); o; o = o->childCount() ? o->GetChild(0) : nullptr) ++depth;
      EXPECT_EQ(depth, c.levels);
      continue;
    }
    EXPECT_FALSE(loaded);
    EXPECT_EQ(err, c.message);  // one line, not one per level
  }
}
