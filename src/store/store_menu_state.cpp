/*
 * Runs the shop screen as one state of the menu system: opening it over other screens, switching
 * its tabs, counting offers down and paying the free tab's follow reward. OnClickStoreState checks
 * what may block the store and asks MenuSystem for the state; OnEnter fills the screen and starts
 * the countdown routines, and OnExit stops them and resumes a paused level. OnStoreClose and
 * OnBack return to backID. Game time may stand still under the store, so the offer tiles have a
 * second path through Update that runs on real time. Tab taps record their origin in Global before
 * the analytics event is sent.
 */
#include "store/store_menu_state.h"

#include "analytics/analytics_manager.h"
#include "analytics/facebook_manager.h"
#include "channel/channel_keys.h"
#include "channel/first_pay.h"
#include "channel/plugin_halvorn.h"
#include "events/quillo_event_master.h"
#include "events/star_collect_event_system.h"
#include "events/super_chef_master.h"
#include "level/boost_ui_handler.h"
#include "level/game_manager.h"
#include "level/pause_menu_state.h"
#include "level/player_experience.h"
#include "map/city_map_friends.h"
#include "missions/mission_system_manager.h"
#include "offers/ad_manager.h"
#include "offers/chinese_new_year_event.h"
#include "offers/christmas_offer.h"
#include "offers/daily_reward_system.h"
#include "offers/persistent_starter_pack_system.h"
#include "offers/pitch_system.h"
#include "offers/thanks_giving_event.h"
#include "platform/browser.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/ui_canvas.h"
#include "platform/world.h"
#include "quests/daily_quest_ui_handler.h"
#include "save/pending_feature_values.h"
#include "services/setting_script.h"
#include "shell/localization.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "startup/offer_sheet.h"
#include "startup/session_handler.h"
#include "state/analytics_context.h"
#include "state/date_text.h"
#include "state/game_clock.h"
#include "state/remote_switches.h"
#include "state/session_state.h"
#include "state/stored_counters.h"
#include "state/stored_events.h"
#include "state/stored_offers.h"
#include "state/stored_progress.h"
#include "state/stored_settings.h"
#include "store/holiday_bonus.h"
#include "store/iap_menu_ui_elements.h"
#include "store/in_app_purchase_script.h"
#include "store/purchase_catalogue.h"
#include "store/purchaser.h"
#include "title/main_menu_state.h"
#include "tutorial/on_boarding.h"

namespace kalvette {
namespace {

namespace pending = save::pending;

// The store's canvas over a chef event's popups.
constexpr int kOverChefEvents = 200;

// The game's own page on the short-message network, opened by the follow row.
constexpr const char* kFollowPage = "https://kalvette.example/follow";

bool Online() { return TitleLinks::Online(); }

void NoInternet() {
  if (MainMenuState* title = MainMenuState::instance()) title->ShowNoInternetPopup();
}

void PlayTap() { SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP); }

std::string Number(int value) { return std::to_string(value); }

// Thousands grouped with commas, as the cards show their amounts.
std::string Grouped(int value) {
  // Commas go in from the right, so positions further left stay valid: 1234567 has 7 digits, gets
  // a comma at 4 and then at 1, and becomes 1,234,567. With 100000 the position after 3 is 0,
  // where the loop stops, so there is no leading comma.
  std::string digits = std::to_string(value < 0 ? -value : value);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return value < 0 ? "-" + digits : digits;
}

// Without a sound manager or source this is false, so a routine waiting for the tap to end goes on
// at once.
bool TapStillPlaying() {
  SoundManager* sound = SoundManager::Instance();
  return sound && sound->sfxSource && sound->sfxSource->IsPlaying();
}

}  // namespace

// The store does not open over the social logout's question, nor while the
// daily quest panel holds the input or shows its grand reward.
static bool StoreWaitsForAPopup(const MenuSystem& menu) {
  if (Shown(menu.fbLogoutPopUp)) return true;
  const DailyQuestUIHandler* quests = DailyQuestUIHandler::Instance();
  if (!quests) return false;
  const platform::Node* grand = quests->go_GrandRewardPopUp.Get();
  return !quests->isInputEnabled || (grand && grand->ActiveInHierarchy());
}

StoreMenuState* StoreMenuState::instance() { return platform::Instance<StoreMenuState>::Get(); }

// A holiday offer runs: a dated offer on one of its days. (Thanksgiving and Cyber Monday count while their
// coin badge shows, and no screen shows it in this edition.)
static bool HolidayOfferLive() {
  // GetOfferDay gives -1 when the offer has no running day; a missing component counts the same.
  ChristmasOffer* christmas = ChristmasOffer::instance();
  ChineseNewYearEvent* summer = ChineseNewYearEvent::instance();
  return (christmas && christmas->GetOfferDay() != -1) || (summer && summer->GetOfferDay() != -1);
}

// Days, hours and minutes are the parts of the span, not totals, and seconds are dropped: 49
// hours, 30 minutes and 50 seconds read 2d:1h:30m.
std::string CountdownText(platform::TimeSpan span) {
  return std::to_string(span.Days()) + "d:" + std::to_string(span.Hours()) + "h:" + std::to_string(span.Minutes()) +
         "m";
}

