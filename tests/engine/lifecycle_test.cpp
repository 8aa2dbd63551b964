// Activation order, Start before the first Update, destroy and references that outlive their target.
#include "engine_test_support.h"

using enginetest::Harness;
using enginetest::Journal;
using enginetest::Recorder;

// Gives Recorder the class name that AddByClass uses in the Instantiate test below, along with the
// fields that test checks on the copy.
DINER_REGISTER(Recorder, "Recorder") {
  r.Field("label", &Recorder::label)
      .Field("other", &Recorder::other)
      .Field("counter", &Recorder::counter)
      .Method("Bump", &Recorder::Bump)
      .Method("Add", &Recorder::Add)
      .Method("Count", &Recorder::Count);
}

TEST(Lifecycle, ActivationIsParentFirstAwakeThenEnable) {
  Harness h;
  auto* parent = h.Make("P");
  auto* child = h.Make("C", parent);
  // Switched off before the Recorders are added, so Awake and OnEnable are held back until the
  // parent is activated.
  parent->SetActive(false);
  parent->Add<Recorder>();
  child->Add<Recorder>();
  EXPECT_TRUE(Journal().empty()) << "nothing runs on an inactive object";
  parent->SetActive(true);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"P:Awake", "P:OnEnable", "C:Awake", "C:OnEnable"}));
  Journal().clear();
  parent->SetActive(false);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"P:OnDisable", "C:OnDisable"}));
  Journal().clear();
  parent->SetActive(true);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"P:OnEnable", "C:OnEnable"})) << "Awake runs once";
}

// The child's own flag is off, so toggling the parent must not wake it. Its Recorder was never
// enabled, so no OnDisable may appear either.
TEST(Lifecycle, InactiveChildStaysAsleepWhenParentActivates) {
  Harness h;
  auto* parent = h.Make("P");
  auto* child = h.Make("C", parent);
  child->SetActive(false);
  child->Add<Recorder>();
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_TRUE(Journal().empty());
  EXPECT_FALSE(child->activeInHierarchy());
}

TEST(Lifecycle, StartRunsOnceBeforeTheFirstFrame) {
  Harness h;
  auto* o = h.Make("A");
  o->Add<Recorder>();
  // Drops the Awake and OnEnable entries written when the Recorder was added, so Start must be the
  // only entry from three frames.
  Journal().clear();
  h.Frames(3);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A:Start"}));
}

TEST(Lifecycle, DestroyedReferenceReadsEmptyAndMissingUseIsLoggedNotFatal) {
  Harness h;
  auto* a = h.Make("A");
  auto* b = h.Make("B");
  auto* rec = a->Add<Recorder>();
  rec->other = b;
  ASSERT_TRUE(rec->other);
  h.rt->Destroy(b);
  EXPECT_TRUE(rec->other) << "a plain Destroy waits for the end of the frame";
  h.Frames(1);
  EXPECT_FALSE(rec->other);
  // A freed slot is reused with a new generation: the old handle must not see the newcomer.
  auto* c = h.Make("C");
  EXPECT_NE(rec->other.get(), c);
  // Taken just before the use, so only the error caused by the next call is counted.
  int errors = h.rt->errorCount();
  rec->other->SetActive(false);  // acts on a stand-in
  EXPECT_EQ(h.rt->errorCount(), errors + 1);
  EXPECT_NE(h.logs.back().find("missing reference"), std::string::npos);
}

TEST(Lifecycle, DestroyImmediateCallsDisableAndDestroyChildrenFirst) {
  Harness h;
  auto* p = h.Make("P");
  auto* c = h.Make("C", p);
  p->Add<Recorder>();
  c->Add<Recorder>();
  Journal().clear();
  // Here the child is finished completely before the parent's OnDisable, whereas SetActive(false)
  // goes parent first. No frame is stepped, so the calls and the failed lookup must both be
  // immediate.
  h.rt->DestroyImmediate(p);
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"C:OnDisable", "C:OnDestroy", "P:OnDisable", "P:OnDestroy"}));
  EXPECT_EQ(h.rt->Find("C"), nullptr);
}

TEST(Lifecycle, DelayedDestroyHappensAfterItsTime) {
  Harness h;
  auto* a = h.Make("A");
  engine::ObjRef ref(a);
  h.rt->Destroy(a, 0.5);
  // At 1/60 s a frame, 29 frames are 0.483 s and 31 are 0.517 s. Frame 30 falls right on the
  // limit, where rounding could decide, so it is not checked.
  h.Frames(29);
  EXPECT_TRUE(ref);
  h.Frames(2);
  EXPECT_FALSE(ref);
}

TEST(Lifecycle, PersistentObjectsSurviveSceneLoads) {
  Harness h(Harness::Scenes{{"One", R"({"objects":[{"name":"Keep"},{"name":"Go"}]})"},
                            {"Two", R"({"objects":[{"name":"New"}]})"}});
  ASSERT_TRUE(h.rt->LoadSceneNow("One"));
  h.rt->DontDestroyOnLoad(h.rt->Find("Keep"));
  // Unlike LoadSceneNow, this load is only expected to be complete after the next frame.
  h.rt->LoadScene("Two");
  h.Frames(1);
  EXPECT_EQ(h.rt->sceneName(), "Two");
  EXPECT_NE(h.rt->Find("Keep"), nullptr);
  EXPECT_EQ(h.rt->Find("Go"), nullptr);
  EXPECT_NE(h.rt->Find("New"), nullptr);
}

TEST(Lifecycle, InstantiateCopiesFieldsAndRetargetsInnerReferences) {
  Harness h;
  auto* tpl = h.Make("Tpl");
  auto* inner = h.Make("Inner", tpl);
  auto* outside = h.Make("Outside");
  // Switched off before the Recorders are added, so the template's own controllers stay asleep
  // while it is filled in and copied.
  tpl->SetActive(false);
  auto* rec = tpl->AddByClass("Recorder");
  auto* innerRec = static_cast<Recorder*>(inner->AddByClass("Recorder"));
  // One reference points inside the copied tree and the other, on Inner, points outside it; the
  // copy must treat the two differently.
  static_cast<Recorder*>(rec)->other = inner;
  static_cast<Recorder*>(rec)->counter = 5;
  innerRec->other = outside;
  auto* copy = h.rt->Instantiate(tpl);
  copy->SetActive(true);
  auto* copyRec = copy->Get<Recorder>();
  ASSERT_NE(copyRec, nullptr);
  EXPECT_EQ(copyRec->counter, 5);
  EXPECT_EQ(copyRec->other.get(), copy->FindChild("Inner")) << "a reference inside the copy follows the copy";
  EXPECT_EQ(copy->FindChild("Inner")->Get<Recorder>()->other.get(), outside) << "outside references stay";
}
