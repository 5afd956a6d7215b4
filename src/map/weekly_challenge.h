#pragma once
// The weekly challenge: one street at a time offers 15 extra levels for four
// days from its trigger time T (announced for the three days before). The
// player buys in with coins and gems, wins the 15 levels on the street's level
// map and is paid a fixed reward once. The live-operations service names T;
// the game keeps it until its window is over and then takes the next one.
//
// These are the rules; the map screens show them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dates.h"
#include "state/stored.h"

namespace kalvette::WeeklyChallenge {

inline constexpr double kAnnounceDays = 3;
inline constexpr double kOpenDays = 4;
inline constexpr double kStaleDays = 5;

// The challenge's stored marks of its own.
inline constexpr Stored<Flag> IsChallengeForCurrentWeekCompleted{"IsChallengeForCurrentWeekCompleted", false};
inline constexpr Stored<Flag> IscarnivalParticipationPopupSurfaced{"IscarnivalParticipationPopupSurfaced", false};
inline constexpr Stored<Flag> isAnnouncingFirstTimeForTheMonth{"isAnnouncingFirstTimeForTheMonth", true};
// The trigger time of the window that was completed, so that the next window clears the completed mark.
inline constexpr Stored<Text> CompletedChallengeWindow{"CompletedChallengeWindow", ""};

enum class Phase { kNone, kAnnounced, kOpen, kOver };

platform::DateTime Now();      // the game clock
platform::DateTime Trigger();  // unset when none is stored or it cannot be read
Phase PhaseAt(platform::DateTime now);

// Takes the service's trigger time when the stored one is empty, unreadable or its window is over.
void AdoptTrigger(std::string_view offered, platform::DateTime now);

int City();  // the challenge street, -1 when none
bool IsOpen(int city);
bool BoughtIn(int city);
// The challenge board is shown: open, bought in and not entered through the street's own play button.
bool BoardShown(int city);

// Chooses the next challenge street when the mode is on and nothing blocks it.
void ChooseCity();
// The streets the choice draws from, shuffled once a run of the game from those open and not yet won then:
// a street bought or won later in the run changes it only at the next start.
inline std::vector<int> pickList;
inline bool pickListFilled = false;
// Opens the chosen street's challenge inside its window and ends it after; true when it ended now.
bool Refresh(platform::DateTime now);
// Drops the running challenge (its window ran out before all levels were won).
void End();

enum class BuyIn { kBought, kNeedsLevels, kShortOfCoins, kShortOfGems };
int RequiredLevels(int city);
BuyIn Participate(int city);

struct Reward {
  int coins = 0;
  int gems = 0;
};
Reward RewardOf(int city);
// Pays the challenge street's reward once, when its 15 levels are won (or, with
// acceptMark, when the countdown already marked it completed). Marks that street,
// never the one the player happens to be on.
std::optional<Reward> PayIfWon(bool acceptMark);

// "1d:5h:30m" of what is left of the 96 hours.
std::string TimeLeftText(platform::DateTime now);
double FractionLeft(platform::DateTime now);

}  // namespace kalvette::WeeklyChallenge
