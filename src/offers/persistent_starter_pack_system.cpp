/*
 * Drives the cycling starter pack from stored texts and flags, where "-1" stands for no date.
 * StartPackTimer, or a tap that reaches EnableOfferPopup, opens or resumes a run: it picks the
 * day's table, fills the popup, builds the store tiles and starts Tick, which then repeats about
 * once a second. Tick refreshes the countdowns, switches tables as days pass and writes the gap
 * dates when the time is up. Expiry and a granted purchase both finish in DisableOffer, which
 * clears the start date, so the stored start date and isTimerRunning together tell whether a run
 * is new, resumed or already ticking.
 */
#include "offers/persistent_starter_pack_system.h"

#include <algorithm>
#include <charconv>

#include "analytics/analytics_manager.h"
#include "analytics/swrve_manager.h"
#include "level/game_manager.h"
#include "map/city_selection_state.h"
#include "offers/offer_popup_parts.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "quests/daily_quest_ui_handler.h"
#include "save/cloud_data_manager.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "startup/session_handler.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/remote_switches.h"
#include "state/stored_guides.h"
#include "state/stored_offers.h"
#include "state/stored_settings.h"
#include "state/vx_data.h"
#include "store/iap_menu_ui_elements.h"
#include "store/in_app_purchase_script.h"
#include "store/purchaser.h"
#include "title/main_menu_state.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

