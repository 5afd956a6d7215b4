// One frame of a running level: the clock, arrivals, customers, lost coins,
// the coin bar and the stars, and the end test.

#include <fmt/format.h>

#include <algorithm>

#include "kitchen/street.h"
#include "level/boost_ui_handler.h"
#include "level/coin_value.h"
#include "level/game_manager.h"
#include "level/in_game_state.h"
#include "level/level_result_state.h"
#include "level/play_mode.h"
#include "platform/particle_system.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/sound_state.h"
#include "shell/text_presentation.h"
#include "startup/level_data.h"
#include "startup/server_data_handler.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/stored_progress.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

namespace {

constexpr int kDemoBarGoal = 29;

// A lesson step on screen holds the demo's way on. A lesson still marked playing with no step shown
// holds nothing: once the last guest has gone no step of it can come any more, and waiting for it
// left a new player in a first level that never ended.
bool LessonStepShown() {
  const OnBoarding* guide = OnBoarding::Instance();
  return guide && guide->onBoardingPlaying && guide->currentBoardingID != defaultID;
}

// A customer's visit is over once they left (paid, gave up or were served) and any dessert is settled.
bool Gone(const CustomerDetail& c) {
  const bool left = c.isCoinCollected || c.isWaitingTimeOver || c.isServed;
  const bool dessertSettled = !c.isOrderedSpecialItem || c.isServedSpecialItem || c.isWaitingTimeOverForSpecialItem;
  return left && dessertSettled;
}

void Write(platform::Ref<platform::UiLabel>& label, std::string_view text) {
  if (platform::UiLabel* l = label.Get()) PresentText(*l, text);
}

// A star (or ticket) that lights restarts its sparkle.
void Light(platform::Ref<platform::Node>& node) {
  platform::Node* n = node.Get();
  if (!n || n->ActiveSelf()) return;
  n->SetActive(true);
  if (n->ChildCount() == 0) return;
  if (auto* sparkle = n->Child(0)->GetComponent<platform::ParticleSystem>()) {
    sparkle->Stop(true, true);
    sparkle->Play();
  }
}

void Unlight(platform::Ref<platform::Node>& node) {
  if (platform::Node* n = node.Get()) n->SetActive(false);
}

constexpr SoundState kStarSounds[] = {SoundState::SFX_STAR_IN_GAME_1, SoundState::SFX_STAR_IN_GAME_2,
                                      SoundState::SFX_STAR_IN_GAME_3};

}  // namespace

