#pragma once
// The mode a level is played in, and everything that differs by it. A level
// asks the mode instead of testing the event flags itself: which level file
// and record it reads, how fast food burns, whether boosters and street
// lessons run, where its coins go and how its result leaves.
//
// The run-time flags stay where they are (the chef events' in the run
// context, the seasonal event's in its manager, the cook-off's in the city
// arrays): the mode is read from them, in the order a level file is chosen.

#include <string>
#include <string_view>

namespace kalvette {

enum class PlayModeKind {
  kCity,           // a street level
  kChallenge,      // the weekly cook-off of a street
  kChefChallenge,  // the chef challenge event
  kCelebrityChef,  // the celebrity-chef event and its recipe book
  kSeasonal,       // the seasonal event's levels
};

// Where a level's coins count.
enum class CoinsGo {
  kStars,   // three stars on the bar, and the coins into the wallet
  kTicket,  // the one ticket of a series; the coins still go to the wallet
  kLikes,   // a chef event: serves are counted in likes, no coins change hands
};

// Where the result screen hands over.
enum class ResultExit {
  kStreet,       // the street's own way on: upgrades, the next level, the map
  kSeries,       // a ticket series: back to its board once a round is done
  kEventScreen,  // the chef event's own screen
};

class PlayMode {
 public:
  // The mode of the level being played (or about to be).
  static PlayMode Current();
  // Sets the run flags so that `Current` reads `kind`: the chef events'
  // flags are the mode's own; the cook-off and the seasonal event keep
  // their state elsewhere, so only the chef flags are cleared for them.
  static void Enter(PlayModeKind kind);

  explicit constexpr PlayMode(PlayModeKind kind) : kind_(kind) {}
  PlayModeKind Kind() const { return kind_; }
  bool Is(PlayModeKind kind) const { return kind_ == kind; }

  // Either chef event: lives and likes, kitchens at their top level, no coins.
  bool IsChefEvent() const { return Is(PlayModeKind::kChefChallenge) || Is(PlayModeKind::kCelebrityChef); }
  // The chef challenge's kitchen: every appliance, ingredient and product at
  // its top level, cooking in the event's short time, without the street's
  // automatic machines (auto cookers, warmers, side stands) and without its lessons.
  bool ChefKitchen() const { return Is(PlayModeKind::kChefChallenge); }
  // One ticket instead of three stars (the cook-off and the seasonal levels).
  bool Tickets() const { return Is(PlayModeKind::kChallenge) || Is(PlayModeKind::kSeasonal); }
  // The street's own lessons, missions button and first-level guide run.
  bool StreetLessons() const { return !IsChefEvent(); }
  // The booster offers of a street level (time booster, pre-level boosters);
  // a chef event sells extra lives instead.
  bool Boosters() const { return !IsChefEvent(); }
  // Seconds a finished dish waits before it burns.
  int BurnTime() const;
  // Seconds an appliance cooks in this mode, or 0 when its street's own time holds.
  int EventCookingTime() const;
  CoinsGo Coins() const;
  ResultExit Exit() const;

  // The level file this mode reads, and the record in it.
  std::string_view LevelFile() const;
  int LevelRecord() const;
  // The level number shown in the goal panel and the reports.
  int LevelShown() const;

  // In a chef event the pause screen's restart and leave ask first through
  // the event's own popup (a life is at stake). True when the mode took the
  // tap, whether or not the event's controller is there to show it.
  bool AskBeforeRestart() const;
  bool AskBeforeLeaving() const;
  // The event's restart or quit popup over the pause screen, closed; false when none was open.
  bool CloseRestartOrQuitPopUp() const;
  // The chef event's loss of a life when a customer leaves without a like.
  void CustomerLeftWithoutLike() const;
  // The event holds the pause screen back for a moment after its popups close.
  bool AllowsResume() const;
  // The chef event's extra-life offer is open (it keeps the pause screen shut).
  bool ExtraLifeOfferShown() const;
  // The chef event's pastry button takes a touch: from the goal panel's end until the clock reads 00:00.
  bool PastryButtonWorks() const;
  // A level of the chef event is entered: its launcher may be tapped again afterwards.
  void ReleaseLauncherTap() const;
  // A chef event level starts: full lives, no likes yet, the pastry button working.
  void StartEventLevel() const;
  // The level's clock as the street's HUD shows it: the chef event's HUD shows it too.
  void EventClock(const std::string& text) const;
  // The level has started: both chef events' pastry buttons work.
  static void PastryButtonsWork();
  // The lives a chef event's level gives.
  static int EventLives(PlayMode mode);
  // A touch of the kitchen closes the chef event's pastry refill.
  void KitchenTouched() const;
  // A waiting customer's patience runs low: the pastry button beats.
  void PatienceLow() const;
  // The chef event's own result, once a level; the street's result is not shown.
  void ShowEventResult() const;
  // A customer served in full gives the chef event its likes.
  void CustomerGaveLikes() const;
  // A dish thrown away costs the chef event a like.
  void DishThrown() const;
  // A street level was cleared: each running chef event may give tickets for it.
  static void StreetLevelCleared();

 private:
  PlayModeKind kind_;
};

}  // namespace kalvette
