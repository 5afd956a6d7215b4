/*
 * Turns a percentage draw into one of seven combinations, rolls three reels so that they stop on
 * it, and pays the prize. SetComboType fixes the outcome and the prize first; DoRoll then copies
 * that outcome to the reels and schedules the roll steps and the result with Invoke. The draw must
 * come before the roll, since the reels only act out comboType. A win is credited in
 * DisableTitleLight, 1.7 s after the result shows, and isInput stays false until then.
 */
#include "offers/slot_machine.h"

#include <algorithm>

#include "level/game_manager.h"
#include "level/player_experience.h"
#include "offers/casino_state.h"
#include "offers/offer_labels.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/ui_button.h"
#include "platform/ui_rect.h"
#include "save/cloud_data_manager.h"
#include "shell/localization.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "shell/text_presentation.h"
#include "state/session_state.h"
#include "state/stored_offers.h"

namespace kalvette {

namespace {

using SoundLink::Sound;

// Indexed by the value of ComboType, so the order must match that enum. The texts must also match
// what CellName builds, because RollCells searches for them in cell names.
constexpr std::array<std::string_view, 7> kSymbols = {"NoCombo", "1C", "2C", "3C", "1G", "2G", "3G"};

}  // namespace

// --- a reel ---

std::string Line::CellName(int type) {
  // The first half of the types are coins, the second half gems: type 4 gives 4 % 3 + 1 = 2 and
  // "G", so "2G".
  const int half = kCells / 2;
  return std::to_string(type % half + 1) + (type < half ? "C" : "G");
}

void Line::SetCombo(ComboType combo) {
  const int c = static_cast<int>(combo);
  // A value without a symbol, such as Default (7), leaves the reel's previous rewardSet in place.
  if (c >= 0 && c < static_cast<int>(kSymbols.size())) rewardSet = std::string(kSymbols[static_cast<std::size_t>(c)]);
}

void Line::RollCells(bool isLinear) {
  // The stop first sorts the outer reels in opposite orders, which keeps a lost spin from showing
  // three of a kind. With no swap, reel 0 ends with "2G" on the win row and reel 2 with "2C",
  // whatever the middle reel shows.
  if (!isLinear) {
    auto byName = [](int a, int b) { return CellName(a) < CellName(b); };
    if (idx == 0) std::sort(items.begin(), items.end(), byName);
    if (idx == 2) std::sort(items.begin(), items.end(), [&](int a, int b) { return byName(b, a); });
    if (rewardSet != "NoCombo") {
      int found = -1;
      for (int i = 0; i < kCells; ++i) {
        if (CellName(items[static_cast<std::size_t>(i)]).find(rewardSet) != std::string::npos) found = i;
      }
      // The wanted cell goes to index 3 because the rotation below moves it to index 2, the win
      // row. For "2C" on reel 0 the sorted types 0,3,1,4,2,5 become 0,3,4,1,2,5 and then
      // 3,4,1,2,5,0, with type 1 at index 2.
      if (found >= 0) std::swap(items[static_cast<std::size_t>(found)], items[3]);
    }
  }
  std::rotate(items.begin(), items.begin() + 1, items.end());
}

// --- the machine ---

SlotMachine* SlotMachine::instance() { return platform::Instance<SlotMachine>::Get(); }

void SlotMachine::Awake() {
  platform::Instance<SlotMachine>::Set(this);
  // The reels stand apart at rest, so the win row shows no combination before a spin.
  for (int a = 0; a < kLines; ++a) {
    Line& line = lineList[static_cast<std::size_t>(a)];
    line.idx = a;
    // Turning reel a by 2 * a places puts types 2, 4 and 0 on the win row, that is "3C", "2G" and
    // "1C".
    std::rotate(line.items.begin(), line.items.begin() + 2 * a, line.items.end());
  }
  SetProbabilityValues();
}

void SlotMachine::Start() {
  isInput = true;
  SetTitle("spin");
  PlaceCells();
}

void SlotMachine::OnDestroy() {
  // Clears the shared pointer only if it still refers to this object, so a machine registered
  // later is not lost.
  if (instance() == this) platform::Instance<SlotMachine>::Set(nullptr);
}

// Copies the table for dropType into the ranges that SetComboType reads. A change of dropType has
// no effect on the draw until this runs.
void SlotMachine::SetProbabilityValues() {
  const Table& t = dropType == DropType::ZERODROP      ? zeroDropValue
                   : dropType == DropType::DEFAULTDROP ? defaultValue
                                                       : easyDropValue;
  noComboRange = t[0];
  singleChainRange = t[1];
  doubleChainRange = t[2];
  tripleChainRange = t[3];
  singleGemRange = t[4];
  doubleGemRange = t[5];
  tripleGemeRange = t[6];
}

// Expects r on the tables' scale of 0 to 100 and walks the running sum, each upper bound included.
// With defaultValue the first bounds are 89.44, 96.61 and 99.25, so r = 97 draws DoubleCoinChain;
// with zeroDropValue everything up to 100 is NoCombo.
void SlotMachine::SetComboType(float r) {
  float c = noComboRange;
  ComboType drawn = comboType;
  if (r <= c) {
    drawn = ComboType::NoCombo;
  } else if (r <= (c += singleChainRange)) {
    drawn = ComboType::SingleCoinChain;
  } else if (r <= (c += doubleChainRange)) {
    drawn = ComboType::DoubleCoinChain;
  } else if (r <= (c += tripleChainRange)) {
    drawn = ComboType::TripleCoinChain;
  } else if (r <= (c += singleGemRange)) {
    drawn = ComboType::SingleGemChain;
  } else if (r <= (c += doubleGemRange)) {
    drawn = ComboType::DoubleGemChain;
  } else if (r <= (c += tripleGemeRange)) {
    drawn = ComboType::TripleGemChain;
  }  // past the table: the previous combination again
  comboType = drawn;
  SetReward(comboType);
}

// Sets the outcome and its prize without paying anything. Both prizes are cleared first, so at
// most one of them is nonzero afterwards. Bet 1 with TripleCoinChain gives coinPrizes[1][2] = 600
// coins; bet 2 with SingleGemChain gives gemPrizes[2][0] = 15 gems.
void SlotMachine::SetReward(ComboType combo) {
  comboType = combo;
  coinsToReward = 0;
  gemsToReward = 0;
  const int c = static_cast<int>(combo);
  const int bet = slotMachineButtonIndex;
  if (combo == ComboType::NoCombo) {
    ++noOfNoCombos;
    SetDropType();
    return;
  }
  // An unknown bet button keeps the combination but leaves both prizes at 0.
  if (bet < 0 || bet > 2) return;
  if (c >= 1 && c <= 3) coinsToReward = coinPrizes[static_cast<std::size_t>(bet)][static_cast<std::size_t>(c - 1)];
  if (c >= 4 && c <= 6) gemsToReward = gemPrizes[static_cast<std::size_t>(bet)][static_cast<std::size_t>(c - 4)];
}

// Chooses the table for later draws from the spin and no-combo counts. Each way out reloads the
// ranges, including those where dropType did not change.
void SlotMachine::SetDropType() {
  int s = noOfSpins;
  if (s % 3 == 0 && isFirstThreeSpins) dropType = noOfNoCombos <= 1 ? DropType::ZERODROP : DropType::EASYDROP;
  if (s == 3) {
    if (isFirstThreeSpins) {
      SetProbabilityValues();
      return;
    }
    if (noOfNoCombos == 1) {
      dropType = DropType::ZERODROP;
      SetProbabilityValues();
      return;
    }
    dropType = DropType::DEFAULTDROP;
    // The local s is cleared with the counter, so the test for tens below is skipped on this path.
    noOfSpins = 0;
    isFirstThreeSpins = true;
    s = 0;
  }
  // Runs after the test for threes and overrides it where both apply: at 30 spins with 5
  // no-combos, EASYDROP from the first test becomes ZERODROP here.
  if (s >= 10 && s % 10 == 0) dropType = noOfNoCombos < 8 ? DropType::ZERODROP : DropType::EASYDROP;
  SetProbabilityValues();
}

void SlotMachine::SetTitle(std::string_view key) {
  // The key is kept even without a title label, because DisableTitleLight reads it to decide on
  // the payment.
  titleKey = std::string(key);
  if (slotMachineTitleText) PresentText(*slotMachineTitleText, Localization::Get(key));
}

void SlotMachine::PlaceCells() {
  for (int l = 0; l < kLines; ++l) {
    const Line& line = lineList[static_cast<std::size_t>(l)];
    for (int place = 0; place < Line::kCells; ++place) {
      // The node is looked up by cell type, not by place: each node keeps its symbol and only its
      // position changes.
      const auto& cell =
          cells[static_cast<std::size_t>(l)][static_cast<std::size_t>(line.items[static_cast<std::size_t>(place)])];
      if (!cell) continue;
      // Place 2, the win row, sits at height 0. With the default cellHeight, place 1 is at 2.2 and
      // place 3 at -2.2; the other places are hidden below.
      const float y = static_cast<float>(2 - place) * cellHeight;
      if (auto* rect = cell->GetComponent<platform::UiRect>()) {
        rect->anchoredPosition.y = y;
      } else {
        glm::vec3 p = cell->LocalPosition();
        cell->SetLocalPosition({p.x, y, p.z});
      }
      cell->SetActive(place >= 1 && place <= 3);
    }
  }
}

void SlotMachine::Spin() {
  if (isInput) DoRoll();
}

// Starts a roll without testing isInput; Spin does that. Pending calls from the last result are
// cancelled first, so an old ChangeText cannot replace the new title.
void SlotMachine::DoRoll() {
  CancelAllInvokes();
  SoundLink::PlaySFX(Sound::FORTUNE_WHEEL_SPIN);
  SetShown(rewardAnimation, false);
  rewardShown = false;
  SetTitle("hereWeGo");
  isInput = false;
  SetShown(slotMachineTitleLight, true);
  SetBetsAvailable(false);
  for (int l = 0; l < kLines; ++l) {
    Line& line = lineList[static_cast<std::size_t>(l)];
    line.SetCombo(comboType);
    // Gives 18, 21 and 24 steps. The first runs at once and the rest 0.1 s apart, so the reels
    // stop at about 1.7, 2.0 and 2.3 s, before the result at 3.2 s.
    left_[static_cast<std::size_t>(l)] = 18 + 3 * l;
  }
  Invoke(&SlotMachine::RollLine0, 0);
  Invoke(&SlotMachine::RollLine1, 0);
  Invoke(&SlotMachine::RollLine2, 0);
  Invoke(&SlotMachine::ShowResult, kResultAt);
}

void SlotMachine::RollLine0() { RollStep(0, left_[0]); }
void SlotMachine::RollLine1() { RollStep(1, left_[1]); }
void SlotMachine::RollLine2() { RollStep(2, left_[2]); }

// With k steps left a step rolls (k at least 2) or stops the reel (k = 1).
void SlotMachine::RollStep(int l, int k) {
  if (k <= 0) return;
  Line& line = lineList[static_cast<std::size_t>(l)];
  line.RollCells(k >= 2);
  PlaceCells();
  // Stored before the next call is scheduled, because the RollLine methods take no argument and
  // read the count from left_.
  left_[static_cast<std::size_t>(l)] = k - 1;
  // The stop sound starts one step, or 0.1 s, ahead of the stop itself.
  if (k - 1 == 1) SoundLink::PlaySFX(Sound::FORTUNE_WHEEL_ROLL_STOP);
  if (k - 1 == 0) return;
  if (l == 0) Invoke(&SlotMachine::RollLine0, kRollStep);
  if (l == 1) Invoke(&SlotMachine::RollLine1, kRollStep);
  if (l == 2) Invoke(&SlotMachine::RollLine2, kRollStep);
}

void SlotMachine::ShowResult() {
  const int c = static_cast<int>(comboType);
  if (c >= 1 && c <= 6) {
    isCoinReward = c <= 3;
    offers::SetLabel(rewardAmount, std::to_string(isCoinReward ? coinsToReward : gemsToReward));
    SetShown(rewardCoinIcon, isCoinReward);
    SetShown(rewardGemIcon, !isCoinReward);
    SoundLink::PlaySFX(Sound::FORTUNE_WHEEL_WIN);
    SetTitle("winner");
    SetShown(rewardAnimation, true);
    rewardShown = true;
    SetShown(slotMachineTitleLight, true);
    if (!Global::isFirstSpinDone.Get()) {
      Global::isFirstSpinDone.Set(true);
      Global::isFirstSpinDoneThenResetForAd.Set(true);
      // SetReward refreshes the drop type only for NoCombo, so the first win has to do it here.
      SetDropType();
    }
    Invoke(&SlotMachine::DisableRewardAnimation, kPayAfterResult);
  } else {
    SoundLink::PlaySFX(Sound::FORTUNE_WHEEL_LOST);
    SetTitle("tryAgain");
    // A loss has nothing to pay, so the next spin is open at once; a win leaves isInput false.
    isInput = true;
    Invoke(&SlotMachine::ChangeText, 4);
  }
  // The bets light up again with the result; a win's bet still waits for its payment.
  SetBetsAvailable(true);
}

// The bet buttons grey out while the reels roll.
void SlotMachine::SetBetsAvailable(bool on) {
  for (const auto& bet : betButtons) {
    if (auto* button = bet ? bet->GetComponent<platform::UiButton>() : nullptr) button->interactable = on;
  }
}

void SlotMachine::DisableRewardAnimation() {
  Invoke(&SlotMachine::DisableTitleLight, kPayMove);
  // Four seconds is longer than kPayMove, so the title still reads "winner" when DisableTitleLight
  // checks it.
  Invoke(&SlotMachine::ChangeText, 4);
}

// The win is paid here, once: the title still reads "winner" only for an unpaid win.
void SlotMachine::DisableTitleLight() {
  if (titleKey == "winner" && rewardShown) {
    rewardShown = false;
    SetShown(rewardAnimation, false);
    if (isCoinReward) {
      GameManager::AddTC(coinsToReward);
    } else {
      GameManager::AddTG(gemsToReward);
    }
    PlayerExperience::IncreaseXPForSourceAndSync();
    // Saved after the prize and the experience are added, so that the save can include both.
    if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
    if (CasinoState* casino = CasinoState::instance()) casino->UpdateHUD();
    isInput = true;
  }
  SetShown(slotMachineTitleLight, false);
}

void SlotMachine::ChangeText() { SetTitle("spin"); }

}  // namespace kalvette
