/*
 * Drives coroutines owned by a component through stepped frames and checks when each part of them
 * runs. The routines on Cook add a line to a journal as they pass each wait, so a test starts one,
 * advances the world with Frames and compares the lines with the order it expects. Before each
 * test the fixture loads a scene with one node and its Cook. Several tests end a routine early, by
 * stopping, hiding, destroying or throwing, and check what still runs.
 */
#include <gtest/gtest.h>

#include "platform/engine_fixture.h"

using namespace platform;

namespace {

class Cook : public Component {
 public:
  explicit Cook(Journal* j) : journal(j) {}
  Journal* journal;
  bool ready = false;

  Routine Steps(double seconds) {
    journal->Add("begin");
    co_await Seconds(seconds);
    journal->Add("waited");
    co_await NextFrame();
    journal->Add("end");
  }
  // Awaiting Steps hands control to it, so "outer done" can come only after both of its waits are
  // over.
  Routine Nested() {
    journal->Add("outer");
    co_await Steps(0);
    journal->Add("outer done");
  }
  Routine UntilReady() {
    co_await Until([this] { return ready; });
    journal->Add("ready");
  }
  Routine Real(double seconds) {
    co_await RealSeconds(seconds);
    journal->Add("real");
  }
  // The tag is taken by value because the routine resumes after the start call has returned, when
  // a caller's temporary string is gone.
  Routine EndOf(std::string tag) {
    co_await EndOfFrame();
    journal->Add(tag);
  }
  Routine DestroysItself() {
    journal->Add("step1");
    Destroy(node());
    journal->Add("still in step1");
    co_await NextFrame();
    journal->Add("never");
  }
  Routine DestroysItselfNow() {
    DestroyImmediate(node());
    journal->Add("after immediate");
    co_await NextFrame();
    journal->Add("never");
  }
  // Must hold the id from StartRoutine before StopsItself resumes. That routine waits a frame
  // first, since its opening step runs inside the start call, before the id can be assigned.
  RoutineId self;
  Routine StopsItself() {
    co_await NextFrame();
    StopRoutine(self);
    journal->Add("finishes its step");
    co_await NextFrame();
    journal->Add("never");
  }
  Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("burnt");
  }
};

}  // namespace

class RoutineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadScene("S", [this](Scene& s) {
      node = &s.CreateNode("Pan");
      cook = &node->AddComponent<Cook>(&journal);
    });
  }
  Node* node = nullptr;
  Cook* cook = nullptr;
  std::vector<std::string>& lines() { return journal.lines; }
};

TEST_F(RoutineTest, RunsToItsFirstWaitInsideTheStartCall) {
  cook->StartRoutine(cook->Steps(0));
  EXPECT_EQ(lines(), (std::vector<std::string>{"begin"}));
  Frames(1);  // a wait of 0 is the next frame
  EXPECT_EQ(lines().back(), "waited");
  Frames(1);
  EXPECT_EQ(lines().back(), "end");
}

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZeroWhileRealWaitsGoOn) {
  cook->StartRoutine(cook->Steps(0.5));
  cook->StartRoutine(cook->Real(0.5));
  // At scale zero 60 frames finish the real wait but add nothing to the scaled one. Back at scale
  // 1, the 0.5 s wait is still pending after 29 frames and ends on the 30th, so a frame is 1/60 s.
  Time::SetTimeScale(0);
  Frames(60);
  EXPECT_EQ(lines(), (std::vector<std::string>{"begin", "real"}));
  Time::SetTimeScale(1);
  Frames(29);
  EXPECT_EQ(lines().back(), "real");
  Frames(1);
  EXPECT_EQ(lines().back(), "waited");
}

TEST_F(RoutineTest, NestedRoutineResumesItsCaller) {
  cook->StartRoutine(cook->Nested());
  Frames(3);
  EXPECT_EQ(lines(), (std::vector<std::string>{"outer", "begin", "waited", "end", "outer done"}));
}

TEST_F(RoutineTest, UntilIsCheckedFromTheNextFrame) {
  cook->ready = true;
  cook->StartRoutine(cook->UntilReady());
  EXPECT_TRUE(lines().empty());
  Frames(1);
  EXPECT_EQ(lines(), (std::vector<std::string>{"ready"}));
}

TEST_F(RoutineTest, EndOfFrameWaitersResumeInTheOrderTheyBeganToWait) {
  cook->StartRoutine(cook->EndOf("first"));
  cook->StartRoutine(cook->EndOf("second"));
  cook->StartRoutine(cook->EndOf("third"));
  Frames(1);
  EXPECT_EQ(lines(), (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(RoutineTest, SurvivesDisablingButEndsWhenTheNodeIsHidden) {
  cook->StartRoutine(cook->Steps(0.1));
  cook->SetEnabled(false);
  Frames(10);
  EXPECT_EQ(lines().back(), "end");
  cook->StartRoutine(cook->Steps(0.1));
  node->SetActive(false);
  node->SetActive(true);
  Frames(20);
  // The one "waited" comes from the first run. The second was still in its 0.1 s wait when the
  // node was hidden, and showing the node again does not revive it.
  EXPECT_EQ(std::count(lines().begin(), lines().end(), "waited"), 1);
  EXPECT_EQ(World::Get().RoutineCount(), 0u);
}

TEST_F(RoutineTest, OwnerDestroyedInTheMiddleOfAStepFinishesTheStepOnly) {
  // The Ref turns false once the component is destroyed, which the raw cook pointer cannot show.
  Ref<Cook> ref = cook;
  InFrame([&] { cook->StartRoutine(cook->DestroysItself()); });
  EXPECT_EQ(lines(), (std::vector<std::string>{"step1", "still in step1"}));
  Frames(3);
  EXPECT_FALSE(ref);
  EXPECT_EQ(lines().size(), 2u);
  EXPECT_EQ(World::Get().RoutineCount(), 0u);
}

TEST_F(RoutineTest, ImmediateDestructionInsideAStepKeepsTheFrameSafe) {
  InFrame([&] { cook->StartRoutine(cook->DestroysItselfNow()); });
  EXPECT_EQ(lines(), (std::vector<std::string>{"after immediate"}));
  Frames(2);
  EXPECT_EQ(lines().size(), 1u);
}

TEST_F(RoutineTest, ARoutineThatStopsItselfFinishesItsCurrentStep) {
  cook->self = cook->StartRoutine(cook->StopsItself());
  Frames(3);
  EXPECT_EQ(lines(), (std::vector<std::string>{"finishes its step"}));
  EXPECT_EQ(World::Get().RoutineCount(), 0u);
}

TEST_F(RoutineTest, StoppingFromOutsideEndsItBeforeItResumes) {
  RoutineId id = cook->StartRoutine(cook->Steps(0.2));
  cook->StopRoutine(id);
  // Runs well past the 0.2 s wait, about 12 frames, so a routine still alive would have added
  // "waited".
  Frames(30);
  EXPECT_EQ(lines(), (std::vector<std::string>{"begin"}));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsOwnRoutineAndIsLogged) {
  cook->StartRoutine(cook->Throws());
  // Started after the throwing routine and still waiting when that one fails, so reaching "end"
  // shows the exception did not spread.
  cook->StartRoutine(cook->Steps(0.05));
  Frames(10);
  EXPECT_EQ(lines().back(), "end");
  EXPECT_EQ(LogErrorCount(), 1);
  EXPECT_NE(LastLogError().find("Pan"), std::string::npos);
  expectedErrors = 1;
}
