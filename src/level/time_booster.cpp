// The time booster's popup: buying, using and declining more level time.

#include <fmt/format.h>

#include <utility>

#include "analytics/analytics_manager.h"
#include "level/boost_ui_handler.h"
#include "level/game_manager.h"
#include "level/generate_collectable_coins.h"
#include "level/in_game_state.h"
#include "level/play_mode.h"
#include "level/player_experience.h"
#include "map/city_selection_state.h"
#include "platform/ui_label.h"
#include "platform/world.h"
#include "shell/localization.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "shell/text_presentation.h"
#include "startup/level_data.h"
#include "state/analytics_context.h"
#include "state/run_context.h"
#include "state/stored_settings.h"
#include "store/mini_store_script.h"
#include "title/main_menu_state.h"

namespace kalvette {

namespace {

constexpr double kWaitWithBoostersLeft = 1.0;
constexpr double kWaitWithoutBoosters = 1.5;

// A label that is not bound is skipped, so callers need no checks of their own.
void Write(const platform::Ref<platform::UiLabel>& label, std::string_view text) {
  if (platform::UiLabel* l = label.Get()) PresentText(*l, text);
}

void SetEffectsEnabled(bool enabled) {
  // With effects turned off in the settings the sources are left alone both ways, so closing the
  // popup cannot switch on what the player has muted.
  if (!Global::isSfxOn.Get()) return;
  if (SoundManager* sound = SoundManager::Instance()) {
    for (platform::AudioSource* source : sound->GetSFXAudioSources()) source->SetEnabled(enabled);
  }
}

void RefreshTreasury() {
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
}

}  // namespace

void BoostUIHandler::Awake() {
  // The first handler to wake keeps the shared slot; a later one does not replace it.
  if (!platform::Instance<BoostUIHandler>::Get()) platform::Instance<BoostUIHandler>::Set(this);
}

void BoostUIHandler::EnableBoostPopUp() {
  // The explanation opens by itself only until this flag is set; after that the info button brings
  // it up.
  if (!isBoosterInfoTextShown.Get()) {
    SetShown(BoostInfoText, true);
    isBoosterInfoTextShown.Set(true);
  }
  // Both flags belong to one showing of the popup. Without the reset, a loss noted during an
  // earlier one could end this one.
  closing_ = false;
  lostWhileClosing_ = false;
  // Level time stands still while the player decides; closeBoosterPopUp and DisableBoostPopUp set
  // it going again.
  platform::Time::SetTimeScale(0);
  SetEffectsEnabled(false);
  SetShown(BoostPopUp, true);
  PopupShown();
}

void BoostUIHandler::PopupShown() {
  if (BoostCBuyButton) {
    // Dropping this handler's listener first keeps a tap at one purchase, even if the popup is
    // shown twice without being hidden between.
    BoostCBuyButton->onClick.RemoveAll(*this);
    BoostCBuyButton->onClick.Add(*this, [this] { BuyComboTimeBooster(); });
  }
  UpdateBoostUI();
  if (InGameState* level = InGameState::instance()) SetShownWithParent(level->inGameHUD, false);
  if (CitySelectionState* map = CitySelectionState::instance()) SetShownWithParent(map->menuHUD, true);
}

// Undoes the muting, the button bindings and the HUD swap, but touches neither the popup node nor
// the time scale. Each caller here hides BoostPopUp itself just before.
void BoostUIHandler::PopupHidden() {
  SetEffectsEnabled(true);
  SetShown(BoostInfoText, false);
  if (BoostOBuyButton) BoostOBuyButton->onClick.RemoveAll(*this);
  if (BoostCBuyButton) BoostCBuyButton->onClick.RemoveAll(*this);
  if (InGameState* level = InGameState::instance()) SetShownWithParent(level->inGameHUD, true);
  if (CitySelectionState* map = CitySelectionState::instance()) SetShownWithParent(map->menuHUD, false);
}

// Redraws the captions and picks the single-boost button's action from the current stock. It runs
// again after a pack is bought because the action may change: going from 0 boosters to 3 turns
// "get" into "use", hides the price, and makes the next tap spend a booster instead of gems.
void BoostUIHandler::UpdateBoostUI() {
  Write(comboPriceText, std::to_string(comboTimeBoostprice));
  Write(BoostCCountTxt, Localization::ReplaceLocalize("getBoosts", "[]", std::to_string(comboTimeBoostCount)));
  Write(BoostOCountTxt, Localization::Get("youHave") + std::to_string(GameManager::TB()));
  // Cleared before either action is added; otherwise a button that was rebound would both buy and
  // use on one tap.
  if (BoostOBuyButton) BoostOBuyButton->onClick.RemoveAll(*this);
  const bool holdsOne = GameManager::TB() >= 1;
  Write(BoostOBuyButtonTxt, Localization::Get(holdsOne ? "use" : "get"));
  SetShown(BoostOCost, !holdsOne);
  if (!holdsOne) Write(boostPriceText, std::to_string(oneTimeBoostPrice));
  if (BoostOBuyButton) {
    if (holdsOne) {
      BoostOBuyButton->onClick.Add(*this, [this] { UseOneTimeBooster(); });
    } else {
      BoostOBuyButton->onClick.Add(*this, [this] { BuyOneTimeBooster(); });
    }
  }
}

// The analytics name reads "booster.one_time.<street>.level_07".
void BoostUIHandler::ReportPurchase(int price, std::string_view currencyName) {
  // SendAnalyticsEvent is given only the event's name, so the details travel in these globals and
  // have to be filled in before it is called. The coin side is set to zero so that no figure from
  // an earlier report remains.
  Global::sinkType = "Booster Purchase";
  Global::pcSunk = std::to_string(price);
  Global::gcSunk = "0";
  Global::gcSunkDouble = 0;
  Global::pcSunkDouble = price;
  Global::upgradeName =
      AnalyticsManager::GetCityNameBasedOnID(Global::cityID) + " Lev" + std::to_string(Global::levelNumber);
  Global::itemCurrentUpgradeLevel = 0;
  const int level =
      PlayMode::Current().Is(PlayModeKind::kChallenge) ? Global::challangeLevelNumber : Global::levelNumber;
  Global::currencySunkNameForSwrve =
      fmt::format("{}{}.level_{:02}", currencyName, AnalyticsManager::GetCityNameBasedOnID(Global::cityID), level);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsManager::AnalyticsEventName::currency_sunk);
}

