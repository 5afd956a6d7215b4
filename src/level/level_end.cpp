// The end of a level: customers sent away, the piles left on the counters
// collected, the level paid into the wallet with its progression bonus, and
// the result screen opened after a pause.

#include <algorithm>
#include <utility>

#include "analytics/analytics_manager.h"
#include "channel/plugin_halvorn.h"
#include "customers/customer_handler.h"
#include "customers/move_customer.h"
#include "events/seasonal_event_manager.h"
#include "kitchen/kitchen.h"
#include "kitchen/street.h"
#include "level/game_manager.h"
#include "level/in_game_state.h"
#include "level/level_end.h"

#include <utility>
#include "level/level_result_state.h"
#include "level/play_mode.h"
#include "level/player_experience.h"
#include "missions/mission_system_manager.h"
#include "platform/scene.h"
#include "platform/ui_button.h"
#include "quests/achievement_hooks.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/sound_state.h"
#include "shell/text_presentation.h"
#include "startup/level_data.h"
#include "startup/server_data_handler.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"
#include "state/run_context.h"
#include "state/stored_counters.h"
#include "state/stored_events.h"
#include "state/stored_offers.h"
#include "title/main_menu_state.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

namespace {

// Settles a finished level in one pass and then opens the result screen. ShowResultSreen picks one
// of three routines: challenge, demo or ordinary level. Each waits a moment, then sweeps the
// remaining piles into coinsCollected, and the challenge and ordinary ones go on to pay the
// wallet, report the grant and celebrate a win. The sweep has to come before anything that reads
// coinsCollected, and the wallet has to be paid before the menu's coin label is refreshed. The
// ordinary routine leaves its bonus in bonusAmount, which DoubleReward reads again when the payout
// is doubled.
constexpr double kBeforeSettlement = 1;
// Both waits are in seconds. The coins are already paid when this longer one begins, so it delays
// only the change of screen.
constexpr double kBeforeResultScreen = 3;

// The bonus line of the result screen and its help text, where the screen has them.
void ShowBonusStatus(const BonusStatus& bonus) {
  LevelResultState* result = LevelResultState::instance();
  if (!result) return;
  if (platform::UiLabel* status = result->bonusStatusLabel.Get()) PresentText(*status, bonus.status);
  if (platform::UiLabel* info = result->bonusInfoPopupLabel.Get()) PresentText(*info, bonus.info);
}

// An empty reference or a node without a button is passed over. The node stays visible and only
// stops taking taps.
void SetInteractable(platform::Ref<platform::Node>& node, bool interactable) {
  platform::Node* n = node.Get();
  if (!n) return;
  if (auto* button = n->GetComponent<platform::UiButton>()) button->interactable = interactable;
}

// The goals button's button is on its first child.
void SetMissionInteractable(platform::Ref<platform::Node>& node, bool interactable) {
  platform::Node* n = node.Get();
  if (!n || n->ChildCount() == 0) return;
  if (auto* button = n->Child(0)->GetComponent<platform::UiButton>()) button->interactable = interactable;
}

// The analytics context of a coin grant from the level's end.
void ReportCoinGrant(std::string_view source, int amount, int pitchLevel = Global::levelNumber) {
  // The grant's details travel in shared Global fields, so all of them are filled before the event
  // is sent, and each grant overwrites the last one's. The default pitchLevel is evaluated at each
  // call, so it is the level number at that moment.
  Global::sourceType = std::string(source);
  Global::gcSourced = std::to_string(amount);
  Global::pcSourced = "0";
  Global::gcSourcedDouble = amount;
  Global::pcSourcedDouble = 0;
  Global::sourceName = AnalyticsManager::GetCityNameBasedOnID(Global::cityID);
  Global::offerID = "null";
  Global::pitchResult = "null";
  Global::pitchID = std::to_string(pitchLevel);
  // Unlike the fields above, this is a running total: each grant adds to what earlier ones stored.
  Global::monetizedGCCollection.Set(Global::monetizedGCCollection.Get() + amount);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsManager::AnalyticsEventName::currency_sourced);
}

