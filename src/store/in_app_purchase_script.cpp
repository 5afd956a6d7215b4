#include "store/in_app_purchase_script.h"

#include <stdexcept>

#include "analytics/analytics_manager.h"
#include "channel/pay_orders.h"
#include "channel/plugin_halvorn.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "offers/pitch_system.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/sound_state.h"
#include "startup/google_play_services.h"
#include "state/analytics_context.h"
#include "state/stored_counters.h"
#include "state/stored_events.h"
#include "state/stored_offers.h"
#include "store/mini_store_script.h"
#include "store/purchase_catalogue.h"
#include "store/purchaser.h"
#include "title/main_menu_state.h"

namespace kalvette {
namespace {

using P = PackRequested;

// Entries 7 to 9 of both tables: the pitch's starter pack, then its two offer packs.
struct PitchState {
  bool runs = false;
  bool ended = false;
};

PitchState Pitch() {
  const bool available = PitchSystem::IsOfferAvailable();
  const bool timerEnded = PitchSystem::IsStarterPackTimerEnded();
  return {available && !timerEnded, available && timerEnded};
}

// TODO(offers): the holiday offer's day; -1 while the offer is off.
int ChristmasOfferDay() { return -1; }

bool NonPayer() { return InAppPurchaseScript::typeOfPayer == InAppPurchaseScript::TypeOfPayer::NonPayer; }

// The holiday rows grant the holiday pack that the offer screens advertise for them.
std::optional<P> ChristmasCoinPack(int index, int day) {
  const bool non = NonPayer();
  switch (index) {
    case 1:
      return non && day >= 10 ? std::optional(P::christmasOffer_coinpack2) : std::optional(P::coinpack2);
    case 2:
      return (non && day >= 0) || (!non && day > 16) ? std::optional(P::christmasOffer_coinpack3) : std::nullopt;
    case 3:
      return !non && day >= 10 ? std::optional(P::christmasOffer_coinpack4) : std::nullopt;
    case 4:
      return non ? std::optional(P::coinpack5) : std::optional(P::christmasOffer_coinpack5);
    default:
      return std::nullopt;
  }
}

std::optional<P> ChristmasGemPack(int index, int day) {
  const bool non = NonPayer();
  switch (index) {
    case 1:
      return non && day >= 10 ? std::optional(P::christmasOffer_gempack2) : std::nullopt;
    case 2:
      return (non && day >= 0) || (!non && day > 16) ? std::optional(P::christmasOffer_gempack3) : std::nullopt;
    case 3:
      return !non && day >= 10 ? std::optional(P::christmasOffer_gempack4) : std::nullopt;
    case 4:
      return !non ? std::optional(P::christmasOffer_gempack5) : std::nullopt;
    default:
      return std::nullopt;
  }
}

struct PackRow {
  P plain;        // outside every offer
  P pitchPack;    // while the pitch runs (index 2) or once it ended (3 and 4); Default: the plain pack
  bool whenRuns;  // the pitch pack applies while the pitch runs rather than once it ended
};

// By button index; index 5 (the combo pack, the mini store's) and any other grant nothing.
constexpr PackRow kCoinRows[] = {
    {P::coinpack1, P::Default, false},           {P::coinpack2, P::Default, false},
    {P::coinpack3, P::starter_coin_pack1, true}, {P::coinpack4, P::offer_coin_pack1, false},
    {P::coinpack5, P::offer_coin_pack2, false},  {P::Default, P::Default, false},
    {P::coinpack6, P::Default, false},
};
constexpr PackRow kGemRows[] = {
    {P::gempack1, P::Default, false},          {P::gempack2, P::Default, false},
    {P::gempack3, P::starter_gem_pack1, true}, {P::gempack4, P::offer_gem_pack1, false},
    {P::gempack5, P::offer_gem_pack2, false},  {P::Default, P::Default, false},
    {P::gempack6, P::Default, false},
};

template <std::size_t N>
std::optional<P> PackFor(const PackRow (&rows)[N], int index, std::optional<P> (*christmas)(int, int)) {
  if (index < 0 || index >= static_cast<int>(N) || rows[index].plain == P::Default) return std::nullopt;
  const PackRow& row = rows[index];
  const PitchState pitch = Pitch();
  if (row.pitchPack != P::Default && (row.whenRuns ? pitch.runs : pitch.ended)) return row.pitchPack;
  const int day = ChristmasOfferDay();
  if (day >= 0 && index >= 1 && index <= 4) return christmas(index, day);
  return row.plain;
}

// The pack's base amounts: which table entry, and whether it is added twice.
struct Amounts {
  PurchaseValue value;
  int times = 1;
};

std::optional<Amounts> BaseAmounts(P pack) {
  const int v = static_cast<int>(pack);
  auto coin = [](int e) { return PurchaseCatalogue::Coin(e); };
  auto gem = [](int e) { return PurchaseCatalogue::Gem(e); };
  // Packs 0 to 5 are coin entries 0 to 4 and 6; packs 6 to 11 the same gem entries.
  constexpr int kStoreEntries[] = {0, 1, 2, 3, 4, 6};
  if (v >= 0 && v <= 5) return Amounts{coin(kStoreEntries[v])};
  if (v >= 6 && v <= 11) return Amounts{gem(kStoreEntries[v - 6])};
  switch (pack) {
    case P::combopack1:
    case P::easterOffer_comboPack:
      return Amounts{coin(5), 2};
    case P::starter_coin_pack:
      return Amounts{coin(1)};
    case P::starter_gem_pack:
      return Amounts{gem(2)};
    case P::starter_coin_pack1:
      return Amounts{coin(7)};
    case P::starter_gem_pack1:
      return Amounts{gem(7)};
    case P::offer_coin_pack1:
      return Amounts{coin(8)};
    case P::offer_coin_pack2:
      return Amounts{coin(9)};
    case P::offer_gem_pack1:
      return Amounts{gem(8)};
    case P::offer_gem_pack2:
      return Amounts{gem(9)};
    case P::combo_pack_cms_5:
      return Amounts{{MiniStoreScript::coinsOne, MiniStoreScript::gemsOne}};
    case P::combo_pack_cms_10:
      return Amounts{{MiniStoreScript::coinsTwo, MiniStoreScript::gemsTwo}};
    default:
      break;
  }
  // The holiday packs' base: the plain pack of the same slot; their bonus is the offer's.
  constexpr int kHolidayEntries[] = {1, 2, 3, 4};
  if (v >= 21 && v <= 24) return Amounts{coin(kHolidayEntries[v - 21])};
  if (v >= 25 && v <= 28) return Amounts{gem(kHolidayEntries[v - 25])};
  return std::nullopt;
}

void SendPurchaseEvents() {
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::iap_gp_transaction_initated);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::iap_dia_iap_tapped);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::store_iap_cta_tapped);
}

}  // namespace