// The spent gems fly from the gem counter (the menu HUD's while the popup shows) to the button bought with.
void BoostUIHandler::FlyGems(const platform::Ref<platform::Node>& to) const {
  GenerateCollectableCoins* icons = GenerateCollectableCoins::instance();
  // A gemHUD of the handler's own comes first; the title's gem counter is the fallback.
  const platform::Node* from = gemHUD.Get();
  if (!from) {
    MainMenuState* title = MainMenuState::instance();
    if (title && title->menuHudTotalGolds) from = &title->menuHudTotalGolds->node();
  }
  // The gems are already paid by this point, so a missing end or icon layer costs only the
  // animation.
  if (!icons || !from || !to) return;
  // A widget's world position is not where its canvas lays it out: both ends are asked of their canvas.
  icons->GenerateGolds(2, GenerateCollectableCoins::HolderPosition(from),
                       GenerateCollectableCoins::HolderPosition(to.Get()));
}

// The booster bought here never enters the stock: the gems go down and closeBoosterPopUp adds the
// time directly. Having exactly the price is enough and leaves 0 gems. With fewer, the mini store
// is asked for and this popup stays open.
void BoostUIHandler::BuyOneTimeBooster() {
  if (GameManager::TG() < oneTimeBoostPrice) {
    if (MiniStoreScript* mini = MiniStoreScript::instance()) mini->DisplayMiniStore();
  } else {
    GameManager::SetTG(GameManager::TG() - oneTimeBoostPrice);
    PlayerExperience::IncreaseXPForSourceAndSync();
    ReportPurchase(oneTimeBoostPrice, "booster.one_time.");
    RefreshTreasury();
    FlyGems(useButton);
    StartRoutine(closeBoosterPopUp());
  }
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
}

// Fills the stock and leaves the popup open with time still stopped; the level gets no extra time
// until the player taps "use".
void BoostUIHandler::BuyComboTimeBooster() {
  if (GameManager::TG() < comboTimeBoostprice) {
    if (MiniStoreScript* mini = MiniStoreScript::instance()) mini->DisplayMiniStore();
  } else {
    GameManager::SetTG(GameManager::TG() - comboTimeBoostprice);
    GameManager::SetTB(GameManager::TB() + comboTimeBoostCount);
    PlayerExperience::IncreaseXPForSourceAndSync();
    ReportPurchase(comboTimeBoostprice, "booster.combo_time.");
    RefreshTreasury();
    UpdateBoostUI();
    FlyGems(getButton);
  }
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
}

void BoostUIHandler::UseOneTimeBooster() {
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  // Taken off before the routine starts, so the wait depends on what is left: using the last
  // booster waits 1.5 seconds, using one of two waits 1 second.
  GameManager::SetTB(GameManager::TB() - 1);
  StartRoutine(closeBoosterPopUp());
}

void BoostUIHandler::UseBooster() { StartRoutine(closeBoosterPopUp()); }

// Time runs again before the wait, so the wait itself is in level time.
platform::Routine BoostUIHandler::closeBoosterPopUp() {
  platform::Time::SetTimeScale(1);
  // While this is set, LevelLost only leaves a note, because this routine still has the popup in
  // hand and decides after the wait.
  closing_ = true;
  co_await platform::Seconds(GameManager::TB() >= 1 ? kWaitWithBoostersLeft : kWaitWithoutBoosters);
  closing_ = false;
  // A loss noted during the wait takes precedence over the extra time, and the exchange clears the
  // note as it reads it.
  if (std::exchange(lostWhileClosing_, false)) {
    EndLevelLost();
    co_return;
  }
  GameManager* level = GameManager::instance();
  // Time is added only to a level that still exists, whose clock has run below zero and whose
  // customers are not all done.
  if (!level || level->timeRemaining >= 0 || level->allCustDone) co_return;
  LevelData::levelTimer += boostTime;
  GameManager::canGoInside = true;
  SetShown(BoostPopUp, false);
  PopupHidden();
}

// Declining gives up the level: time runs again, the HUDs change back, and the result screen
// follows.
void BoostUIHandler::DisableBoostPopUp() {
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  platform::Time::SetTimeScale(1);
  SetShown(BoostPopUp, false);
  PopupHidden();
  if (GameManager* level = GameManager::instance()) level->ShowResultSreen(level->customersWentForShowResult);
}

// Acts only while the popup is up. During the closing wait the loss is left for the routine to
// finish, so the two do not both end the level.
void BoostUIHandler::LevelLost() {
  if (!Shown(BoostPopUp)) return;
  if (closing_) {
    lostWhileClosing_ = true;
  } else {
    EndLevelLost();
  }
}

// As a decline, without its tap: the level's one result follows.
void BoostUIHandler::EndLevelLost() {
  SetShown(BoostPopUp, false);
  PopupHidden();
  if (GameManager* level = GameManager::instance()) level->ShowResultSreen(level->customersWentForShowResult);
}

void BoostUIHandler::OnClickInfoText() {
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  if (BoostInfoText) BoostInfoText->SetActive(!BoostInfoText->ActiveSelf());
}

}  // namespace kalvette
