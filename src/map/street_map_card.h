#pragma once
// How the map shows a street: the text keys of its name and description, its
// colours, how many of its board's levels it plays, its name in reports, its
// daily location bonus, and the few ways its card, popups and truck differ
// from the others'. Each street's descriptor gives its own card; a city that
// has none shows a grey, nameless one.

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "state/stored.h"

namespace platform {
class Component;
}

namespace kalvette {

// What the city map lends a street's tour of it.
struct MapTourHost {
  platform::Component* map = nullptr;   // runs the tour's routines while the map is shown
  std::function<void(bool on)> scroll;  // lets the player scroll the map, or holds it still
};

// A street's guided tour of the city map (say, to its unlock button). The map
// asks `due` on each frame of a visit while nothing lies over it and no
// lesson step shows, and starts the first tour that is due, once a visit.
struct StreetMapTour {
  std::function<bool()> due;
  std::function<void(const MapTourHost& host)> start;
  // The player chose a street on the map; told before the map answers, also
  // while the back key is held off.
  std::function<void(int city)> citySelected;
};

struct StreetMapCard {
  std::string_view nameKey;
  std::string_view aboutKey;
  std::uint32_t awning = 0x9a9a9a;  // 0xRRGGBB
  std::uint32_t wall = 0xdddddd;
  // Levels the street plays; a shorter street leaves the rest of the board unplayed.
  int levels = 40;
  std::string_view analyticsName;
  // The daily location bonus: the base amount, and the coins a level adds with one, two and three stars.
  int dailyBonus = 42;
  std::array<int, 3> bonusPerStars = {95, 105, 120};
  // The entry of the reports' segment table that marks the street completed;
  // none keeps the mark in a flag of the street's own.
  int completedSegment = -1;
  // A stored tally of the daily bonus coins collected on the street, which a mission counts.
  const Stored<Int>* bonusTally = nullptr;
  // Its turn among the streets the weekly challenge can be held on; -1 never holds one.
  int challengeTurn = -1;
  // The popups once every level has a star, and once every level has three.
  std::string_view allLevelsKey = "onboarding106";
  std::string_view allStarsKey = "onboarding110";
  // Open from the very start, whatever its stored flag says.
  bool openFromStart = false;
  // Its kitchen art is fetched on first use rather than shipped with the game,
  // and how large that download is, as the unlock popup tells the player.
  bool artDownloaded = true;
  std::string_view downloadSize = "2.5 MB";
  // Whether the new-street announcement has a banner of it, and shows it.
  bool bannerSlot = true;
  bool showsBanner = true;
  // Its unlock goes on sale at half price for a while once the player can reach it.
  bool unlockSale = false;
  // The level map shows a tip with its stars toward all of them until they are earned.
  bool starGoalTip = false;
  // The stored mark that its star goal is reached, which stills the tip; none keeps it live.
  const Stored<Flag>* starGoalReached = nullptr;
  // The player travels its map by hot-air balloon, not by truck.
  bool balloon = false;
  // The player level whose level-up tells live operations the street is now
  // available; 0: none (the first street is open from the start).
  int opensAtLevel = 0;
  // The level-up popup's notice that the street can be opened, shown from one
  // player level to another while it is locked, under this text key.
  int noticeFrom = 0;
  int noticeTo = 0;
  std::string_view noticeKey;
  // Its tour of the city map; none for most streets.
  const StreetMapTour* tour = nullptr;
};

}  // namespace kalvette
