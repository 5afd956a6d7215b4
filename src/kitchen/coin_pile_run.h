#pragma once
// The coins of the four customer places taken in turn from the left: a pile
// out of turn starts the run over.

namespace kalvette {

class CoinPileRun {
 public:
  // A pile of this place (0 to 3) was taken; true when it ends a run of all four.
  bool Taken(int place) {
    if (place != last_ + 1) {
      last_ = -1;
      return false;
    }
    last_ = place;
    return place == 3;
  }
  void Reset() { last_ = -1; }

 private:
  int last_ = -1;  // the place of the run's last pile, -1 for none
};

}  // namespace kalvette
