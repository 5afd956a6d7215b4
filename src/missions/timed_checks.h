#pragma once
// The burst missions: serve so many of a kind within a few seconds. A kitchen
// counts the serves in a window counter; the first serve of a window
// schedules the check (see Kitchen::Window), which either completes the
// mission or closes the window by setting the counter back to 0.
//
// Every such check is one row of its street's table (Street::Bursts), named
// as the kitchen calls it.
// A check only ever concerns its own street: run while another street is
// being played it closes the window and leaves the mission alone.

#include <string_view>

namespace kalvette::TimedChecks {

// The check of the named row, when its window closes. An unknown name is
// logged and does nothing.
void Run(std::string_view check);

// The passes of the check driver while a level of the street is played: the
// rows marked for it complete a mission whose counter has already reached its
// target, and leave an open window as it is.
void DuringPlay(int city);

// Whether a row of this name exists (for the kitchens' tests).
bool Known(std::string_view check);

}  // namespace kalvette::TimedChecks
