/*
 * Tallies the count, total time and longest item for each kind of work, for one thread at a time.
 * Enable records the calling thread and clears the tallies; Note, called directly or by a Timed
 * going out of scope, adds to them; Take hands them over and starts afresh. The tallies have no
 * lock, so Take belongs on the thread that called Enable.
 */
#include "platform/frame_notes.h"

#include <atomic>
#include <thread>

#include <fmt/format.h>

namespace platform {
namespace {

// Indexed by FrameWork's values, so the order must match the enum.
constexpr std::array<std::string_view, static_cast<std::size_t>(FrameWork::count)> kNames = {
    "page decoded", "page sent up", "effect decoded", "text laid out", "font size met", "save written", "scene built"};

std::atomic<bool> gOn{false};
std::thread::id gThread;
FrameNotesTaken gTaken;

bool Counted() { return gOn.load(std::memory_order_relaxed) && std::this_thread::get_id() == gThread; }

}  // namespace

std::string_view FrameWorkName(FrameWork work) { return kNames[static_cast<std::size_t>(work)]; }

void FrameNotes::Enable(bool on) {
  gThread = std::this_thread::get_id();
  gTaken = {};
  gOn = on;
}

bool FrameNotes::Enabled() { return gOn.load(std::memory_order_relaxed); }

void FrameNotes::Note(FrameWork work, std::string_view what, double seconds) {
  if (!Counted()) return;
  FrameWorkTally& tally = gTaken[static_cast<std::size_t>(work)];
  ++tally.count;
  tally.seconds += seconds;
  // With >=, a first note of zero seconds still leaves its name, and a tie goes to the later one.
  if (seconds >= tally.longestSeconds) {
    tally.longestSeconds = seconds;
    tally.longest = what;
  }
}

FrameNotesTaken FrameNotes::Take() {
  FrameNotesTaken taken = std::move(gTaken);
  // Moving leaves the counts and seconds in place, so they are zeroed here.
  gTaken = {};
  return taken;
}

std::string FrameNotes::Describe(const FrameNotesTaken& taken) {
  std::string out;
  for (std::size_t i = 0; i < taken.size(); ++i) {
    const FrameWorkTally& t = taken[i];
    if (t.count == 0) continue;
    if (!out.empty()) out += "; ";
    out += fmt::format("{} {} ({:.1f} ms, {} {:.1f} ms)", kNames[i], t.count, t.seconds * 1000,
                       t.longest.empty() ? "-" : t.longest, t.longestSeconds * 1000);
  }
  return out;
}

// The view is kept until the destructor runs, so its text must outlive the timer.
FrameNotes::Timed::Timed(FrameWork work, std::string_view what)
    : on_(Counted()), work_(work), what_(what), from_(on_ ? std::chrono::steady_clock::now() : decltype(from_){}) {}

FrameNotes::Timed::~Timed() {
  if (on_) Note(work_, what_, std::chrono::duration<double>(std::chrono::steady_clock::now() - from_).count());
}

}  // namespace platform
