#pragma once
// The likes ladder both chef events share: the run's likes fill milestones
// one after the other, each paying its gems once; a run ends by paying what
// it has reached and not yet been paid, then starts again from nothing. The
// chef challenge and the celebrity-chef event are two configurations of it:
// their stored values, the number of milestones and the names they report.

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "analytics/analytics_event_name.h"
#include "state/stored.h"

namespace kalvette {

struct ChefEventConfig {
  const Stored<ScrambledA>* likes;
  const Stored<ScrambledA>* tickets;
  const Stored<Int>* pastries;
  const Stored<ScrambledA>* runningVersion;
  const Stored<ScrambledA>* endedVersion;
  const Stored<Flag>* endedForCheck;
  std::span<const Stored<Flag>* const> collected;  // one flag per milestone, the first first
  int ticketsAfterReset;
  int pastriesAfterReset;
  AnalyticsEventName milestoneReport;
  std::string_view currencySource;  // "SuperChef Milestone"
  int* reportedGems;                // the analytics context of the milestone report
  int* reportedMilestone;
};

// The chef challenge's three milestones and the celebrity-chef event's ten.
const ChefEventConfig& ChefChallengeConfig();
const ChefEventConfig& CelebrityChefConfig();

struct Milestone {
  int likesRequired = 0;  // beyond the milestone before
  int gems = 0;
};

class ChefEventLadder {
 public:
  ChefEventLadder(const ChefEventConfig& config, std::vector<Milestone> milestones)
      : config_(config), milestones_(std::move(milestones)) {}

  // The likes milestone `k` (from 1) needs in all.
  int Threshold(int k) const;
  int Total() const { return Threshold(static_cast<int>(milestones_.size())); }
  bool Collected(int k) const;
  // The first milestone not yet collected (from 1), or one past the last.
  int Running() const;

  // Pays every milestone the run's likes have reached and that is not yet
  // collected, in order; each pays once. Returns the gems paid. `paid` hears
  // of each milestone as it is paid, to show its gems going to the wallet.
  int SettleReached(const std::function<void(int k)>& paid = {});
  // Marks every milestone the run's likes have reached as collected, paying
  // nothing: likes that came back with a server copy were paid where they were
  // won (likes and their milestones land in one save), and the copy does not
  // carry the flags.
  void MarkReached();
  // The gems of the milestones collected so far.
  int GemsCollected() const;
  // Adds a level's likes to the run (already multiplied by its mode).
  void AddLikes(int likes);

  struct Ended {
    int likes = 0;
    int gems = 0;  // what the end popup shows: every milestone the run collected
  };
  // Closes the running version: first pays what is due, then marks the
  // version ended and starts the ladder again from nothing.
  Ended EndRun();

 private:
  void Pay(int k);
  const ChefEventConfig& config_;
  std::vector<Milestone> milestones_;
};

}  // namespace kalvette
