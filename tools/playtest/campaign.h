#pragma once
// The campaign: a fresh profile played from the first start by touches alone,
// as a new player with no money to spend would. It follows the lessons, plays
// each street's levels in order (again when one fails), claims the goals, buys
// the cheapest kitchen upgrade it can afford (saving for the next street in the
// second half of a street) and unlocks the next street from the city map. A
// chef event or seasonal feast the calendar serves on the way is joined from its
// launcher and a few of its levels are won. One JSON line an attempt and a summary line a
// street; false when it gets stuck.

#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "playtest/driver.h"

namespace playtest {

struct CampaignOptions {
  // In the order they are finished; empty: every street the campaign plays, in
  // the order the city map opens them (see CampaignStreets).
  std::vector<int> streets;
  int lastLevel = 40;    // of each street
  int maxAttempts = 3;   // lost on one level before the run counts as stuck
  bool verbose = false;  // every touch outside the levels on standard error
  int eventLevels = 3;   // of each chef event and of the seasonal feast, levels to win as the calendar serves
                         // them; 0: their popups are closed
  // Back to the city map once after each level while an event's levels are still wanted, for its launcher (the
  // crash test's rounds that head for the events).
  bool eventsFirst = false;
  std::string stuckShot;  // a picture of the screen as it stands when the run gets stuck, to this file
  // The events it joins, by name ("chef challenge", "celebrity chef", "seasonal feast"); empty: every one. The
  // others' popups are closed as any other.
  std::set<std::string> events;
  // Out of an event's tickets, its ticket shop's first pack is bought with gems while the wallet covers it.
  bool buyTickets = false;
  // Days in a row the run may wait for a street's price: short of it, the game is closed and started again
  // a day later on the same profile (never with a temporary one); 0: the run stops there.
  int waitDays = 7;
};

// The same player a touch at a time, for a caller that runs the frames
// itself and may be stopped at any moment (the crash test). The driver's
// after-frame call is the player's from here on.
class CampaignPlayer {
 public:
  CampaignPlayer(Driver& driver, CampaignOptions options, std::ostream& out);
  ~CampaignPlayer();
  // One touch, or a level played to its end; false when there was nothing to
  // touch yet (the caller runs a frame).
  bool Step();
  // Why the player cannot go on; empty while it can.
  std::string Stuck() const;
  // Told of every touch by what it touched, and of every level as the bot
  // starts it ("level") and when it has ended ("settled").
  std::function<void(const std::string& what)> onTouch;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

bool RunCampaign(const DriverOptions& driver, const CampaignOptions& options, std::ostream& out);

}  // namespace playtest
