#include "generate.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace levels {
namespace {

constexpr int kLevelsPerCity = 40;      // the city file's block of each street
constexpr int kChallengesPerCity = 15;  // the challenge file's block of each street
constexpr double kFirstArrival = 2.0;   // seconds before the first customer comes in
constexpr int kChefChallengeLives = 5;  // a chef challenge level's lives, as its balancing rows give them

// A small, fixed generator (the standard distributions differ between libraries).
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  double Unit() { return static_cast<double>(Next() >> 11) / static_cast<double>(1ULL << 53); }
  double Between(double low, double high) { return low + (high - low) * Unit(); }
  template <typename T>
  const T& Pick(const std::vector<T>& from, const std::vector<double>& weights) {
    double total = 0;
    for (double w : weights) total += w;
    double roll = Unit() * total;
    for (std::size_t i = 0; i < from.size(); ++i) {
      roll -= weights[i];
      if (roll < 0) return from[i];
    }
    return from.back();
  }

 private:
  std::uint64_t state_;
};

enum class Set : std::uint64_t { kCity = 1, kGentle, kChallenge, kSeasonal, kChef, kRecipes };

// What one level is made from.
struct Spec {
  int menuLevel = 1;      // items open at this level may be ordered
  double curveLevel = 1;  // where on the curve the crowd and patience come from
  int reference = 1;      // the record's reference level
  bool breather = false;
  bool rush = false;
  int target = 0;         // a one-star target given outright; 0: from the share
  double targetBase = 0;  // the orders' base price the given target was set for; 0: these orders'
  int crowd = 0;          // customers given outright; 0: from the curve
  double share = 0.55;    // of the base price of all orders, for one star
  double patience = 1.0;  // scales every wait
  const Lesson* lesson = nullptr;
  std::uint64_t seed = 0;
};

CurvePoint At(const StreetPlan& plan, double level) {
  const auto& curve = plan.curve;
  if (level <= curve.front().level) return curve.front();
  for (std::size_t i = 1; i < curve.size(); ++i) {
    const CurvePoint& a = curve[i - 1];
    const CurvePoint& b = curve[i];
    if (level > b.level) continue;
    const double t = (level - a.level) / (b.level - a.level);
    auto mix = [t](double x, double y) { return x + (y - x) * t; };
    return {static_cast<int>(level), mix(a.customers, b.customers), mix(a.wait, b.wait), mix(a.gap, b.gap),
            mix(a.items, b.items)};
  }
  return curve.back();
}

// A breather: fewer customers, more patience, smaller orders.
CurvePoint Eased(CurvePoint p) {
  p.customers = std::max(2.0, p.customers * 0.75);
  p.wait *= 1.15;
  p.gap *= 1.15;
  p.items = std::max(1.0, p.items - 1);
  return p;
}

std::vector<const MenuItem*> OpenItems(const StreetPlan& plan, int level, bool mains) {
  std::vector<const MenuItem*> open;
  for (const MenuItem& item : plan.menu) {
    if (item.unlock <= level && (item.kind == ItemKind::kMain) == mains) open.push_back(&item);
  }
  return open;
}

// A rush: a bigger crowd coming in faster.
CurvePoint Rushed(CurvePoint p) {
  p.customers *= 1.25;
  p.gap *= 0.8;
  return p;
}

// Customers come in waves: a few close together, then a lull that gives the
// kitchen time to catch up. The wave's length changes from level to level, so
// no two levels have the same beat; the mean gap stays the curve's.
double WaveGap(int customer, int level) {
  const int wave = 2 + level % 3;
  constexpr double kClose = 0.6;
  return customer % wave == 0 ? wave - kClose * (wave - 1) : kClose;
}

// Items opened at or just before this level come up more often, so each new
// item gets practised while it is new.
const MenuItem* Choose(Dice& dice, const std::vector<const MenuItem*>& items, int level) {
  std::vector<double> weights;
  weights.reserve(items.size());
  for (const MenuItem* item : items) weights.push_back(level - item->unlock <= 1 ? 2.0 : 1.0);
  return dice.Pick(items, weights);
}

std::vector<int> RandomOrder(Dice& dice, const StreetPlan& plan, const Spec& spec, double most) {
  int count = static_cast<int>(std::floor(most));
  if (dice.Unit() < most - count) ++count;
  count = 1 + static_cast<int>(dice.Unit() * count);  // 1 .. count, smaller orders as likely
  const auto mains = OpenItems(plan, spec.menuLevel, true);
  const auto others = OpenItems(plan, spec.menuLevel, false);
  std::vector<int> order{Choose(dice, mains, spec.menuLevel)->id};
  // A second helping of the same side or drink is no fun to make; a second
  // main dish is a fair ask.
  auto fresh = [&](std::vector<const MenuItem*> items) {
    std::erase_if(items,
                  [&](const MenuItem* i) { return i->kind != ItemKind::kMain && std::ranges::count(order, i->id); });
    return items;
  };
  while (static_cast<int>(order.size()) < count) {
    const auto sides = fresh(others);
    const bool other = !sides.empty() && dice.Unit() < 0.7;
    order.push_back(Choose(dice, other ? sides : mains, spec.menuLevel)->id);
  }
  return order;
}

