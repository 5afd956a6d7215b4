#pragma once
// What the kitchens tell the tutorial: the player did the thing a step asked
// for. Each call does nothing unless the step it answers is the one showing.

#include <span>

#include "state/stored.h"

namespace kalvette {
class Kitchen;
}

namespace kalvette::lessons {

// The step is the one showing, and a lesson holds the game.
bool Showing(int step);
// Moves from one step to the next when from is showing.
bool Swap(int from, int to);
// The same, with the next step shown after delay seconds of real time.
bool SwapLater(int from, int to, double delay);
// Moves on as Swap does and remembers `from` as the step a held item that
// goes back unused returns to.
bool SwapKeeping(int from, int to);

// A drag step of a lesson and the step that asks to pick its item up.
struct DragStep {
  int drop;
  int pick;
};
// A held item went back unused during one of these drag steps: the step kept
// by SwapKeeping shows again, else the drag's own pick step.
void BackToPick(std::span<const DragStep> steps);
// The level clock runs on from 2 s after the lesson customer came.
void ResumeCustomerClock();
// The lesson on `step` is over and `done` is stored: the kitchen, the bin and
// the clock are the player's again.
void FinishLesson(int step, const Stored<Flag>& done);

// A plate or a drink reached its customer.
void Served();
// A sauce went onto the lesson's pasta; `dropped` when the player let it go
// over the plate, not when it arrived there at the end of a glide.
void SaucePoured(bool dropped);
// The burnt sauce went into the bin.
void SauceBinned();
// A held item went back unserved: the step that asks to pick it up shows again.
void ReturnedUnserved();
// The first earning's coins were tapped.
void CoinTapped();
// How many shown objects carry this name.
int ShownCount(const char* name);
// Three coin piles wait: the first time, the collect-all lesson starts.
void CoinsWaiting(Kitchen& kitchen, int piles);
// A level starts: the street's own lessons for it (`Street::StartLevelLessons`).
void LevelStarted();
// Shows an announcement that holds the game until tapped away; false without a guide.
bool Announce(int step);
// The level ended: the burnt-sauce lesson goes, to come back in a later level.
void LevelEnded();
// The white sauce went into the food warmer.
void SauceKept();
// The last dessert slice was handed over or thrown away: the first time, the
// level stands still while the refill is explained.
void DessertRanOut();
// The empty stand's lesson is showing: its refill may still be bought.
bool DessertRanOutShowing();
// A refill of the empty stand was tried during its lesson: the lesson ends
// and the level runs on, whether the gems then cover it or not.
void DessertRefillTried();

}  // namespace kalvette::lessons
