#pragma once
// The bot: plays the open level by touches alone, the way a person would. It
// reads the customers' orders and what lies on the plates and in the kitchen,
// and touches objects where the camera shows them. It keeps a person's pace:
// a gesture starts at least half a second after the one before, and only on
// what has been in sight for 0.3 s. A street gives it only its recipes.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "playtest/bot_recipes.h"
#include "playtest/driver.h"

namespace playtest {

struct BotPace {
  double gap = 0.5;    // seconds from one gesture's start to the next
  double react = 0.3;  // seconds a thing is in sight before the bot acts on it
};

// One gesture, by the game's clock (unscaled seconds since start).
struct BotGesture {
  double at = 0;
  double seen = 0;  // when what it answers came into sight
  std::string what;
};

// How a level ended.
struct LevelOutcome {
  int coins = 0;
  int stars = 0;
};

class Bot {
 public:
  Bot(Driver& driver, const BotRecipes& recipes, BotPace pace = {});
  // Plays the open level to its end and the settlement after it; false with
  // an error text when the level does not end in time or the game logs an error.
  bool Play(LevelOutcome* outcome, std::string* error);
  const std::vector<BotGesture>& Gestures() const { return gestures_; }

 private:
  struct Action;
  struct Scene;
  Scene Look() const;
  std::optional<Action> LessonAction();
  std::vector<Action> Candidates(const Scene& scene);
  void Perform(const Action& action);
  void Drag(glm::vec2 from, glm::vec2 to);
  void Tap(glm::vec2 at);

  Driver& driver_;
  const BotRecipes& recipes_;
  BotPace pace_;
  float lift_ = 0;  // a held item rides this far above the finger, so drops aim below their target
  std::vector<BotGesture> gestures_;
  bool refillDeclined_ = false;                         // the empty stand's refill offer was closed this level
  std::optional<double> lessonSeen_;                    // when the current lesson gesture came into sight
  std::map<std::string, double> seen_;                  // candidate key -> when it first came up
  std::map<std::string, int> tries_;                    // candidate key -> gestures spent on it
  std::map<std::string, double> blocked_;               // candidate key -> until when it is left alone
  std::map<std::string, std::vector<double>> started_;  // start pattern -> when it was tapped
};

// Waits for the open level to end with no touches; the same outcome as the bot's.
bool PlayNothing(Driver& driver, LevelOutcome* outcome, std::string* error);

}  // namespace playtest