namespace {

using Self = PersistentStarterPackSystem;

using offers::ServerClock;

bool Online() { return MenuSystem::CheckInternetConnection(); }

// Both the global switch and the live values must agree. With no SwrveManager yet the answer is
// false, so no run starts and the popup stays shut.
bool NewPackType() {
  SwrveManager* live = SwrveManager::Existing();
  return Global::isPersistentStarterPackEnabled && live &&
         live->starterPackType == StarterPackType::var_new_starter_pack;
}

bool LargeSet() {
  SwrveManager* live = SwrveManager::Existing();
  return live && live->starterPackSkuSet == StarterPackSkuSet::var_large_combo_pack;
}

StateID Screen() {
  MenuSystem* menu = MenuSystem::instance();
  return menu ? menu->CurrentStateID() : StateID::NullStateID;
}

bool QuestPanelOpen() {
  DailyQuestUIHandler* quests = DailyQuestUIHandler::Instance();
  return quests && quests->isUIActive;
}

// Reads the leading whole number and ignores what follows it: "1500" gives 1500, "12.5" gives 12.
// Empty text, text that starts with another character and a number too large for 64 bits all give
// 0, since from_chars then leaves value untouched.
std::int64_t Number(const std::string& text) {
  std::int64_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// The document holds flags as text. Only these four spellings count as true; an empty field is
// false.
bool TrueText(const std::string& text) { return text == "true" || text == "True" || text == "TRUE" || text == "1"; }

void SetLabel(const platform::Ref<platform::UiLabel>& label, const std::string& text) {
  if (label) label->text = text;
}

// With percent "20" this gives "20% " followed by the localized word, and for Arabic the word,
// then "% 20".
std::string ExtraText(const std::string& percent) {
  const std::string extra = Localization::Get("Extra");
  return Global::oldLanguageSelected.Get() == "Arabic" ? extra + "% " + percent : percent + "% " + extra;
}

}  // namespace

Self* Self::instance() { return platform::Instance<Self>::Get(); }

// The first component to wake becomes the instance and a later one leaves it alone. psp is static,
// so a document that parsed once is kept for later components, while a failed parse is tried again
// at the next Awake.
void Self::Awake() {
  if (!instance()) platform::Instance<Self>::Set(this);
  if (!psp) ReadPersistentStarterPackData();
}

// Only the registered component clears the slot, so destroying a duplicate leaves the real
// instance reachable.
void Self::OnDestroy() {
  if (instance() == this) platform::Instance<Self>::Set(nullptr);
}

void Self::ReadPersistentStarterPackData() {
  const std::string path = (VX_Data::GetMyPath() / "PersistentStarterPackData.txt").string();
  std::string text;
  if (std::optional<platform::Bytes> bytes = platform::ReadFile(path)) {
    text.assign(bytes->begin(), bytes->end());
  } else {
    // The shipped text is used only when the device copy can't be read. If neither is there, Parse
    // gets empty text and psp holds nothing, which GetCycleDataBySku reports as null.
    text = platform::Resources::ReadText("data/sheets/PersistentStarterPackData.json").value_or("");
  }
  psp = PersistentStarterPack::Parse(text);
}

// There is a single slot for a delayed check, so a second call before the first is due replaces
// it.
void Self::CheckPersistentOfferTrigger(float timeToInvoke) { pendingCheckAt_ = platform::Time::time() + timeToInvoke; }

void Self::Update() {
  if (pendingCheckAt_ >= 0 && platform::Time::time() >= pendingCheckAt_) {
    // Cleared before the call, so one request leads to one StartPackTimer.
    pendingCheckAt_ = -1;
    StartPackTimer();
  }
  // The countdown follows unscaled time and so keeps ticking while game time is slowed or stopped;
  // the delayed check above follows game time.
  if (isTimerRunning && nextTickAt_ >= 0 && platform::Time::unscaledTime() >= nextTickAt_) Tick();
}

void Self::StartPackTimer() {
  using Payer = InAppPurchaseScript::TypeOfPayer;
  // A payer is marked as having bought the pack. The mark is stored, so the test further down
  // keeps the offer closed even if typeOfPayer reads differently later.
  if (InAppPurchaseScript::typeOfPayer == Payer::Payer) {
    IsPersistentOfferAvailable.Set(false);
    IsPurchasedPersistentStarterPack.Set(true);
    return;
  }
  // Leaves before any date is written, because run dates must come from the server's clock.
  if (!Online() || !SessionHandler::isServerTimeFetched || !NewPackType()) return;
  if (IsPurchasedPersistentStarterPack.Get()) {
    IsPersistentOfferAvailable.Set(false);
    return;
  }
  const platform::DateTime now = ServerClock();
  // True while the pause after a finished run lasts. If a run ended at 09:00, the next may start
  // at 09:00 a day later: a check at 21:00 the same day still finds 720 minutes left, one at 09:00
  // the next day finds 0 and the gap is over.
  const bool gapRuns = PersistentStarterPackEndTime.Get() != "-1" && !isTimerRunning &&
                       (Global::ConvertDate(NextPersistentStarterOfferDate.Get()) - now).TotalMinutes() > 0;
  IsPersistentOfferAvailable.Set(true);
  // A new run: no start date, no gap, nothing ticking. The cycle number goes up once per run, from
  // 0 to 1 for the first, and ChoosePackCycle uses it to tell a first run from later ones.
  if (PersistentStarterPackStartTime.Get() == "-1" && !gapRuns && !isTimerRunning) {
    if (!IsPersistentStarterPackTimerStarted.Get()) PersistentStarterPackStartTime.Set(Global::DateText(now));
    PersistentStarterPackCycleNumber.Set(PersistentStarterPackCycleNumber.Get() + 1);
  }
  // Serves a run opened just above and also one left over from an earlier session. In the second
  // case the start date is already stored, so the cycle number stays as it was and the table
  // follows from the time passed.
  if (PersistentStarterPackStartTime.Get() != "-1" && !gapRuns && !isTimerRunning) {
    SetPersistentPackCycle();
    isTimerRunning = true;
    // Without "-1" here the old end date would still mark a finished run, and a resumed run could
    // be taken for a gap.
    PersistentStarterPackEndTime.Set("-1");
    StartStarterPackTimer();
  }
  AutomaticPopups();
}

// The day is counted from the stored start in whole days: 30 hours after it, days is 1. It also
// refills the popup, so prices and buy handlers follow the table.
void Self::SetPersistentPackCycle() {
  const platform::DateTime start = Global::ConvertDate(PersistentStarterPackStartTime.Get());
  const int days = (ServerClock() - start).Days();
  persistentStarterPackCycle = ChoosePackCycle(days, PersistentStarterPackCycleNumber.Get(), LargeSet());
  SetStarterPackData();
}

// The sku plays no part in the choice: the result is the whole current table, and callers search
// it themselves. The pointer leads into psp, so it must not be kept across a new read of the
// document.
const std::vector<PersistentPackCycleData>* Self::GetCycleDataBySku(const std::string&) const {
  const int table = static_cast<int>(persistentStarterPackCycle);
  if (!psp || table < 0 || table > 11) return nullptr;
  return &psp->lists[static_cast<std::size_t>(table)];
}

// The popup goes by position, not by pack type: entry 0 is the coin pack, 1 the gem pack and 2 the
// combo. The order of packs in the document therefore matters.
void Self::SetStarterPackData() {
  const std::vector<PersistentPackCycleData>* packs = GetCycleDataBySku({});
  if (!packs || packs->empty()) return;
  const auto entry = [&](std::size_t i) -> const PersistentPackCycleData& {
    // A list that is too short repeats its last pack: with two entries the combo button shows and
    // sells the second. The empty list was turned away above, so size() - 1 can't wrap.
    return (*packs)[std::min(i, packs->size() - 1)];
  };
  SetLabel(starterCoinPackPrice, entry(0).price);
  SetLabel(starterGemPackPrice, entry(1).price);
  SetLabel(starterComboPackPrice, entry(2).price);
  // The single packs pass through Number, so a text that isn't a number shows as 0. The combo
  // labels below show the document's text as it stands.
  SetLabel(starterCoinPackValue, std::to_string(Number(entry(0).coinDisplay)));
  SetLabel(starterGemPackValue, std::to_string(Number(entry(1).gemDisplay)));
  SetLabel(starterComboCoinPackValue, entry(2).coinDisplay);
  SetLabel(starterComboGemPackValue, entry(2).gemDisplay);
  const std::pair<const platform::Ref<platform::UiButton>*, std::size_t> buttons[] = {
      {&btnCoinPack, 0}, {&btnGemPack, 1}, {&btnComboPack, 2}};
  // This runs again on each table change. Old handlers go first, otherwise one tap would also buy
  // the pack of an earlier day.
  for (const auto& [button, i] : buttons) {
    if (!*button) continue;
    (*button)->onClick.RemoveAll(*this);
    // A copy of its own for the handler, which outlives this loop and the table it was read from.
    const std::string sku = entry(i).skuName;
    (*button)->onClick.Add(*this, [this, sku] { BuyConsumable(sku); });
  }
}

// Expects the table to be chosen already, because the tiles are built from it. lastDays_ is
// emptied so that the first Tick doesn't take its value for a day change, and calling Tick
// directly fills the labels without a second's wait.
void Self::StartStarterPackTimer() {
  IsPersistentStarterPackTimerStarted.Set(true);
  IsPersistentStarterPackTimerEnded.Set(false);
  InstantiatePersistentOfferObjects();
  if (!TutorialStepRunning()) ShowFloatingButton(ScreenAllowsButton() && Online());
  lastDays_.reset();
  Tick();
}

void Self::Tick() {
  // Set before the early returns, so a tick that finds no connection tries again a second later.
  // DisableOffer puts it back to -1 when the run ends.
  nextTickAt_ = platform::Time::unscaledTime() + 1;
  if (!isTimerRunning) return;
  const std::string start = PersistentStarterPackStartTime.Get();
  if (start.empty() || start == "-1") return;
  // Must come before the connection test below, since it is what hides the button, popup and tiles
  // when the connection is lost.
  CheckOnlineOffline();
  if (!Online()) return;
  // Worked out from the start date each time, so time spent offline or outside the game counts
  // too. After 1 day and 3 hours, 1 day and 21 hours are left.
  const platform::TimeSpan left = platform::TimeSpan::FromDays(3) - (ServerClock() - Global::ConvertDate(start));
  // Just after the first 24 hours the whole days left drop from 2 to 1. The table is chosen anew
  // and the tiles are rebuilt from it, in that order.
  if (lastDays_ && *lastDays_ != left.Days()) {
    SetPersistentPackCycle();
    InstantiatePersistentOfferObjects();
  }
  lastDays_ = left.Days();
  const std::string countdown = PackCountdownText(left);
  for (const platform::Ref<OfferStack>& tile : offerStackElements) {
    if (tile) SetLabel(tile->timerText, countdown);
  }
  SetLabel(starterPackTimerTextFloatyButton, countdown);
  SetLabel(starterPackTimerText, PackPopupCountdown(Localization::Get("starterpack_timer"), left,
                                                    Global::oldLanguageSelected.Get() == "Arabic"));
  const int days = left.Days();
  const int hours = days >= 1 && days <= 4 ? left.Hours() + 24 * days : left.Hours();
  // Each part must be zero or below, so one second left keeps the run alive, while a negative
  // rest, met when the player returns after the end, closes it.
  if (days <= 0 && hours <= 0 && left.Minutes() <= 0 && left.Seconds() <= 0) {
    const platform::DateTime now = ServerClock();
    // The gap counts from the moment the end is noticed. A player who comes back on the tenth day
    // after the start ends the run then, and the next can start a day later.
    PersistentStarterPackEndTime.Set(Global::DateText(now));
    NextPersistentStarterOfferDate.Set(Global::DateText(now.AddDays(persistentStarterPackGapDay)));
    DisableOffer();
  }
}

void Self::CheckOnlineOffline() {
  if (Online()) {
    ShowFloatingButton(isTimerRunning && ScreenAllowsButton());
    // The first tile stands for the whole set, since they are switched together. This avoids
    // setting every tile active again on each tick.
    if (!offerStackElements.empty() && offerStackElements.front() && !offerStackElements.front()->node().ActiveSelf()) {
      for (auto& tile : offerStackElements)
        if (tile) tile->node().SetActive(true);
    }
    return;
  }
  // CloseOfferPopup plays a sound and updates the map, so it is called only when the popup is
  // really open.
  if (PopupShown()) CloseOfferPopup();
  ShowFloatingButton(false);
  if (!offerStackElements.empty() && offerStackElements.front() && offerStackElements.front()->node().ActiveSelf()) {
    for (auto& tile : offerStackElements)
      if (tile) tile->node().SetActive(false);
  }
}

bool Self::ScreenAllowsButton() const {
  if (TutorialStepRunning()) return false;
  const StateID screen = Screen();
  if (screen == StateID::CitySelectionState) {
    CitySelectionState* map = CitySelectionState::instance();
    // A true answer from the map counts as room for the offer, both here and in ScreenClear.
    return map && map->isAnyPopUpActiveForDailyQuest() && !QuestPanelOpen();
  }
  // These three screens show the button without asking for the quest handler; the remaining ones
  // need it to exist, its panel closed and the game not paused.
  if (screen == StateID::LevelResultState || screen == StateID::UpgradeMenuState ||
      screen == StateID::ExteriorUpgradeState)
    return true;
  return DailyQuestUIHandler::Instance() && !QuestPanelOpen() && screen != StateID::PauseMenuState;
}

// Looser than ScreenAllowsButton: AutomaticPopups has already ruled out a tutorial step and an
// open quest panel.
bool Self::ScreenClear() const {
  if (Screen() == StateID::CitySelectionState) {
    CitySelectionState* map = CitySelectionState::instance();
    return map && map->isAnyPopUpActiveForDailyQuest();
  }
  return DailyQuestUIHandler::Instance() != nullptr;
}

// Tries the first showing, then the one after a level, then the one after level six. It is reached
// only through StartPackTimer, so a request that can't be met waits in its flag for the next
// check.
void Self::AutomaticPopups() {
  if (!isTimerRunning || TutorialStepRunning() || QuestPanelOpen()) return;
  // Marks the opening as automatic so that EnableOfferPopup sends no tap event for it; that method
  // clears the mark again.
  const auto open = [this] {
    fromAutoPopup = true;
    EnableOfferPopup();
  };
  if (!IsPersistentStarterPackShownOnce.Get()) {
    const StateID screen = Screen();
    CitySelectionState* map = CitySelectionState::instance();
    const bool onMap = screen == StateID::CitySelectionState && map && map->isAnyPopUpActiveForDailyQuest();
    const bool onLevels = screen == StateID::LevelSelectionState && Global::starsAchievedPerLevel[1] > 0 &&
                          Global::isUpgradeScreenOnBoardingDone.Get() && DailyQuestUIHandler::Instance();
    if (onMap || onLevels) {
      open();
      IsPersistentStarterPackShownOnce.Set(true);
    }
  }
  if (shouldShowDailySurfacingPopup) {
    // Returns with the flag still set, so the popup is put off and not lost.
    if (!ScreenClear()) return;
    const std::string last = StarterPackDailySurfacingShownDate.Get();
    const platform::DateTime now = ServerClock();
    shouldShowDailySurfacingPopup = false;
    if (last == "-1" || (now - Global::ConvertDate(last)).TotalDays() > 0) {
      StarterPackDailySurfacingShownDate.Set(Global::DateText(now));
      open();
    }
    // Ends the pass even when nothing was opened, so the level-six request waits for a later call.
    return;
  }
  if (checkAfterSixthLevel && !IsStarterPackShownAfterSixthLevel.Get() && ScreenClear()) {
    checkAfterSixthLevel = false;
    IsStarterPackShownAfterSixthLevel.Set(true);
    open();
  }
}

// Any other screen leaves the previous pitchID in place.
void Self::SetPitchIdByScreen() const {
  switch (Screen()) {
    case StateID::CitySelectionState:
      Global::pitchID = "City Selection";
      break;
    case StateID::LevelSelectionState:
      Global::pitchID = "Level Selection";
      break;
    case StateID::LevelResultState:
      Global::pitchID = "Level Result";
      break;
    case StateID::UpgradeMenuState:
      Global::pitchID = "Interior Upgrade";
      break;
    case StateID::ExteriorUpgradeState:
      Global::pitchID = "Exterior Upgrade";
      break;
    default:
      break;
  }
}

void Self::EnableOfferPopup() {
  if (!NewPackType() || TutorialStepRunning()) {
    // A refused automatic opening must drop the mark, or the next real tap would be logged as
    // automatic.
    fromAutoPopup = false;
    return;
  }
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  if (!fromAutoPopup) {
    SetPitchIdByScreen();
    AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::psp_floaty_tapped);
  }
  // After an ended run the popup stays closed until StartStarterPackTimer clears this flag.
  if (!IsPersistentStarterPackTimerEnded.Get()) {
    // Follows the same steps as StartPackTimer for a tap that comes before any run is ticking. An
    // automatic opening skips them, as its run is already going.
    if (!isTimerRunning && PersistentStarterPackStartTime.Get() == "-1") {
      if (!IsPersistentStarterPackTimerStarted.Get())
        PersistentStarterPackStartTime.Set(Global::DateText(ServerClock()));
      PersistentStarterPackCycleNumber.Set(PersistentStarterPackCycleNumber.Get() + 1);
    }
    if (!isTimerRunning) {
      SetPersistentPackCycle();
      isTimerRunning = true;
      PersistentStarterPackEndTime.Set("-1");
      StartStarterPackTimer();
    }
    SetShownWithParent(starterPack, true);
    // Needed here as well, because an automatic opening skipped the earlier call.
    SetPitchIdByScreen();
    AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::psp_popup_shown);
  }
  fromAutoPopup = false;
}