InAppPurchaseScript* InAppPurchaseScript::instance() { return platform::Instance<InAppPurchaseScript>::Get(); }

void InAppPurchaseScript::Awake() {
  if (!platform::Instance<InAppPurchaseScript>::Get()) platform::Instance<InAppPurchaseScript>::Set(this);
  isInApp = false;
  packRequested = PackRequested::Default;
}

void InAppPurchaseScript::ParseIAPData(const std::string& jsonString) { PurchaseCatalogue::Parse(jsonString); }

void InAppPurchaseScript::SetTypeOfPayer() {
  if (Global::IsThanksGivingOfferConvertedPayer.Get()) typeOfPayer = TypeOfPayer::OfferConvertedPayer;
  // TODO(offers): the holiday offer's $20 limit for a converted payer.
  if (!Global::Is20DollarIapPurchasedOnce.Get()) IsLimitOf20DollarPurchaseSet = true;
}

std::optional<PackRequested> InAppPurchaseScript::CoinPackFor(int index) {
  return PackFor(kCoinRows, index, &ChristmasCoinPack);
}
std::optional<PackRequested> InAppPurchaseScript::GemPackFor(int index) {
  return PackFor(kGemRows, index, &ChristmasGemPack);
}

void InAppPurchaseScript::PurchaseCoinItem(int itemIndex) {
  if (!CoinPackFor(itemIndex)) {
    platform::LogWarning("coin pack {} grants nothing now; not charged", itemIndex);
    return;
  }
  buycoins = itemIndex;
  gems = false;
  coins = true;
  if (PluginHalvorn* bridge = PluginHalvorn::Instance()) bridge->Purchase(PurchaseCatalogue::CoinProductId(itemIndex));
}

void InAppPurchaseScript::PurchaseGemItem(int itemIndex) {
  if (!GemPackFor(itemIndex)) {
    platform::LogWarning("gem pack {} grants nothing now; not charged", itemIndex);
    return;
  }
  buygems = itemIndex;
  coins = false;
  gems = true;
  if (PluginHalvorn* bridge = PluginHalvorn::Instance()) bridge->Purchase(PurchaseCatalogue::GemProductId(itemIndex));
}

void InAppPurchaseScript::ClearMarks() {
  coins = false;
  gems = false;
}

void InAppPurchaseScript::BuyCoins(int itemIndex) {
  Confirmed(1, itemIndex);
  StartRoutine(CoinItemPurchaseEventTriggered(itemIndex));
}

void InAppPurchaseScript::BuyGems(int itemIndex) {
  Confirmed(2, itemIndex);
  StartRoutine(GemItemPurchaseEventTriggered(itemIndex));
}

// The mark is cleared at once, so a second success message for the same
// payment finds nothing to grant; the stored order waits for the grant.
void InAppPurchaseScript::Confirmed(int kind, int index) {
  (void)index;
  if (itemIndexToBuy == -1) SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  itemIndexToBuy = -1;
  itemToBuy = ItemToBuy::None;
  if (kind == 1) coins = false;
  if (kind == 2) gems = false;
}

platform::Routine InAppPurchaseScript::CoinItemPurchaseEventTriggered(int index) {
  return GrantConfirmed(1, index, CoinPackFor(index));
}

