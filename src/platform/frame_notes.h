#pragma once
// What a frame spent its time on beyond drawing: a page decoded or sent up to
// the device, an effect decoded, a text laid out, a save written, a scene
// built. A long frame is nearly always one of these; noting them as they
// happen lets whoever times the frames (the frames bench, a developer's log)
// say which. Off by default, when a note costs one test of a flag. Only the
// thread that switched the notes on is counted: work on a worker is not the
// frame's.

#include <array>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// fontSizeMet is a layout at a font size the text shaper had not been asked
// for before (its font search), counted inside its text's textLaidOut.
enum class FrameWork {
  pageDecoded,
  pageSentUp,
  effectDecoded,
  textLaidOut,
  fontSizeMet,
  saveWritten,
  sceneBuilt,
  count
};

std::string_view FrameWorkName(FrameWork work);

struct FrameWorkTally {
  int count = 0;
  double seconds = 0;
  std::string longest;  // the name of the longest of them
  double longestSeconds = 0;
};

using FrameNotesTaken = std::array<FrameWorkTally, static_cast<std::size_t>(FrameWork::count)>;

class FrameNotes {
 public:
  // On for the calling thread, or off; switching clears what was noted.
  static void Enable(bool on);
  static bool Enabled();
  static void Note(FrameWork work, std::string_view what, double seconds);
  // What was noted since the last call, which starts the next frame's.
  static FrameNotesTaken Take();
  // "page sent up 2 (4.1 ms, customers-3 3.9 ms); text laid out 1 (...)", empty when nothing was noted.
  static std::string Describe(const FrameNotesTaken& taken);

  // Notes the work of its own lifetime.
  class Timed {
   public:
    Timed(FrameWork work, std::string_view what);
    ~Timed();
    Timed(const Timed&) = delete;
    Timed& operator=(const Timed&) = delete;

   private:
    bool on_;
    FrameWork work_;
    std::string_view what_;
    std::chrono::steady_clock::time_point from_;
  };
};

}  // namespace platform
