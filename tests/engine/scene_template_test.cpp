// Scene files are read once into templates that every load copies from: copies never share
// state with each other or with the template, an edited scene or prefab file loads as it now is,
// and a broken file gives the same lines at every load.
#include "engine_test_support.h"

using enginetest::Harness;
using enginetest::Recorder;

namespace {

/// A prefab with a child, a button aimed at that child and a recorder pointing at it.
const char* kLampPrefab = R"({"name":"Lamp","rect":{"size":[10,10]},
  "sprite":{"picture":"lamp_off","order":2},
  "button":{"onClick":[{"target":"@./Bulb","class":"Recorder","method":"Bump"}]},
  "animation":{"clips":[{"name":"glow","length":1}]},
  "controllers":[{"class":"Recorder","fields":{"counter":1,"other":"@./Bulb"}}],
  "children":[{"name":"Bulb","controllers":[{"class":"Recorder"}]}]})";

std::string Load(Harness& h, const std::string& scene) {
  std::string err;
  if (!h.rt->LoadSceneNow(scene, &err)) return err;
  h.Frames(1);
  return "";
}

}  // namespace

TEST(SceneTemplate, CopiesOfOneTemplateShareNothing) {
  Harness h(
      Harness::Scenes{{"S", R"({"objects":[{"prefab":"Lamp","name":"L1"},{"prefab":"Lamp","name":"L2"}]})"}});
  h.prefabs["Lamp"] = kLampPrefab;
  for (int load = 0; load < 2; ++load) {
    SCOPED_TRACE(load);
    ASSERT_EQ(Load(h, "S"), "");
    auto* l1 = h.rt->Find("L1");
    auto* l2 = h.rt->Find("L2");
    ASSERT_TRUE(l1 && l2);
    // Each copy's references point into its own subtree.
    EXPECT_EQ(l1->button->onClick[0].target, h.rt->Find("L1/Bulb")->id());
    EXPECT_EQ(l2->button->onClick[0].target, h.rt->Find("L2/Bulb")->id());
    EXPECT_EQ(l1->Get<Recorder>()->other.get(), h.rt->Find("L1/Bulb"));
    EXPECT_EQ(l2->Get<Recorder>()->other.get(), h.rt->Find("L2/Bulb"));
    // What the first load changed on its copies is not what the next copies start with.
    EXPECT_EQ(l1->sprite->picture, "lamp_off");
    EXPECT_EQ(l1->Get<Recorder>()->counter, 1);
    EXPECT_EQ(l1->button->onClick.size(), 1u);
    EXPECT_EQ(l1->animation->clips.size(), 1u);
    l1->sprite->picture = "lamp_on";
    l1->Get<Recorder>()->counter = 9;
    l1->button->onClick.push_back({});
    l1->animation->clips.clear();
    l1->tag = "changed";
    l1->SetLocalPosition({5, 5, 0});
    EXPECT_EQ(l2->sprite->picture, "lamp_off");
    EXPECT_EQ(l2->Get<Recorder>()->counter, 1);
    EXPECT_EQ(l2->button->onClick.size(), 1u);
    EXPECT_EQ(l2->animation->clips.size(), 1u);
    EXPECT_EQ(l2->tag, "Untagged");
    EXPECT_EQ(l2->localPosition.x, 0);
    // The button calls its own copy's bulb.
    EXPECT_TRUE(h.rt->Click(l2));
    EXPECT_EQ(h.rt->Find("L2/Bulb")->Get<Recorder>()->counter, 1);
    EXPECT_EQ(h.rt->Find("L1/Bulb")->Get<Recorder>()->counter, 0);
  }
  // The prefab on its own, twice over.
  auto* a = h.rt->InstantiatePrefab("Lamp");
  auto* b = h.rt->InstantiatePrefab("Lamp");
  ASSERT_TRUE(a && b);
  EXPECT_NE(a->GetChild(0), b->GetChild(0));
  EXPECT_EQ(b->button->onClick[0].target, b->GetChild(0)->id());
  EXPECT_EQ(a->Get<Recorder>()->other.get(), a->GetChild(0));
}