void Self::CloseOfferPopup() {
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  SetShownWithParent(starterPack, false);
  platform::Scene* scene = platform::SceneManager::ActiveScene();
  if (scene && scene->name == "MainMenu") {
    if (CitySelectionState* map = CitySelectionState::instance()) {
      map->CheckChallengeTrigger();
      map->settingChallengeUI();
    }
  }
}

bool Self::PopupShown() const { return Shown(starterPack); }

// Looks two levels above the button, or one when there is no second. Without any parent it falls
// back to the button itself, while ShowFloatingButton does nothing in that case.
bool Self::FloatingButtonShown() const {
  if (!persistentStarterPackOfferButton) return false;
  platform::Node* holder = persistentStarterPackOfferButton->Parent();
  if (holder && holder->Parent()) holder = holder->Parent();
  return holder ? holder->ActiveInHierarchy() : Shown(persistentStarterPackOfferButton);
}

void Self::ShowFloatingButton(bool shown) {
  if (!persistentStarterPackOfferButton) return;
  platform::Node* holder = persistentStarterPackOfferButton->Parent();
  if (holder && holder->Parent()) holder = holder->Parent();
  if (holder) holder->SetActive(shown);
}

// Shared by the popup's buttons and the store tiles, told apart by callingFromOfferStack. The
// pack's values go into the shared purchase fields before the events are sent, so keep that order.
void Self::BuyConsumable(const std::string& sku) {
  if (!callingFromOfferStack) SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  calledFromPopup = !callingFromOfferStack;
  if (const std::vector<PersistentPackCycleData>* packs = GetCycleDataBySku(sku)) {
    for (const PersistentPackCycleData& pack : *packs) {
      if (pack.skuName != sku) continue;
      InAppPurchaseScript::productSKU = sku;
      InAppPurchaseScript::tapItemSKU = sku;
      InAppPurchaseScript::coinsForSwrve = Number(pack.coinDisplay);
      InAppPurchaseScript::gemsForSwrve = Number(pack.gemDisplay);
      InAppPurchaseScript::offerName = pack.popUpId;
      InAppPurchaseScript::usdPrice = pack.usdPrice;
      const bool coins = InAppPurchaseScript::coinsForSwrve != 0;
      const bool gems = InAppPurchaseScript::gemsForSwrve != 0;
      // Coins and gems together give "combo", one of them alone its own name. With both at 0 the
      // earlier skuContent stays.
      if (coins || gems) InAppPurchaseScript::skuContent = coins && gems ? "combo" : coins ? "coins" : "gems";
      Global::sKUGCValue = std::to_string(InAppPurchaseScript::coinsForSwrve);
      Global::sKUPCValue = std::to_string(InAppPurchaseScript::gemsForSwrve);
    }
  }
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::iap_gp_transaction_initated);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::iap_dia_iap_tapped);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::store_iap_cta_tapped);
  SetPitchIdByScreen();
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::psp_iap_sku_buy_tapped);
  // Holds for one purchase only. It is cleared before the offline return, so a failed try from a
  // tile doesn't make the next popup tap look like one.
  callingFromOfferStack = false;
  if (!Online()) {
    if (MainMenuState* title = MainMenuState::instance()) title->ShowNoInternetPopup();
    return;
  }
  if (!InAppPurchaseScript::isOperationTimerStart) {
    InAppPurchaseScript::isOperationTimerStart = true;
    if (InAppPurchaseScript* store = InAppPurchaseScript::instance(); store && store->loadingScreen)
      store->loadingScreen->SetActive(true);
  }
  if (!Purchaser::IsInitialized()) {
    skuToBuy = sku;
    Purchaser::InitializePurchasing();
  }
}

