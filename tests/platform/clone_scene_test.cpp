/*
 * Builds small scenes through the engine fixture and checks what happens to nodes and components
 * when they are cloned, carried over a scene change or destroyed. The builder passed to LoadScene
 * hands pointers out to the test, which uses them once the call returns. Scene changes asked of
 * SceneManager take effect when a frame is run, so the tests look at the node tree before and
 * after Frames. The last two tests cover the lookup by type, Instance, and what it remembers.
 */
#include <gtest/gtest.h>

#include "platform/engine_fixture.h"

using namespace platform;

namespace {

// Carries one plain value and three references, one for each way a reference can point: into the
// cloned subtree, out of it, and back to the component itself.
class Plate : public Component {
 public:
  int price = 0;
  Ref<Node> dish;       // inside the subtree: remapped in a copy
  Ref<Node> elsewhere;  // outside: kept
  Ref<Plate> self;
};

class Keeper : public Component {
 public:
  static inline int awake = 0;
  void Awake() override { ++awake; }
};

}  // namespace

TEST_F(EngineTest, CloneIsDeepRemapsInnerReferencesAndHasNoParent) {
  Node *plateNode = nullptr, *counter = nullptr;
  LoadScene("S", [&](Scene& s) {
    counter = &s.CreateNode("Counter");
    plateNode = &s.CreateNode("Plate", counter);
    plateNode->SetLocalPosition({1, 2, 0});
    Node& dish = s.CreateNode("Dish", plateNode);
    // Switched off and two levels down, to show that a copy takes in inactive nodes and leaves
    // them inactive.
    s.CreateNode("Hidden", &dish).SetActive(false);
    auto& p = plateNode->AddComponent<Plate>();
    p.price = 12;
    p.dish = &dish;
    p.elsewhere = counter;
    p.self = &p;
  });
  Node& copy = Instantiate(*plateNode);
  EXPECT_EQ(copy.name, "Plate(Clone)");
  // The original sits under Counter, but its copy starts at the root of the scene.
  EXPECT_EQ(copy.Parent(), nullptr);
  auto* p = copy.GetComponent<Plate>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->price, 12);
  // The path is looked up from the copy, so this is the cloned dish; a reference copied as it
  // stands would still point at the original one.
  EXPECT_EQ(p->dish.Get(), copy.Find("Dish"));
  EXPECT_EQ(p->elsewhere.Get(), counter);
  EXPECT_EQ(p->self.Get(), p);
  EXPECT_NE(p, plateNode->GetComponent<Plate>());
  ASSERT_NE(copy.Find("Dish/Hidden"), nullptr);
  EXPECT_FALSE(copy.Find("Dish/Hidden")->ActiveSelf());
  EXPECT_EQ(copy.Find("Dish")->name, "Dish");  // only the root is renamed
}

TEST_F(EngineTest, SceneLoadHappensAfterTheFrameAndMarkedNodesSurvive) {
  SceneManager::Register("Menu", [](Scene& s) { s.CreateNode("MenuRoot"); });
  Node* keeper = nullptr;
  LoadScene("Splash", [&](Scene& s) {
    s.CreateNode("SplashRoot");
    keeper = &s.CreateNode("Save");
    keeper->AddComponent<Keeper>();
  });
  // Must come before the frame that carries out the load, or the node would go with the old scene.
  SceneManager::DontDestroyOnLoad(*keeper);
  SceneManager::Load("Menu");
  EXPECT_NE(FindNode("SplashRoot"), nullptr);  // code after the call still runs in the old scene
  Frames(1);
  EXPECT_EQ(FindNode("SplashRoot"), nullptr);
  EXPECT_NE(FindNode("MenuRoot"), nullptr);
  EXPECT_NE(FindNode("Save"), nullptr);
  EXPECT_EQ(SceneManager::ActiveScene()->name, "Menu");
}

TEST_F(EngineTest, AsyncLoadWaitsWhileActivationIsHeldBack) {
  SceneManager::Register("City1", [](Scene& s) { s.CreateNode("Kitchen"); });
  LoadScene("Menu", [](Scene& s) { s.CreateNode("MenuRoot"); });
  auto load = SceneManager::LoadAsync("City1");
  load->allowActivation = false;
  Frames(5);
  // Held back, the load stops at 0.9 however many frames pass, and the old scene stays up. One
  // frame after activation is allowed, it finishes.
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(load->isDone);
  EXPECT_NE(FindNode("MenuRoot"), nullptr);
  load->allowActivation = true;
  Frames(1);
  EXPECT_TRUE(load->isDone);
  EXPECT_NE(FindNode("Kitchen"), nullptr);
}

TEST_F(EngineTest, DestroyedSingletonReadsAsNone) {
  Node* n = nullptr;
  LoadScene("S", [&](Scene& s) {
    n = &s.CreateNode("Manager");
    n->AddComponent<Plate>();
  });
  EXPECT_NE(Instance<Plate>::Get(), nullptr);
  DestroyImmediate(*n);
  EXPECT_EQ(Instance<Plate>::Get(), nullptr);
}

// A search that found nothing is remembered, but not past the next component
// made: a manager added to the scene later, or cloned in, is found.
TEST_F(EngineTest, SingletonMissedOnceIsFoundWhenAddedLater) {
  Node* n = nullptr;
  LoadScene("S", [&](Scene& s) { n = &s.CreateNode("Manager"); });
  EXPECT_EQ(Instance<Plate>::Get(), nullptr);
  // Asked twice on purpose: the second call may answer from the remembered miss.
  EXPECT_EQ(Instance<Plate>::Get(), nullptr);
  n->AddComponent<Plate>();
  EXPECT_NE(Instance<Plate>::Get(), nullptr);
  DestroyImmediate(*n);
  EXPECT_EQ(Instance<Plate>::Get(), nullptr);
  Node& source = SceneManager::ActiveScene()->CreateNode("Source");
  source.SetActive(false);
  // A component of another type, on an inactive node, must not make the lookup find a Plate.
  source.AddComponent<Keeper>();
  EXPECT_EQ(Instance<Plate>::Get(), nullptr);
  Node& holder = SceneManager::ActiveScene()->CreateNode("Holder");
  holder.AddComponent<Plate>();
  Node& copy = Instantiate(holder);
  // With the holder gone before the next lookup, the clone is the one Plate left to find, so the
  // miss remembered above must have been dropped.
  DestroyImmediate(holder);
  EXPECT_EQ(Instance<Plate>::Get(), copy.GetComponent<Plate>());
}