// A won level, challenge or not, is cheered and sparkles, and counts for the day's and the game's wins.
void CelebrateWin(int coinsCollected, bool normalLevel) {
  SoundLink::PlaySFX(SoundState::SFX_CROWD_CHEER);
  if (LevelResultState* result = LevelResultState::instance()) {
    if (SuccessSparkle* sparkle = result->levelSuccessParticle.Get()) sparkle->Play();
  }
  Global::noOfLevelCompletedInADay.Set(Global::noOfLevelCompletedInADay.Get() + 1);
  AchievementHooks::LevelWon(coinsCollected, LevelData::levelTarget[0], normalLevel);
}

// Reads the balance back through TC(), so call it after AddTC or the label shows the old amount.
void ShowMenuCoins() {
  MainMenuState* title = MainMenuState::instance();
  if (title && title->menuHudTotalCoins) PresentText(*title->menuHudTotalCoins, std::to_string(GameManager::TC()));
}

}  // namespace

// Counts the bonus levels cleared in unbroken order from the first. The index moves on only when
// the bonus level it points at has stars, so one uncleared bonus level stops the count. If
// bonusLevel began 5, 10, 15 and only 5 and 15 had stars, the result would be 1. This relies on
// bonusLevel being in ascending order. A city out of range gives 0.
int BonusLevelIndex(int city) {
  if (city < 0 || city >= Global::totalNumberOfCities) return 0;
  int index = 0;
  for (int p = 1; p <= Global::totalLevelsPerCity[city]; ++p) {
    // Stars of all cities lie in one flat table, kLevelsPerCity slots to a city, while p counts
    // from 1. Level 3 of city 1 is therefore at kLevelsPerCity + 2.
    const int stored = Global::starsAchievedPerLevel[city * Global::kLevelsPerCity + p - 1];
    if (stored > 0 && index < static_cast<int>(Global::bonusLevel.size()) && Global::bonusLevel[index] == p) ++index;
  }
  return index;
}

// A street may set its own number of bonus levels; without one, the whole bonusLevel table counts.
int BonusLevelCount(int city) {
  return Street::At(city).Levels().bonusColumns.value_or(static_cast<int>(Global::bonusLevel.size()));
}

// The index is zero-based and points at the first bonus level not yet cleared. Once it reaches the
// street's count, the text says that all bonuses are earned. A street's own count must not exceed
// the length of bonusLevel, which is read at that index.
BonusStatus BonusStatusText(int city, int index) {
  if (index >= 0 && index < BonusLevelCount(city))
    return {
        Localization::Get("completedLvl") + " " + std::to_string(Global::bonusLevel[static_cast<std::size_t>(index)]),
        Localization::Get("earnRewardEvery5lvls")};
  return {Localization::Get("completed"), Localization::Get("earnedAllBonus")};
}

// Pays only for a first win: a lost level, a level that already had stars, a city outside the
// amounts table or a level that is not a bonus level gives 0.
int ProgressionBonus(int city, int levelInCity, int storedStarsBefore, bool won) {
  if (!won || storedStarsBefore > 0 || city < 0 || city >= static_cast<int>(Global::bonusLevelCoinAmount.size())) {
    return 0;
  }
  const auto& levels = Global::bonusLevel;
  auto it = std::find(levels.begin(), levels.end(), levelInCity);
  if (it == levels.end()) return 0;
  // A level's position in bonusLevel is also its column in the city's row of amounts, so the two
  // tables must keep the same order. With bonusLevel starting 5, 10, level 10 would take column 1.
  return Global::bonusLevelCoinAmount[city][static_cast<std::size_t>(it - levels.begin())];
}

