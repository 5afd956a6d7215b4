/*
 * Turns a run's stored likes into gem payments, one milestone at a time. The ladder object holds
 * no progress itself: likes, tickets and collected flags live in the stored values its config
 * points to, so two ladders on one config see the same run. Reaching a milestone is judged by
 * running sums of the milestones' likes, and its flag keeps it from being paid again.
 * SettleReached is the way to payment, and EndRun settles through it before wiping the run.
 */
#include "events/chef_event_ladder.h"

#include <array>
#include <string>

#include "analytics/analytics_manager.h"
#include "level/game_manager.h"
#include "state/analytics_context.h"
#include "state/session_state.h"
#include "state/stored_desserts.h"
#include "state/stored_events.h"
#include "state/stored_offers.h"

namespace kalvette {

namespace {

constexpr std::array<const Stored<Flag>*, 3> kChefChallengeCollected = {&Global::SuperChefMilestone1Collected,
                                                                        &Global::SuperChefMilestone2Collected,
                                                                        &Global::SuperChefMilestone3Collected};

constexpr std::array<const Stored<Flag>*, 10> kCelebrityChefCollected = {
    &Global::QuilloEventMilestone1Collected, &Global::QuilloEventMilestone2Collected,
    &Global::QuilloEventMilestone3Collected, &Global::QuilloEventMilestone4Collected,
    &Global::QuilloEventMilestone5Collected, &Global::QuilloEventMilestone6Collected,
    &Global::QuilloEventMilestone7Collected, &Global::QuilloEventMilestone8Collected,
    &Global::QuilloEventMilestone9Collected, &Global::QuilloEventMilestone10Collected};

// Two reports go out, and the globals each one uses are filled before it is sent. For milestone 2
// of the chef challenge the source type is "SuperChef Milestone" and the source name "SuperChef
// Milestone 2".
void ReportGems(const ChefEventConfig& config, int k, int gems) {
  *config.reportedGems = gems;
  *config.reportedMilestone = k;
  AnalyticsManager::SendAnalyticsEvent(config.milestoneReport);
  Global::sourceType = std::string(config.currencySource);
  Global::gcSourced = "0";
  Global::pcSourced = std::to_string(gems);
  Global::gcSourcedDouble = 0;
  Global::pcSourcedDouble = gems;
  Global::monetizedPCCollection.Set(SaturatingAdd(Global::monetizedPCCollection.Get(), gems));
  Global::sourceName = std::string(config.currencySource) + " " + std::to_string(k);
  Global::offerID = "null";
  Global::pitchResult = "null";
  Global::pitchID = "null";
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::currency_sourced);
}

}  // namespace

const ChefEventConfig& ChefChallengeConfig() {
  // The ladder keeps a reference to its config, so the config has to outlive it; a function-local
  // static does, and is built on first use.
  static const ChefEventConfig kConfig{
      .likes = &Global::SuperChefEventLikesCollected,
      .tickets = &Global::SuperChefEventTicketsCollected,
      .pastries = &Global::SuperChefTastyPastryCount,
      .runningVersion = &Global::SuperChefEventRunningVersion,
      .endedVersion = &Global::SuperChefEventEndedVersion,
      .endedForCheck = &Global::SuperChefEventEndedForCheck,
      .collected = kChefChallengeCollected,
      .ticketsAfterReset = 100,
      .pastriesAfterReset = 3,
      .milestoneReport = AnalyticsEventName::superchef_milestone_completed,
      .currencySource = "SuperChef Milestone",
      .reportedGems = &Global::superChef_Analytics_GemsEarned,
      .reportedMilestone = &Global::superChef_Analytics_MileStoneCompleted,
  };
  return kConfig;
}

const ChefEventConfig& CelebrityChefConfig() {
  static const ChefEventConfig kConfig{
      .likes = &Global::QuilloEventLikesCollected,
      .tickets = &Global::QuilloEventTicketsCollected,
      .pastries = &Global::QuilloEventTastyPastryCount,
      .runningVersion = &Global::QuilloEventRunningVersion,
      .endedVersion = &Global::QuilloEventEndedVersion,
      .endedForCheck = &Global::QuilloEventEndedForCheck,
      .collected = kCelebrityChefCollected,
      .ticketsAfterReset = 50,
      .pastriesAfterReset = 3,
      .milestoneReport = AnalyticsEventName::quillo_milestone_completed,
      .currencySource = "QuilloEvent Milestone",
      .reportedGems = &Global::quilloEvent_Analytics_GemsEarned,
      .reportedMilestone = &Global::quilloEvent_Analytics_MileStoneCompleted,
  };
  return kConfig;
}