// The stored purchase mark makes a second call return false without adding anything. The sku is
// looked up in the table current at this moment, and the amounts come from the display fields:
// "1000" and "20" add 1000 coins and 20 gems.
bool Self::GrantPack(const std::string& sku) {
  const std::vector<PersistentPackCycleData>* packs = GetCycleDataBySku(sku);
  if (!packs || IsPurchasedPersistentStarterPack.Get()) return false;
  auto pack = std::find_if(packs->begin(), packs->end(), [&](const auto& p) { return p.skuName == sku; });
  if (pack == packs->end()) return false;
  GameManager::AddTC(static_cast<int>(Number(pack->coinDisplay)));
  GameManager::AddTG(static_cast<int>(Number(pack->gemDisplay)));
  Global::CurrentOfferID.Set(pack->id);
  IsPurchasedPersistentStarterPack.Set(true);
  DisableOffer();
  // Comes last, after the amounts were added and the offer was closed.
  if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
  return true;
}

// The common end of a run, whether it expired or was bought. Clearing the start date and the
// started flag lets a later StartPackTimer write a new date; after a purchase the stored mark
// prevents that.
void Self::DisableOffer() {
  nextTickAt_ = -1;
  isTimerRunning = false;
  PersistentStarterPackStartTime.Set("-1");
  IsPersistentStarterPackTimerStarted.Set(false);
  if (PopupShown()) CloseOfferPopup();
  DestroyAllPersistentOfferStacks();
  IsPersistentOfferAvailable.Set(false);
  IsPersistentStarterPackTimerEnded.Set(true);
  ShowFloatingButton(false);
}