void StoreMenuState::Awake() {
  stateID = StateID::StoreMenuState;
  // Stays disabled until OnEnter, so Update does not take the back key while another state is
  // active.
  SetEnabled(false);
  if (iapScreen) {
    if (auto* elements = iapScreen->GetComponent<IAPMenuUIElements>()) iAPMenuUIElements = elements;
  }
  SetFreePackValues();
}

void StoreMenuState::Update() {
  if (MenuSystem::BackPressed()) OnBack();
  // The store over a paused level: the tiles' countdowns move once a real second.
  if (platform::Time::timeScale() == 0 && platform::Time::realtimeSinceStartup() - unscaleTime >= 1) {
    unscaleTime = platform::Time::realtimeSinceStartup();
    // StartOfferTimer compares tick with preTick when it starts in a pause, to learn whether a
    // real second has been counted since its last pass.
    ++tick;
    WriteStackTimers(true);
  }
}

void StoreMenuState::OnClickStoreState() {
  if (PluginHalvorn* bridge = PluginHalvorn::Instance()) bridge->Data_Event("fc_store");
  MenuSystem* menu = MenuSystem::instance();
  if (!menu) return;
  const StateID current = menu->CurrentStateID();
  if ((TutorialStepRunning() && current != StateID::LevelResultState) || MenuSystem::isBackDisabled) return;
  // Over a chef event's shop, restart or result the store's canvas goes on top of them.
  const SuperChefMaster* chef = SuperChefMaster::Instance();
  const QuilloEventMaster* quillo = QuilloEventMaster::Instance();
  const bool overChefChallenge = chef && (Shown(chef->superChefUIHandler.superChefTicketBuyingPopUp) ||
                                          Shown(chef->superChefUIHandler.superChef_LevelRestartPopUp) ||
                                          Shown(chef->superChefUIHandler.superChef_ResultScreen));
  const bool overCelebrityChef = quillo && (Shown(quillo->quilloEventUIHandler.quilloEventTicketBuyingPopUp) ||
                                            Shown(quillo->quilloEventUIHandler.quilloEvent_LevelRestartPopUp) ||
                                            Shown(quillo->quilloEventUIHandler.quilloEvent_ResultScreen));
  if (overChefChallenge || overCelebrityChef) {
    // The canvas sits on the screen's parent; a screen without a parent, or a parent without a
    // canvas, keeps its order.
    platform::Node* parent = iapScreen ? iapScreen->Parent() : nullptr;
    if (auto* canvas = parent ? parent->GetComponent<platform::UiCanvas>() : nullptr)
      canvas->sortOrder = kOverChefEvents;
  }
  if (StoreWaitsForAPopup(*menu)) return;
  // Stops game time before the state change; OnExit starts it again when the store returns to the
  // level.
  if (current == StateID::InGameState) platform::Time::SetTimeScale(0);
  if (AnalyticsManager* analytics = AnalyticsManager::instance()) {
    analytics->SendAdjustCustomEvents(AnalyticsEventName::iap_store_screen_shown, std::nullopt, true);
  }
  if (TutorialStepRunning() && current != StateID::PauseMenuState) return;
  // A fanned stack of friends' pictures on a map is folded before the store covers it.
  FacebookFriendDisplaySorter* friends = FacebookFriendDisplaySorter::instance();
  if (Online() && friends && friends->isSort &&
      (current == StateID::LevelSelectionState || current == StateID::CitySelectionState)) {
    friends->ReSet(friends->currentIndex);
  }
  // The notices of the screen before are closed below; one the store's own entry opens (the thanks for
  // the follow) stays, or it would be marked seen and never show.
  MainMenuState* title = MainMenuState::instance();
  // Sampled before changeState, because CheckTwitterFollowed, called from OnEnter, uses this same
  // popup. Afterwards an old notice and the new thanks could not be told apart.
  const bool noticeBefore = title && Shown(title->notificationPopUp);
  const bool textBefore = title && Shown(title->textPopUp);
  // When the store is already open the state is left alone, but the clean-up below still runs.
  // isHudTapped is cleared again when a tab is chosen.
  if (current != StateID::StoreMenuState) {
    menu->changeState(StateID::StoreMenuState, true);
    isHudTapped = true;
  }
  // The settings panel, open under the store, is closed.
  if (SettingScript* settings = menu->node().GetComponent<SettingScript>(); settings && settings->Enabled()) {
    settings->OnClickSettingEvents(3);
  }
  if (title) {
    if (noticeBefore && Shown(title->notificationPopUp)) {
      SetShown(title->notificationPopUp, false);
      if (title->notificationText) title->notificationText->text.clear();
      if (title->notificationTitleText) title->notificationTitleText->text.clear();
    }
    if (textBefore && Shown(title->textPopUp)) {
      SetShown(title->textPopUp, false);
      if (title->popupText) title->popupText->text.clear();
    }
  }
  if (Online()) {
    if (FacebookManager* social = FacebookManager::instance()) social->GetFriends();
  }
}

