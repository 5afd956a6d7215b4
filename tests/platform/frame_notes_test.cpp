/*
 * Takes the tally of costly work through one on-and-off cycle: Note and Timed add entries by kind
 * of work, Take hands over what has gathered and empties it, and Describe turns a taken frame into
 * text.
 */
#include "platform/frame_notes.h"

#include <gtest/gtest.h>

#include <thread>

namespace platform {
namespace {

const FrameWorkTally& Of(const FrameNotesTaken& taken, FrameWork work) { return taken[static_cast<std::size_t>(work)]; }

TEST(FrameNotes, CountsOnlyTheFramesThreadWhileOnAndEachFrameApart) {
  FrameNotes::Note(FrameWork::pageSentUp, "before", 1.0);  // off: nothing kept
  FrameNotes::Enable(true);
  EXPECT_EQ(Of(FrameNotes::Take(), FrameWork::pageSentUp).count, 0);

  FrameNotes::Note(FrameWork::pageSentUp, "customers-1", 0.002);
  FrameNotes::Note(FrameWork::pageSentUp, "customers-2", 0.005);
  {
    FrameNotes::Timed timed(FrameWork::effectDecoded, "pan_fry");
  }
  std::thread([] { FrameNotes::Note(FrameWork::textLaidOut, "aside", 1.0); }).join();  // a worker's is not the frame's

  const FrameNotesTaken frame = FrameNotes::Take();
  EXPECT_EQ(Of(frame, FrameWork::pageSentUp).count, 2);
  EXPECT_DOUBLE_EQ(Of(frame, FrameWork::pageSentUp).seconds, 0.007);
  EXPECT_EQ(Of(frame, FrameWork::pageSentUp).longest, "customers-2");
  EXPECT_EQ(Of(frame, FrameWork::effectDecoded).count, 1);
  EXPECT_EQ(Of(frame, FrameWork::textLaidOut).count, 0);
  // 0.002 s and 0.005 s add up to 7.0 ms, and the longest note is named. Only these 44 characters
  // are compared, since the Timed entry's duration differs from run to run.
  EXPECT_EQ(FrameNotes::Describe(frame).substr(0, 44), "page sent up 2 (7.0 ms, customers-2 5.0 ms);");

  EXPECT_TRUE(FrameNotes::Describe(FrameNotes::Take()).empty());  // the next frame starts clean
  FrameNotes::Enable(false);
}

}  // namespace
}  // namespace platform
