#include "upgrades/upgrade_menu_state.h"

#include "analytics/analytics_manager.h"
#include "appliances/dessert_stand.h"
#include "events/star_collect_event_system.h"
#include "kitchen/kitchen.h"
#include "kitchen/street.h"
#include "level/game_manager.h"
#include "level/in_game_state.h"
#include "map/city_selection_state.h"
#include "offers/dated_offers.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "shell/widgets/nodes.h"
#include "state/analytics_context.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "state/stored_session.h"
#include "title/main_menu_state.h"
#include "title/owed_level_up.h"
#include "tutorial/first_screen_lessons.h"
#include "tutorial/lesson_flow.h"
#include "tutorial/on_boarding.h"
#include "upgrades/cooker_offer.h"
#include "upgrades/upgrade_cards.h"

namespace kalvette {

namespace {

constexpr double kCountdownStep = 0.2;

// A level-up holds the screen's buttons only while its popup is in view.
bool LevelUpPending() { return Global::isPlayerLevelUp.Get() && LevelUpOnShow(); }

}  // namespace

UpgradeMenuState* UpgradeMenuState::instance() { return platform::Instance<UpgradeMenuState>::Get(); }

void UpgradeMenuState::Open() {
  if (MenuSystem* menu = MenuSystem::instance()) menu->changeState(StateID::UpgradeMenuState, true);
}

void UpgradeMenuState::Awake() {
  stateID = StateID::UpgradeMenuState;
  platform::Instance<UpgradeMenuState>::Set(this);  // the scene being loaded is the one that counts
  // Loading the screen charges and grants nothing: only a tap buys.
  SetEnabled(false);
}

const StreetCards* UpgradeMenuState::Cards() const { return CardsOf(Global::cityID); }

void UpgradeMenuState::OnEnter() {
  SetEnabled(true);
  isOnceAutocookerCloseSoundPlayed = false;
  Global::LatestPlayedCityID.Set(Global::cityID);
  // Back from the store the screen stays on its tab; every other way in opens it on the appliances. The
  // way back alone cannot tell: a change that sets none (the level map's kitchen button, the result's
  // exit) leaves the store in it from an earlier visit.
  const MenuSystem* menu = MenuSystem::instance();
  const bool fromStore = backID == StateID::StoreMenuState && menu && menu->LeftStateID() == StateID::StoreMenuState;
  static constexpr std::pair<StateID, const char*> kOrigins[] = {
      {StateID::CitySelectionState, "LocationStatScreen"},
      {StateID::LevelSelectionState, "LevelSelectionScreen"},
      {StateID::StoreMenuState, "StoreScreen"},
      {StateID::ExteriorUpgradeState, "ExteriorUpgradeScreen"}};
  for (auto [id, origin] : kOrigins) {
    if (backID == id) Global::invokedFromState = origin;
  }
  if (CitySelectionState::TakeUpgradeScreenFromMap(backID)) {
    Global::nextAction = "GoToKitchenUpgrades";
    AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::location_stat_screen_shown);
  }
  const StreetCards* cards = Cards();
  if (!fromStore) {
    categoryID = 0;
    if (cards && cards->cooker) CheckCookerOffer(*cards->cooker, Global::cityID);
    if (TakeCookerPopupDue() && cookerPopup) {
      if (cookerPopupClock) cookerPopupClock->SetActive(true);
      kit::ShowWithParent(*cookerPopup, true);
    }
  }
  if (upgradeScreen) kit::ShowWithParent(*upgradeScreen, true);
  // Prices mean nothing without the wallet: its bar shows here whatever road led in (a level's
  // screens hide it).
  if (CitySelectionState* map = CitySelectionState::instance(); map && map->menuHUD) {
    kit::ShowWithParent(*map->menuHUD, true);
  }
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
  UpdateUpgradeItems();
  if (showTab) showTab(categoryID);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::upgrade_screen_shown);
  SoundLink::PlayBGSound(SoundState::BG_MUSIC_MAIN);
  StopRoutine(countdown_);
  if (cards && cards->cooker && CookerTimeLeft(*cards->cooker)) countdown_ = StartRoutine(CookerCountdown());
  lessons::UpgradeScreenOpened();
  // Past its lesson the screen may open the star haul's run.
  StarCollectEventSystem* stars = StarCollectEventSystem::Instance();
  if (stars && Global::isUpgradeScreenOnBoardingDone.Get()) stars->CheckTriggerCondition();
}