// Selects a tab and reports it. The Global fields describe the tap, so they are set before the
// event is sent, and ctaSource is cleared after it to keep one tap's source out of the next. Past
// the guards, a button outside the tab range changes no tab but still sends the event.
void StoreMenuState::OnClickChooseInApp(int buttonIndex) {
  // IsInitialized returns a constant false, so this request is made on each call; the
  // isInitialising test inside InitializePurchasing absorbs the repeats.
  if (!Purchaser::IsInitialized()) Purchaser::InitializePurchasing();
  MenuSystem* menu = MenuSystem::instance();
  const bool onResult = menu && menu->CurrentStateID() == StateID::LevelResultState;
  if ((TutorialStepRunning() && !onResult) || MenuSystem::isBackDisabled) return;
  PlayTap();
  // Read before the switch overwrites ctaSource. With invokedFromState "StoreScreen" and an empty
  // ctaSource, button 1 yields "StoreScreen_ExtraPC".
  const std::string from = Global::invokedFromState + "_" + Global::ctaSource;
  switch (buttonIndex) {
    case 0:
    case 1: {
      const bool gems = buttonIndex == 1;
      Global::pitchID = gems ? "Store Gem Tab" : "Store Coin Tab";
      // During a tutorial step newScreenTab keeps its earlier value, although the tab itself still
      // changes.
      if (!TutorialStepRunning()) Global::newScreenTab = gems ? "PCTab" : "GCTab";
      Global::ctaSource = from + (gems ? "ExtraPC" : "ExtraGC");
      // A running holiday offer replaces the pitchID set above. A visit caused by too little
      // currency takes precedence; otherwise the gem or coin button decides the text.
      if (HolidayOfferLive()) {
        MainMenuState* title = MainMenuState::instance();
        Global::pitchID = title && title->isNotEnoughCurrencyPitch ? "Direct Purchase From Store"
                          : gems                                   ? "Gem Plus Button With Tag"
                                                                   : "Coin Plus Button With Tag";
      }
      break;
    }
    case 2:
      Global::newScreenTab = "FreeTab";
      Global::ctaSource = from + "FreeTab";
      break;
    case 3:
      // The auto-pitch flag is used up by this visit: the tap is labelled "Auto Popup Pitch", and
      // the next one "Store Offer Tab" unless the flag is set again.
      Global::pitchID = Global::isSpecialOfferStarterPackAutoPitch ? "Auto Popup Pitch" : "Store Offer Tab";
      Global::isSpecialOfferStarterPackAutoPitch = false;
      Global::newScreenTab = "StoreOfferTab";
      Global::ctaSource = from + "StoreOfferTab";
      break;
    default:
      break;
  }
  if (buttonIndex >= 0 && buttonIndex < kTabs) {
    ShowTab(buttonIndex);
    if (buttonIndex == 2) CheckFreePacksAvailibility();
  }
  isHudTapped = false;
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::store_screen_shown);
  Global::ctaSource.clear();
}

// Callers must pass a tab that is not negative: the test here covers the upper bound alone, for a
// tab group with fewer tabs than there are panels. OnClickChooseInApp checks the range and OnEnter
// passes 0.
void StoreMenuState::ShowTab(int tab) {
  for (int t = 0; t < kTabs; ++t) {
    SetShown(tabMenus[t], t == tab);
  }
  if (tabGroup && tab < static_cast<int>(tabGroup->tabs.size())) tabGroup->Select(tab, false);
}