int Price(const StreetPlan& plan, int id) {
  auto it = std::ranges::find(plan.menu, id, &MenuItem::id);
  return it == plan.menu.end() ? 0 : it->price;
}

int RoundTo(double value, int step) { return std::max(step, static_cast<int>(std::lround(value / step)) * step); }

// The smallest one-star target: the game's three-star target, 100/65 of it
// cut down to tens, is then never zero.
constexpr int kLeastTarget = 10;

// A level's record and the base price of all its orders.
struct Made {
  nlohmann::ordered_json record;
  double base = 0;
};

// A target given for one set of orders asks the same share of another set's.
int GivenTarget(const Spec& spec, double base) {
  if (spec.targetBase <= 0 || base == spec.targetBase) return spec.target;
  return RoundTo(spec.target * base / spec.targetBase, 5);
}

Made Make(const StreetPlan& plan, const Spec& spec) {
  Dice dice(spec.seed);
  CurvePoint p = At(plan, spec.curveLevel);
  if (spec.breather) p = Eased(p);
  if (spec.rush) p = Rushed(p);
  int customers = spec.crowd > 0 ? spec.crowd : std::max(1, static_cast<int>(std::lround(p.customers)));
  if (spec.lesson && !spec.lesson->orders.empty()) customers = std::max(customers, spec.lesson->orders.rbegin()->first);

  nlohmann::ordered_json record;
  record["ReferenceLevel"] = spec.reference;
  record["SIZE"] = customers;
  double spawn = kFirstArrival;
  double base = 0;
  int end = 0;
  std::vector<std::string> rows;
  for (int c = 1; c <= customers; ++c) {
    std::vector<int> order;
    if (spec.lesson && spec.lesson->orders.contains(c)) {
      order = spec.lesson->orders.at(c);
    } else {
      order = RandomOrder(dice, plan, spec, p.items);
    }
    // Bigger orders take longer to make, so those customers wait longer.
    const double extra = 1.0 + 0.12 * static_cast<double>(order.size() - 1);
    const int wait = static_cast<int>(std::lround(p.wait * extra * spec.patience * dice.Between(0.95, 1.05)));
    const int second = static_cast<int>(std::lround(spawn));
    std::string ids;
    for (int id : order) {
      ids += (ids.empty() ? "" : "|") + std::to_string(id);
      base += Price(plan, id);
    }
    rows.push_back(fmt::format("{},{},{},{},{}", c - 1, order.size(), wait, second, ids));
    end = std::max(end, second + wait);
    spawn += p.gap * WaveGap(c, spec.reference) * dice.Between(0.85, 1.15);
  }
  record["TARGET"] = spec.target > 0 ? GivenTarget(spec, base) : std::max(kLeastTarget, RoundTo(base * spec.share, 5));
  // Only four can stand at the counter, so a crowd needs time to get served.
  record["TIME"] = RoundTo(end + 10 + 2 * customers, 5);
  for (std::size_t i = 0; i < rows.size(); ++i) record["C" + std::to_string(i + 1)] = rows[i];
  return {nlohmann::ordered_json::array({record}), base};
}

nlohmann::ordered_json MakeLevel(const StreetPlan& plan, const Spec& spec) { return Make(plan, spec).record; }

std::uint64_t Seed(Set set, int street, int level) {
  return (static_cast<std::uint64_t>(set) << 48) ^ (static_cast<std::uint64_t>(street) << 24) ^
         static_cast<std::uint64_t>(level);
}

const Lesson* LessonOf(const StreetPlan& plan, int level) {
  auto it = std::ranges::find(plan.lessons, level, &Lesson::level);
  return it == plan.lessons.end() ? nullptr : &*it;
}

// The share of the orders' base price asked for one star: the plan's key
// points (or half on the first level, a little more as the street goes on),
// less on a breather.
double Share(const StreetPlan& plan, int level, bool breather) {
  const double eased = breather ? 0.04 : 0.0;
  const auto& points = plan.shares;
  if (points.empty()) {
    const double along = plan.levels > 1 ? static_cast<double>(level - 1) / (plan.levels - 1) : 0.0;
    return 0.50 + 0.12 * along - eased;
  }
  if (level <= points.front().level) return points.front().share - eased;
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (level > points[i].level) continue;
    const double t = static_cast<double>(level - points[i - 1].level) / (points[i].level - points[i - 1].level);
    return points[i - 1].share + (points[i].share - points[i - 1].share) * t - eased;
  }
  return points.back().share - eased;
}

