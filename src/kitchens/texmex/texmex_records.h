#pragma once
// What the Tex-Mex street keeps of its own play: every dish ever made here,
// and their number. The number is kept under the players' files' own key;
// one earlier build kept it under a key of its own, which is read once and
// dropped.

#include <algorithm>

#include "state/stored.h"
#include "state/stored_progress.h"

namespace kalvette::Global {

inline constexpr Stored<Text> itemIDTexMex{"itemIDTexMex", ""};
// Where that earlier build kept the number; never written any more.
inline constexpr Stored<ScrambledA> MakeEverySingleDishTexMex{"MakeEverySingleDishTexMex", 0};

// The number of different dishes made here, with a figure under the earlier key moved over first.
inline int TexMexDishesMade() {
  if (MakeEverySingleDishTexMex.Exists()) {
    MakeEverySingleDish.Set(std::max(MakeEverySingleDish.Get(), MakeEverySingleDishTexMex.Get()));
    MakeEverySingleDishTexMex.Delete();
  }
  return MakeEverySingleDish.Get();
}

}  // namespace kalvette::Global
