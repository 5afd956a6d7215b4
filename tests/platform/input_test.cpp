// The pointer as the game reads it frame by frame, whatever the window or a
// slow frame packs into one batch of events.

#include "platform/input.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct Frame {
  bool down, held, up;
  glm::vec2 at;
};

void ExpectFrames(std::initializer_list<Frame> frames) {
  int n = 0;
  for (const Frame& f : frames) {
    SCOPED_TRACE(n++);
    Input::BeginFrame();
    EXPECT_EQ(Input::PointerDown(), f.down);
    EXPECT_EQ(Input::PointerHeld(), f.held);
    EXPECT_EQ(Input::PointerUp(), f.up);
    EXPECT_EQ(Input::PointerPosition(), f.at);
  }
}

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, ATapFedAtOnceStillTakesTwoFrames) {
  Input::FeedPointerButton(true, {10, 10});
  Input::FeedPointerButton(false, {10, 10});
  ExpectFrames({{true, true, false, {10, 10}}, {false, false, true, {10, 10}}, {false, false, false, {10, 10}}});
}

// A drag whose moves and release all arrive on one slow frame: the held
// pointer is seen at the end for a frame before it lets go there.
TEST_F(InputTest, AReleaseWaitsAFrameBehindTheMovesOfADrag) {
  Input::FeedPointerButton(true, {10, 10});
  for (float x : {20.f, 40.f, 80.f}) Input::FeedPointerMove({x, 10});
  Input::FeedPointerButton(false, {80, 10});
  ExpectFrames({{true, true, false, {10, 10}}, {false, true, false, {80, 10}}, {false, false, true, {80, 10}}});
  EXPECT_FALSE(Input::HasQueuedEvents());

  // A pointer that only hovers before a press is not held back.
  Input::FeedPointerMove({5, 5});
  Input::FeedPointerButton(true, {5, 5});
  ExpectFrames({{true, true, false, {5, 5}}});
}

TEST_F(InputTest, ThePointerSaysWhetherAMouseOrAFingerMovedIt) {
  EXPECT_EQ(Input::Pointer(), PointerKind::kTouch);
  Input::FeedPointerMove({1, 1}, PointerKind::kMouse);
  Input::BeginFrame();
  EXPECT_EQ(Input::Pointer(), PointerKind::kMouse);
  Input::FeedPointerButton(true, {1, 1}, PointerKind::kTouch);
  Input::BeginFrame();
  EXPECT_EQ(Input::Pointer(), PointerKind::kTouch);
}

}  // namespace
}  // namespace platform