// The order matters in several places: old countdowns stop before new ones start, the payer type
// is set before the badges read it, and the pitch is worked out before its labels are shown.
// Managers that may be missing from the scene are tested for null and skipped.
void StoreMenuState::OnEnter() {
  // Entering twice without an exit would otherwise leave two routines writing the same labels,
  // with the handle of the first one lost.
  StopCountdowns();
  if (SessionHandler::IsOfferAvailable()) allOfferTimer_ = StartRoutine(StartAllOfferTimer());
  if (ChristmasOffer* christmas = ChristmasOffer::instance()) christmas->GetOfferDay();
  if (ChineseNewYearEvent* summer = ChineseNewYearEvent::instance(); summer && summer->GetOfferDay() != -1) {
    summerTimer_ = StartRoutine(StartSummerOfferTimer());
  }
  offerStackTimer_ = StartRoutine(StartOfferStackTimer());
  CheckTwitterFollowed();
  // ShowHolidayBadges and StartAllOfferTimer choose by this value. The timer reads it again on
  // each pass, so a type that changes here reaches the tiles on the next one.
  InAppPurchaseScript::SetTypeOfPayer();
  // These are the conditions of the first branch in ShowHolidayBadges, so the active offer is
  // settled here before that method reads Global::ActiveOfferID.
  if (holiday::IsTriggerConditionReachedForThanksGivingEvent() && !Global::IsThanksGivingOfferCooldownPeriodOn.Get() &&
      holiday::IsThanksgivingPopUpAutoShownOnce()) {
    holiday::SetActiveOfferID();
  }
  // The holiday popups give way to the store.
  if (ThanksGivingEvent* holidays = ThanksGivingEvent::InScene()) holidays->GiveWay();
  // The offer wall's content is the service's own to fetch; the free-coin video is asked for its state.
  if (AdManager* ads = AdManager::instance()) {
    ads->CreateContent();
    ads->RequestContent();
    ads->CheckAdStatus(AdPlacement::Free_Coins);
  }
  const bool pitch =
      PitchSystem::IsOfferAvailable() && (Global::isOfferEnableFromServer || Global::isStarterPackSwitchOn);
  if (pitch) {
    // Set before the routine starts: in a pause, StartOfferTimer ends at once if the flag is
    // false.
    isTimerRunning = true;
    StartRoutine(StartOfferTimer());
  }
  SetEnabled(true);
  SetShownWithParent(iapScreen, true);
  if (menuHUD && !Shown(menuHUD)) SetShownWithParent(menuHUD, true);
  // The listed screens leave invokedFromState as they found it. Other screens have their name
  // written there, and OnClickChooseInApp builds its source text from it.
  switch (backID) {
    case StateID::CitySelectionState:
    case StateID::LevelSelectionState:
    case StateID::ExteriorUpgradeState:
      break;
    case StateID::InGameState:
      // Sets the pause again for entries that do not come through OnClickStoreState, and silences
      // the level's sounds. OnExit is the counterpart for both.
      platform::Time::SetTimeScale(0);
      SoundLink::MuteAllSFXFromList(true);
      break;
    case StateID::PauseMenuState:
    case StateID::LevelResultState:
    case StateID::SuperChefUIState:
    case StateID::QuilloEventUIState:
      break;
    default:
      Global::invokedFromState = std::string(StateIDName(backID));
      break;
  }
  // Opened from a level, its result or an event's screen, the store may open the cycling starter pack's and the
  // star haul's runs.
  switch (backID) {
    case StateID::InGameState:
    case StateID::PauseMenuState:
    case StateID::LevelResultState:
    case StateID::SuperChefUIState:
    case StateID::QuilloEventUIState:
      if (PersistentStarterPackSystem* pack = PersistentStarterPackSystem::instance()) {
        pack->CheckPersistentOfferTrigger(1);
      }
      if (StarCollectEventSystem* stars = StarCollectEventSystem::Instance()) stars->CheckTriggerCondition();
      break;
    default:
      break;
  }
  if (MainMenuState* title = MainMenuState::instance()) {
    // A level-up screen that is already showing is closed; one that is still due is started
    // instead. The two cases exclude each other, so a screen closed here is not reopened by the
    // same entry.
    if (Shown(title->playerLevelUpScreen) || Shown(title->newCityUnlockLevelUpScreen)) {
      title->DisableLevelUpScreen();
    } else if (Global::isPlayerLevelUp.Get()) {
      StartRoutine(title->ShowPlayerLevelUp());
    }
  }
  // Written on each entry, since a new configuration may have replaced the catalogue's packs since
  // the last one.
  WritePackAmounts();
  CheckFreePacksAvailibility();
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
  if (PauseMenuState::isGamePause) SoundLink::MuteAllSFXFromList(true);
  if (IAPMenuUIElements* elements = iAPMenuUIElements.Get()) {
    // The pitch runs its starter countdown until it ends.
    const bool started = pitch && !PitchSystem::IsStarterPackTimerEnded();
    // Three cases follow from pitch and started. No pitch hides all these marks; a running starter
    // countdown shows the timers and the starter labels; a pitch whose starter countdown has ended
    // shows the first two offer pack labels instead.
    SetShown(elements->coinTabOfferEnds, pitch && started);
    SetShown(elements->gemTabOfferEnds, pitch && started);
    SetShown(elements->starterPackExtraCoinLabel, pitch && started);
    SetShown(elements->starterPackExtraGemLabel, pitch && started);
    for (auto* labels : {&elements->offerPackExtraCoinLabel, &elements->offerPackExtraGemLabel}) {
      for (std::size_t i = 0; i < labels->size() && i < 2; ++i) SetShown((*labels)[i], pitch && !started);
    }
    ShowHolidayBadges(*elements);
  }
  // The offers tab is there only while the cascade shows a tile.
  const bool offers = iAPMenuUIElements && iAPMenuUIElements->ShownSlots() > 0;
  SetShown(offersTab, offers);
  // Entry lands on the coin tab whatever was showing at the last visit, so a caller that wants
  // another tab has to choose it after the state change.
  ShowTab(0);
}

