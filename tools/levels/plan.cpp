/*
 * Parses the text of street and events plans into StreetPlan and EventsPlan. The text is split
 * into numbered lines of words, a Reader wraps one line at a time, and the line's first word
 * chooses which part of the plan it fills. Bad input throws a PlanError, with file and line for a
 * faulty line and with the file alone for something the whole plan lacks. Order matters in a
 * street plan: its street and levels lines must come before its items. Whether lessons fit the
 * menu and the crowd is not decided here but when the levels are checked or made.
 */
#include "plan.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace levels {

// The 18 entries bound 17 streets, 0 to 16: street 2 owns products 39 to 65, and 729 only closes
// street 16. The numbers must keep rising, and a new street needs a new end appended.
const std::vector<int> kFirstProduct{0,   12,  39,  66,  133, 189, 216, 245, 272,
                                     372, 476, 531, 550, 593, 648, 675, 704, 729};

namespace {

struct Line {
  int number = 0;
  std::vector<std::string> words;
};

// A '#' cuts off the rest of its line. Lines left without words are dropped but still counted, so
// error messages match the file and words[0] exists on each line returned.
std::vector<Line> Lines(const std::string& text) {
  std::vector<Line> lines;
  std::istringstream in(text);
  std::string raw;
  for (int number = 1; std::getline(in, raw); ++number) {
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
    std::istringstream words(raw);
    Line line{number, {}};
    for (std::string word; words >> word;) line.words.push_back(word);
    if (!line.words.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

// Typed access to one line's words, where word 0 is the keyword and values start at 1. It keeps
// references only, so the file name and the Line must outlive it.
class Reader {
 public:
  Reader(const std::string& file, const Line& line) : file_(file), line_(line) {}

  [[noreturn]] void Fail(const std::string& why) const {
    throw PlanError(fmt::format("{}:{}: {}", file_, line_.number, why));
  }
  // The count includes the keyword, so Need(6) asks for five values. It is a minimum, which lets
  // lists such as breathers run on.
  void Need(std::size_t count) const {
    if (line_.words.size() < count) Fail(fmt::format("'{}' needs {} values", line_.words[0], count - 1));
  }
  const std::string& Word(std::size_t i) const { return line_.words.at(i); }
  // Comparing `used` with the word's length refuses "12x", which stoi alone would read as 12.
  // Words that are no number or overflow an int throw inside stoi and end at the same message.
  int Int(std::size_t i) const {
    try {
      std::size_t used = 0;
      const int value = std::stoi(Word(i), &used);
      if (used == Word(i).size()) return value;
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): falls through to the error below
    }
    Fail(fmt::format("'{}' is not a whole number", Word(i)));
  }
  double Real(std::size_t i) const {
    try {
      std::size_t used = 0;
      const double value = std::stod(Word(i), &used);
      // A NaN fails the comparison with 0 too, so it is refused like a negative number.
      if (used == Word(i).size() && value >= 0) return value;
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): falls through to the error below
    }
    Fail(fmt::format("'{}' is not a number of 0 or more", Word(i)));
  }
  // Joins the remaining words with single spaces, so an item's name may hold several words, but
  // runs of blanks in the plan shrink to one.
  std::string Rest(std::size_t from) const {
    std::string text;
    for (std::size_t i = from; i < line_.words.size(); ++i) text += (text.empty() ? "" : " ") + Word(i);
    return text;
  }
  int LineNumber() const { return line_.number; }

 private:
  const std::string& file_;
  const Line& line_;
};

ItemKind Kind(const Reader& r, const std::string& word) {
  static const std::map<std::string, ItemKind> kinds{
      {"main", ItemKind::kMain}, {"side", ItemKind::kSide}, {"drink", ItemKind::kDrink}, {"extra", ItemKind::kExtra}};
  auto it = kinds.find(word);
  if (it == kinds.end()) r.Fail(fmt::format("'{}' is no kind of item (main, side, drink, extra)", word));
  return it->second;
}

// Order and repeats are kept: "12|14|12" gives 12, 14, 12.
std::vector<int> Ids(const Reader& r, const std::string& text) {
  std::vector<int> ids;
  std::istringstream in(text);
  for (std::string piece; std::getline(in, piece, '|');) {
    try {
      std::size_t used = 0;
      ids.push_back(std::stoi(piece, &used));
      // Thrown only to reach the catch below, so a piece such as "12x" gets the same message as
      // one stoi refuses.
      if (used != piece.size()) throw std::invalid_argument(piece);
    } catch (const std::exception&) {
      r.Fail(fmt::format("'{}' is not a list of product ids joined by '|'", text));
    }
  }
  if (ids.empty()) r.Fail("a customer orders nothing");
  return ids;
}

// Reads the level, then one word per scripted customer: "C3=12|14" makes customer 3 order products
// 12 and 14. Customers without a word get random orders later.
Lesson ReadLesson(const Reader& r, std::size_t words) {
  Lesson lesson{r.Int(1), r.LineNumber(), {}};
  for (std::size_t i = 2; i < words; ++i) {
    const std::string& word = r.Word(i);
    const auto equals = word.find('=');
    // The shortest valid word, "C1=5", has four characters. As the word starts with 'C', the '='
    // is at index 1 or later, so `equals - 1` below cannot wrap around.
    if (word.size() < 4 || word[0] != 'C' || equals == std::string::npos)
      r.Fail(fmt::format("'{}' should read C<customer>=<ids>", word));
    int customer = 0;
    try {
      customer = std::stoi(word.substr(1, equals - 1));
    } catch (const std::exception&) {
      r.Fail(fmt::format("'{}' names no customer", word));
    }
    if (customer < 1) r.Fail(fmt::format("customer C{} does not exist: customers count from C1", customer));
    // emplace leaves an existing entry alone and reports false, which is how a repeated customer
    // is noticed.
    if (!lesson.orders.emplace(customer, Ids(r, word.substr(equals + 1))).second)
      r.Fail(fmt::format("customer C{} is given twice", customer));
  }
  return lesson;
}

// Must run before the item joins the menu, or the search for duplicates would find the item
// itself.
void CheckItem(const Reader& r, const StreetPlan& plan, const MenuItem& item) {
  // Street -1 means no street line has been read yet, and it would index the table out of range
  // below.
  if (plan.street < 0) r.Fail("the plan must say its street before its menu");
  const int first = kFirstProduct[plan.street];
  const int end = kFirstProduct[plan.street + 1];
  if (item.id < first || item.id >= end)
    r.Fail(fmt::format("product {} is not on street {}'s menu (its products are {} to {})", item.id, plan.street, first,
                       end - 1));
  if (std::ranges::any_of(plan.menu, [&](const MenuItem& other) { return other.id == item.id; }))
    r.Fail(fmt::format("product {} is on the menu twice", item.id));
  // Until the levels line is read, plan.levels is 0 and any item fails here.
  if (item.unlock < 1 || item.unlock > plan.levels)
    r.Fail(fmt::format("item {} opens at level {}, outside the street's {} levels", item.id, item.unlock, plan.levels));
  if (item.price < 1) r.Fail(fmt::format("item {} needs a price", item.id));
}

}  // namespace

StreetPlan ReadStreetPlan(const std::string& file, const std::string& text) {
  StreetPlan plan;
  plan.file = file;
  for (const Line& line : Lines(text)) {
    const Reader r(file, line);
    const std::string& what = line.words[0];
    if (what == "street") {
      r.Need(2);
      plan.street = r.Int(1);
      // The table's last entry starts no street, so the street after this one must have an entry
      // too, as CheckItem reads it.
      if (plan.street < 0 || plan.street + 1 >= static_cast<int>(kFirstProduct.size()))
        r.Fail(fmt::format("there is no street {}", plan.street));
    } else if (what == "levels") {
      r.Need(2);
      plan.levels = r.Int(1);
      // The city file numbers levels as street * 40 + level, so a level 41 of street 1 would take
      // key 81, which is level 1 of street 2.
      if (plan.levels < 1 || plan.levels > 40) r.Fail("a street has 1 to 40 levels");
    } else if (what == "item") {
      r.Need(6);
      MenuItem item{Kind(r, r.Word(1)), r.Int(2), r.Int(3), r.Int(4), r.Rest(5)};
      CheckItem(r, plan, item);
      plan.menu.push_back(item);
    } else if (what == "curve") {
      r.Need(6);
      CurvePoint point{r.Int(1), r.Real(2), r.Real(3), r.Real(4), r.Real(5)};
      // Interpolation divides by the difference between neighbouring levels, so two points at one
      // level would divide by zero.
      if (!plan.curve.empty() && point.level <= plan.curve.back().level) r.Fail("curve points must go up by level");
      if (point.customers < 1 || point.items < 1 || point.wait < 10 || point.gap < 1)
        r.Fail("a curve point needs a customer, an item, 10 s of patience and a second between arrivals");
      plan.curve.push_back(point);
    } else if (what == "breathers") {
      r.Need(2);
      for (std::size_t i = 1; i < line.words.size(); ++i) plan.breathers.push_back(r.Int(i));
    } else if (what == "share") {
      r.Need(3);
      SharePoint point{r.Int(1), r.Real(2)};
      if (!plan.shares.empty() && point.level <= plan.shares.back().level) r.Fail("share points must go up by level");
      if (point.share <= 0 || point.share > 2) r.Fail("a share lies between 0 and 2");
      plan.shares.push_back(point);
    } else if (what == "steady") {
      plan.steady = true;
    } else if (what == "rushes") {
      r.Need(2);
      for (std::size_t i = 1; i < line.words.size(); ++i) plan.rushes.push_back(r.Int(i));
    } else if (what == "target") {
      r.Need(3);
      // 0 is kept free because the generator takes it to mean that no target was given; the
      // customers line below relies on the same rule.
      if (r.Int(2) < 1) r.Fail("a target is at least one coin");
      if (!plan.targets.emplace(r.Int(1), r.Int(2)).second)
        r.Fail(fmt::format("level {} has a target already", r.Int(1)));
    } else if (what == "customers") {
      r.Need(3);
      if (r.Int(2) < 1 || r.Int(2) > 40) r.Fail("a level has 1 to 40 customers");
      if (!plan.crowds.emplace(r.Int(1), r.Int(2)).second)
        r.Fail(fmt::format("level {} has a crowd already", r.Int(1)));
    } else if (what == "lesson") {
      r.Need(3);
      plan.lessons.push_back(ReadLesson(r, line.words.size()));
    } else if (what == "event-lesson") {
      r.Need(3);
      plan.eventLessons.push_back(ReadLesson(r, line.words.size()));
    } else {
      r.Fail(
          fmt::format("'{}' is not a plan line (street, levels, item, curve, share, breathers, rushes, steady, "
                      "target, customers, lesson, event-lesson)",
                      what));
    }
  }
  auto fail = [&](const std::string& why) { throw PlanError(fmt::format("{}: {}", file, why)); };
  if (plan.street < 0 || plan.levels == 0) fail("the plan must give its street and its number of levels");
  // With both ends fixed, each level of the street lies on or between key points. A street of one
  // level needs just one point.
  if (plan.curve.empty() || plan.curve.front().level != 1 || plan.curve.back().level != plan.levels)
    fail("the curve must run from level 1 to the street's last level");
  // Each random order starts with a main dish, so without one open at level 1 the generator would
  // pick from an empty list.
  if (std::ranges::none_of(plan.menu, [](const MenuItem& i) { return i.kind == ItemKind::kMain && i.unlock == 1; }))
    fail("the menu needs a main dish open at level 1");
  return plan;
}

// Events without a line keep the defaults of EventsPlan, and a later line for the same event
// replaces the earlier one.
EventsPlan ReadEventsPlan(const std::string& file, const std::string& text) {
  EventsPlan plan;
  plan.file = file;
  for (const Line& line : Lines(text)) {
    const Reader r(file, line);
    r.Need(2);
    const std::string& what = line.words[0];
    const int value = r.Int(1);
    if (value < 1 || value > 40) r.Fail("an event has 1 to 40 levels");
    if (what == "challenge") {
      plan.challengeLevels = value;
    } else if (what == "chef") {
      plan.chefLevels = value;
    } else if (what == "recipes") {
      plan.recipeLevels = value;
    } else if (what == "seasonal") {
      // Seasonal levels are played on one street, given after the count: "seasonal 15 1" means 15
      // levels on street 1. CheckPlans later makes sure that this street has a plan.
      r.Need(3);
      plan.seasonalLevels = value;
      plan.seasonalStreet = r.Int(2);
    } else {
      r.Fail(fmt::format("'{}' is not an event (challenge, seasonal, chef, recipes)", what));
    }
  }
  return plan;
}

}  // namespace levels
