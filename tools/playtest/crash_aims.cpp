/*
 * Keeps a queue of owed kill moments, filled from a fixed timetable and emptied from the front, at
 * most one in any two rounds running. Ask NeedsADamagedStore before Take in a round, since Take
 * removes the aim it looks at. Hits are counted apart from the queue and feed the two closing
 * texts.
 */
#include "playtest/crash_aims.h"

#include <fmt/format.h>

#include <iterator>

namespace playtest {
namespace {

// Indexed by the value of Aim, so the order must follow the enum.
constexpr const char* kNames[] = {"the start", "the download", "an apply", "a restore", "a purchase"};

// Where in each forty rounds a moment is scheduled, spread so that a miss has
// rounds to be made up before the next forty.
struct Slot {
  int at;
  Aim aim;
};
constexpr Slot kSlots[] = {
    {2, Aim::kStart},
    {8, Aim::kDownload},
    {20, Aim::kRestore},
    {26, Aim::kApply},
};

}  // namespace

// The first round asked about ends the warm-up; skipped rounds are caught up and a repeated one
// adds nothing. From round 10, aims fall due at 12, 18, 30, 36, then 52.
void AimBook::Schedule(int round) {
  if (firstRound_ < 0) firstRound_ = round;
  for (; scheduledUpTo_ < round; ++scheduledUpTo_) {
    const int next = scheduledUpTo_ + 1;
    if (next < firstRound_) continue;
    for (const Slot& slot : kSlots)
      if ((next - firstRound_) % kEvery == slot.at) owed_.push_back(slot.aim);
  }
}

std::optional<Aim> AimBook::Take(int round) {
  Schedule(round);
  if (owed_.empty() || round == lastTaken_ + 1) return std::nullopt;
  lastTaken_ = round;
  const Aim aim = owed_.front();
  owed_.pop_front();
  return aim;
}

bool AimBook::NeedsADamagedStore(int round) {
  Schedule(round);
  return !owed_.empty() && round != lastTaken_ + 1 && (owed_.front() == Aim::kApply || owed_.front() == Aim::kRestore);
}

std::string AimBook::Line() const {
  std::string line;
  for (std::size_t i = 0; i < std::size(kNames); ++i)
    line += fmt::format("{}{} at {}", i ? ", " : "", hits_[i], kNames[i]);
  return line;
}

std::string AimBook::Shortfall(int rounds) const {
  if (firstRound_ < 0) return {};
  // Whole forties only: 95 rounds with the first at 10 give 85 / 40 = 2.
  const int blocks = (rounds - firstRound_) / kEvery;
  std::string missing;
  for (std::size_t i = 0; i < std::size(kNames); ++i)
    if (static_cast<Aim>(i) != Aim::kPurchase && hits_[i] < blocks)
      missing += fmt::format("{}{} kills at {}", missing.empty() ? "" : ", ", hits_[i], kNames[i]);
  if (missing.empty()) return {};
  return fmt::format("in {} rounds past the warm-up each moment should have come up {} times; {}", rounds - firstRound_,
                     blocks, missing);
}

}  // namespace playtest
