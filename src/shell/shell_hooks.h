#pragma once
// The few calls the shell makes into the features above it. The shell sits
// below them all, so instead of including them it calls these; the app fills
// them when it builds a scene's shell (BuildShellInto), and an empty one
// answers as if its feature were switched off.

#include <functional>
#include <utility>
#include <vector>

#include "shell/localization_languages.h"
#include "shell/menu_state.h"

namespace platform {
class Node;
}

namespace kalvette {

class AnimationEvents;
class MenuSystem;

struct ShellHooks {
  // --- the screen machine's life ---
  // Created: the session books' retention check.
  static inline std::function<void(MenuSystem&)> machineAwake;
  // Started, before the first screen is chosen: the session books of this run.
  static inline std::function<void()> machineStarting;
  // Started, after the first screen: the player's experience settled, the launch books.
  static inline std::function<void()> machineStarted;
  // Each frame, after the level's per-frame event.
  static inline std::function<void(MenuSystem&)> machineFrame;
  // The game quits on this screen.
  static inline std::function<void(StateID current)> quitting;

  // --- screens ---
  // The current screen gives way to `next` (before the next is entered).
  static inline std::function<void(StateID next)> screenLeaving;
  // A screen is about to be entered, and a change of screen was asked (found or not).
  static inline std::function<void()> screenEntering;
  static inline std::function<void()> screenChanged;
  // The starter pack was put away.
  static inline std::function<void()> starterPackClosed;
  // The old starter pack's countdown on the maps: whether a guide step plays
  // (the level map shows no countdown then), and the seconds left of the
  // pack's three days on the server's clock.
  static inline std::function<bool()> guideStepPlaying;
  static inline std::function<double()> starterPackSecondsLeft;
  // The music and effect marks of the settings panel on the screen machine's object.
  static inline std::function<void(platform::Node& machine, bool music, bool effects)> soundMarks;
  // The screen machine starts in a street with a level to play: picks it and enters the level.
  static inline std::function<void(MenuSystem&)> enterLevel;

  // --- leaving a scene behind the closed curtain ---
  // The level map is told the player comes back from a result.
  static inline std::function<void()> backFromResult;
  // Loads the street's scene from the city map.
  static inline std::function<void(int city)> enterStreet;
  // Hides the level map's screens before its street's level is loaded.
  static inline std::function<void(MenuSystem&)> hideLevelMap;

  // --- the connection ---
  // The speed check started (false) or answered (true); the online check waits for its answer.
  static inline std::function<void(bool done)> connectionChecked;
  static inline std::function<bool()> connectionCheckDone;
  // After a focus return, once the check answered: online, offline, then either way.
  static inline std::function<void(MenuSystem&, bool onCityMap)> backOnline;
  static inline std::function<void(MenuSystem&)> stillOffline;
  static inline std::function<void(MenuSystem&, bool reachable)> onlineChecked;
  // The party bus is between rides (its sea ambience plays instead of the party).
  static inline std::function<bool()> partyBusCoolingDown;
  // The connection-lost popup's retry.
  static inline std::function<void()> retryLogin;

  // --- clip moments ---
  // Named moments of the curtain's clips that the features answer, beside the shell's own.
  static inline std::vector<std::pair<const char*, std::function<void(AnimationEvents&)>>> clipEvents;

  // --- texts ---
  // The language the player chose in the settings.
  static inline std::function<Languages()> chosenLanguage;

  // --- the device ---
  // Focus was lost during a level: pauses it when nothing else covers it.
  static inline std::function<void(MenuSystem&)> focusLost;
  // Focus came back: the start-up's connection check is due again.
  static inline std::function<void()> focusRegained;
  // Coming back from the background while a download runs or an advert plays keeps the sound paused.
  static inline std::function<bool()> soundStaysPaused;
  // How long appliance row `row` of the street being played cooks, at its level
  // or at its top level: the length of the loop that sounds while it does.
  static inline std::function<double(int row, bool atTopLevel)> preparationTime;
  // The first street's demo level is open (its loops last as at the top level).
  static inline std::function<bool()> demoLevelOpen;

  // --- what the title's links ask ---
  static inline std::function<int()> playerLevel;
  // Settles a pending level-up and fills the experience bar and the HUD.
  static inline std::function<void()> settleExperience;
  // Opens the store over the current screen, on a tab (-1: the coins).
  static inline std::function<void(int tab)> openStore;
  // The city map has been built (the title stays up until then).
  static inline std::function<bool()> cityMapBuilt;
  static inline std::function<bool()> miniStoreEnabled;
  // Whether the progress was reset since last asked (asking clears it).
  static inline std::function<bool()> takeProgressReset;
  static inline std::function<void(platform::Node& object)> hideResetCurtain;
  static inline std::function<bool()> levelUpLessonPending;
};

}  // namespace kalvette