// A running sum: with 100, 150 and 200 likes required, milestone 2 needs 250 in all. A k of 0
// gives 0, and a k past the last milestone gives the whole ladder's total. The sum saturates
// because a wrapped, negative threshold would count as reached by any run.
int ChefEventLadder::Threshold(int k) const {
  int sum = 0;
  for (int i = 0; i < k && i < static_cast<int>(milestones_.size()); ++i)
    sum = SaturatingAdd(sum, milestones_[i].likesRequired);
  return sum;
}

bool ChefEventLadder::Collected(int k) const {
  // The range checks come before the indexing, so a k without a flag reads as not collected.
  return k >= 1 && k <= static_cast<int>(config_.collected.size()) && config_.collected[k - 1]->Get();
}

int ChefEventLadder::Running() const {
  const int count = static_cast<int>(milestones_.size());
  // The flags alone decide, not the likes: with 1 and 3 collected and 2 open, the answer is 2.
  for (int k = 1; k <= count; ++k)
    if (!Collected(k)) return k;
  return count + 1;
}

// Makes no checks of its own: k must have both a milestone and a flag and must not be collected
// yet. SettleReached ensures this; a call for a collected milestone would pay it again.
void ChefEventLadder::Pay(int k) {
  // The flag and the gems land in the same storage commit at the end of the frame.
  config_.collected[k - 1]->Set(true);
  const int gems = milestones_[k - 1].gems;
  GameManager::AddTG(gems);
  ReportGems(config_, k, gems);
}

int ChefEventLadder::SettleReached(const std::function<void(int k)>& paid) {
  const int likes = config_.likes->Get();
  // Pay indexes both lists, so the loop stops at the shorter one.
  const int count = std::min(static_cast<int>(milestones_.size()), static_cast<int>(config_.collected.size()));
  int gems = 0;
  for (int k = 1; k <= count; ++k) {
    // A collected milestone is skipped, not a reason to stop, since later ones may still be due.
    // With thresholds 100, 250 and 450, 260 likes and the first collected, only the second is paid
    // and only its gems are returned.
    if (Collected(k) || likes < Threshold(k)) continue;
    Pay(k);
    gems += milestones_[k - 1].gems;
    // By now the flag is set and the gems are added, so the listener sees the milestone as
    // collected.
    if (paid) paid(k);
  }
  return gems;
}

void ChefEventLadder::MarkReached() {
  const int likes = config_.likes->Get();
  const int count = std::min(static_cast<int>(milestones_.size()), static_cast<int>(config_.collected.size()));
  // Stops at the first threshold not reached. Flags are only set here, never cleared, so repeating
  // the call changes nothing.
  for (int k = 1; k <= count && likes >= Threshold(k); ++k) config_.collected[k - 1]->Set(true);
}

int ChefEventLadder::GemsCollected() const {
  int gems = 0;
  for (int k = 1; k <= static_cast<int>(milestones_.size()); ++k)
    if (Collected(k)) gems += milestones_[k - 1].gems;
  return gems;
}

// Adding likes pays nothing by itself; milestones they reach wait for SettleReached or EndRun.
void ChefEventLadder::AddLikes(int likes) { config_.likes->Set(SaturatingAdd(config_.likes->Get(), likes)); }

ChefEventLadder::Ended ChefEventLadder::EndRun() {
  SettleReached();
  // Taken after the last payment, so that it counts those gems, and before the resets below, which
  // would leave both numbers at 0.
  const Ended ended{.likes = config_.likes->Get(), .gems = GemsCollected()};
  config_.endedForCheck->Set(true);
  config_.endedVersion->Set(config_.runningVersion->Get());
  // Flags and likes have to be reset together. Flags left set would keep the next run's milestones
  // from paying, and likes left standing would pay the old ones again.
  for (const Stored<Flag>* flag : config_.collected) flag->Set(false);
  config_.likes->Set(0);
  // Tickets and pastries are replaced, not topped up: a chef challenge run ending with 7 or 500
  // tickets leaves 100 either way.
  config_.tickets->Set(config_.ticketsAfterReset);
  config_.pastries->Set(config_.pastriesAfterReset);
  return ended;
}

}  // namespace kalvette
