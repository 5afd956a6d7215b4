#pragma once
// What a street tells the bot: how each item its customers order is made, as
// touches on named objects. A name may hold '#' for the digits of an upgrade
// level ("Ingredient0_#") and '*' for anything, so a table holds for every
// upgrade level. The bot knows nothing else of a street.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace platform {
class Node;
}

namespace playtest {

// Where one ingredient or ready item comes from.
struct BotSource {
  std::string pick;       // the object touched: tapped, or dragged from
  std::string avoid;      // a picked name never holds this
  bool tap = false;       // a tap puts it on a free plate by itself (a dish's base)
  std::string start;      // tapped to make one when none is ready (a raw sauce tray); empty: always there
  std::string making;     // what a started one looks like until it is ready; empty: not shown
  float makeSeconds = 0;  // how long a start takes, when nothing shows it
  std::string feed;       // what a start made, tapped to put it to cook (a raw link from its maker)
  // A made one that wants `topping` dragged onto it before it is picked (cheese on a rosti).
  std::string topping, toppingOn;
  std::string toppingShows;  // a topping on its way (melting); no other is added while one shows
  // A start that must be filled first (a tortilla on an empty maker): `load` is
  // dragged onto a free `start`, which then shows `loaded` until it is tapped.
  std::string load;
  std::string loaded;
  // A part the plate's own machine makes: its switch (a child of the plate) is
  // tapped on, left until the ready mark shows, and tapped off again; a plate
  // is neither served nor topped while it is on.
  std::string switchOn;     // the plate's child tapped to switch it; empty: not switched
  std::string switchedOn;   // the plate's child shown while it is on
  std::string switchReady;  // the plate's child shown once the part is made
  float holdSeconds = 0;    // above 0: the start is pressed and held this long (a steamer), not tapped
  // The most ready ones the start keeps (a steamer's portions); with that many
  // shown a start makes nothing more, so it is not started. 0: no such limit.
  int holdsAtMost = 0;
};

// A dish built on a plate, one ingredient after the other.
struct BotDish {
  int item = 0;
  std::vector<int> parts;  // ingredient ids in the order they go on
  // Where the finished plate is dragged to be cooked before serving (a free
  // oven's name); empty: served from the plate as it is.
  std::string cookIn;
  std::string plate;   // the plates it is built on; empty: any
  std::string setOut;  // tapped to make a plate ready for its first part; empty: plates are ready
  // How many of its first parts are stacked on the recipes' work board before
  // the stack is dragged onto a plate as one; 0: built on the plate.
  std::size_t onBoard = 0;
};

// An item picked up ready (a drink, a side, a dessert) and dropped on the customer.
struct BotReady {
  int item = 0;
  BotSource source;
};

struct BotIngredient {
  int id = 0;
  BotSource source;
};

struct BotRecipes {
  std::vector<BotIngredient> ingredients;
  std::vector<BotDish> dishes;
  std::vector<BotReady> ready;
  std::vector<std::string> spoilt;  // spoilt items in the kitchen, thrown in the bin
  // Spoilt items the name does not tell (a burnt dish in an oven).
  std::function<bool(const platform::Node&)> spoiltItem;
  std::string bin = "DustBin";
  // The work board dishes with parts `onBoard` are stacked on; empty: none.
  std::string board;
  std::string coins = "Coin_Gold";  // the piles customers leave, tapped to collect
  // Plates the kitchen keeps apart from its slab (a cone holder under each
  // machine); child 0 of each is its dish. A pattern holding '/' is matched
  // against a thing's whole path, so two things of one name can be told apart.
  std::function<std::vector<platform::Node*>()> plates;
};

// The recipes a street's own file added (see street_play.h); none when the bot cannot play it.
const BotRecipes* RecipesOf(int street);

// Does the name match the pattern ('#': one or more digits, '*': anything)?
bool NameMatches(const std::string& name, const std::string& pattern);

}  // namespace playtest