// Both vectors are filled in the same order, so they are emptied together to keep an index valid
// for both.
void Self::DestroyAllPersistentOfferStacks() {
  for (platform::Ref<OfferStack>& tile : offerStackElements) {
    if (tile) platform::Destroy(tile->node());
  }
  offerStackElements.clear();
  offerStackElementData.clear();
}

// Turning the node off and on makes it activate afresh. The first state is remembered, so a hidden
// label stays hidden.
void Self::LocalizeBestDealOfferLabel() {
  if (!persistentStarterPackOfferButtonLabel) return;
  platform::Node& label = persistentStarterPackOfferButtonLabel->node();
  const bool active = label.ActiveSelf();
  label.SetActive(false);
  label.SetActive(active);
}

void Self::InstantiatePersistentOfferObjects() {
  DestroyAllPersistentOfferStacks();
  // Grid and templates are taken from the store once it exists. Until then the method leaves
  // without tiles, and a later rebuild tries again.
  if (IAPMenuUIElements* store = IAPMenuUIElements::instance(); store && !gridSpecialOfferPack) {
    gridSpecialOfferPack = store->gridSpecialOfferPack;
    specialOfferCoinObject = store->specialOfferCoinObject;
    specialOfferGemObject = store->specialOfferGemObject;
    specialOfferComboObject = store->specialOfferComboObject;
    specialOfferBonusObject = store->specialOfferBonusObject;
  }
  const std::vector<PersistentPackCycleData>* packs = GetCycleDataBySku({});
  if (!packs || packs->empty() || !gridSpecialOfferPack) return;
  // Child 0 of the grid is left out. In a grid of three children the first two tiles go into
  // children 1 and 2, and the third is placed directly under the grid.
  std::size_t slot = 1;
  for (const PersistentPackCycleData& pack : *packs) {
    // Any type other than the three named ones gets the coin template.
    const platform::Ref<platform::Node>& source = pack.type == "bonus"        ? specialOfferBonusObject
                                                  : pack.type == "gemAndCoin" ? specialOfferComboObject
                                                  : pack.type == "gem"        ? specialOfferGemObject
                                                                              : specialOfferCoinObject;
    if (!source) continue;
    platform::Node* parent = static_cast<int>(slot) < gridSpecialOfferPack->ChildCount()
                                 ? gridSpecialOfferPack->Child(static_cast<int>(slot))
                                 : nullptr;
    platform::Node& copy = platform::Instantiate(*source, parent ? parent : gridSpecialOfferPack.Get());
    copy.SetActive(true);
    if (parent) parent->SetActive(true);
    OfferStack* tile = copy.GetComponent<OfferStack>();
    if (!tile) continue;
    offerStackElements.emplace_back(tile);
    SetPersistentStarterStackValues(*tile, pack);
    // The tile buys through its own purchase, not the store list's.
    if (tile->buyButton) {
      platform::UiButton& buy = *tile->buyButton;
      buy.onClick.RemoveAll(*tile);
      buy.onClick.Add(*tile, [tile] { tile->PurchaseIAP(); });
      tile->buyButton = nullptr;
    }
    ++slot;
  }
}

