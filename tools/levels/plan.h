#pragma once
// A street's level plan: its menu with the level each item opens at, the
// difficulty curve, the breather levels and the hand-made lesson levels. The
// events plan says where the event levels are played and how many there are.

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace levels {

// A plan that cannot make fair levels; the text names the file and line.
class PlanError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class ItemKind { kMain, kSide, kDrink, kExtra };

struct MenuItem {
  ItemKind kind = ItemKind::kMain;
  int id = 0;
  int unlock = 1;  // the first level that may order it
  int price = 0;   // coins at the lowest upgrade, for the targets
  std::string name;
};

// One key point of the curve; values between key points lie on a straight line.
struct CurvePoint {
  int level = 1;
  double customers = 0;
  double wait = 0;   // seconds of patience
  double gap = 0;    // seconds between arrivals
  double items = 1;  // the most items one customer orders (fractions: a chance of one more)
};

struct Lesson {
  int level = 0;
  int line = 0;
  std::map<int, std::vector<int>> orders;  // customer number (from 1) -> product ids
};

// One key point of the one-star share: the part of the orders' base price a
// star asks for; values between key points lie on a straight line.
struct SharePoint {
  int level = 1;
  double share = 0.5;
};

struct StreetPlan {
  std::string file;
  int street = -1;
  int levels = 0;
  std::vector<MenuItem> menu;
  std::vector<CurvePoint> curve;
  std::vector<int> breathers;
  std::vector<int> rushes;
  std::vector<SharePoint> shares;  // none: a half, rising a little along the street
  std::map<int, int> targets;      // level -> its one-star target, given outright
  std::map<int, int> crowds;       // level -> its number of customers, given outright
  bool steady = false;             // no level asks for less than the one before it, breathers apart
  std::vector<Lesson> lessons;
  std::vector<Lesson> eventLessons;  // the first orders of the celebrity-chef event's levels
};

struct EventsPlan {
  std::string file;
  int challengeLevels = 15;
  int seasonalStreet = 1;
  int seasonalLevels = 15;
  int chefLevels = 20;
  int recipeLevels = 20;
};

StreetPlan ReadStreetPlan(const std::string& file, const std::string& text);
EventsPlan ReadEventsPlan(const std::string& file, const std::string& text);

// The first product id of each street's block, and one past the last street's.
extern const std::vector<int> kFirstProduct;

}  // namespace levels
