// Scene files with values of the wrong JSON kind in odd places are refused with a line, never
// thrown out of the loader.
#include "engine_test_support.h"

using enginetest::Harness;

TEST(SceneLoadInput, WrongKindsAreErrorsNotCrashes) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {R"({"objects":[{"name":12}]})", "S.json: (root): \"name\" must be a text"},
      {R"({"objects":[{"prefab":"Gone","name":[1]}]})", "S.json: (root): unknown prefab \"Gone\""},
      {R"({"objects":[{"name":"B","button":{"onClick":[{"target":5,"method":"Bump"}]}}]})",
       "S.json: B: button binding target: expected a reference"},
      {R"({"objects":[{"name":"A","controllers":[{"class":"Recorder","fields":{"other":{"object":3}}}]}]})",
       "S.json: A: Recorder.other: expected a reference"},
      {R"({"objects":[{"name":"A","controllers":[{"class":"Recorder","fields":{"other":{"$id":"x"}}}]}]})",
       "S.json: A: Recorder.other: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    Harness h(Harness::Scenes{{"S", c.json}});
    std::string err;
    EXPECT_FALSE(h.rt->LoadSceneNow("S", &err));
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
  }
}