void UpgradeMenuState::OnExit() {
  SetEnabled(false);
  if (upgradeScreen) kit::ShowWithParent(*upgradeScreen, false);
  if (cookerPopup) kit::ShowWithParent(*cookerPopup, false);
}

// The back key closes what lies on top first.
void UpgradeMenuState::OnBack() {
  if (TutorialStepRunning()) return lessons::BackDuringLesson();
  MainMenuState* title = MainMenuState::instance();
  if (cookerPopup && cookerPopup->ActiveInHierarchy()) {
    CloseCookerPopup();
    return;
  }
  // A holiday sale or dated offer opened over the screen closes first, as on the maps.
  if (dated_offers::CloseTopPopup()) return;
  if (title && title->CloseTopPopup()) return;
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  Leave(StateID::LevelSelectionState);
}

void UpgradeMenuState::Update() {
  if (MenuSystem::BackPressed()) OnBack();
}

void UpgradeMenuState::UpdateUpgradeItems() {
  const KitchenOffer offer = CountKitchenOffer(Global::cityID);
  availableKitchenItems = offer.appliances;
  availableIngredients = offer.ingredients;
  UpgradeManager::CalculateUpgradeAffected();
  if (redraw) redraw();
}

void UpgradeMenuState::OnClickUpgradeType(int tab) {
  if (TutorialStepRunning()) return;
  if (LevelUpPending()) {
    SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  categoryID = tab == 1 ? 1 : 0;
  Global::newScreenTab = categoryID == 1 ? "IngredientsTab" : "EquipmentsTab";
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::upgrade_screen_shown);
  if (showTab) showTab(categoryID);
}

bool UpgradeMenuState::Guarded(int item) {
  tapped_ = item;
  const double now = platform::Time::unscaledTime();
  return item == lastPurchased_ && lastPurchaseAt_ >= 0 && now - lastPurchaseAt_ < kPurchaseGuardSeconds;
}

// What the player hears and sees after a spend: the purchase's sound, or the
// shortage message (which opens the store instead when the mini store is on).
void UpgradeMenuState::Answer(Spend spend, bool storeButton) {
  switch (spend) {
    case Spend::kDone:
      lastPurchaseAt_ = platform::Time::unscaledTime();
      lastPurchased_ = tapped_;
      SoundLink::PlaySFX(SoundState::SFX_ITEM_PURCHASE_SUCCESS);
      if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
      UpdateUpgradeItems();
      if (Global::isPlayerLevelUp.Get()) {
        if (MainMenuState* title = MainMenuState::instance()) StartRoutine(title->ShowPlayerLevelUp());
      }
      return;
    case Spend::kNoCoins:
    case Spend::kNoGems:
      if (MainMenuState* title = MainMenuState::instance()) {
        const std::string cta = Global::ctaSource;
        title->xForLooping = 0;
        title->DisplayTextPopUp(true, Localization::Get(spend == Spend::kNoCoins ? "notEnoughCoins" : "notEnoughGems"),
                                true, 0);
        ShortOf(spend, storeButton);
        Global::ctaSource = cta;
      }
      [[fallthrough]];
    case Spend::kRefused:
      SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE);
      return;
  }
}