// The holiday offers' marks on the packs: the running doubled pack, or the
// decoration alone while the offer cools down or has just ended.
void StoreMenuState::ShowHolidayBadges(IAPMenuUIElements& elements) {
  // Badges are cleared before one is lit, so at most one pack is marked in each currency.
  auto hideAll = [&] {
    for (const auto& label : elements.coinPackExtraLabel) SetShown(label, false);
    for (const auto& label : elements.gemPackExtraLabel) SetShown(label, false);
  };
  auto showEntry = [&](int i) {
    // A negative id marks no pack. An index past the end of one list is skipped for that list
    // alone.
    if (i < 0) return;
    const auto at = static_cast<std::size_t>(i);
    if (at < elements.coinPackExtraLabel.size()) SetShown(elements.coinPackExtraLabel[at], true);
    if (at < elements.gemPackExtraLabel.size()) SetShown(elements.gemPackExtraLabel[at], true);
  };
  const bool shown = holiday::IsThanksgivingPopUpAutoShownOnce();
  const bool cooling = Global::IsThanksGivingOfferCooldownPeriodOn.Get();
  // The three branches exclude each other: running, cooling down and over. The running one alone
  // touches the pack badges: a used-up purchase limit leaves them hidden, a non-payer sees the
  // active offer's entry, and others see entry 3.
  if (holiday::IsTriggerConditionReachedForThanksGivingEvent() && !cooling && shown) {
    SetShown(elements.thanksGivingDecoration, true);
    hideAll();
    if (holiday::LimitFor20DollarIAPPurchase.Get() > 0) {
      const bool nonPayer = InAppPurchaseScript::typeOfPayer == InAppPurchaseScript::TypeOfPayer::NonPayer;
      showEntry(nonPayer ? Global::ActiveOfferID.Get() : 3);
    }
  } else if (cooling && shown) {
    SetShown(elements.thanksGivingDecoration, true);
  } else if (shown && Global::IsThanksGivingOfferOver.Get()) {
    const double d = holiday::DaysSince(holiday::kThanksGivingStartDate);
    // The window is open at both ends: 3.9 days after the start still counts, 0 and 4 do not.
    // Inside it, a PL() of 3 or less leaves the decoration as it was.
    if (!(d > 0 && d < 4)) {
      SetShown(elements.thanksGivingDecoration, false);
    } else if (PlayerExperience::PL() > 3) {
      SetShown(elements.thanksGivingDecoration, true);
    }
  }
  // Not part of the chain above, so both may apply in one call. hideAll then removes a badge lit
  // there, and entry 4 takes its place.
  if (holiday::IsTriggerConditionReachedForCyberMondayEvent() && Global::IsCyberMondayOfferAutoShownOnce.Get()) {
    hideAll();
    showEntry(4);
  }
}

void StoreMenuState::OnExit() {
  StopCountdowns();
  SetEnabled(false);
  SetShownWithParent(iapScreen, false);
  // The flag lasts for one visit. Left set, it would label later taps during a holiday offer as
  // direct purchases.
  if (MainMenuState* title = MainMenuState::instance()) title->isNotEnoughCurrencyPitch = false;
  if (backID == StateID::InGameState) {
    // The booster popup keeps the game paused when the store closes over it.
    BoostUIHandler* boosts = BoostUIHandler::instance();
    if (!boosts || !boosts->BoostPopUp || !boosts->BoostPopUp->ActiveInHierarchy()) platform::Time::SetTimeScale(1);
    // Sounds come back only if the player's own setting has them on; leaving the store must not
    // override that choice.
    if (Global::isSfxOn.Get()) SoundLink::MuteAllSFXFromList(false);
  }
  LayOutCalendarUnder();
}

// A daily reward calendar still showing as the store closes is laid out again
// for an Arabic reader.
void StoreMenuState::LayOutCalendarUnder() {
  if (Global::oldLanguageSelected.Get() != "Arabic") return;
  const platform::Scene* scene = platform::SceneManager::ActiveScene();
  if (!scene || scene->name != "MainMenu") return;
  DailyRewardSystem* calendar = DailyRewardSystem::instance();
  if (calendar && calendar->PopupShown()) calendar->ResetPosForArabic();
}

// Clearing the handles makes a repeated stop do nothing, which OnEnter relies on when it calls
// this before any countdown exists.
void StoreMenuState::StopCountdowns() {
  if (allOfferTimer_) StopRoutine(*allOfferTimer_);
  if (offerStackTimer_) StopRoutine(*offerStackTimer_);
  if (summerTimer_) StopRoutine(*summerTimer_);
  allOfferTimer_.reset();
  offerStackTimer_.reset();
  summerTimer_.reset();
}

void StoreMenuState::OnStoreClose() {
  PlayTap();
  if (MenuSystem* menu = MenuSystem::instance()) menu->changeState(backID, false);
  // The word null is stored as text to mean that no offer and no result apply, the same convention
  // PayFollowReward uses.
  Global::offerID = "null";
  Global::pitchResult = "null";
  // The first-recharge reward is offered again while it is unclaimed.
  if (!ChannelKeys::saveFirstPay.Exists()) {
    if (FirstPay* firstPay = FirstPay::Instance()) firstPay->OfferFirstPay();
  }
}

// One press closes one layer: notification, text popup, level-up screen, invitation, and then the
// store itself. Each popup test returns, so these tests have to stay ahead of the state change;
// otherwise the store would close beneath an open popup.
void StoreMenuState::OnBack() {
  MainMenuState* title = MainMenuState::instance();
  if (title && Shown(title->notificationPopUp)) return title->DisableNotificationPopUp();
  if (title && Shown(title->textPopUp)) return title->DisableTextPopUp();
  if (title && (Shown(title->playerLevelUpScreen) || Shown(title->newCityUnlockLevelUpScreen))) {
    return title->DisableLevelUpScreen();
  }
  if (Shown(invitePopUp)) return SetInvitePopUp(false);
  PlayTap();
  Global::dismissType = "device_back";
  if (MenuSystem* menu = MenuSystem::instance()) menu->changeState(backID, backID == StateID::UpgradeMenuState);
}

void StoreMenuState::SetInvitePopUp(bool isShow) {
  SetShown(invitePopUp, isShow);
  if (!isShow) PlayTap();
}

// ---------------------------------------------------------------------------
// The countdowns.

