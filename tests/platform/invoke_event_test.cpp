/*
 * Runs delayed calls and event subscriptions against components in a small scene, then compares
 * counters and a call log with what should have run. Each test loads its scene first, keeps raw
 * pointers to the components made there, and moves time on with Frames.
 */
#include <gtest/gtest.h>

#include "platform/engine_fixture.h"
#include "platform/event.h"

using namespace platform;

namespace {

class Curtain : public Component {
 public:
  int opened = 0;
  int ticks = 0;
  void Open() { ++opened; }
  void Tick() { ++ticks; }
};

}  // namespace

TEST_F(EngineTest, DelayedCallsUseScaledTimeStackAndCancelTogether) {
  Curtain* c = nullptr;
  LoadScene("S", [&](Scene& s) { c = &s.CreateNode("Cloud").AddComponent<Curtain>(); });
  c->Invoke(&Curtain::Open, 0.5);
  c->Invoke(&Curtain::Open, 0.5);  // started twice: runs twice
  Time::SetTimeScale(0);
  Frames(60);
  EXPECT_EQ(c->opened, 0);
  Time::SetTimeScale(1);
  // The 0.5 second waits start to run down here, since the 60 frames at scale zero added nothing
  // to them.
  Frames(31);
  EXPECT_EQ(c->opened, 2);

  c->Invoke(&Curtain::Open, 0.2);
  c->Invoke(&Curtain::Open, 0.3);
  c->InvokeRepeating(&Curtain::Tick, 0, 0.1);
  EXPECT_TRUE(c->IsInvoking(&Curtain::Open));
  c->CancelInvoke(&Curtain::Open);
  EXPECT_FALSE(c->IsInvoking(&Curtain::Open));
  Frames(60);
  EXPECT_EQ(c->opened, 2);
  // Cancelling named Open, so the repeating Tick goes on through the same frames.
  EXPECT_GE(c->ticks, 9);
}

TEST_F(EngineTest, DelayedCallsDieWithTheirOwner) {
  Curtain* c = nullptr;
  LoadScene("S", [&](Scene& s) { c = &s.CreateNode("Cloud").AddComponent<Curtain>(); });
  c->InvokeRepeating(&Curtain::Tick, 0.1, 0.1);
  Frames(7);
  Destroy(c->node());
  Frames(60);  // would touch freed memory under the sanitizer if it fired
  SUCCEED();
}

TEST_F(EngineTest, EventsCallASnapshotAndDropDeadSubscribers) {
  Event<int> onUpdate;
  Curtain *a = nullptr, *b = nullptr;
  LoadScene("S", [&](Scene& s) {
    a = &s.CreateNode("A").AddComponent<Curtain>();
    b = &s.CreateNode("B").AddComponent<Curtain>();
  });
  std::vector<std::string> calls;
  // Declared before Add so that the lambda can capture it by reference and read the id assigned
  // later.
  std::uint64_t idA = 0;
  idA = onUpdate.Add(*a, [&](int) {
    calls.push_back("a");
    onUpdate.Remove(idA);  // leaving during the raise: still called this time
    onUpdate.Add(*a, [&](int) { calls.push_back("late"); });
  });
  onUpdate.Add(*b, [&](int) { calls.push_back("b"); });
  onUpdate.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  DestroyImmediate(b->node());
  calls.clear();
  onUpdate.Raise(2);
  // The first subscriber removed itself and the second lost its node, which leaves the one added
  // during the first raise.
  EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
  EXPECT_EQ(onUpdate.Count(), 1u);
}