namespace {

// At the end, whoever still waits for an order walks out by the far exit, and a
// customer already served loses a dessert order still pending.
void SendWaitingCustomersAway(CustomerHandler& customers) {
  for (const auto& ref : customers.Customers) {
    MoveCustomer* walker = ref ? ref->GetComponent<MoveCustomer>() : nullptr;
    // The first detail is dereferenced below, so walkers with an empty list or an empty first
    // entry are skipped here.
    if (!walker || !walker->Enabled() || walker->customerDetail.empty() || !walker->customerDetail[0]) continue;
    const CustomerDetail& d = *walker->customerDetail[0];
    // A customer whose waiting time is already over is not sent off here.
    if (d.isOrdered && d.isSpawned && !d.isServed && !d.isWaitingTimeOver) {
      walker->BackToOwnLayer();
      walker->isGoing = true;
      walker->target = walker->customerGoingTarget[1];
    } else if (d.isSpawned && d.isOrderedSpecialItem && !d.isServedSpecialItem) {
      walker->DestroySpecialItem();
    }
  }
}

}  // namespace

// Waiting customers are dealt with only when the number gone differs from the number in
// customerDetails, that is, when the level ended before everyone had left.
void GameManager::ShowResultSreen(int customersWent) {
  CustomerHandler* customers = CustomerHandler::instance();
  if (customers && customersWent != static_cast<int>(customers->customerDetails.size())) {
    SendWaitingCustomersAway(*customers);
  }
  if (!ServerDataHandler::OpenDemoLevel()) canGoInside = false;
  MissionSystemManager::CheckMissions();
  if (TicketMode()) {
    StartRoutine(EnableChallangeResultScreen());
  } else if (ServerDataHandler::OpenDemoLevel()) {
    // exchange sets the flag and returns its old value, so however often this is reached, only the
    // first call starts the demo's sweep.
    if (!std::exchange(allCustDone, true)) StartRoutine(PickUpDemoPiles());
  } else {
    StartRoutine(EnableResultScreen());
  }
}

// Adds each active pile's coins and experience to the totals, then empties and hides it, so a
// second sweep finds nothing to add. With 120 coins collected and piles of 30 and 15, the total
// goes to 150 and then 165. With refreshTicket the challenge display follows each step, otherwise
// the coin bar does, except in ticket mode, where neither is updated.
void GameManager::CollectLeftoverPiles(bool withSound, bool refreshTicket) {
  bool any = false;
  for (auto& ref : coins) {
    CoinValue* pile = ref.Get();
    if (!pile || !pile->node().ActiveInHierarchy()) continue;
    coinsCollected += pile->amount;
    PlayerExperience::SetPX(PlayerExperience::PX() + pile->XP);
    Global::totalXPEarned.Set(Global::totalXPEarned.Get() + pile->XP);
    PlayerExperience::CalculatePlayerExperience();
    if (refreshTicket) {
      UpdateChallengeCoins(coinsCollected);
    } else if (!TicketMode()) {
      UpdateCoins(coinsCollected);
    }
    // Cleared after the amounts were added and before the node is hidden, so the pile holds no old
    // value if it is shown again.
    pile->amount = 0;
    pile->XP = 0;
    pile->placeID = -1;
    pile->node().SetActive(false);
    if (platform::Node* parent = pile->node().Parent()) parent->SetActive(false);
    any = true;
  }
  // One sound for the whole sweep, however many piles there were, and none if nothing was found.
  if (any && withSound) SoundLink::PlaySFX(SoundState::SFX_COIN_PICK);
}

// The demo's last guest has gone: its piles go to the till as a level's end collects them (the demo
// earns no experience), so the way on shows at once instead of after the clock has run out.
platform::Routine GameManager::PickUpDemoPiles() {
  co_await platform::Seconds(kBeforeSettlement);
  // Experience is wiped before the sweep, because CollectLeftoverPiles would otherwise credit it.
  for (auto& ref : coins) {
    if (CoinValue* pile = ref.Get()) pile->XP = 0;
  }
  CollectLeftoverPiles(true, false);
}