platform::Routine InAppPurchaseScript::GemItemPurchaseEventTriggered(int index) {
  return GrantConfirmed(2, index, GemPackFor(index));
}

platform::Routine InAppPurchaseScript::GrantConfirmed(int kind, int index, std::optional<PackRequested> pack) {
  co_await platform::Seconds(0.1);
  pack = kind == 1 ? CoinPackFor(index) : GemPackFor(index);
  if (pack) {
    try {
      GooglePlayServices::isLoadCalled = true;
      std::optional<Amounts> amounts = BaseAmounts(*pack);
      Global::sKUGCValue = std::to_string(amounts ? amounts->value.coins : 0);
      Global::sKUPCValue = std::to_string(amounts ? amounts->value.gems : 0);
      UpdateCoinsAndGoldAfterAnim(*pack);
      const int amount = amounts ? (kind == 1 ? amounts->value.coins : amounts->value.gems) * amounts->times : 0;
      if (PluginHalvorn* bridge = PluginHalvorn::Instance()) bridge->FinishPaidOrder(kind, index, amount);
    } catch (const std::exception& error) {
      // The stored order stays: the next start, or the restore button, asks about it again.
      if (PluginHalvorn* bridge = PluginHalvorn::Instance()) bridge->orderInGrant.clear();
      platform::LogWarning("the grant of pack {} failed ({}); the order is kept", PackName(*pack), error.what());
    }
  } else {
    platform::LogWarning("a paid {} pack {} grants nothing now; the order is kept", kind == 1 ? "coin" : "gem", index);
  }
  tapItemSKU = productSKU.value_or("");
  SendPurchaseEvents();
}

// --- the platform store's buy paths and their time-out ---

bool InAppPurchaseScript::StartOperation() {
  if (!MenuSystem::CheckInternetConnection()) {
    if (MainMenuState* title = MainMenuState::instance()) title->ShowNoInternetPopup();
    return false;
  }
  if (!isOperationTimerStart) {
    isOperationTimerStart = true;
    unscaleTime_ = platform::Time::unscaledTime();
  }
  return true;
}

void InAppPurchaseScript::PurchaseLocationOffered() {
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  if (!StartOperation()) return;
  itemIndexToBuy = 0;
  itemToBuy = ItemToBuy::Location;
  Purchaser::InitializePurchasing();
}

void InAppPurchaseScript::PurchaseSuperchefTickets(int index) {
  if (!StartOperation()) return;
  itemIndexToBuy = index;
  itemToBuy = ItemToBuy::Ticket;
  Purchaser::InitializePurchasing();
}

// One second a frame at most, and none while the game is in the background.
void InAppPurchaseScript::Update() {
  if (!hasFocus_ || !isOperationTimerStart) return;
  const double now = platform::Time::unscaledTime();
  if (now - unscaleTime_ < 1) return;
  unscaleTime_ = now;
  if (++tick >= operationTimeOutValue) OperationTimedOut();
}

void InAppPurchaseScript::OperationTimedOut() {
  tick = 0;
  isOperationTimerStart = false;
  if (loadingScreen) loadingScreen->SetActive(false);
  if (MainMenuState* title = MainMenuState::instance()) title->ShowIAPServerIssuePopUp();
  itemToBuy = ItemToBuy::None;
  itemIndexToBuy = -1;
  MiniStoreScript::valToBuy = -1;
  Purchaser::isInitialising = false;
  // TODO(offers): the offer stack's, the store list's and the starter pack's wanted products are forgotten too.
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::iap_dia_transaction_no_response);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::iap_dia_transaction_process_concluded);
}

void InAppPurchaseScript::UpdateCoinsAndGoldAfterAnim(PackRequested requestID) {
  if (loadingScreen) loadingScreen->SetActive(false);
  std::optional<Amounts> amounts = BaseAmounts(requestID);
  const bool fromCatalogue = static_cast<int>(requestID) <= static_cast<int>(PackRequested::easterOffer_comboPack);
  const bool values = !PurchaseCatalogue::coinPacks.empty() && !PurchaseCatalogue::gemPacks.empty();
  if (amounts && fromCatalogue && !values) throw std::runtime_error("the pack values have not been read");
  if (amounts) {
    // TODO(offers): the holiday, weekend and anniversary bonuses; with every offer off only the base is paid.
    const int coinsAdded = amounts->value.coins * amounts->times;
    const int gemsAdded = amounts->value.gems * amounts->times;
    Global::totalCoinsEarnedThroughoutTheGame.Set(Global::totalCoinsEarnedThroughoutTheGame.Get() + coinsAdded);
    Global::totalGemsEarnedThroughoutTheGame.Set(Global::totalGemsEarnedThroughoutTheGame.Get() + gemsAdded);
    GameManager::AddTC(coinsAdded);
    GameManager::AddTG(gemsAdded);
    PlayerExperience::IncreaseXPForSourceAndSync();
  }
  SetTypeOfPayer();
  isInApp = false;
  packRequested = PackRequested::Default;
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
}

}  // namespace kalvette