platform::Routine StoreMenuState::StartOfferTimer() {
  // Read once, so the routine keeps its choice of clock and its way of waiting for its whole life,
  // even if the game is paused or resumed meanwhile.
  const bool pausedAtStart = platform::Time::timeScale() == 0;
  if (pausedAtStart) {
    unscaleTime = platform::Time::realtimeSinceStartup();
    // A paused start goes on only when tick has moved past preTick: with both at 3 it ends here,
    // with tick at 4 it runs.
    if (!isTimerRunning || preTick >= tick) co_return;
  }
  while (true) {
    const std::string trigger = Global::OfferTriggerTime.Get();
    if (!trigger.empty()) {
      isTimerRunning = true;
      // The device clock serves while offline or while the starter countdown runs; otherwise the
      // server's time is used. In a routine started during a pause, the starter countdown counts
      // for this only if the player is a non-payer.
      const bool deviceClock = pausedAtStart
                                   ? (!PitchSystem::IsStarterPackTimerEnded() &&
                                      InAppPurchaseScript::typeOfPayer == InAppPurchaseScript::TypeOfPayer::NonPayer) ||
                                         !Online()
                                   : !(PitchSystem::IsStarterPackTimerEnded() && Online());
      const platform::DateTime now = deviceClock ? Global::GameNow() : SessionHandler::CurrentTimeFromServer();
      // The offer lasts 96 hours from its trigger: 30 hours after it, 66 hours remain and the
      // labels read 2d:18h:0m.
      const platform::TimeSpan left = platform::TimeSpan(0, 96, 0, 0) - (now - Global::ConvertDate(trigger));
      if (IAPMenuUIElements* elements = iAPMenuUIElements.Get()) {
        if (elements->iapCoinTabTimerText) elements->iapCoinTabTimerText->text = CountdownText(left);
        if (elements->iapGemTabTimerText) elements->iapGemTabTimerText->text = CountdownText(left);
        // True in the last second and also once the offer is past, when the parts of the span are
        // zero or negative. It hides the two tags but does not end the routine.
        if (left.Days() < 1 && left.Hours() < 1 && left.Minutes() < 1 && left.Seconds() < 1) {
          SetShown(elements->coinTabOfferEnds, false);
          SetShown(elements->gemTabOfferEnds, false);
        }
      }
    }
    if (pausedAtStart) {
      // Waiting by frame works while game time stands still. Copying tick into preTick marks the
      // current second as handled, so a later paused start can tell whether another one has
      // passed.
      co_await platform::EndOfFrame();
      preTick = tick;
    } else {
      if (!isTimerRunning) co_return;
      co_await platform::Seconds(1);
    }
  }
}

platform::Routine StoreMenuState::StartAllOfferTimer() {
  while (true) {
    const platform::DateTime trigger = Global::ConvertDate(Global::currentOfferTriggerDate);
    // No trigger date means no offer to count, and the routine ends rather than waiting for one.
    if (trigger.IsUnset()) co_return;
    const ServerDataConfigHandler& config = ServerDataConfigHandler::Current();
    const auto payer = InAppPurchaseScript::typeOfPayer;
    platform::DateTime end = platform::DateTime::MinValue();
    // The length comes from the first entry of the table for the player's type: an offer triggered
    // on the 10th and valid for 5 days ends on the 15th.
    if (payer == InAppPurchaseScript::TypeOfPayer::Payer && !config.payerData.empty()) {
      end = trigger.AddDays(config.payerData[0].numberOfDaysOfferValid);
    } else if (payer == InAppPurchaseScript::TypeOfPayer::NonPayer && !config.nonPayerData.empty()) {
      end = trigger.AddDays(config.nonPayerData[0].numberOfDaysOfferValid);
    }
    const platform::DateTime now = SessionHandler::CurrentTimeFromServer();
    platform::TimeSpan left = end - now;
    if (payer == InAppPurchaseScript::TypeOfPayer::NonPayer) {
      const platform::DateTime starter = Global::ConvertDate(ServerDataConfigHandler::NewStarterPackStartTime.Get());
      const platform::TimeSpan starterLeft = starter.AddDays(3) - now;
      // The starter pack's three days take over while they run. A start 1 day ago leaves 2 days
      // and is used; a start still ahead gives more than 3 days and one 4 days ago gives less than
      // zero, so both keep the offer's own time.
      if (!starter.IsUnset() && starterLeft.TotalMilliseconds() > 0 && starterLeft <= platform::TimeSpan(3, 0, 0, 0)) {
        left = starterLeft;
      }
    }
    IAPMenuUIElements* elements = iAPMenuUIElements.Get();
    if (!elements) co_return;
    for (const auto& stack : elements->offerStackList) {
      // A missing tile ends the whole routine, not just this pass; the countdown begins again at
      // the next entry.
      if (!stack) co_return;
      if (stack->timerText) stack->timerText->text = CountdownText(left);
    }
    co_await platform::Seconds(1);
  }
}

platform::Routine StoreMenuState::StartSummerOfferTimer() {
  // The end date is converted once, before the loop; the time left is worked out against the
  // server's clock on each pass.
  const platform::DateTime end = Global::ConvertDate(ChineseNewYearEvent::endDateChineseEvent);
  while (true) {
    IAPMenuUIElements* elements = iAPMenuUIElements.Get();
    if (!elements) co_return;
    for (const auto& stack : elements->offerStackList) {
      if (!stack) co_return;
      if (stack->timerText) stack->timerText->text = CountdownText(end - SessionHandler::CurrentTimeFromServer());
    }
    // Counts real seconds, so this countdown keeps moving while a level is paused under the store.
    co_await platform::RealSeconds(1);
  }
}

