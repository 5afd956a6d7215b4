#include "playtest/bot.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <set>

#include "customers/customer_handler.h"
#include "customers/move_customer.h"
#include "kitchen/kitchen.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "level/game_manager.h"
#include "platform/input.h"
#include "platform/inspect.h"
#include "platform/world.h"
#include "startup/level_data.h"
#include "tutorial/guide_figure.h"
#include "tutorial/level_reselection.h"
#include "tutorial/on_boarding.h"

namespace playtest {
namespace {

using kalvette::CustomerHandler;
using kalvette::GameManager;
using kalvette::Kitchen;
using kalvette::MoveCustomer;

constexpr double kSettle = 3.5;      // seconds the level's settlement takes after its end
constexpr double kSpareTime = 120;   // seconds past the level's time before it counts as stuck
constexpr int kTriesBeforeRest = 2;  // gestures on the same thing before the bot looks elsewhere
constexpr double kRest = 4;          // seconds it then leaves that thing alone
constexpr double kLookEvery = 3;     // frames between two looks at the kitchen

double Now() { return platform::Time::unscaledTime(); }

glm::vec2 CentreOf(const platform::inspect::NodeView& v) { return {v.rect.x + v.rect.z / 2, v.rect.y + v.rect.w / 2}; }

bool Ended() {
  GameManager* level = GameManager::instance();
  return !level || !GameManager::canGoInside || level->allCustDone;
}

// The level's clock only runs down: the least it has shown, and whether it has since read more.
class ClockWatch {
 public:
  // False once the clock reads more than half a second above its lowest.
  bool Holds(std::string* error) {
    GameManager* level = GameManager::instance();
    if (!level) return true;
    const float shown = level->timeRemaining;
    if (shown <= 0) return true;  // not started yet, or run out
    if (forgetting_ > 0) {
      --forgetting_;
      lowest_.reset();
      return true;
    }
    if (lowest_ && shown > *lowest_ + 0.5f) {
      *error = "the level clock ran back from " + std::to_string(*lowest_) + " s to " + std::to_string(shown) + " s";
      return false;
    }
    if (!lowest_ || shown < *lowest_) lowest_ = shown;
    return true;
  }
  // A lesson's own tap may give the level time (the chef events' pastry holds back the customers to come):
  // the clock is read afresh once the level has taken it in, a few frames later.
  void Forget() { forgetting_ = kForgetFrames; }

 private:
  static constexpr int kForgetFrames = 30;
  int forgetting_ = 0;
  std::optional<float> lowest_;
};

// The event levels offer an extra life once every life is gone, and hold the game while the
// offer shows; the bots let it go, which ends the level as lost.
void DeclineExtraLife(Driver& driver) {
  static constexpr const char* kOffers[] = {"SuperChefExtraLifePurchasePopUp/Window/CloseButton",
                                            "CelebChefExtraLifePurchasePopUp/Window/CloseButton"};
  for (const char* close : kOffers) {
    std::string ignored;
    if (driver.Find(close)) driver.TapAtOnce(close, &ignored);
  }
}

LevelOutcome Outcome() {
  GameManager* level = GameManager::instance();
  return {GameManager::coinsCollected, level ? level->noOfGoldAchieved : 0};
}

// Waits out the settlement (leftover piles are counted in it).
// A talk the result opens is read and closed by touch meanwhile, and an
// extra life offered as the last customer left is declined: the level is lost.
void Settle(Driver& driver) {
  const double end = Now() + kSettle;
  while (Now() < end) {
    DeclineExtraLife(driver);
    kalvette::LevelReselection* talks = kalvette::LevelReselection::instance();
    if (platform::Node* next = talks ? talks->OpenButton() : nullptr) {
      const glm::vec2 at = CentreOf(platform::inspect::Inspect(*next));
      driver.TouchAt(at, true);
      driver.TouchAt(at, false);
    }
    driver.Frames(1);
  }
}

double TimeLimit() { return Now() + kalvette::LevelData::levelTimer + kSpareTime; }

}  // namespace

// What the bot sees in one look.
struct Bot::Scene {
  struct Thing {
    std::string name;
    glm::vec2 at;
    bool touchable;
    const platform::Node* node = nullptr;
  };
  struct Customer {
    int number;  // the customer's record number
    glm::vec2 at;
    float patience;  // the bar, 1 full
    std::vector<int> wants;
  };
  struct Plate {
    int index;
    glm::vec2 at;
    std::vector<int> holds;  // ingredient ids, ascending
    int product;
    bool prepared = false;  // cooked, where the dish needs cooking
    std::string name;
    bool ready = true;  // its dish shows, so it takes a first part
    bool laid = false;  // the plate takes ingredients
    // The plate's own switch, when a part of it is switched on and off.
    const BotSource* switcher = nullptr;
    glm::vec2 switchAt{0};
    bool on = false;    // switched on
    bool made = false;  // its ready mark shows
  };
  // A dish cooking or cooked away from the plates (in an oven).
  struct Cooking {
    std::string name;
    glm::vec2 at;
    int product;
    bool ready;
  };
  std::vector<Thing> things;
  std::vector<Cooking> cooking;
  std::vector<Thing> spoilt;
  std::vector<Customer> customers;
  std::vector<Plate> plates;
  // The work board, when the street has one in sight.
  struct Board {
    glm::vec2 at;
    std::vector<int> holds;  // ingredient ids, ascending
  };
  std::optional<Board> board;
  bool holding = false;
  float lift = 0;  // screen pixels a held item rides above the finger

