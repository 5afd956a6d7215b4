/*
 * Swaps the bin's open and shut looks as colliders enter and leave, with a timed close in case no
 * exit comes first.
 */
#include "kitchen/dust_bin_animation.h"

#include "shell/menu_system.h"
#include "shell/menu_system_nodes.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

namespace {

platform::Ref<DustBinAnimation>& StoredInstance() {
  static platform::Ref<DustBinAnimation> ref;
  return ref;
}

constexpr double kLidOpenSeconds = 0.5;

// During play, unless a guide step runs that does not allow the bin.
bool LidMayMove() {
  MenuSystem* menu = MenuSystem::instance();
  if (!menu || menu->CurrentStateID() != StateID::InGameState) return false;
  OnBoarding* guide = OnBoarding::Instance();
  return !guide || !guide->onBoardingPlaying || guide->burnedPastaFirstTime;
}

}  // namespace

DustBinAnimation* DustBinAnimation::instance() { return StoredInstance().Get(); }

void DustBinAnimation::Start() {
  // The first lid to start keeps the instance; a later one takes it only when the stored reference
  // is empty.
  if (!StoredInstance()) StoredInstance() = this;
  SetShown(closeBin, true);
  SetShown(openBin, false);
}

void DustBinAnimation::OnTriggerEnter(platform::Collider&) {
  // A lid that is already open is left alone, so a second item coming in does not schedule another
  // close.
  if (!LidMayMove() || Shown(openBin)) return;
  SetShown(openBin, true);
  SetShown(closeBin, false);
  Invoke(&DustBinAnimation::CloseDustBin, kLidOpenSeconds);
}

void DustBinAnimation::OnTriggerExit(platform::Collider&) {
  if (!LidMayMove() || Shown(closeBin)) return;
  SetShown(openBin, false);
  SetShown(closeBin, true);
}

void DustBinAnimation::CloseDustBin() {
  // An exit may have shut the lid before the timer runs. LidMayMove is not asked here, so a lid
  // opened during play still shuts once play has stopped.
  if (!Shown(openBin)) return;
  SetShown(openBin, false);
  SetShown(closeBin, true);
}

}  // namespace kalvette
