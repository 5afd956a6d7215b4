/*
 * Keeps the distinct committed standings in a list and judges what a new life shows by positions
 * in that list. Pending and Committed work as a pair: the first stores a standing, the second
 * enters it and moves the current position. BeginLife comes first in a life, then First, whose
 * standing waits as pending, and Ready after the start's commits. File and Server measure against
 * the current position; an empty string from a check means it passed.
 */
#include "playtest/crash_history.h"

#include <fmt/format.h>

#include "playtest/crash_standing.h"

namespace playtest {

void History::BeginLife(bool harmed) {
  harmed_ = harmed;
  starting_ = true;
  lifeBase_ = current_;
  // Until a start has reached the title, the profile is still being set up
  // (a first start killed early leaves the starting wallet still to come).
  fresh_ = !everReady_;
  pendingAtKill_ = std::move(pending_);
  // Moving from an optional leaves it engaged, so without this reset a Committed before the next
  // Pending would enter a moved-from string.
  pending_.reset();
  madeInStart_.reset();
}

std::optional<int> History::IndexOf(const std::string& standing) const {
  auto it = index_.find(standing);
  if (it == index_.end()) return std::nullopt;
  return it->second;
}

std::string History::First(const std::string& standing) {
  pending_ = standing;
  // A damaged file is weighed once the start has restored what it can.
  if (harmed_ || current_ < 0) return {};
  if (standing == entries_[static_cast<std::size_t>(current_)] || standing == pendingAtKill_) return {};
  const std::string& last = entries_[static_cast<std::size_t>(current_)];
  const std::optional<int> known = IndexOf(standing);
  return fmt::format(
      "the start found {} in place of the last committed one, frame {}; it differs in: {}{}\n  found: {}",
      known ? fmt::format("frame {}", *known) : std::string("a standing no frame committed"), current_,
      Difference(last, standing),
      pendingAtKill_ ? "; from the frame committing at the kill: " + Difference(*pendingAtKill_, standing) : "",
      standing);
}

void History::Pending(const std::string& standing, const std::string& unexplained) {
  pending_ = standing;
  unexplained_ = unexplained;
}

void History::Committed() {
  if (!pending_) return;
  if (auto known = IndexOf(*pending_)) {
    // A standing seen before keeps its first index, so the list holds no duplicates: with A, B and
    // C entered, committing A again puts the position back at 0.
    current_ = *known;
  } else {
    // What was committing at the kill may have reached the disk.
    if (starting_ && !fresh_ && !madeInStart_ && pending_ != pendingAtKill_ && !unexplained_.empty()) {
      // Only the first new, unexplained standing of a start is kept; Ready reports it once the
      // start is over.
      madeInStart_ = *pending_;
      madeWhy_ = unexplained_;
    }
    entries_.push_back(*pending_);
    current_ = static_cast<int>(entries_.size()) - 1;
    index_[*pending_] = current_;
  }
  pending_.reset();
  unexplained_.clear();
}

std::string History::Ready() {
  starting_ = false;
  everReady_ = true;
  if (madeInStart_)
    return fmt::format("the start made a standing that no frame of play held: {}\n  made: {}", madeWhy_, *madeInStart_);
  // With a life begun at frame 100, harm lets the position fall to 40 but not to 39; without harm
  // 99 already fails.
  const int least = harmed_ ? lifeBase_ - kHarmMayLose : lifeBase_;
  if (current_ < least)
    return fmt::format("the device went back {} committed frames: it holds {}", lifeBase_ - current_,
                       current_ >= 0 ? entries_[static_cast<std::size_t>(current_)] : "nothing");
  return {};
}

std::string History::File(const std::string& standing) const {
  if (standing == pendingAtKill_) return {};  // written out just before the kill stopped its commit
  const std::optional<int> at = IndexOf(standing);
  if (!at) return "the state file holds a standing that no frame committed: " + standing;
  if (*at > current_)
    return fmt::format("the state file is {} frames ahead of the device: {}", *at - current_, standing);
  return {};
}

std::string History::Server(const std::optional<std::string>& standing) {
  if (!standing) return server_ >= 0 ? "the server's copy is gone" : "";
  const std::optional<int> at = IndexOf(*standing);
  if (!at) return "the server's copy holds a standing that no frame committed: " + *standing;
  if (*at > current_)
    return fmt::format("the server's copy is {} frames ahead of the device: {}", *at - current_, *standing);
  const int least = harmed_ ? server_ - kHarmMayLose : server_;
  if (*at < least) return fmt::format("the server's copy went back {} frames: {}", server_ - *at, *standing);
  // Moves only when the checks pass, so a refused copy leaves the old mark; after harm it may move
  // down.
  server_ = *at;
  return {};
}

}  // namespace playtest
