/*
 * Finds a street's recipe table and matches whole object names to patterns, recursing on what
 * follows a wildcard.
 */
#include "playtest/bot_recipes.h"

#include <cctype>

#include "playtest/street_play.h"

namespace playtest {

const BotRecipes* RecipesOf(int street) {
  const StreetPlay* play = PlayOf(street);
  // Null when the street has no play or its play names no recipes, so callers must check.
  return play && play->recipes ? &play->recipes() : nullptr;
}

bool NameMatches(const std::string& name, const std::string& pattern) {
  std::size_t n = 0;
  for (std::size_t p = 0; p < pattern.size(); ++p) {
    const char c = pattern[p];
    if (c == '*') {
      const std::string rest = pattern.substr(p + 1);
      // k reaches name.size(), so '*' can also stand for nothing.
      for (std::size_t k = n; k <= name.size(); ++k) {
        if (NameMatches(name.substr(k), rest)) return true;
      }
      return false;
    }
    if (c == '#') {
      std::size_t digits = 0;
      while (n + digits < name.size() && std::isdigit(static_cast<unsigned char>(name[n + digits]))) ++digits;
      if (digits == 0) return false;
      // Digits are taken greedily, then given back one by one for what follows.
      const std::string rest = pattern.substr(p + 1);
      // "#0" on "10": both digits leave nothing for the "0", one digit matches.
      for (std::size_t d = digits; d >= 1; --d) {
        if (NameMatches(name.substr(n + d), rest)) return true;
      }
      return false;
    }
    if (n >= name.size() || name[n] != c) return false;
    ++n;
  }
  // Leftover characters fail: "Mug_#" rejects "Mug_2b".
  return n == name.size();
}

}  // namespace playtest