platform::Routine GameManager::EnableResultScreen() {
  co_await platform::Seconds(kBeforeSettlement);
  if (Kitchen* kitchen = Kitchen::Current()) kitchen->OnLevelOver();
  MissionSystemManager::CheckLevelEnd();
  CollectLeftoverPiles(true, false);
  if (Kitchen* kitchen = Kitchen::Current()) kitchen->DisableAllParticles();
  if (currentEarnLabel) PresentText(*currentEarnLabel, std::to_string(coinsCollected));

  const int city = Global::cityID;
  // Read after the sweep, when coinsCollected has its final value.
  const bool won = StarLit(0);
  // A reference, so the assignment and the later increment both change the stored entry. The clamp
  // keeps the slot between 0 and 23, so a city of -1 would use slot 0.
  int& bonusIndex = Global::bonusLevelIndexPerCity[static_cast<std::size_t>(std::clamp(city, 0, 23))];
  bonusIndex = BonusLevelIndex(city);
  // Shown before the index moves on, so when this win earns a bonus the text names the bonus level
  // just won, not the one after it.
  ShowBonusStatus(BonusStatusText(city, bonusIndex));
  // These are the stars held before this win is recorded. They decide whether it is a first clear,
  // so they must be read before new stars are stored. A number outside the table counts as no
  // stars.
  const int storedBefore =
      levelNumber >= 0 && levelNumber < Global::kLevelStars ? Global::starsAchievedPerLevel[levelNumber] : 0;
  // A chef event's level is not the street's level of that number and stores no stars, so it has no
  // first clear: paying the street's bonus there would pay it at every replay.
  const bool streetLevel = !PlayMode::Current().IsChefEvent();
  bonusAmount = streetLevel ? ProgressionBonus(city, Global::levelNumber, storedBefore, won) : 0;
  // The index was counted from the stored stars, which do not yet include this win, so a bonus
  // paid now moves it on by one.
  if (bonusAmount > 0) ++bonusIndex;

  // Coins and bonus go into the wallet as one sum: 200 collected and a bonus of 50 pay 250.
  const int paid = coinsCollected + bonusAmount;
  AddTC(paid);
  if (PluginHalvorn* channel = PluginHalvorn::Instance()) channel->Data_UseItem(paid, "Gold_CustomsClearanceReward");
  Global::earnedStars = noOfGoldAchieved;
  ReportCoinGrant("Level Complete Reward", paid);
  AnalyticsManager::SendAnalyticsEvent(noOfGoldAchieved >= 1
                                           ? AnalyticsManager::AnalyticsEventName::swrve_Level_Won
                                           : AnalyticsManager::AnalyticsEventName::swrve_Level_Failed);
  if (bonusAmount > 0) ReportCoinGrant("Progression Bonus", bonusAmount);
  Global::totalCoinsEarnedThroughoutTheGame.Set(Global::totalCoinsEarnedThroughoutTheGame.Get() + paid);
  ShowMenuCoins();
  if (LevelResultState* result = LevelResultState::instance(); result && result->bonusAmountLabel) {
    // With no bonus paid the row names the next bonus level beside a lock, in place of the amount.
    result->bonusAmountLabel->node().SetActive(bonusAmount != 0);
    if (platform::Node* row = result->Bonus.Get()) {
      if (platform::Node* coin = row->Find("Icon")) coin->SetActive(bonusAmount != 0);
    }
    if (platform::Node* lock = result->bonusLockImage.Get()) lock->SetActive(bonusAmount == 0);
    ShowResultAmount(&LevelResultState::bonusAmountLabel, bonusAmount);
  }
  ShowResultAmount(&LevelResultState::totalBalanceLabel, paid);

  isInterruptable = false;
  PlayerExperience::CalculatePlayerExperience();
  if (InGameState* screen = InGameState::instance()) {
    // Both buttons are turned off before the wait below, so a tap cannot pause the level or open
    // the goals while the result screen is on its way.
    SetInteractable(screen->pauseBtn, false);
    SetMissionInteractable(screen->missionButton, false);
  }
  if (won) CelebrateWin(coinsCollected, true);
  co_await platform::Seconds(kBeforeResultScreen);
  HandOverToResult(won);
}

