/*
 * Checks the order of component hooks, when destruction takes effect, and how nodes are found,
 * attached and switched on or off. A test builds its nodes inside the LoadScene callback and steps
 * frames. Most then compare the lines that Recorder wrote into the fixture's journal with an exact
 * list, so one extra or misplaced hook call fails them.
 */
#include <gtest/gtest.h>

#include "platform/engine_fixture.h"

using namespace platform;

namespace {

// Writes one line per hook, made of its tag and the hook's name. The journal is borrowed and must
// outlive the component, because OnDestroy still writes to it.
class Recorder : public Component {
 public:
  Recorder(Journal* j, std::string tag) : journal(j), tag(std::move(tag)) {}
  Journal* journal;
  std::string tag;
  int updates = 0;
  void Awake() override { journal->Add(tag + ".Awake"); }
  void OnEnable() override { journal->Add(tag + ".OnEnable"); }
  void Start() override { journal->Add(tag + ".Start"); }
  void Update() override {
    ++updates;
    journal->Add(tag + ".Update");
  }
  void OnDisable() override { journal->Add(tag + ".OnDisable"); }
  void OnDestroy() override { journal->Add(tag + ".OnDestroy"); }
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(EngineTest, SceneRunsAllCreationHooksThenStartsThenUpdates) {
  Journal& j = journal;
  LoadScene("S", [&](Scene& s) {
    Node& a = s.CreateNode("A");
    a.AddComponent<Recorder>(&j, "a");
    Node& b = s.CreateNode("B", &a);
    b.AddComponent<Recorder>(&j, "b");
    auto& off = b.AddComponent<Recorder>(&j, "off");
    // Switched off while the scene is still being built. The list below has its Awake but no
    // OnEnable or OnDisable, so hooks wait until the callback has returned.
    off.SetEnabled(false);
  });
  EXPECT_EQ(j.lines, (Lines{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "off.Awake"}));
  j.lines.clear();
  Frames(1);
  // Both Starts come before the first Update, so an Update can rely on what another component set
  // up in Start.
  EXPECT_EQ(j.lines, (Lines{"a.Start", "b.Start", "a.Update", "b.Update"}));
}

TEST_F(EngineTest, ComponentDisabledAtCreationStartsOnceBeforeItsFirstUpdate) {
  Journal& j = journal;
  Recorder* off = nullptr;
  LoadScene("S", [&](Scene& s) {
    off = &s.CreateNode("A").AddComponent<Recorder>(&j, "c");
    off->SetEnabled(false);
  });
  Frames(2);
  EXPECT_EQ(j.lines, (Lines{"c.Awake"}));
  j.lines.clear();
  off->SetEnabled(true);
  EXPECT_EQ(j.lines, (Lines{"c.OnEnable"}));  // enabling calls its hook at once
  Frames(1);
  // Off and on again between two frames gives both hooks but no second Start, as the final list
  // shows.
  off->SetEnabled(false);
  off->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(j.lines, (Lines{"c.OnEnable", "c.Start", "c.Update", "c.OnDisable", "c.OnEnable", "c.Update"}));
}

TEST_F(EngineTest, InactiveNodeWakesWhenFirstActivated) {
  Journal& j = journal;
  Node* n = nullptr;
  LoadScene("S", [&](Scene& s) {
    n = &s.CreateNode("Hidden");
    // Must come before AddComponent, so that the component joins a node that is already inactive
    // and gets no Awake at load.
    n->SetActive(false);
    n->AddComponent<Recorder>(&j, "h");
  });
  Frames(1);
  EXPECT_TRUE(j.lines.empty());
  n->SetActive(true);
  EXPECT_EQ(j.lines, (Lines{"h.Awake", "h.OnEnable"}));
  n->SetActive(false);
  EXPECT_EQ(j.lines.back(), "h.OnDisable");
}

TEST_F(EngineTest, DestroyWaitsForTheEndOfTheFrameSoIndicesHold) {
  Node* parent = nullptr;
  LoadScene("S", [&](Scene& s) {
    parent = &s.CreateNode("P");
    for (int i = 0; i < 3; ++i) s.CreateNode("C" + std::to_string(i), parent);
  });
  Ref<Node> first = parent->Child(0);
  // The index is good only because Destroy leaves the child list alone until the frame ends. Were
  // C0 removed at once, index 1 would hit C2 and the loop would stop with C1 still there.
  for (int i = 0; i < parent->ChildCount(); ++i) Destroy(*parent->Child(i));
  EXPECT_EQ(parent->ChildCount(), 3);
  EXPECT_TRUE(first);
  Frames(1);
  EXPECT_EQ(parent->ChildCount(), 0);
  EXPECT_FALSE(first);
  EXPECT_THROW((void)first->name, EmptyRefError);
}

TEST_F(EngineTest, DestroyImmediateEmptiesReferencesAndCallsHooksAtOnce) {
  Journal& j = journal;
  Node* n = nullptr;
  LoadScene("S", [&](Scene& s) {
    n = &s.CreateNode("N");
    n->AddComponent<Recorder>(&j, "n");
  });
  Ref<Recorder> rec = n->GetComponent<Recorder>();
  // Drops the Awake and OnEnable lines from loading, leaving just what the destruction writes.
  j.lines.clear();
  DestroyImmediate(*n);
  EXPECT_FALSE(rec);
  EXPECT_EQ(j.lines, (Lines{"n.OnDisable", "n.OnDestroy"}));
  EXPECT_EQ(FindNode("N"), nullptr);
}

TEST_F(EngineTest, LookupByNameAndIndexIncludesInactiveChildren) {
  Node* root = nullptr;
  LoadScene("S", [&](Scene& s) {
    root = &s.CreateNode("Root");
    Node& hidden = s.CreateNode("Hidden", root);
    s.CreateNode("Leaf", &hidden);
    hidden.SetActive(false);
  });
  // The path is relative to the node searched and passes through the inactive child, while Path
  // below starts at the root's own name.
  ASSERT_NE(root->Find("Hidden/Leaf"), nullptr);
  EXPECT_EQ(root->Child(0)->name, "Hidden");
  EXPECT_THROW(root->Child(5), std::out_of_range);
  EXPECT_EQ(FindNode("Leaf"), nullptr);  // global search sees active nodes only
  EXPECT_EQ(root->Find("Hidden/Leaf")->Path(), "Root/Hidden/Leaf");
}

TEST_F(EngineTest, AttachingAppendsLastAndKeepsWorldOrLocalTransform) {
  Node *a = nullptr, *b = nullptr, *c = nullptr;
  LoadScene("S", [&](Scene& s) {
    a = &s.CreateNode("A");
    a->SetLocalPosition({10, 0, 0});
    a->SetLocalScale({2, 2, 1});
    b = &s.CreateNode("B");
    b->SetLocalPosition({4, 2, 0});
    c = &s.CreateNode("C");
    c->SetLocalPosition({1, 1, 0});
    s.CreateNode("First", a);
  });
  b->SetParent(a, true);
  EXPECT_EQ(a->Child(1), b);
  EXPECT_NEAR(b->Position().x, 4, 1e-5);
  // Keeping the world position means undoing the parent's offset and scale: (4 - 10) / 2 = -3.
  EXPECT_NEAR(b->LocalPosition().x, -3, 1e-5);
  c->SetParent(a, false);
  // Here the local position 1 is kept instead, so the world position becomes 10 + 2 * 1 = 12.
  EXPECT_NEAR(c->Position().x, 12, 1e-5);
  EXPECT_EQ(a->Child(2), c);
}

TEST_F(EngineTest, ActivitySwitchesAreSeparate) {
  Journal& j = journal;
  Node *parent = nullptr, *child = nullptr;
  LoadScene("S", [&](Scene& s) {
    parent = &s.CreateNode("P");
    child = &s.CreateNode("C", parent);
    child->AddComponent<Recorder>(&j, "c");
  });
  parent->SetActive(false);
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());
  auto* rec = child->GetComponent<Recorder>();
  // The component's own switch stays on. The combined state below is off because an ancestor is
  // inactive.
  EXPECT_TRUE(rec->Enabled());
  EXPECT_FALSE(rec->IsActiveAndEnabled());
  parent->SetActive(true);
  EXPECT_TRUE(rec->IsActiveAndEnabled());
}

TEST_F(EngineTest, ExceptionInAHookIsLoggedWithThePathAndEndsOnlyThatCall) {
  struct Thrower : Component {
    int after = 0;
    void Update() override { throw std::runtime_error("boom"); }
  };
  struct Counter : Component {
    int updates = 0;
    void Update() override { ++updates; }
  };
  Counter* counter = nullptr;
  LoadScene("S", [&](Scene& s) {
    Node& p = s.CreateNode("Kitchen");
    s.CreateNode("Pan", &p).AddComponent<Thrower>();
    counter = &s.CreateNode("Other").AddComponent<Counter>();
  });
  Frames(2);
  // One throw in each of the two frames makes two logged errors, while the other component still
  // gets both of its updates.
  EXPECT_EQ(counter->updates, 2);
  EXPECT_EQ(LogErrorCount(), 2);
  EXPECT_NE(LastLogError().find("Kitchen/Pan"), std::string::npos);
  EXPECT_NE(LastLogError().find("boom"), std::string::npos);
  expectedErrors = 2;
}