platform::Routine StoreMenuState::StartOfferStackTimer() {
  while (true) {
    // Fetched again after each wait, because the store's elements may be gone by then; in that
    // case the routine ends.
    IAPMenuUIElements* elements = iAPMenuUIElements.Get();
    if (!elements) co_return;
    for (std::size_t i = 0; i < elements->offerStackElements.size(); ++i) {
      const auto& stack = elements->offerStackElements[i];
      // Tiles and their data are matched by position, so a tile without an entry has to end the
      // routine before the lookup below reads past the list.
      if (!stack || i >= elements->offerStackElementData.size()) co_return;
      const OfferStackElement& entry = elements->offerStackElementData[i];
      // Two spellings are accepted; other text counts as no timer.
      const bool timed = entry.showTimer == "true" || entry.showTimer == "True";
      // A validDays of "3" ends the offer three days after its start. A length that does not read
      // as a number counts as 0 days, which makes the end equal to the start.
      const platform::DateTime end =
          timed ? Global::ConvertDate(entry.startDate).AddDays(WholeNumber(entry.validDays).value_or(0))
                : platform::DateTime::MinValue();
      if (stack->timerText) stack->timerText->text = CountdownText(end - SessionHandler::CurrentTimeFromServer());
    }
    co_await platform::Seconds(1);
  }
}

// The single-pass counterpart of StartOfferStackTimer. Update calls it once a real second during a
// pause, when that routine's wait on game time does not run out. It stops at the first tile that
// is missing or has no data.
void StoreMenuState::WriteStackTimers(bool paused) {
  IAPMenuUIElements* elements = iAPMenuUIElements.Get();
  if (!elements) return;
  for (std::size_t i = 0; i < elements->offerStackElements.size(); ++i) {
    const auto& stack = elements->offerStackElements[i];
    if (!stack || i >= elements->offerStackElementData.size()) return;
    const OfferStackElement& entry = elements->offerStackElementData[i];
    platform::DateTime end = platform::DateTime::MinValue();
    if (entry.showTimer == "true" || entry.showTimer == "True") {
      // Paused, the end date is read first; otherwise the start and the length.
      end = paused && entry.endDate.find("-1") == std::string::npos
                ? Global::ConvertDate(entry.endDate)
                : Global::ConvertDate(entry.startDate).AddDays(WholeNumber(entry.validDays).value_or(0));
    }
    if (stack->timerText) stack->timerText->text = CountdownText(end - SessionHandler::CurrentTimeFromServer());
  }
}

void StoreMenuState::OnClickCoinPack(int button) {
  if (InAppPurchaseScript* store = InAppPurchaseScript::instance()) store->PurchaseCoinItem(button);
}

void StoreMenuState::OnClickGemPack(int button) {
  if (InAppPurchaseScript* store = InAppPurchaseScript::instance()) store->PurchaseGemItem(button);
}

// kPackButtons maps a label's place to a catalogue entry, so place and entry number need not
// agree. The amounts come from the tables Purchaser replaces when a configuration arrives, and
// either label list may be shorter than the button list.
void StoreMenuState::WritePackAmounts() {
  for (std::size_t i = 0; i < kPackButtons.size(); ++i) {
    const int entry = kPackButtons[i] == 6 ? 6 : kPackButtons[i];
    if (i < coinValueText.size() && coinValueText[i]) {
      coinValueText[i]->text = Grouped(PurchaseCatalogue::Coin(entry).coins);
    }
    if (i < gemValueText.size() && gemValueText[i]) {
      gemValueText[i]->text = Grouped(PurchaseCatalogue::Gem(entry).gems);
    }
  }
}

// --- the free tab ---

void StoreMenuState::FreeRewardSelector(int buttonIndex) {
  PlayTap();
  StartRoutine(FreeReward(buttonIndex));
}

// The row acts once its tap has been heard; the follow is tested only then,
// so a second tap during the sound pays nothing more.
platform::Routine StoreMenuState::FreeReward(int buttonIndex) {
  co_await platform::Until([] { return !TapStillPlaying(); });
  Global::invokedFromState = "StoreScreen";
  switch (buttonIndex) {
    case 2:
      CheckFreePacksAvailibility();
      break;
    case kLikeRow:
      if (!pending::isFBPageLiked.Get() && !Online()) NoInternet();
      break;
    case kFollowRow:
      // No suspension lies between this test and the line in PayFollowReward that sets the flag.
      // Of two taps waiting for the sound, the second therefore finds it already set.
      if (pending::isTwitterFollowed.Get()) break;
      if (!Online()) {
        NoInternet();
        break;
      }
      PayFollowReward();
      break;
    case kLoginRow:
      if (FacebookManager* social = FacebookManager::instance()) social->CallFBLogin(kLoginRow);
      break;
    default:
      break;  // the invitation row pays only on the career screen
  }
}