std::string LevelClockText(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

int CoinBarGoal(int threeStarTarget, bool demo, int city) {
  return demo && !Street::At(city).Levels().demoBarAimsAtTarget ? kDemoBarGoal : threeStarTarget;
}

bool GameManager::PileLeft() const {
  return std::any_of(coins.begin(), coins.end(),
                     [](const platform::Ref<CoinValue>& pile) { return pile && pile->node().ActiveInHierarchy(); });
}

int GameManager::CustomersGone() const {
  CustomerHandler* customers = CustomerHandler::instance();
  if (!customers) return 0;
  return static_cast<int>(std::count_if(customers->customerDetails.begin(), customers->customerDetails.end(),
                                        [](const CustomerRecord& c) { return c && Gone(*c); }));
}

void GameManager::GameManagerUpdate() {
  MenuSystem* menu = MenuSystem::instance();
  if (!menu || menu->CurrentStateID() != StateID::InGameState) return;
  CustomerHandler* customers = CustomerHandler::instance();
  if (canGoInside) CountDown();
  // The demo's way on shows once its last guest has gone and paid: at the time's end, or as soon as no
  // pile is left to pick up, so a quick player is not left on an empty street while the clock runs out.
  // Once pressed it stays gone: under the closing curtain it could be neither read nor pressed.
  const LevelResultState* result = LevelResultState::instance();
  if (ServerDataHandler::OpenDemoLevel() && allCustDone && (timeRemaining < 0 || !PileLeft()) && !LessonStepShown() &&
      !(result && result->LeavingDemo())) {
    if (OnBoarding* guide = OnBoarding::Instance()) {
      guide->DisplayInGameOnBoarding(InGameBoardingIDs::LevelResultHandOnBoarding);
      guide->onBoardingPlaying = true;
    }
  }
  if (canGoInside && customers) {
    if (auto arrived = customers->GetCustomerToBeCome()) currentCustomerDetails = arrived;
  }
  CountCustomers();
  TakeOffLostCoins();
  // The stars follow the coins even when they drop back to where the bar last caught up mid-fill.
  if (preCoinsCollected != coinsCollected || shownCoins_ != coinsCollected) {
    if (TicketMode()) {
      UpdateChallengeCoins(coinsCollected);
    } else {
      UpdateCoins(coinsCollected);
    }
  }
  Write(currentEarnLabel, std::to_string(coinsCollected));
  customersWentForShowResult = CustomersGone();

  // A scene without customers has no level to end.
  if (!canGoInside || !customers) return;
  const int live = static_cast<int>(customers->customerDetails.size());
  if (customersWentForShowResult != live && timeRemaining >= 0) return;
  const int firstTarget = LevelData::levelTarget[0];
  const int unpaid = customers->CoinAmountForServedCustomerWhoDidNotPaid();
  if (Global::isBoosterEnabledForUser.Get() && timeRemaining <= 0 && coinsCollected + unpaid < firstTarget &&
      !ServerDataHandler::OpenDemoLevel()) {
    canGoInside = false;
    if (BoostUIHandler* booster = BoostUIHandler::instance()) booster->EnableBoostPopUp();
    return;
  }
  ShowResultSreen(customersWentForShowResult);
}

// The arrival clock ticks at each change of the seconds digit, except 00 to 59:
// the tick finds the digit forgotten and only remembers 59, so a minute has 59 ticks.
void GameManager::CountDown() {
  CustomerHandler* customers = CustomerHandler::instance();
  timeRemaining = LevelData::levelTimer - (customers ? customers->time : 0.f);
  if (timeRemaining < 0) return;
  const int n = static_cast<int>(timeRemaining);
  const int s = n % 60;
  if (preSec == 0) preSec = s;
  if (preSec != s) {
    if (customers) ++customers->timeCount;
    preSec = 0;
  }
  Write(remainingTimeLabel, LevelClockText(n));
  PlayMode::Current().EventClock(LevelClockText(n));
}

void GameManager::CountCustomers() {
  totalCustomerRemaining = LevelData::maxCustomer;
  if (CustomerHandler* customers = CustomerHandler::instance()) {
    const std::size_t n = std::min(customers->customerDetailsForTotal.size(), customers->customerDetails.size());
    for (std::size_t i = 0; i < n; ++i) {
      if (customers->customerDetails[i]->isSpawned) --totalCustomerRemaining;
    }
  }
  Write(totalCustomerRemainingLabel, std::to_string(totalCustomerRemaining));
}

// Discards never take the level's coins or its tips below nothing. The tips
// lose only what the coins really lost: a bin while the level has no coins
// yet (its piles still on the counter) costs nothing, so the tips keep their
// share and the result's Earnings and Tips still split what was paid.
void GameManager::TakeOffLostCoins() {
  if (coinsLost < 1) return;
  const int taken = std::min(coinsLost, std::max(0, coinsCollected));
  Global::tipEarnedInCurrentLevel = std::max(0, Global::tipEarnedInCurrentLevel - taken);
  coinsCollected -= taken;
  coinsLost = 0;
}

// The result screen's earnings leave the tips out; they have a row of their own.
void GameManager::WriteScore(int coinsAmount) {
  ShowResultAmount(&LevelResultState::scoreLabel, coinsAmount < 1 ? 0 : coinsAmount - Global::tipEarnedInCurrentLevel);
}

void GameManager::FillBar(int coinsAmount, int goal) {
  const float target =
      goal > 0 ? std::min(static_cast<float>(coinsAmount) * 100.f / static_cast<float>(goal), 100.f) / 100.f : 1.f;
  platform::UiImage* bar = progressBar.Get();
  if (bar && bar->fillAmount < target) {
    bar->fillAmount = std::min(bar->fillAmount + kBarStep, target);
    // The bar only grows by steps; it has caught up when it reaches the goal fill.
    if (bar->fillAmount < target) return;
  }
  if (bar) bar->fillAmount = target;
  preCoinsCollected = coinsCollected;
}

bool GameManager::StarLit(int star) const {
  return star < static_cast<int>(goldStar.size()) && goldStar[star] && goldStar[star]->ActiveSelf();
}

void GameManager::LightStar(int star) {
  if (star < static_cast<int>(goldStar.size())) Light(goldStar[star]);
}

void GameManager::UpdateCoins(int coinsAmount) {
  score = coinsAmount;
  shownCoins_ = coinsAmount;
  WriteScore(coinsAmount);
  const auto& t = LevelData::levelTarget;
  FillBar(coinsAmount, CoinBarGoal(t[2], ServerDataHandler::OpenDemoLevel(), Global::cityID));
  InGameState* screen = InGameState::instance();
  auto writeGoal = [screen](platform::Ref<platform::UiLabel> InGameState::* label, int value) {
    if (screen) Write(screen->*label, std::to_string(value));
  };
  if (coinsAmount >= t[2]) {
    for (int star = 0; star < 3; ++star) LightStar(star);
    writeGoal(&InGameState::levelGoalText_2, t[2]);
    noOfGoldAchieved = 3;
  } else if (coinsAmount >= t[1]) {
    for (int star = 0; star < 2; ++star) LightStar(star);
    writeGoal(&InGameState::levelGoalText_1, t[1]);
    noOfGoldAchieved = 2;
  } else if (coinsAmount >= t[0]) {
    LightStar(0);
    noOfGoldAchieved = 1;
  }
  // Stars above the coins go out, and sound again when they come back.
  const int lit = coinsAmount >= t[2] ? 3 : coinsAmount >= t[1] ? 2 : coinsAmount >= t[0] ? 1 : 0;
  if (lit < 3) {
    for (int star = lit; star < static_cast<int>(goldStar.size()) && star < 3; ++star) Unlight(goldStar[star]);
    for (int star = lit; star < 3; ++star) isStarSoundPlayed[star] = false;
    noOfGoldAchieved = lit;
  }
  if (noOfGoldAchieved >= 1 && !isStarSoundPlayed[noOfGoldAchieved - 1]) {
    SoundLink::PlaySFX(kStarSounds[noOfGoldAchieved - 1]);
    isStarSoundPlayed[noOfGoldAchieved - 1] = true;
  }
}

// The ticket's result reads `score` as the star levels' does, so it is written here too.
void GameManager::UpdateChallengeCoins(int coinsAmount) {
  score = coinsAmount;
  shownCoins_ = coinsAmount;
  WriteScore(coinsAmount);
  const int first = LevelData::levelTarget[0];
  FillBar(coinsAmount, first);
  InGameState* screen = InGameState::instance();
  if (coinsAmount >= first) {
    Light(goldTicketEnable);
    if (screen) Light(screen->goldTicketEnable);
    noOfGoldAchieved = 1;
  } else {
    TicketOff();
    noOfGoldAchieved = 0;
    isStarSoundPlayed[2] = false;
  }
  if (noOfGoldAchieved == 1 && !isStarSoundPlayed[2]) {
    SoundLink::PlaySFX(SoundState::SFX_STAR_IN_GAME_3);
    isStarSoundPlayed[2] = true;
  }
}

bool GameManager::TicketMode() { return PlayMode::Current().Tickets(); }

}  // namespace kalvette
