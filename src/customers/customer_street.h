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

// How old a person is drawn. Each street mixes the ages in its own way, and a
// person walks as their age goes: a child bounces, the old take it gently.
enum class Age { child, young, middle, old };

// One person of a street's cast: the prefix of its six faces in the customers'
// art (also its body's name, which tells its kind to the daily quests), what
// the missions count about it and how old the art draws it (a kid is a child).
struct CustomerLook {
  std::string_view kind;  // the sprites' prefix, and the body's name
  bool glasses = false;
  bool kid = false;
  bool woman = false;
  Age age = Age::middle;
};

struct CustomerStreet {
  // The street's own people, ten at most, in the order of their voices; no
  // person stands in two streets. Each street orders its own: the places and
  // the people are drawn alike in every street, so the same place in a row
  // would otherwise show the same kind of person everywhere. Empty: nobody comes.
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