// Pays on the tap itself, before the page opens. No thanks is shown here: the stored flag lets
// CheckTwitterFollowed show it on a later entry to the store.
void StoreMenuState::PayFollowReward() {
  const int coins = freePackCoinValues[kFollowRow];
  const int gems = freePackGemValues[kFollowRow];
  Global::totalCoinsEarnedThroughoutTheGame.Set(Global::totalCoinsEarnedThroughoutTheGame.Get() + coins);
  Global::totalGemsEarnedThroughoutTheGame.Set(Global::totalGemsEarnedThroughoutTheGame.Get() + gems);
  GameManager::AddTC(coins);
  GameManager::AddTG(gems);
  // Has to be set before CheckFreePacksAvailibility runs below, since that method reads it to swap
  // the row's button for the tick.
  pending::isTwitterFollowed.Set(true);
  PlayerExperience::IncreaseXPForSourceAndSync();
  Global::sourceType = "Twitter Follow Reward";
  Global::gcSourced = Number(coins);
  Global::pcSourced = Number(gems);
  Global::sourceName = "null";
  Global::offerID = "null";
  Global::pitchResult = "null";
  Global::pitchID = "null";
  // The first gift of the free tab completes the street mission that asks for it.
  if (!Global::isEarnedFromStoreFreeSection.Get()) {
    // Marked before the mission check, so later gifts skip this block.
    Global::isEarnedFromStoreFreeSection.Set(true);
    MissionSystemManager::CheckFreeCoinsEarnedFromStore();
  }
  platform::OpenInBrowser(kFollowPage);
  CheckFreePacksAvailibility();
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
}

void StoreMenuState::CheckFreePacksAvailibility() {
  // The guard tests kFollowRow alone, so that index must stay the highest of the three used below.
  if (freePacks.size() <= static_cast<std::size_t>(kFollowRow)) return;
  const bool liked = pending::isFBPageLiked.Get();
  // The tick and the inactive button go together and the active button is their opposite, so a row
  // is either done or open, never both. The other two rows follow the same pattern.
  SetShown(freePacks[kLikeRow].freePackTaskTick, liked);
  SetShown(freePacks[kLikeRow].inactiveButton, liked);
  SetShown(freePacks[kLikeRow].freePackButton, !liked);
  // The login row is judged by the stored launchedOnce, without asking the social service, so it
  // can be drawn offline.
  const bool loggedIn = pending::launchedOnce.Get();
  SetShown(freePacks[kLoginRow].freePackTaskTick, loggedIn);
  SetShown(freePacks[kLoginRow].inactiveButton, loggedIn);
  SetShown(freePacks[kLoginRow].freePackButton, !loggedIn);
  const bool followed = pending::isTwitterFollowed.Get();
  SetShown(freePacks[kFollowRow].freePackTaskTick, followed);
  SetShown(freePacks[kFollowRow].inactiveButton, followed);
  SetShown(freePacks[kFollowRow].freePackButton, !followed);
}

void StoreMenuState::SetFreePackValues() {
  // The gem values are read with an index checked against the coin values, so the gem list must be
  // at least as long as the coin list.
  for (std::size_t i = 0; i < freePacks.size() && i < freePackCoinValues.size(); ++i) {
    if (freePacks[i].freePackCoinRewardText) freePacks[i].freePackCoinRewardText->text = Number(freePackCoinValues[i]);
    if (freePacks[i].freePackGemRewardText) freePacks[i].freePackGemRewardText->text = Number(freePackGemValues[i]);
    // Every row's reward also brings experience: shown beside its coins and gems like them.
    if (freePacks[i].freePackXpRewardText)
      freePacks[i].freePackXpRewardText->text = Number(PlayerExperience::kSourcedRewardXP);
  }
}

void StoreMenuState::CheckTwitterFollowed() {
  // Goes on only for a follow that has been paid and whose thanks is still due.
  if (!pending::isTwitterFollowed.Get() || pending::twitterFollowedPopShown.Get()) return;
  MenuSystem* menu = MenuSystem::instance();
  // Leaves without marking, so the thanks stays due and a later call can show it. The calendar and
  // level-up case below differs: it marks the thanks as done without showing it.
  if (!menu || menu->CurrentStateID() == StateID::MainMenuState) return;
  // Over the daily calendar or a level-up the thank-you would be lost under another popup: it is only marked.
  DailyRewardSystem* daily = DailyRewardSystem::instance();
  if ((daily && daily->PopupShown()) || Global::isPlayerLevelUp.Get()) {
    pending::twitterFollowedPopShown.Set(true);
    return;
  }
  StoreMenuState* store = instance();
  // The amounts are those PayFollowReward pays for this row, so message and payment agree; without
  // a store both read 0.
  const int coins = store ? store->freePackCoinValues[kFollowRow] : 0;
  const int gems = store ? store->freePackGemValues[kFollowRow] : 0;
  SoundLink::PlaySFX(SoundState::SFX_REWARDED);
  if (MainMenuState* title = MainMenuState::instance()) {
    title->DisplayNotificationPopUp(true, Localization::Get("hurray"),
                                    Localization::Get("tyForFollowingUs") + "\n" + Localization::Get("youEarned") +
                                        " " + Number(coins) + " " + Localization::Get("coins") + ", " + Number(gems) +
                                        " " + Localization::Get("gems"));
  }
  if (store) store->CheckFreePacksAvailibility();
  // Stored after the notice has been requested, so the next entry to the store does not repeat it.
  pending::twitterFollowedPopShown.Set(true);
}

}  // namespace kalvette