void UpgradeMenuState::OnBuyCard(int cardIndex) {
  const StreetCards* cards = Cards();
  if (!cards || cardIndex < 0 || cardIndex >= static_cast<int>(cards->cards.size()) || Guarded(cardIndex)) return;
  const UpgradeCard& card = cards->cards[static_cast<std::size_t>(cardIndex)];
  // During a lesson only the card the lesson points at can be bought.
  const bool lessonCard = lessons::LessonCardAllowed(static_cast<int>(card.kind), card.row);
  if (TutorialStepRunning() && card.kind == Global::KitchenUpgradeKind::kAppliance && !lessonCard) return;
  const Spend spend = BuyCardLevel(card, Global::cityID);
  if (spend == Spend::kDone && playBought) playBought(cardIndex);
  if (spend == Spend::kDone) SoundLink::PlaySFX(SoundState::SFX_TRUCK_POOF);
  // The lesson ends before a level-up the purchase brought is shown.
  if (lessonCard) lessons::LessonCardBought(spend == Spend::kDone);
  Answer(spend);
}

void UpgradeMenuState::OnUnlockDessert(int cardIndex) {
  const StreetCards* cards = Cards();
  if (!cards) return;
  const bool onCard = cardIndex >= 0 && cardIndex < static_cast<int>(cards->cards.size());
  const StreetDessert* dessert = onCard ? DessertOfCard(cards->cards[static_cast<std::size_t>(cardIndex)], *cards)
                                        : (cards->dessert ? &*cards->dessert : nullptr);
  if (!dessert || Guarded(-2)) return;
  const Spend spend = UnlockDessert(*dessert, Global::cityID);
  // Only the pasta street has a dessert whose stand never runs out: its bruschetta.
  const bool endless = cards->endlessDessert && dessert == &*cards->endlessDessert;
  if (spend == Spend::kDone) endless ? lessons::BruschettaBought() : lessons::DessertBought();
  Answer(spend, false);
}

// The refill serves this screen and a level being played, where a shortage
// holds the level still until its message is closed.
void UpgradeMenuState::OnRefillDessert() {
  const StreetCards* cards = Cards();
  // The empty stand's own lesson is the one step that lets its refill through.
  const bool ranOutLesson = lessons::DessertRanOutShowing();
  if (!cards || !cards->dessert || Guarded(-2) || (TutorialStepRunning() && !ranOutLesson)) return;
  MenuSystem* menu = MenuSystem::instance();
  const bool playing = menu && menu->CurrentStateID() == StateID::InGameState;
  if (ranOutLesson && cards->dessert->stock->Get() < cards->dessert->fullStock) lessons::DessertRefillTried();
  const Spend spend = RefillDessert(*cards->dessert, Global::cityID);
  if (playing && (spend == Spend::kNoCoins || spend == Spend::kNoGems)) {
    platform::Time::SetTimeScale(0);
    SoundLink::MuteAllSFXFromList(true);
  }
  if (playing && spend == Spend::kDone) {
    InGameState* level = InGameState::instance();
    if (level && level->refillSpecialItem2) level->refillSpecialItem2->SetActive(false);
    if (level && level->refillPopup) level->refillPopup->SetActive(false);
    if (SpecialItem2* stand = SpecialItem2::instance()) stand->Fill();
    if (Kitchen* kitchen = Kitchen::Current()) {
      kitchen->EnableDustBinCollider();
      kitchen->OnDessertRefilled();
    }
  }
  Answer(spend, false);
}

void UpgradeMenuState::EnableRefillPopupForSpecialItem2() {
  const StreetCards* cards = Cards();
  InGameState* level = InGameState::instance();
  if (!cards || !cards->dessert || !level || !level->refillPopup) return;
  level->refillPopup->SetActive(true);
  if (level->refillButtonGemCostText) {
    level->refillButtonGemCostText->text = std::to_string(DessertRefillGems(*cards->dessert, Global::cityID));
  }
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
}

