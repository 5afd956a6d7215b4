#pragma once
// How one street's customers differ from the others': who they are, their
// dessert orders, the lessons that stop holding the patience bars and the
// counter place a lesson uses. (How many parts a character has is the kitchen street's say.)
// Shared customer code asks the current street for these and never switches
// on the street's number.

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
  // person stands in two streets. Empty: the first street's cast.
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
  // The street's missions count the women served one after another.
  bool countsWomenServed = false;
};

// The street of that number; a street that has not said anything gets the defaults.
const CustomerStreet& CustomerStreetOf(int cityID);
// The pasta street's customers.
CustomerStreet PastaCustomerStreet();
// Called once at start-up by each street that has customers.
void SetCustomerStreet(int cityID, CustomerStreet street);

}  // namespace kalvette
