// The level loop's life in its scene, and the wallet.

#include "level/game_manager.h"

#include <algorithm>

#include "level/in_game_state.h"
#include "map/city_selection_state.h"
#include "platform/random.h"
#include "shell/menu_system.h"
#include "shell/text_presentation.h"
#include "startup/level_data.h"
#include "state/city_arrays.h"
#include "state/progress_bounds.h"
#include "state/run_context.h"
#include "state/save_list.h"
#include "state/stored.h"
#include "state/stored_progress.h"

namespace kalvette {

namespace {

// The strings are the names the amounts are stored under; renaming one would make that amount
// start from 0 again.
inline constexpr Stored<ScrambledA> kCoins{"TC", 0};
inline constexpr Stored<ScrambledA> kGems{"TG", 0};
inline constexpr Stored<ScrambledA> kBoosters{"TB", 0};

// Coins and gems travel in the player's record and the current street's: a real change marks both for the cloud.
void MarkForCloud() {
  // Block -1 is the player's record. In street 3 the list gains -1 and 3, each only if it is not
  // already waiting there.
  for (int block : {-1, Global::cityID}) {
    auto& list = Global::listOfKeysToBePushedtoCloud;
    if (std::find(list.begin(), list.end(), block) == list.end()) list.push_back(block);
  }
  Global::SaveCloudSaveList();
}

void WriteMarked(const Stored<ScrambledA>& stored, int value) {
  // The comparison must come before Set, since afterwards the stored value would equal the new one
  // and no change would be marked.
  if (value != stored.Get()) MarkForCloud();
  stored.Set(value);
}

void Show(platform::Ref<platform::Node>& node, bool shown) {
  if (platform::Node* n = node.Get()) n->SetActive(shown);
}

void Write(platform::Ref<platform::UiLabel>& label, std::string_view text) {
  if (platform::UiLabel* l = label.Get()) PresentText(*l, text);
}

}  // namespace

int GameManager::TC() { return kCoins.Get(); }
int GameManager::TG() { return kGems.Get(); }
int GameManager::TB() { return kBoosters.Get(); }
// A wallet stays within what a save copy may hold, so every copy it is written to restores.
void GameManager::SetTC(int coins) { WriteMarked(kCoins, WithinWallet(coins)); }
void GameManager::SetTG(int gems) { WriteMarked(kGems, WithinWallet(gems)); }
// Boosters are written directly, without the wallet bounds and the cloud mark that coins and gems
// get.
void GameManager::SetTB(int boosters) { kBoosters.Set(boosters); }

int GameManager::AddTC(int coins) {
  // Adding 1000 to 2147483000 would overflow an int, so the sum stops at the top before SetTC
  // bounds it.
  SetTC(SaturatingAdd(TC(), coins));
  // Read back rather than returned from the sum, because SetTC may have stored a different,
  // bounded amount.
  return TC();
}

int GameManager::AddTG(int gems) {
  SetTG(SaturatingAdd(TG(), gems));
  return TG();
}

bool GameManager::WeeklyChallenge() {
  const int city = Global::cityID;
  // Keeps the two array lookups below in range; outside a valid street there is no weekly
  // challenge.
  if (city < 0 || city >= Global::totalNumberOfCities) return false;
  return Global::isChallangeUnlocked[city] && Global::isChallengeEnabled[city] &&
         !CitySelectionState::isPlayButtonClicked;
}

void GameManager::Awake() {
  // The first manager to wake becomes the shared instance; a later one does not replace it.
  if (!platform::Instance<GameManager>::Get()) platform::Instance<GameManager>::Set(this);
  isInterruptable = true;
  isStarSoundPlayed = {};
}

// Paired with the removal in OnDisable, so the per-frame update runs only while this component is
// enabled.
void GameManager::OnEnable() { MenuSystem::OnUpdate.Add(*this, &GameManager::GameManagerUpdate); }
void GameManager::OnDisable() { MenuSystem::OnUpdate.Remove(*this, &GameManager::GameManagerUpdate); }

void GameManager::Start() {
  ResetCoinLabel();
  // These counters are static and outlive the scene, so each start has to clear them by hand.
  coinsCollected = 0;
  score = 0;  // a run never reads the last level's coins
  shownCoins_ = 0;
  coinsLost = 0;
  canGoInside = true;
  isInterruptable = true;
  // The list is reached through a pointer and is not owned here; it is null until the arrivals
  // have been asked for.
  if (currentCustomerDetails) currentCustomerDetails->clear();
  isStarSoundPlayed = {};
  SetBoosterStatusOnStart();
}

void GameManager::UpdateTextOnLevelLoad() {
  if (GameManager* level = instance())
    Write(level->totalCustomerRemainingLabel, std::to_string(LevelData::maxCustomer));
}

void GameManager::ResetCoinLabel() {
  Write(currentEarnLabel, "0");
  if (progressBar) progressBar->fillAmount = 0;
  for (auto& star : goldStar) Show(star, false);
  TicketOff();
  // Stays blank until UpdateTextOnLevelLoad writes the level's customer count.
  Write(totalCustomerRemainingLabel, "");
  Write(remainingTimeLabel, "");
}

void GameManager::TicketOff() {
  // The ticket can be lit in two places, on this component and on the in-game screen, and both
  // must go dark together.
  Show(goldTicketEnable, false);
  if (InGameState* screen = InGameState::instance()) Show(screen->goldTicketEnable, false);
}

void GameManager::SetBoosterStatusOnStart() { Global::isBoosterEnabledForUser.Set(false); }

bool GameManager::RandomBoolean() { return platform::GameRandom().Value01() >= 0.5f; }

}  // namespace kalvette