Spec CitySpec(const StreetPlan& plan, int level, bool gentle) {
  const bool breather = std::ranges::find(plan.breathers, level) != plan.breathers.end();
  const bool rush = std::ranges::find(plan.rushes, level) != plan.rushes.end();
  const auto target = plan.targets.find(level);
  const auto crowd = plan.crowds.find(level);
  Spec spec{std::max(level, 1),  // the demo orders what the first level does
            static_cast<double>(std::max(level, 1)),
            level,
            breather,
            rush,
            target == plan.targets.end() ? 0 : target->second,
            0.0,
            crowd == plan.crowds.end() ? 0 : crowd->second,
            Share(plan, std::max(level, 1), breather),
            1.0,
            LessonOf(plan, level),
            Seed(Set::kCity, plan.street, level)};
  if (gentle) {
    // The gentle set deals other orders; a target given outright was set
    // for the first set's, so it follows the price of these.
    if (spec.target > 0) spec.targetBase = Make(plan, CitySpec(plan, level, false)).base;
    spec.patience = 1.1;
    spec.share *= 0.95;
    spec.seed = Seed(Set::kGentle, plan.street, level);
  }
  return spec;
}

// An event level: the crowd of a later level, the menu of `menuLevel`.
Spec EventSpec(const StreetPlan& plan, Set set, int number, int menuLevel, double curveLevel) {
  Spec spec;
  spec.menuLevel = std::min(plan.levels, menuLevel);
  spec.curveLevel = std::min<double>(plan.levels, curveLevel);
  spec.reference = spec.menuLevel;
  spec.breather = number % 5 == 0;
  spec.share = 0.55;
  spec.seed = Seed(set, plan.street, number);
  return spec;
}

const StreetPlan& StreetOf(const std::vector<StreetPlan>& streets, int street) {
  auto it = std::ranges::find(streets, street, &StreetPlan::street);
  if (it == streets.end()) throw PlanError(fmt::format("no plan gives street {}", street));
  return *it;
}

nlohmann::ordered_json PerCity(const std::vector<StreetPlan>& streets, Set set, int count) {
  LevelFile file = LevelFile::object();
  for (const StreetPlan& plan : streets) {
    nlohmann::ordered_json levels = nlohmann::ordered_json::object();
    for (int n = 1; n <= count; ++n) {
      Spec spec = EventSpec(plan, set, n, 5 + 2 * n, 6 + 2 * n);
      // A chef challenge level brings one customer more than the event's lives, so that
      // serving nobody loses it while a player who serves a couple of them keeps a life.
      if (set == Set::kChef) spec.crowd = kChefChallengeLives + 1;
      // The celebrity-chef event's levels may open on a given first order; its dishes join the menu.
      auto lesson = std::ranges::find(plan.eventLessons, n, &Lesson::level);
      if (set == Set::kRecipes && lesson != plan.eventLessons.end()) {
        spec.lesson = &*lesson;
        for (const auto& [customer, ids] : lesson->orders) {
          for (int id : ids) {
            auto item = std::ranges::find(plan.menu, id, &MenuItem::id);
            if (item == plan.menu.end())
              throw PlanError(
                  fmt::format("{}:{}: event lesson {}: product {} is not on the menu", plan.file, lesson->line, n, id));
            spec.menuLevel = std::max(spec.menuLevel, std::min(plan.levels, item->unlock));
          }
        }
        spec.reference = spec.menuLevel;
      }
      levels["Level" + std::to_string(n)] = MakeLevel(plan, spec);
    }
    file["City" + std::to_string(plan.street)] = nlohmann::ordered_json::array({levels});
  }
  return file;
}

void CheckLesson(const StreetPlan& plan, const Lesson& lesson) {
  auto fail = [&](const std::string& why) {
    throw PlanError(fmt::format("{}:{}: lesson {}: {}", plan.file, lesson.line, lesson.level, why));
  };
  if (lesson.level < 0 || lesson.level > plan.levels) fail(fmt::format("the street has levels 1 to {}", plan.levels));
  if (lesson.level == 0 && plan.street != 0) fail("only the first street has the demo level 0");
  const Spec spec = CitySpec(plan, lesson.level, false);
  CurvePoint p = At(plan, spec.curveLevel);
  if (spec.breather) p = Eased(p);
  if (spec.rush) p = Rushed(p);
  const int customers = spec.crowd > 0 ? spec.crowd : std::max(1, static_cast<int>(std::lround(p.customers)));
  const int open = std::max(lesson.level, 1);
  for (const auto& [customer, ids] : lesson.orders) {
    if (customer > customers)
      fail(fmt::format("customer C{} does not exist: the level has {} customers", customer, customers));
    for (int id : ids) {
      auto item = std::ranges::find(plan.menu, id, &MenuItem::id);
      if (item == plan.menu.end()) fail(fmt::format("C{} orders product {}, which is not on the menu", customer, id));
      if (item->unlock > open)
        fail(fmt::format("C{} orders {} ({}), which opens only at level {}", customer, id, item->name, item->unlock));
    }
  }
}

}  // namespace

