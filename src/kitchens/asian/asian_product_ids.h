#pragma once
// The noodle house's block of product ids, 189 to 215. The plates do not run
// in one block by main: the three mains alone come first, then each with one
// side, then with two, then with all three. Orders, plates, missions and the
// stored list of dishes made carry these numbers, so every value stays as it is.

#include <array>

namespace kalvette {

struct AsianProductIds {
  static constexpr int first = 189;
  // T tofu, F fish, S steak; B bok choy, Sg soy gravy, N noodles.
  static constexpr int T = 189, F = 190, S = 191;
  static constexpr int TN = 192, TB = 193, TSg = 194;
  static constexpr int FN = 195, FB = 196, FSg = 197;
  static constexpr int SN = 198, SB = 199, SSg = 200;
  static constexpr int TSgN = 201, TBN = 202, TBSg = 203;
  static constexpr int FSgN = 204, FBN = 205, FBSg = 206;
  static constexpr int SSgN = 207, SBN = 208, SBSg = 209;
  static constexpr int TBSgN = 210, FBSgN = 211, SBSgN = 212;
  static constexpr int greenTea = 213;
  static constexpr int dumpling = 214;
  static constexpr int pudding = 215;
  static constexpr int count = pudding - first + 1;

  // Each main's eight dishes: alone, with bok choy, soy gravy, noodles, bok
  // choy and soy gravy, bok choy and noodles, soy gravy and noodles, all three.
  static constexpr std::array<std::array<int, 8>, 3> dishes = {{
      {T, TB, TSg, TN, TBSg, TBN, TSgN, TBSgN},
      {F, FB, FSg, FN, FBSg, FBN, FSgN, FBSgN},
      {S, SB, SSg, SN, SBSg, SBN, SSgN, SBSgN},
  }};

  // The main (0 tofu, 1 fish, 2 steak) a plated dish is built on, or -1.
  static constexpr int MainOf(int id) {
    for (int main = 0; main < 3; ++main)
      for (int dish : dishes[static_cast<std::size_t>(main)])
        if (dish == id) return main;
    return -1;
  }
  static constexpr bool IsPlate(int id) { return MainOf(id) >= 0; }
  // Any dish with soy gravy on it.
  static constexpr bool HasSoyGravy(int id) {
    for (int main = 0; main < 3; ++main) {
      const auto& own = dishes[static_cast<std::size_t>(main)];
      if (id == own[2] || id == own[4] || id == own[6] || id == own[7]) return true;
    }
    return false;
  }
};

}  // namespace kalvette