platform::Routine GameManager::EnableChallangeResultScreen() {
  co_await platform::Seconds(kBeforeSettlement);
  CollectLeftoverPiles(false, Global::cityIDForEnableChallenge.Get() != -1);
  if (Kitchen* kitchen = Kitchen::Current()) kitchen->DisableAllParticles();
  if (currentEarnLabel) PresentText(*currentEarnLabel, std::to_string(coinsCollected));
  // A challenge is won by its gold ticket being switched on, not by the first star. Without a
  // ticket node it counts as lost.
  const bool won = goldTicketEnable && goldTicketEnable->ActiveSelf();
  // A challenge level pays no bonus and tells the channel nothing.
  AddTC(coinsCollected);
  Global::earnedStars = noOfGoldAchieved;
  // Reported under the challenge's own number in place of the default level number.
  ReportCoinGrant("Challenge Level Complete Reward", coinsCollected, Global::challangeLevelNumber);
  AnalyticsManager::SendAnalyticsEvent(won ? AnalyticsManager::AnalyticsEventName::swrve_Level_Won
                                           : AnalyticsManager::AnalyticsEventName::swrve_Level_Failed);
  Global::totalCoinsEarnedThroughoutTheGame.Set(Global::totalCoinsEarnedThroughoutTheGame.Get() + coinsCollected);
  ShowMenuCoins();
  isInterruptable = false;
  ShowResultAmount(&LevelResultState::totalBalanceLabel, coinsCollected);
  // -1 means that no challenge city is set; the location's total is then neither raised nor saved.
  if (const int challengeCity = Global::cityIDForEnableChallenge.Get(); challengeCity != -1) {
    Global::totalCoinsEarnedPerChallengeLocation[Global::cityID] += coinsCollected;
    Global::SaveChallTotCoins(Global::cityID);
  }
  PlayerExperience::CalculatePlayerExperience();
  if (InGameState* screen = InGameState::instance()) {
    SetInteractable(screen->pauseBtn, false);
    SetMissionInteractable(screen->missionButton, false);
  }
  if (won) CelebrateWin(coinsCollected, false);
  co_await platform::Seconds(kBeforeResultScreen);
  if (won) SoundLink::PlaySFX(SoundState::SFX_STARS_FALL);
  MenuSystem::isBackDisabled = true;
  if (MenuSystem* menu = MenuSystem::instance()) menu->changeState(StateID::LevelResultState, false);
}

// The last step of an ordinary level. The back key is disabled before the state changes, and the
// guide is marked as no longer playing.
void GameManager::HandOverToResult(bool won) {
  if (won) SoundLink::PlaySFX(SoundState::SFX_STARS_FALL);
  MenuSystem::isBackDisabled = true;
  if (OnBoarding* guide = OnBoarding::Instance()) guide->onBoardingPlaying = false;
  if (MenuSystem* menu = MenuSystem::instance()) menu->changeState(StateID::LevelResultState, false);
}

// Adds the level's payout a second time, since EnableResultScreen already paid it once. With 200
// coins and a bonus of 50 it adds 250, while the channel and the balance label get the full 500.
// It must run after that routine, which sets bonusAmount.
void GameManager::DoubleReward() {
  const int paid = coinsCollected + bonusAmount;
  if (PluginHalvorn* channel = PluginHalvorn::Instance()) channel->Data_UseItem(2 * paid, "Gold_LevelDoubleClearance");
  LevelResultState::locks = false;
  AddTC(paid);
  ShowResultAmount(&LevelResultState::totalBalanceLabel, 2 * paid);
  ShowMenuCoins();
}

// Leaving mid-level: the kitchen closes what it had open (timed windows among them) before the menu scene.
void GameManager::GoToMenu() {
  if (Kitchen* kitchen = Kitchen::Current()) kitchen->ResetProgress();
  // Empties the list it points to but keeps the list itself, so the next level does not start with
  // this one's customers.
  if (currentCustomerDetails) currentCustomerDetails->clear();
  Global::previousSceneName.clear();
  platform::SceneManager::Load("MainMenu");
}

}  // namespace kalvette
