#pragma once
// What both chef events do around their level: paying its tickets and
// starting it, losing it by lives, showing its result and leaving that
// result for the map, and restarting or leaving it from the pause screen.
// A restart pays the mode's tickets again, and either way the level's likes
// and its result start afresh. Tickets already spent stay spent.

#include <functional>
#include <string>

#include "level/play_mode.h"
#include "platform/node.h"
#include "platform/ui_label.h"
#include "state/stored.h"

namespace kalvette {

struct ChefLevelSide {
  const Stored<ScrambledA>* tickets;
  int* likesInLevel;
  bool* resultShown;  // the event's result has been shown for this level
};

const ChefLevelSide& ChefChallengeLevel();
const ChefLevelSide& CelebrityChefLevel();

// Pays `cost` tickets for a level from the level-start popup: false, with `openShop` run, when
// the player is short of them; once paid (`tapped`), a further tap waits for the level.
bool PayForEventLevel(const ChefLevelSide& side, bool& tapped, int cost, const std::function<void()>& openShop);
// Starts the paid level in `city`: from the map the curtain opens the street straight
// into it, once the street's art is on the device; over a finished event level the level runs again.
void StartEventLevel(const ChefLevelSide& side, PlayModeKind mode, int city,
                     const platform::Ref<platform::Node>& startPopup, const platform::Ref<platform::Node>& result);
// The lives ran out: the level ends with the street's result flow, marked lost.
void LoseEventLevel(bool& failed);

// The result's rows: cleared or failed, the likes, the mode's bonus and the total.
struct ChefResultRows {
  const platform::Ref<platform::Node>& cleared;
  const platform::Ref<platform::Node>& failed;
  const platform::Ref<platform::UiLabel>& likes;
  const platform::Ref<platform::UiLabel>& bonusX;
  const platform::Ref<platform::UiLabel>& bonusValue;
  const platform::Ref<platform::UiLabel>& total;
};
// A lost level shows no likes. The result's sound plays once a level (`played`).
void ShowResultRows(const ChefResultRows& rows, bool lost, int likes, int mode, bool& played);
// "1x", "2x" or "3x" for the mode.
std::string Multiplier(int mode);
// The analytics' name of the mode: the event's prefix and "_1x", "_2x" or "_3x".
std::string ModeTypeName(const char* prefix, int mode);
// The result's home button: back to the map with the level's likes and result done with.
void LeaveEventResult(const ChefLevelSide& side, const platform::Ref<platform::Node>& result,
                      const platform::Ref<platform::Node>& startPopup);

// Pays `cost` tickets and restarts the level; short of tickets `openShop` runs and nothing is paid.
// Once a restart is paid (`tapped`), a further tap waits for the level.
void RestartEventLevel(const ChefLevelSide& side, bool& tapped, int cost, const platform::Ref<platform::Node>& popup,
                       const std::function<void()>& openShop);
// Leaves the event level for the map.
void LeaveEventLevel(const ChefLevelSide& side, const platform::Ref<platform::Node>& popup,
                     const platform::Ref<platform::Node>& hud);

}  // namespace kalvette
