#pragma once
// How one street's customers differ from the others': who they are, their
// dessert orders, the lessons that stop holding the patience bars and the
// counter place a lesson uses. (How many parts a character has is the kitchen street's say.)
// Shared customer code asks the street's descriptor (`Street::Customers`) and
// never switches on the street's number.

#include <functional>
#include <string_view>
#include <vector>

namespace kalvette {

// One person of a street's cast: the prefix of its six faces in the customers'
// art (also its body's name, which tells its kind to the daily quests) and what
// the missions count about it.
struct CustomerLook {
  std::string_view kind;  // the sprites' prefix, and the body's name
  bool glasses = false;
  bool kid = false;
  bool woman = false;
};

struct CustomerStreet {
  // The street's own people, ten at most, in the order of their voices; no
  // person stands in two streets. Empty: nobody comes.
  std::vector<CustomerLook> cast;
  // Whether any of the street's desserts can be ordered yet.
  std::function<bool()> dessertUnlocked = [] { return false; };
  // The dessert one picked customer orders; counts the order where the street keeps count.
  std::function<int()> pickDessert = [] { return 0; };
  // The first customer who may order a dessert (lessons keep the first ones plain).
  std::function<int()> firstDessertCustomer = [] { return 0; };
  // Every lesson that holds the patience bars has been taken.
  std::function<bool()> lessonsDone = [] { return false; };
  // The place offered while a lesson step shows.
  int lessonPlace = 0;
  // How many of the cast may come on the street's first level; 0: all of them.
  int firstLevelCast = 0;
  // The street's missions count the women served one after another.
  bool countsWomenServed = false;
};

}  // namespace kalvette