TEST(SceneTemplate, AnEditedPrefabLoadsAsItNowIsUnderAnUnchangedScene) {
  Harness h(Harness::Scenes{{"S", R"({"objects":[{"prefab":"Box","name":"B"},
    {"name":"Shelf","children":[{"prefab":"Box","name":"Inner"}]}]})"}});
  struct Step {
    const char* prefab;   ///< null: no such prefab
    const char* picture;  ///< the picture both copies show; null: the load fails
  };
  const Step steps[] = {
      {R"({"name":"Box","sprite":{"picture":"red"}})", "red"},
      {R"({"name":"Box","sprite":{"picture":"blue"}})", "blue"},
      {nullptr, nullptr},
      {R"({"name":"Box","sprite":{"picture":"red"}})", "red"},                    // back to an earlier text
      {R"({"name":"Box","sprite":{"picture":"red"},"prefab":"Base"})", nullptr},  // names a missing one
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.prefab ? s.prefab : "(none)");
    if (s.prefab)
      h.prefabs["Box"] = s.prefab;
    else
      h.prefabs.erase("Box");
    std::string err = Load(h, "S");
    if (!s.picture) {
      EXPECT_NE(err.find("unknown prefab"), std::string::npos) << err;
      continue;
    }
    ASSERT_EQ(err, "");
    EXPECT_EQ(h.rt->Find("B")->sprite->picture, s.picture);
    EXPECT_EQ(h.rt->Find("Shelf/Inner")->sprite->picture, s.picture);
  }
  // A prefab that one names, changed on its own.
  h.prefabs["Base"] = R"({"name":"Base","tag":"first","children":[{"name":"Knob"}]})";
  ASSERT_EQ(Load(h, "S"), "");
  EXPECT_EQ(h.rt->Find("B")->tag, "first");
  h.prefabs["Base"] = R"({"name":"Base","tag":"second","children":[{"name":"Knob"},{"name":"Lid"}]})";
  ASSERT_EQ(Load(h, "S"), "");
  EXPECT_EQ(h.rt->Find("B")->tag, "second");
  EXPECT_NE(h.rt->Find("Shelf/Inner/Lid"), nullptr);
}

TEST(SceneTemplate, ABrokenFileGivesTheSameLinesAtEveryLoad) {
  // Faults found reading the entries come in file order, before the ones found setting fields and
  // resolving references; a prefab's faults come where it is used.
  Harness h(Harness::Scenes{{"S", R"({"objects":[
    {"name":"A","sprite":{"order":"high"},"controllers":[{"class":"Recorder","fields":{"counter":"x","speeed":1}}]},
    {"prefab":"Bad","name":"P"},
    {"name":"C","scroll":{"content":"@Nowhere"},"rigidbody":{}}]})"}});
  h.prefabs["Bad"] = R"({"name":"Bad","label":{"size":3}})";
  const std::string expected =
      "S.json: A: sprite.order: expected an int, got \"high\"; "
      "S.json: P: label: unknown key \"size\"; "
      "S.json: C: unknown component \"rigidbody\"; "
      "S.json: C: scroll.content: dangling reference \"@Nowhere\"; "
      "S.json: A: Recorder.counter: expected an int, got \"x\"; "
      "S.json: A: Recorder: unknown field \"speeed\"";
  for (int load = 0; load < 3; ++load) {
    SCOPED_TRACE(load);
    std::string err;
    EXPECT_FALSE(h.rt->LoadSceneNow("S", &err));
    EXPECT_EQ(err, expected);
    EXPECT_TRUE(h.rt->Roots().empty()) << "a broken file left objects behind";
  }
  // Mended, the same scene text loads.
  h.prefabs["Bad"] = R"({"name":"Bad","label":{"text":"ok"}})";
  std::string err;
  EXPECT_FALSE(h.rt->LoadSceneNow("S", &err));
  EXPECT_EQ(err.find("label"), std::string::npos) << err;
}