void Self::SetPersistentStarterStackValues(OfferStack& tile, const PersistentPackCycleData& pack) {
  OfferStackElement e;
  e.id = pack.id, e.type = pack.type, e.startDate = pack.startDate, e.validDays = pack.validDays,
  e.endDate = pack.endDate, e.maxCount = pack.maxCount, e.skuName = pack.skuName, e.coinRewarded = pack.coinRewarded,
  e.gemRewarded = pack.gemRewarded, e.showCount = pack.showCount, e.showTimer = pack.showTimer,
  e.popUpId = pack.popUpId, e.offerPercent = pack.offerPercent, e.offerCoinMultipier = pack.offerCoinMultipier,
  e.offerGemMultipier = pack.offerGemMultipier, e.offerCoinRewarded = pack.offerCoinRewarded,
  e.offerGemRewarded = pack.offerGemRewarded, e.price = pack.price;
  offerStackElementData.push_back(e);
  // Multiplier "1" hides both badges and lets the percent text speak, "2" shows the first badge,
  // and anything else shows the second. A tile without badges for a currency returns early, so
  // that currency can't change its bonus text.
  const auto badges = [&](const auto& pair, const std::string& multiplier) {
    if (!pair[0] && !pair[1]) return;
    if (multiplier == "1") {
      OfferStack::ShowBadges(pair, false, false);
      if (pack.offerPercent != "0" && tile.bonusText) {
        tile.bonusPercent = static_cast<int>(Number(pack.offerPercent));
        tile.bonusText->text = ExtraText(pack.offerPercent);
      }
      return;
    }
    if (tile.bonusText) tile.bonusText->node().SetActive(false);
    OfferStack::ShowBadges(pair, multiplier == "2", multiplier != "2");
  };
  badges(tile.coinMultiplierObjects, pack.offerCoinMultipier);
  // On a tile with both kinds the gem pass has the last word: coins "1" with gems "2" ends with
  // the bonus text hidden.
  badges(tile.gemMultiplierObjects, pack.offerGemMultipier);
  if (tile.timerGroup) tile.timerGroup->SetActive(TrueText(pack.showTimer));
  if (tile.limit) tile.limit->SetActive(TrueText(pack.showCount));
  SetLabel(tile.offerLimitMax, "/" + pack.maxCount);
  // The bonus labels show the sum: display "1000" and extra "200" give "1200". The plain amount
  // labels below take the document's text unchanged.
  SetLabel(tile.coinBonusAmountText, std::to_string(Number(pack.coinDisplay) + Number(pack.offerCoinRewarded)));
  SetLabel(tile.gemBonusAmountText, std::to_string(Number(pack.gemDisplay) + Number(pack.offerGemRewarded)));
  SetLabel(tile.coinAmountText, pack.coinRewarded);
  SetLabel(tile.gemAmountText, pack.gemRewarded);
  SetLabel(tile.buyPrice, pack.price);
  tile.sku = pack.skuName;
}

}  // namespace kalvette
