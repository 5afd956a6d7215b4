#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/animator.h"
#include "platform/engine_fixture.h"

using namespace platform;

namespace {

// A curtain: open, then on "CloudClose" it slides its left half in over half
// a second (loading shown halfway, the scene change asked for at the end),
// rests closed, and opens again on "CloudOpen" from wherever it is.
std::shared_ptr<AnimatorController> Curtain() {
  auto closing = std::make_shared<AnimationClip>(AnimationClip{.name = "CloudClose", .length = 0.5f});
  closing->localPosition.push_back({"Left", {{0, {-10, 0, 0}}, {0.5f, {0, 0, 0}}}});
  closing->active.push_back({"Loading", {{0, false}, {0.25f, true}}});
  closing->events = {{0.5f, "StartStateTransition"}, {0.25f, "EnableLoading"}};
  auto idle = std::make_shared<AnimationClip>(AnimationClip{.name = "Idle", .length = 1, .loop = true});
  idle->events = {{0.5f, "Blink"}};
  auto c = std::make_shared<AnimatorController>();
  c->name = "Curtain";
  c->states = {{"Open", idle}, {"Closing", closing}, {"Closed", nullptr}, {"Opening", nullptr}};
  c->transitions = {
      {.from = "Open", .to = "Closing", .conditions = {Condition::Trigger("CloudClose")}},
      {.from = "Closing", .to = "Closed", .exitTime = 1.f},
      {.to = "Opening", .conditions = {Condition::Trigger("CloudOpen")}},
      {.from = "Opening", .to = "Open", .conditions = {Condition::Greater("Speed", 0.5f)}},
  };
  return c;
}

class Animators : public EngineTest {
 protected:
  Animator* animator = nullptr;
  Node* left = nullptr;
  Node* loading = nullptr;
  Component* owner = nullptr;
  std::vector<std::string> calls;

  void Build(std::shared_ptr<AnimatorController> controller = Curtain()) {
    LoadScene("Menu", [&](Scene& s) {
      Node& cloud = s.CreateNode("Cloud");
      left = &s.CreateNode("Left", &cloud);
      loading = &s.CreateNode("Loading", &cloud);
      animator = &cloud.AddComponent<Animator>(controller);
      owner = &cloud.AddComponent<Component>();
    });
    for (const char* name : {"StartStateTransition", "EnableLoading", "Blink"}) {
      animator->OnClipEvent(name, *owner, [this, name] { calls.push_back(name); });
    }
    animator->clipEnded.Add(*owner, [this](const std::string& state) { calls.push_back("end " + state); });
  }
  int Count(const std::string& what) const { return static_cast<int>(std::count(calls.begin(), calls.end(), what)); }
};

}  // namespace

TEST_F(Animators, TriggersMoveTheStateAndTheNameIsReadable) {
  Build();
  EXPECT_EQ(animator->CurrentStateName(), "Open");
  EXPECT_EQ(animator->ClipLength("CloudClose"), 0.5f);
  animator->SetTrigger("CloudClose");
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Closing"));
  EXPECT_FALSE(animator->GetBool("CloudClose"));  // the transition took the trigger
  EXPECT_EQ(animator->CurrentClipLength(), 0.5f);
  Frames(31);
  EXPECT_EQ(animator->CurrentStateName(0), "Closed");
  EXPECT_EQ(left->LocalPosition(), glm::vec3(0));  // the clip's last pose, exactly
  EXPECT_TRUE(loading->ActiveSelf());

  animator->SetFloat("Speed", 1);  // not enough on its own: Closed has no way to Opening but the trigger
  Frames(3);
  EXPECT_EQ(animator->CurrentStateName(), "Closed");
  animator->SetTrigger("CloudOpen");  // from any state
  Frames(1);
  EXPECT_EQ(animator->CurrentStateName(), "Open");  // Opening, then on at once by the float
  animator->SetTrigger("CloudOpen");
  animator->SetFloat("Speed", 0);
  Frames(1);
  EXPECT_EQ(animator->CurrentStateName(), "Opening");
  animator->SetTrigger("CloudOpen");  // an any-state transition does not restart its own target
  Frames(1);
  EXPECT_TRUE(animator->GetBool("CloudOpen"));  // so the trigger waits
  EXPECT_EQ(animator->CurrentStateName(1), "");
}

