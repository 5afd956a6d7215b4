#pragma once
// The breakfast street's block of product ids, 245 to 271. The plates do not
// run in one block: the three mains alone come first, then the drink and the
// pancake, then each main with its sides. Orders, plates, missions and stored
// records carry these numbers, so every value stays as it is.

#include <array>

namespace kalvette {

struct BreakfastProductIds {
  static constexpr int first = 245;
  static constexpr int E = 245;
  static constexpr int B = 246;
  static constexpr int Ss = 247;
  static constexpr int orangeJuice = 248;
  static constexpr int pancake = 249;
  static constexpr int EFt = 250;
  static constexpr int ETt = 251;
  static constexpr int EBn = 252;
  static constexpr int EFtTt = 253;
  static constexpr int EFtBn = 254;
  static constexpr int EBnTt = 255;
  static constexpr int EFtTtBn = 256;
  static constexpr int BFt = 257;
  static constexpr int BTt = 258;
  static constexpr int BBn = 259;
  static constexpr int BFtTt = 260;
  static constexpr int BFtBn = 261;
  static constexpr int BBnTt = 262;
  static constexpr int BFtTtBn = 263;
  static constexpr int SsFt = 264;
  static constexpr int SsTt = 265;
  static constexpr int SsBn = 266;
  static constexpr int SsFtTt = 267;
  static constexpr int SsFtBn = 268;
  static constexpr int SsBnTt = 269;
  static constexpr int SsFtTtBn = 270;
  static constexpr int danishPastry = 271;
  static constexpr int count = danishPastry - first + 1;

  // Each main's eight dishes: alone, with tomatoes, toast, beans, tomatoes
  // and toast, tomatoes and beans, beans and toast, all three.
  static constexpr std::array<std::array<int, 8>, 3> dishes = {{
      {E, EFt, ETt, EBn, EFtTt, EFtBn, EBnTt, EFtTtBn},
      {B, BFt, BTt, BBn, BFtTt, BFtBn, BBnTt, BFtTtBn},
      {Ss, SsFt, SsTt, SsBn, SsFtTt, SsFtBn, SsBnTt, SsFtTtBn},
  }};

  // The main (0 egg, 1 bacon, 2 sausage) a plated dish is built on, or -1.
  static constexpr int MainOf(int id) {
    for (int main = 0; main < 3; ++main)
      for (int dish : dishes[static_cast<std::size_t>(main)])
        if (dish == id) return main;
    return -1;
  }
  static constexpr bool IsPlate(int id) { return MainOf(id) >= 0; }
};

}  // namespace kalvette