  const Thing* Find(const std::string& pattern, const std::string& avoid = "") const {
    const bool byPath = pattern.find('/') != std::string::npos;
    for (const Thing& t : things) {
      const bool matches = byPath ? t.node && NameMatches(t.node->Path(), pattern) : NameMatches(t.name, pattern);
      if (t.touchable && matches && (avoid.empty() || t.name.find(avoid) == std::string::npos)) return &t;
    }
    return nullptr;
  }
  int Count(const std::string& pattern) const {
    return static_cast<int>(
        std::ranges::count_if(things, [&](const Thing& t) { return NameMatches(t.name, pattern); }));
  }
};

struct Bot::Action {
  std::string key;
  bool drag = false;
  glm::vec2 from{0}, to{0};
  std::string start;  // a start pattern, remembered when tapped
  float hold = 0;     // seconds the start is held down; 0: a tap
};

Bot::Bot(Driver& driver, const BotRecipes& recipes, BotPace pace) : driver_(driver), recipes_(recipes), pace_(pace) {}

void Bot::Tap(glm::vec2 at) {
  driver_.TouchAt(at, true);
  driver_.TouchAt(at, false);
}

void Bot::Drag(glm::vec2 from, glm::vec2 to) {
  driver_.TouchAt(from, true);
  constexpr int kSteps = 12;  // a fifth of a second, like a quick finger
  for (int i = 1; i <= kSteps; ++i) {
    platform::Input::FeedPointerMove(from + (to - from) * (static_cast<float>(i) / kSteps));
    driver_.Frames(1);
  }
  driver_.TouchAt(to, false);
}

void Bot::Perform(const Action& action) {
  if (action.key.empty()) return;  // a lesson step that only wants waiting
  gestures_.push_back({Now(), seen_[action.key], action.key});
  if (++tries_[action.key] >= kTriesBeforeRest) {
    blocked_[action.key] = Now() + kRest;
    tries_[action.key] = 0;
  }
  if (!action.start.empty()) started_[action.start].push_back(Now());
  if (action.drag) {
    Drag(action.from, action.to + glm::vec2{0, lift_});
  } else if (action.hold > 0) {
    driver_.TouchAt(action.from, true);
    driver_.Wait(action.hold);
    driver_.TouchAt(action.from, false);
  } else {
    Tap(action.from);
  }
}

std::vector<Bot::Action> Bot::Candidates(const Scene& scene) {
  std::vector<Action> serve, starts, build, bases, chores;
  auto ingredient = [&](int id) -> const BotSource* {
    auto it = std::ranges::find(recipes_.ingredients, id, &BotIngredient::id);
    return it == recipes_.ingredients.end() ? nullptr : &it->source;
  };
  auto dishOf = [&](int item) -> const BotDish* {
    auto it = std::ranges::find(recipes_.dishes, item, &BotDish::item);
    return it == recipes_.dishes.end() ? nullptr : &*it;
  };
  auto fits = [](const Scene::Plate& p, const BotDish& d) { return d.plate.empty() || NameMatches(p.name, d.plate); };
  auto isComplete = [](const Scene::Plate& p, const BotDish& d) {
    std::vector<int> parts = d.parts;
    std::ranges::sort(parts);
    return p.holds == parts;
  };
  // Sources started and not yet ready, when nothing in the kitchen shows them.
  auto making = [&](const BotSource& s) {
    if (!s.making.empty()) return scene.Count(s.making);
    auto& times = started_[s.start];
    std::erase_if(times, [&](double t) { return Now() - t > s.makeSeconds; });
    return static_cast<int>(times.size());
  };

  // Customers most in a hurry first.
  std::vector<const Scene::Customer*> waiting;
  waiting.reserve(scene.customers.size());
  for (const auto& c : scene.customers) waiting.push_back(&c);
  std::ranges::sort(waiting, {}, &Scene::Customer::patience);

  // Dishes still wanted, once plates that hold them are counted.
  std::multiset<int> wanted;
  std::set<int> platesUsed;
  std::set<std::size_t> cookingUsed;
  for (const auto* c : waiting) {
    for (int item : c->wants) {
      if (const BotDish* dish = dishOf(item)) {
        // A dish in an oven: served once ready, waited for while it cooks.
        auto inOven = std::ranges::find_if(scene.cooking, [&](const Scene::Cooking& k) {
          return !cookingUsed.contains(static_cast<std::size_t>(&k - scene.cooking.data())) && k.product == item;
        });
        if (inOven != scene.cooking.end()) {
          cookingUsed.insert(static_cast<std::size_t>(&*inOven - scene.cooking.data()));
          if (inOven->ready)
            serve.push_back({fmt::format("serve {} to customer {}", inOven->name, c->number), true, inOven->at, c->at});
          continue;
        }
        auto plate = std::ranges::find_if(
            scene.plates, [&](const Scene::Plate& p) { return !platesUsed.contains(p.index) && isComplete(p, *dish); });
        if (plate != scene.plates.end()) {
          platesUsed.insert(plate->index);
          if (plate->on) continue;  // switched off first, below
          if (dish->cookIn.empty() || plate->prepared) {
            serve.push_back(
                {fmt::format("serve plate {} to customer {}", plate->index, c->number), true, plate->at, c->at});
          } else if (const Scene::Thing* oven = scene.Find(dish->cookIn)) {
            serve.push_back({fmt::format("cook plate {} in {}", plate->index, oven->name), true, plate->at, oven->at});
          }
          continue;
        }
        wanted.insert(item);
      } else {
        auto ready = std::ranges::find(recipes_.ready, item, &BotReady::item);
        if (ready == recipes_.ready.end()) continue;
        if (const Scene::Thing* t = scene.Find(ready->source.pick, ready->source.avoid)) {
          serve.push_back({fmt::format("give {} to customer {}", t->name, c->number), true, t->at, c->at});
        } else if (!ready->source.start.empty() && making(ready->source) == 0) {
          if (const Scene::Thing* s = scene.Find(ready->source.start))
            starts.push_back({"start " + s->name, false, s->at, {}, ready->source.start});
        }
      }
    }
  }

  // Plates on their way to a wanted dish get their next part.
  std::map<int, int> neededFromStart;  // ingredient id -> portions still to come
  std::vector<int> unplaced;
  std::vector<const BotDish*> boardDishes;  // wanted dishes to be stacked on the board first
  for (int item : wanted) {
    const BotDish& dish = *dishOf(item);
    auto plate = std::ranges::find_if(scene.plates, [&](const Scene::Plate& p) {
      if (platesUsed.contains(p.index) || p.holds.empty() || p.holds.size() >= dish.parts.size() || !fits(p, dish))
        return false;
      std::vector<int> first(dish.parts.begin(), dish.parts.begin() + static_cast<long>(p.holds.size()));
      std::ranges::sort(first);
      return first == p.holds;
    });
    if (plate == scene.plates.end()) {
      if (dish.onBoard > 0) {
        boardDishes.push_back(&dish);
        for (int id : dish.parts) ++neededFromStart[id];
        continue;
      }
      unplaced.push_back(item);
      // A first part that is made (a chop on the grill) is started like the others.
      const BotSource* base = ingredient(dish.parts.front());
      const std::size_t from = base && !base->start.empty() ? 0 : 1;
      for (std::size_t k = from; k < dish.parts.size(); ++k) ++neededFromStart[dish.parts[k]];
      continue;
    }
    platesUsed.insert(plate->index);
    for (std::size_t k = plate->holds.size(); k < dish.parts.size(); ++k) ++neededFromStart[dish.parts[k]];
    const int next = dish.parts[plate->holds.size()];
    const BotSource* source = ingredient(next);
    if (!source) continue;
    if (plate->on) continue;  // switched off first, below
    if (!source->switchOn.empty()) {
      if (plate->switcher && plate->switcher->switchOn == source->switchOn && !plate->made)
        build.push_back({fmt::format("switch on plate {}", plate->index), false, plate->switchAt});
      continue;
    }
    if (const Scene::Thing* t = scene.Find(source->pick, source->avoid)) {
      if (source->tap) {
        build.push_back({fmt::format("tap {} for plate {}", t->name, plate->index), false, t->at});
      } else {
        build.push_back({fmt::format("put {} on plate {} holding {}", t->name, plate->index, plate->holds.size()), true,
                         t->at, plate->at});
      }
    }
  }
  // New dishes start on a free plate, from their base.
  const auto freePlates = std::ranges::count_if(scene.plates, [](const Scene::Plate& p) { return p.holds.empty(); });
  const bool freePlate = freePlates > 0;
  std::set<int> basesTapped;
  for (int item : unplaced) {
    const int base = dishOf(item)->parts.front();
    const BotSource* source = ingredient(base);
    if (!freePlate || !source || basesTapped.contains(base)) continue;
    const BotDish& dish = *dishOf(item);
    if (!source->tap) {
      // A first part dragged onto a free plate of its kind, set out first when none is ready.
      // A plate set out from a stack takes one only once it is laid.
      auto free = [&](bool ready) {
        return std::ranges::find_if(scene.plates, [&](const Scene::Plate& p) {
          const bool usable = p.ready && (dish.setOut.empty() || p.laid);
          return p.holds.empty() && usable == ready && fits(p, dish) && !platesUsed.contains(p.index);
        });
      };
      const Scene::Thing* t = source->pick.empty() ? nullptr : scene.Find(source->pick, source->avoid);
      auto plate = free(true);
      if (t && plate != scene.plates.end()) {
        basesTapped.insert(base);
        platesUsed.insert(plate->index);
        bases.push_back({fmt::format("put {} on free plate {}", t->name, plate->index), true, t->at, plate->at});
      } else if (plate == scene.plates.end() && !dish.setOut.empty() && free(false) != scene.plates.end()) {
        if (const Scene::Thing* stack = scene.Find(dish.setOut)) {
          basesTapped.insert(base);
          bases.push_back({"set out a plate from " + stack->name, false, stack->at});
        }
      }
      continue;
    }
    if (const Scene::Thing* t = scene.Find(source->pick)) {
      basesTapped.insert(base);
      bases.push_back({fmt::format("tap {} with {} plates free", t->name, freePlates), false, t->at});
    }
  }
  // The board serves one dish at a time: the first wanted one whose first
  // parts it holds gets its next part, and a finished stack goes onto a free
  // plate; a stack nobody wants makes room in the bin.
  if (scene.board && !boardDishes.empty()) {
    const Scene::Board& board = *scene.board;
    auto onItsWay = [&](const BotDish& d) {
      if (board.holds.size() > d.onBoard) return false;
      std::vector<int> first(d.parts.begin(), d.parts.begin() + static_cast<long>(board.holds.size()));
      std::ranges::sort(first);
      return first == board.holds;
    };
    auto on = std::ranges::find_if(boardDishes, [&](const BotDish* d) { return onItsWay(*d); });
    if (on == boardDishes.end()) {
      if (const Scene::Thing* bin = scene.Find(recipes_.bin))
        chores.push_back({"bin the board's stack", true, board.at, bin->at});
    } else if (const BotDish& dish = **on; board.holds.size() < dish.onBoard) {
      const int next = dish.parts[board.holds.size()];
      for (std::size_t k = 0; k < board.holds.size(); ++k) --neededFromStart[dish.parts[k]];
      const BotSource* source = ingredient(next);
      if (const Scene::Thing* t = source ? scene.Find(source->pick, source->avoid) : nullptr) {
        if (source->tap) {
          build.push_back({fmt::format("tap {} for the board holding {}", t->name, board.holds.size()), false, t->at});
        } else {
          build.push_back(
              {fmt::format("put {} on the board holding {}", t->name, board.holds.size()), true, t->at, board.at});
        }
      }
    } else {
      for (std::size_t k = 0; k < board.holds.size(); ++k) --neededFromStart[dish.parts[k]];
      auto free = [&](bool laid) {
        return std::ranges::find_if(scene.plates, [&](const Scene::Plate& p) {
          const bool usable = p.ready && (dish.setOut.empty() || p.laid);
          return p.holds.empty() && usable == laid && fits(p, dish) && !platesUsed.contains(p.index);
        });
      };
      if (auto plate = free(true); plate != scene.plates.end()) {
        bases.push_back(
            {fmt::format("put the board's stack on free plate {}", plate->index), true, board.at, plate->at});
      } else if (!dish.setOut.empty() && free(false) != scene.plates.end()) {
        if (const Scene::Thing* stack = scene.Find(dish.setOut))
          bases.push_back({"set out a plate from " + stack->name, false, stack->at});
      }
    }
  }
  // What takes time to make is started as soon as it is known to be wanted.
  for (const auto& [id, count] : neededFromStart) {
    const BotSource* source = ingredient(id);
    if (!source || source->start.empty()) continue;
    const int ready = scene.Count(source->pick);
    const int coming = ready + making(*source);
    if (coming >= count) continue;
    if (source->holdsAtMost > 0 && ready >= source->holdsAtMost) continue;
    if (const Scene::Thing* f = source->feed.empty() ? nullptr : scene.Find(source->feed)) {
      starts.push_back({"feed " + f->name, false, f->at, {}, source->start});
      continue;
    }
    if (!source->load.empty()) {
      // A cooker that is filled before it is started: a filled one is tapped,
      // else what fills it is dragged onto a free one.
      auto filled = std::ranges::find_if(
          scene.things, [&](const Scene::Thing& t) { return !t.touchable && NameMatches(t.name, source->loaded); });
      const Scene::Thing* free = scene.Find(source->start);
      const Scene::Thing* load = scene.Find(source->load);
      if (filled != scene.things.end()) {
        starts.push_back({"start the filled " + filled->name, false, filled->at});
      } else if (free && load) {
        starts.push_back(
            {fmt::format("fill {} with {} ({} coming)", free->name, load->name, coming), true, load->at, free->at});
      }
      continue;
    }
    if (const Scene::Thing* s = scene.Find(source->start))
      starts.push_back({fmt::format("start {} with {} coming", s->name, coming),
                        false,
                        s->at,
                        {},
                        source->start,
                        source->holdSeconds});
  }
  // A made item that wants its topping before it is picked gets it.
  for (const BotIngredient& i : recipes_.ingredients) {
    if (i.source.topping.empty() || (!i.source.toppingShows.empty() && scene.Count(i.source.toppingShows) > 0))
      continue;
    const Scene::Thing* on = scene.Find(i.source.toppingOn);
    const Scene::Thing* topping = on ? scene.Find(i.source.topping) : nullptr;
    if (topping) starts.push_back({"put " + topping->name + " on " + on->name, true, topping->at, on->at});
  }
  // Chores: coins, spoilt food, and plates nobody wants when every plate is taken.
  if (const Scene::Thing* bin = scene.Find(recipes_.bin)) {
    for (const std::string& pattern : recipes_.spoilt) {
      if (const Scene::Thing* t = scene.Find(pattern)) chores.push_back({"bin " + t->name, true, t->at, bin->at});
    }
    for (const Scene::Thing& t : scene.spoilt) {
      chores.push_back({fmt::format("bin {} at {:.0f},{:.0f}", t.name, t.at.x, t.at.y), true, t.at, bin->at});
    }
    if (!freePlate && (!unplaced.empty() || !boardDishes.empty())) {
      for (const auto& p : scene.plates) {
        if (!platesUsed.contains(p.index) && !p.holds.empty())
          chores.push_back({fmt::format("bin plate {}", p.index), true, p.at, bin->at});
      }
    }
  }
  for (const Scene::Thing& t : scene.things) {
    if (t.touchable && NameMatches(t.name, recipes_.coins))
      chores.insert(chores.begin(), {fmt::format("collect coins at {:.0f},{:.0f}", t.at.x, t.at.y), false, t.at});
  }

  // A plate switched on is switched off once its part is made, before anything else.
  for (const Scene::Plate& p : scene.plates) {
    if (p.on && p.made) serve.insert(serve.begin(), {fmt::format("switch off plate {}", p.index), false, p.switchAt});
  }
  // The street's own plates are each of one kind: a wanted dish whose kind
  // has no free plate makes room in the bin, though plates of other kinds are free.
  if (const Scene::Thing* bin = recipes_.plates ? scene.Find(recipes_.bin) : nullptr) {
    std::set<int> binned;
    for (int item : unplaced) {
      const BotDish& dish = *dishOf(item);
      if (dish.plate.empty()) continue;
      const bool free = std::ranges::any_of(scene.plates, [&](const Scene::Plate& p) {
        return p.holds.empty() && fits(p, dish) && !platesUsed.contains(p.index);
      });
      if (free) continue;
      for (const auto& p : scene.plates) {
        if (fits(p, dish) && !p.on && !platesUsed.contains(p.index) && !p.holds.empty() &&
            binned.insert(p.index).second)
          chores.push_back({fmt::format("bin plate {} for its kind", p.index), true, p.at, bin->at});
      }
    }
  }

  std::vector<Action> all;
  for (auto* group : {&serve, &starts, &build, &bases, &chores}) all.insert(all.end(), group->begin(), group->end());
  return all;
}

// While a lesson step shows, the bot does what its hand shows: the tap, the
// drag, or a tap anywhere for a step that waits for one. A step that shows no
// hand and wants no tap (a sauce cooking) is waited out; with no step current
// the bot plays on its own.
std::optional<Bot::Action> Bot::LessonAction() {
  // An open talk with the guide is read and closed page by page.
  if (kalvette::LevelReselection* talks = kalvette::LevelReselection::instance()) {
    if (platform::Node* next = talks->OpenButton()) {
      const auto view = platform::inspect::Inspect(*next);
      return Action{.key = "talk", .from = CentreOf(view)};
    }
  }
  kalvette::OnBoarding* guide = kalvette::OnBoarding::Instance();
  kalvette::GuideFigure* figure = kalvette::GuideFigure::Instance();
  if (!guide || !figure || !guide->onBoardingPlaying || guide->currentBoardingID == kalvette::defaultID) {
    return std::nullopt;
  }
  Action a;
  a.key = "lesson" + std::to_string(guide->currentBoardingID);
  // The empty stand's lesson opens the refill offer by its hand. The bot keeps its gems
  // for the streets ahead: it closes the offer, then touches the kitchen, which lets the level run on.
  if (const platform::Node* close = driver_.Find("RefillPopup/Window/CloseButton")) {
    refillDeclined_ = true;
    a.from = CentreOf(platform::inspect::Inspect(*close));
    return a;
  }
  if (refillDeclined_ && guide->currentBoardingID == kalvette::ranOutOfCheeseCakes) {
    a.from = figure->AnyTapPoint();  // the middle of the screen
    return a;
  }
  if (auto hand = figure->Pointer()) {
    a.drag = hand->kind == kalvette::HandKind::drag;
    a.from = hand->from;
    a.to = hand->to;
    // A lesson's tap on something the recipes press and hold (a steamer) is held as long.
    if (!a.drag) {
      for (const Scene::Thing& t : Look().things) {
        if (glm::distance(t.at, a.from) > 1) continue;
        for (const BotIngredient& i : recipes_.ingredients)
          if (i.source.holdSeconds > 0 && NameMatches(t.name, i.source.start)) a.hold = i.source.holdSeconds;
        for (const BotReady& r : recipes_.ready)
          if (r.source.holdSeconds > 0 && NameMatches(t.name, r.source.start)) a.hold = r.source.holdSeconds;
      }
    }
    return a;
  }
  if (figure->WantsAnyTap()) {
    a.from = figure->AnyTapPoint();
    return a;
  }
  // Nothing to do but wait: no gesture, yet the kitchen is left alone.
  a.key.clear();
  return a;
}

Bot::Scene Bot::Look() const {
  Bot::Scene scene;
  for (auto& [node, view] : platform::inspect::VisibleNodes()) {
    if (!view.visible && !view.touchable) continue;
    if (view.rect.z <= 0 || view.rect.w <= 0) continue;
    scene.things.push_back({node->name, CentreOf(view), view.touchable, node});
    if (!view.touchable) continue;
    if (!recipes_.board.empty() && NameMatches(node->name, recipes_.board)) {
      if (auto* stack = node->GetComponent<kalvette::ProductManager>()) {
        std::vector<int> holds = stack->ingredientIDs;
        std::ranges::sort(holds);
        scene.board = Scene::Board{CentreOf(view), std::move(holds)};
      }
      continue;
    }
    if (recipes_.spoiltItem && recipes_.spoiltItem(*node)) {
      scene.spoilt.push_back({node->name, CentreOf(view), true, node});
      continue;
    }
    // A dish that can be touched away from the plates is cooking or cooked.
    auto* dish = node->GetComponent<kalvette::ProductManager>();
    platform::Node* holder = node->Parent();
    if (dish && dish->productID != -1 && holder && !holder->GetComponent<kalvette::PlateDetails>())
      scene.cooking.push_back({holder->name + "/" + node->name, CentreOf(view), dish->productID, dish->isItemPrepared});
  }
  if (CustomerHandler* handler = CustomerHandler::instance()) {
    for (auto& ref : handler->Customers) {
      platform::Node* character = ref.Get();
      if (!character || !character->ActiveInHierarchy()) continue;
      auto* m = character->GetComponent<MoveCustomer>();
      if (!m || m->isComing || m->isGoing || m->customerDetail.empty() || !m->customerDetail[0]) continue;
      const kalvette::CustomerDetail& live = *m->customerDetail[0];
      if (!live.isOrdered || live.isWaitingTimeOver) continue;
      Bot::Scene::Customer c{m->customerID, {}, m->BarHeight(), {}};
      const int open = std::clamp(live.numberOfItemOrdered, 0, static_cast<int>(live.itemID.size()));
      c.wants.assign(live.itemID.begin(), live.itemID.begin() + open);
      if (m->customerOrderedSpecialItem && !m->customerOrderedSpecialItem->empty()) {
        const auto& dessert = m->customerOrderedSpecialItem->front();
        if (dessert.isOrdered && !dessert.isServed && !dessert.isTimeOver) c.wants.push_back(dessert.itemId);
      }
      platform::Node* target = m->customerCollider ? &m->customerCollider->node() : character;
      const auto view = platform::inspect::Inspect(*target);
      if (view.rect.z <= 0 || c.wants.empty()) continue;
      c.at = CentreOf(view);
      scene.customers.push_back(std::move(c));
    }
  }
  if (Kitchen* kitchen = Kitchen::Current()) {
    scene.holding = kitchen->Holding();
    scene.lift = kitchen->offsetY;
    int index = 0;
    for (auto& ref : kitchen->slab) {
      platform::Node* plate = ref.Get();
      const int i = index++;
      if (!plate || !plate->ActiveInHierarchy() || plate->ChildCount() == 0) continue;
      auto* details = plate->GetComponent<kalvette::PlateDetails>();
      auto* dish = plate->Child(0)->GetComponent<kalvette::ProductManager>();
      if (!details || !details->isUnlocked || !dish) continue;
      const auto view = platform::inspect::Inspect(*plate);
      if (view.rect.z <= 0) continue;
      std::vector<int> holds = dish->ingredientIDs;
      std::ranges::sort(holds);
      scene.plates.push_back({i, CentreOf(view), holds, dish->productID, dish->isItemPrepared, plate->name,
                              plate->Child(0)->ActiveSelf(), dish->canPutIngredients});
    }
  }
  // The street's own plates, each with the switch of its machine.
  if (recipes_.plates) {
    constexpr int kOwnPlates = 100;  // their numbers, clear of the slab's
    int index = kOwnPlates;
    for (platform::Node* plate : recipes_.plates()) {
      const int i = index++;
      if (!plate || !plate->ActiveInHierarchy() || plate->ChildCount() == 0) continue;
      auto* dish = plate->Child(0)->GetComponent<kalvette::ProductManager>();
      const auto view = platform::inspect::Inspect(*plate);
      if (!dish || view.rect.z <= 0) continue;
      std::vector<int> holds = dish->ingredientIDs;
      std::ranges::sort(holds);
      Scene::Plate p{i, CentreOf(view), holds, dish->productID, dish->isItemPrepared, plate->name};
      auto shows = [&](const std::string& name) {
        platform::Node* mark = name.empty() ? nullptr : plate->FindDeep(name);
        return mark && mark->ActiveInHierarchy() && platform::inspect::Inspect(*mark).visible;
      };
      for (const BotIngredient& g : recipes_.ingredients) {
        platform::Node* head = g.source.switchOn.empty() ? nullptr : plate->FindDeep(g.source.switchOn);
        if (!head || !head->ActiveInHierarchy()) continue;
        p.switcher = &g.source;
        p.switchAt = CentreOf(platform::inspect::Inspect(*head));
        p.on = shows(g.source.switchedOn);
        p.made = shows(g.source.switchReady);
        break;
      }
      scene.plates.push_back(std::move(p));
    }
  }
  return scene;
}

bool Bot::Play(LevelOutcome* outcome, std::string* error) {
  const double limit = TimeLimit();
  const int errorsBefore = driver_.Errors();
  double lastGesture = -1e9;
  int frame = 0;
  ClockWatch clock;
  while (!Ended()) {
    if (Now() > limit) {
      *error = "the level did not end in time";
      return false;
    }
    if (!clock.Holds(error)) return false;
    if (driver_.Errors() > errorsBefore) {
      *error = "the game logged an error while the bot played";
      return false;
    }
    if (frame++ % static_cast<int>(kLookEvery) != 0) {
      driver_.Frames(1);
      continue;
    }
    DeclineExtraLife(driver_);
    const double now = Now();
    // A held item rides above the finger from the first gesture on, the lesson's drags too.
    if (Kitchen* kitchen = Kitchen::Current()) lift_ = kitchen->offsetY;
    // A lesson that shows its hand is followed before anything else.
    if (std::optional<Action> lesson = LessonAction()) {
      if (now - lastGesture >= pace_.gap && !lessonSeen_) lessonSeen_ = now;
      if (now - lastGesture >= pace_.gap && lessonSeen_ && now - *lessonSeen_ >= pace_.react) {
        lastGesture = now;
        lessonSeen_.reset();
        Perform(*lesson);
        clock.Forget();
      } else {
        driver_.Frames(1);
      }
      continue;
    }
    lessonSeen_.reset();
    const Scene scene = Look();
    lift_ = scene.lift;
    // While an item glides home nothing is touched, and what was in sight stays so.
    std::vector<Action> candidates = scene.holding ? std::vector<Action>{} : Candidates(scene);
    if (!scene.holding) {
      std::map<std::string, double> seen;
      for (const Action& a : candidates) seen[a.key] = seen_.contains(a.key) ? seen_[a.key] : now;
      seen_ = std::move(seen);
      // Something that went out of sight was done: its tries start again.
      std::erase_if(tries_, [&](const auto& t) { return !seen_.contains(t.first); });
    }
    const Action* chosen = nullptr;
    if (now - lastGesture >= pace_.gap) {
      for (const Action& a : candidates) {
        if (now - seen_[a.key] < pace_.react) continue;
        if (auto b = blocked_.find(a.key); b != blocked_.end() && b->second > now) continue;
        chosen = &a;
        break;
      }
    }
    if (chosen) {
      lastGesture = now;
      Perform(*chosen);
    } else {
      driver_.Frames(1);
    }
  }
  Settle(driver_);
  *outcome = Outcome();
  return true;
}

bool PlayNothing(Driver& driver, LevelOutcome* outcome, std::string* error) {
  const double limit = TimeLimit();
  while (!Ended()) {
    if (Now() > limit) {
      *error = "the level did not end in time";
      return false;
    }
    DeclineExtraLife(driver);
    driver.Frames(30);
  }
  Settle(driver);
  *outcome = Outcome();
  return true;
}

}  // namespace playtest
