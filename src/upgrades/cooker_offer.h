#pragma once
// The automatic cooker's offer window. It opens once the street's levels are
// starred without a gap from the first up to the street's number, stays open
// for a fixed time from that moment (on the device's own clock, stored so that
// it survives a restart), and closes for good when that time runs out unbought.

#include <optional>
#include <string>

#include "platform/dates.h"
#include "upgrades/street_cards.h"

namespace kalvette {

// The street's levels starred from the first one up to the first without a star.
int StarredRun(int city);
// Opens the offer when the street has earned it; true when it opens now. The
// offer's popup is then due, once, at the next visit of the upgrade screen.
bool CheckCookerOffer(const StreetCooker& cooker, int city);
// Whether the popup of an offer opened since the upgrade screen last showed it is due; clears it.
bool TakeCookerPopupDue();
// What remains of an open, unbought offer; none otherwise.
std::optional<platform::TimeSpan> CookerTimeLeft(const StreetCooker& cooker);
// Ends an open offer whose time is up; true when it ended now.
bool EndCookerOfferIfDue(const StreetCooker& cooker);
// "2d:23h:59m".
std::string CookerLabel(platform::TimeSpan left);

}  // namespace kalvette