void CheckPlans(const std::vector<StreetPlan>& streets, const EventsPlan& events) {
  for (std::size_t i = 0; i < streets.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (streets[i].street == streets[j].street)
        throw PlanError(
            fmt::format("{}: street {} is planned in {} already", streets[i].file, streets[i].street, streets[j].file));
    }
    for (const Lesson& lesson : streets[i].lessons) CheckLesson(streets[i], lesson);
  }
  StreetOf(streets, events.seasonalStreet);
}

// On a steady street a level whose orders came out cheaper than the last ordinary level's is dealt again,
// a few times, so that its stars never ask for less; the dearest deal is kept when none reaches it. A
// breather asks for less on purpose, and a rush's crowd sets no bar for the ordinary levels after it. A
// target given outright stands as it is.
constexpr int kSteadyDeals = 32;

int TargetOf(const Made& made) { return made.record[0]["TARGET"].get<int>(); }

Made SteadyLevel(const StreetPlan& plan, Spec spec, int& last) {
  Made made = Make(plan, spec);
  if (!plan.steady || spec.breather) return made;
  if (spec.target == 0) {
    const std::uint64_t first = spec.seed;
    for (int deal = 1; deal < kSteadyDeals && TargetOf(made) < last; ++deal) {
      spec.seed = first ^ (static_cast<std::uint64_t>(deal) << 40);
      Made again = Make(plan, spec);
      if (TargetOf(again) > TargetOf(made)) made = std::move(again);
    }
  }
  if (!spec.rush) last = std::max(last, TargetOf(made));
  return made;
}

LevelFile CityLevels(const std::vector<StreetPlan>& streets, bool gentle) {
  LevelFile file = LevelFile::object();
  const StreetPlan& first = StreetOf(streets, 0);
  file["Level0"] = MakeLevel(first, CitySpec(first, 0, gentle));
  for (const StreetPlan& plan : streets) {
    int last = 0;
    for (int level = 1; level <= plan.levels; ++level)
      file["Level" + std::to_string(plan.street * kLevelsPerCity + level)] =
          SteadyLevel(plan, CitySpec(plan, level, gentle), last).record;
  }
  return file;
}

LevelFile ChallengeLevels(const std::vector<StreetPlan>& streets, const EventsPlan& events) {
  LevelFile file = LevelFile::object();
  for (const StreetPlan& plan : streets) {
    // A busy kitchen with an early menu: the challenge is open to players
    // who have not gone far in the street.
    for (int n = 1; n <= events.challengeLevels; ++n)
      file["ChallengeLevel" + std::to_string(plan.street * kChallengesPerCity + n)] =
          MakeLevel(plan, EventSpec(plan, Set::kChallenge, n, 2 + n, 10 + 2 * n));
  }
  return file;
}

LevelFile SeasonalLevels(const std::vector<StreetPlan>& streets, const EventsPlan& events) {
  LevelFile file = LevelFile::object();
  const StreetPlan& plan = StreetOf(streets, events.seasonalStreet);
  for (int n = 1; n <= events.seasonalLevels; ++n)
    file["SeasonalEventLevel" + std::to_string(n)] =
        MakeLevel(plan, EventSpec(plan, Set::kSeasonal, n, 4 + 2 * n, 8 + 2 * n));
  return file;
}

LevelFile ChefLevels(const std::vector<StreetPlan>& streets, const EventsPlan& events) {
  return PerCity(streets, Set::kChef, events.chefLevels);
}

LevelFile RecipeBookLevels(const std::vector<StreetPlan>& streets, const EventsPlan& events) {
  return PerCity(streets, Set::kRecipes, events.recipeLevels);
}

std::string WriteLevelFile(const LevelFile& file) {
  std::string text = "{\n";
  std::size_t i = 0;
  for (const auto& [key, value] : file.items()) {
    text += nlohmann::ordered_json(key).dump() + ":" + value.dump() + (++i < file.size() ? ",\n" : "\n");
  }
  return text + "}\n";
}

}  // namespace levels
