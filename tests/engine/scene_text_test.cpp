// Scene files are parsed once a run: the same text shares one document, and a file whose text
// changed is read as it now is.
#include "engine/json_text.h"
#include "engine_test_support.h"

using enginetest::Harness;

TEST(SceneText, TheSameTextIsParsedOnceAndAnyChangeIsParsedAgain) {
  const std::string text = R"({"objects":[{"name":"A"}]})";
  const auto first = engine::ParseSceneFile(text);
  EXPECT_EQ(engine::ParseSceneFile(std::string(text)).get(), first.get());

  std::string edited = text;
  edited[edited.find('A')] = 'B';  // same length, one byte apart
  const auto second = engine::ParseSceneFile(edited);
  EXPECT_NE(second.get(), first.get());
  EXPECT_EQ(second->doc["objects"][0]["name"], "B");
  EXPECT_EQ(first->doc["objects"][0]["name"], "A") << "a document in use is never changed";

  // A broken or too deep text keeps its verdict when it comes again.
  const std::string deep = std::string(2000, '[') + std::string(2000, ']');
  for (int again = 0; again < 2; ++again) {
    EXPECT_TRUE(engine::ParseSceneFile("{\"objects\": [").get()->doc.is_discarded());
    const auto tooDeep = engine::ParseSceneFile(deep);
    EXPECT_TRUE(tooDeep->doc.is_discarded());
    EXPECT_NE(tooDeep->tooDeep.find("nests deeper"), std::string::npos) << tooDeep->tooDeep;
  }
}

TEST(SceneText, ASceneFileEditedDuringTheRunLoadsAsItNowIs) {
  Harness h(Harness::Scenes{{"S", R"({"objects":[{"name":"First"}]})"}});
  for (const char* name : {"First", "Second", "First"}) {
    h.scenes["S"] = std::string(R"({"objects":[{"name":")") + name + R"("}]})";
    std::string err;
    ASSERT_TRUE(h.rt->LoadSceneNow("S", &err)) << err;
    h.Frames(1);
    EXPECT_NE(h.rt->Find(name), nullptr) << name;
    EXPECT_EQ(h.rt->Find(std::string(name) == "First" ? "Second" : "First"), nullptr) << name;
  }
}