void UpgradeMenuState::OnBuyCooker() {
  const StreetCards* cards = Cards();
  if (!cards || !cards->cooker || Guarded(-1)) return;
  const Spend spend = BuyCooker(*cards->cooker, Global::cityID);
  Answer(spend);
  if (spend != Spend::kDone) return;
  // Bought from its popup: the popup's clock goes at once, the popup itself a moment later.
  const bool fromPopup = cookerPopup && cookerPopup->ActiveInHierarchy();
  if (fromPopup) {
    if (cookerPopupClock) cookerPopupClock->SetActive(false);
    isOnceAutocookerCloseSoundPlayed = true;
    Invoke(&UpgradeMenuState::DisableAutoCookerUnlockInfoPopup, kCookerPopupCloseDelay);
  }
  if (playCookerBought) playCookerBought(fromPopup);
}

void UpgradeMenuState::ToggleAutoCooker() {
  const StreetCards* cards = Cards();
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  if (cards && cards->cooker && cards->cooker->purchased->Get()) {
    cards->cooker->enabled->Set(!cards->cooker->enabled->Get());
  }
  UpdateUpgradeItems();
  if (showTab) showTab(categoryID);
}

void UpgradeMenuState::CloseCookerPopup() { DisableAutoCookerUnlockInfoPopup(); }

void UpgradeMenuState::DisableAutoCookerUnlockInfoPopup() {
  CloseButtonSoundPlayOnce();
  if (cookerPopup) kit::ShowWithParent(*cookerPopup, false);
}

void UpgradeMenuState::CloseButtonSoundPlayOnce() {
  if (!isOnceAutocookerCloseSoundPlayed) SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
}

platform::Routine UpgradeMenuState::CookerCountdown() {
  while (true) {
    const StreetCards* cards = Cards();
    if (!cards || !cards->cooker || !CookerTimeLeft(*cards->cooker)) co_return;
    co_await platform::Seconds(kCountdownStep);
    if (EndCookerOfferIfDue(*cards->cooker)) {
      UpdateUpgradeItems();
      if (showTab) showTab(categoryID);
      co_return;
    }
    if (redraw) redraw();
  }
}

// The shared messages do not outlive the screen they were shown on.
void UpgradeMenuState::Leave(StateID to) {
  if (MainMenuState* title = MainMenuState::instance()) {
    if (title->notificationPopUp && title->notificationPopUp->ActiveSelf())
      title->DisplayNotificationPopUp(false, "", "");
    if (title->textPopUp && title->textPopUp->ActiveSelf()) title->DisplayTextPopUp(false, "", false, 0);
  }
  if (MenuSystem* menu = MenuSystem::instance()) menu->changeState(to, false);
}

void UpgradeMenuState::OnClickBackButton() {
  if (TutorialStepRunning()) return;
  if (LevelUpPending()) {
    SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  const bool known = backID != StateID::NullStateID && backID != StateID::UpgradeMenuState;
  Leave(known ? backID : StateID::LevelSelectionState);
}

void UpgradeMenuState::OnClickNextButton() {
  if (TutorialStepRunning()) return;
  if (LevelUpPending()) {
    SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  Leave(StateID::LevelSelectionState);
}

void UpgradeMenuState::OnClickTruckButton() {
  if (TutorialStepRunning()) return;
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  if (MenuSystem* menu = MenuSystem::instance()) menu->changeState(StateID::ExteriorUpgradeState, true);
}

void UpgradeMenuState::ShortOf(Spend spend, bool storeButton) {
  SetShown(storeOkButton, storeButton);
  if (CitySelectionState* map = CitySelectionState::instance()) map->storeID = spend == Spend::kNoCoins ? 0 : 1;
}

void UpgradeMenuState::OnStoreClick() {
  if (Global::isPlayerLevelUp.Get()) return SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE);
  SetShown(storeOkButton, false);
  if (MainMenuState* title = MainMenuState::instance()) {
    title->isNotEnoughCurrencyPitch = true;
    title->DisplayTextPopUp(false, "", false, 0);
  }
  const CitySelectionState* map = CitySelectionState::instance();
  TitleLinks::OpenStore(map ? map->storeID : 0);
}

}  // namespace kalvette
