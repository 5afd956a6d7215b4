#pragma once
// The step table: one row per guide step, saying what the step shows, which
// clock it waits on, what moves it on and what follows. Streets add their own
// rows from their own folders with StepTable::Add; a later row for the same id
// replaces the earlier one.

#include <functional>
#include <string>
#include <vector>

#include "platform/node.h"

namespace kalvette {

class OnBoarding;

// What moves a step on, tested by the driver every frame while it is current.
enum class StepAdvance {
  shownOnly,         // the kitchen or screen hides it when the player does the thing
  tapGame,           // a tap after the least wait, or the time-out, on game time
  tapReal,           // the same on real time
  tapRealNoTimeout,  // a tap after the least wait, real time, never by itself
  anyTap,            // any tap at once
  hourglass,         // a tap shows the hourglass; the step waits for its appliance
  timeoutClick,      // the goals screen's own click, once the time-out passed
  hold,              // keeps the game held until a caller hides it
};

// Where a tap may be taken: a tap early is kept until the screen is current.
enum class StepScreen { any, level, exteriorUpgrade };

// What the hand shows: nothing, a tap on one object, or a drag between two.
enum class HandKind { none, tap, drag };

using NodeFinder = std::function<platform::Node*()>;

struct HandAim {
  HandKind kind = HandKind::none;
  NodeFinder from;  // the tap, or the start of the drag
  NodeFinder to;    // the end of the drag
};

using StepAction = std::function<void(OnBoarding&)>;

struct StepRow {
  int id = 0;
  std::string text;  // the speech panel's text key; empty: the panel has no text
  StepAdvance advance = StepAdvance::shownOnly;
  StepScreen screen = StepScreen::any;
  HandAim hand;
  std::vector<int> groups;               // group panels shown with it (a parent panel shown when inactive)
  StepAction show;                       // further actions when shown, after the panel is up
  StepAction advanced;                   // what the timed advance does; empty: hide it and show next
  int next = 360;                        // the step that follows a timed advance
  StepAction hide;                       // further actions when hidden, before the panel goes
  std::vector<int> hideGroups;           // group panels that go with it
  std::function<std::string()> textFor;  // a text key chosen when shown, in place of text
  std::string buttonText;                // a button on the panel, named "GuideButton" and the id
  StepAction pressed;                    // what the button does
  bool passTouches = false;              // a tap wait that lets touches reach the screen's own buttons
  std::vector<NodeFinder> passThrough;   // what takes its own touches through a tap wait's catcher
  std::vector<NodeFinder> keepClear;     // more that the panel leaves clear (a customer's order)
  std::function<bool()> ready;           // a tap wait also waits for this (empty: nothing more)
  bool menuTap = false;                  // the full-screen catcher taps as the menu's lesson tap, with its sound
  bool tapHint = false;                  // the bubble says, under the words, that a tap anywhere goes on

  // A picture beside the words, chosen when shown: a sprite of the events' art (empty: none).
  std::function<std::string()> pictureFor;
};

class StepTable {
 public:
  static void Add(std::vector<StepRow> rows);
  static const StepRow* Find(int id);
  static std::vector<int> Ids();
  // Forgets every row (tests that build their own table).
  static void Clear();
};

// The game's own rows (the coin lesson, the level map, the result screen,
// the quests; a street's rows come with its descriptor); a second call does nothing.
void RegisterTutorialSteps();

}  // namespace kalvette
