#pragma once
// The timed events' calendar as the live-operations service keeps it, so that
// a player who starts the game on any date finds the events that run on that
// date, and each event comes round again with a new version:
//
//   chef challenge   every 14 days from Thursday 1 January 2026, open 10 days;
//                    its version is the edition's number (1 for the first).
//   celebrity chef   one start date (Saturday 3 January 2026) and an end far
//                    ahead: the game counts its weekly versions from the start.
//   star collection  every calendar month from January 2026, open from the 1st
//                    to the 22nd; a player's run lasts 7 days; the version,
//                    and the versions of its data file and art bundle, are the
//                    edition's number.
//   seasonal event   every quarter, from the 10th of March, June, September and
//                    December, 21 days to its final end.
//   dated offers     the Christmas, summer, Thanksgiving and Cyber Monday
//                    offers' switches read "ON" from the offer's fixed start
//                    until two weeks after its end, "OFF" otherwise.
//
// Between two editions the service names the next one, whose start is still
// ahead, so the game keeps the event hidden until it opens.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dates.h"

namespace sandbox {

struct EventEdition {
  platform::DateTime start;
  platform::DateTime end;
  int version = 0;  // 1 for the first edition; 0 never names a running one
};

EventEdition ChefChallengeEdition(platform::DateTime now);
EventEdition CelebrityChefSeries();
EventEdition StarCollectionEdition(platform::DateTime now);
EventEdition SeasonalEdition(platform::DateTime now);

inline constexpr int kStarCollectionRunDays = 7;

// The attributes the service adds to the resource whose switch is `switchAttribute`
// (nothing for a switch that carries no calendar), as the game stores them.
std::vector<std::pair<std::string, std::string>> CalendarAttributes(std::string_view switchAttribute,
                                                                    platform::DateTime now);

}  // namespace sandbox