TEST_F(Animators, NamedEventsFireOnceAtTheirTimeAndEndEventsAtTheEnd) {
  Build();
  std::vector<std::uint64_t> at;
  animator->OnClipEvent("EnableLoading", *owner, [&] { at.push_back(Time::frameCount()); });
  animator->SetTrigger("CloudClose");
  Frames(1);
  std::uint64_t entered = Time::frameCount();
  Frames(120);
  EXPECT_EQ(calls, (std::vector<std::string>{"EnableLoading", "StartStateTransition", "end Closing"}));
  ASSERT_EQ(at.size(), 1u);
  EXPECT_NEAR(static_cast<double>(at[0] - entered), 15, 1);  // 0.25 s in

  calls.clear();
  animator->Play("Open");  // the looping idle: an event and an end every round
  Frames(180);
  EXPECT_EQ(Count("Blink"), 3);
  EXPECT_EQ(Count("end Open"), 3);
}

TEST_F(Animators, RebindReturnsToTheInitialStateWithFreshParameters) {
  Build();
  animator->SetTrigger("CloudClose");
  Frames(10);
  animator->SetTrigger("CloudOpen");
  animator->Rebind();
  EXPECT_EQ(animator->CurrentStateName(), "Open");
  EXPECT_FALSE(animator->GetBool("CloudOpen"));
  EXPECT_EQ(animator->NormalizedTime(), 0);
  animator->SetTrigger("CloudClose");  // what the curtain does next: closes again from the top
  Frames(1);
  EXPECT_EQ(animator->CurrentStateName(), "Closing");
  EXPECT_NEAR(left->LocalPosition().x, -10 + 20 * FrameClock::kStep, 1e-4);
}

TEST_F(Animators, ADisabledAnimatorHoldsItsPose) {
  Build();
  animator->SetTrigger("CloudClose");
  Frames(10);
  float time = animator->NormalizedTime();
  glm::vec3 pose = left->LocalPosition();
  animator->SetEnabled(false);
  Frames(60);
  EXPECT_EQ(animator->NormalizedTime(), time);
  EXPECT_EQ(left->LocalPosition(), pose);
  EXPECT_EQ(Count("StartStateTransition"), 0);
  animator->SetEnabled(true);  // switched on again it plays from the start
  EXPECT_EQ(animator->CurrentStateName(), "Open");

  animator->keepStateOnDisable = true;
  animator->Play("Closing", 0.5f);
  animator->SetEnabled(false);
  animator->SetEnabled(true);
  EXPECT_EQ(animator->CurrentStateName(), "Closing");
  EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-6);
}

TEST_F(Animators, UnscaledAnimatorsRunWhileTheGameIsStopped) {
  Build();
  animator->SetTrigger("CloudClose");
  Time::SetTimeScale(0);
  Frames(20);
  EXPECT_EQ(animator->NormalizedTime(), 0);
  animator->updateMode = AnimatorUpdateMode::kUnscaledTime;
  animator->speed = 2;
  Frames(20);
  EXPECT_EQ(animator->CurrentStateName(), "Closed");
}

TEST_F(Animators, SwitchingTheControllerStartsTheNewSet) {
  Build();
  auto party = std::make_shared<AnimatorController>();
  party->states = {{"Idle"}, {"Walk"}};
  party->initialState = "Walk";
  animator->SetTrigger("CloudClose");
  Frames(1);
  animator->SetController(party);
  EXPECT_EQ(animator->CurrentStateName(), "Walk");
  animator->Play("Idle");
  animator->SetController(party);  // the same set again changes nothing
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(Animators, HandlersMaySwitchOffOrDestroyTheAnimator) {
  Build();
  animator->OnClipEvent("EnableLoading", *owner, [&] { animator->SetEnabled(false); });
  animator->SetTrigger("CloudClose");
  Frames(60);
  EXPECT_EQ(Count("EnableLoading"), 1);
  EXPECT_EQ(Count("StartStateTransition"), 0);  // the animator was off before the clip's end
  EXPECT_EQ(Count("end Closing"), 0);

  animator->SetEnabled(true);
  animator->OnClipEvent("Blink", *owner, [&] { DestroyImmediate(animator->node()); });
  Frames(120);  // the rest of the step must not touch the destroyed animator
  EXPECT_EQ(Count("Blink"), 1);
  EXPECT_EQ(Count("end Open"), 0);
}

TEST_F(Animators, AClonePlaysFromTheStartWithoutTheSourcesHandlers) {
  Build();
  animator->SetTrigger("CloudClose");
  Frames(5);
  Node& copy = Instantiate(animator->node());
  auto* copied = copy.GetComponent<Animator>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->CurrentStateName(), "Open");
  EXPECT_EQ(copied->Controller(), animator->Controller());
  calls.clear();
  copied->SetTrigger("CloudClose");
  animator->SetEnabled(false);
  Frames(60);
  EXPECT_TRUE(calls.empty());  // the source's handlers belong to the source
  EXPECT_EQ(copied->CurrentStateName(), "Closed");
  EXPECT_EQ(copy.Find("Left")->LocalPosition(), glm::vec3(0));
}
