/*
 * Turns a pressed store button or a paid product into coins and gems for the player, and reports
 * the purchase. On the channel path a button index is resolved to a pack by the offers now running
 * and the type of payer, the product id goes to the bridge, and once the payment is confirmed a
 * short routine resolves the index again, pays out and then finishes the stored order. On the
 * platform store's path a pending item and a time-out are set first, and success, failure or
 * time-out each settle them. Both the pack choice and the payout lean on the numeric order of the
 * pack enumeration, so reordering it changes what is granted. The catalogue's values must be
 * parsed before a catalogue pack is paid, or the grant stops with an exception and the order is
 * kept.
 */
#include "store/in_app_purchase_script.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>

#include "analytics/analytics_manager.h"
#include "channel/pay_orders.h"
#include "channel/plugin_halvorn.h"
#include "events/quillo_event_master.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "offers/chinese_new_year_event.h"
#include "offers/christmas_offer.h"
#include "offers/persistent_starter_pack_system.h"
#include "offers/pitch_system.h"
#include "offers/resturant_unlock_offer_script.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "save/pending_feature_values.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "startup/google_play_services.h"
#include "startup/offer_sheet.h"
#include "startup/session_handler.h"
#include "state/analytics_context.h"
#include "state/date_text.h"
#include "state/session_state.h"
#include "state/stored_counters.h"
#include "state/stored_events.h"
#include "state/stored_offers.h"
#include "store/holiday_bonus.h"
#include "store/iap_menu_ui_elements.h"
#include "store/mini_store_script.h"
#include "store/offer_stack.h"
#include "store/purchase_catalogue.h"
#include "store/purchaser.h"
#include "store/server_iap_handler.h"
#include "store/store_menu_state.h"
#include "title/main_menu_state.h"

namespace kalvette {
namespace {

using P = PackRequested;

// Entries 7 to 9 of both tables: the pitch's starter pack, then its two offer packs.
struct PitchState {
  // At most one of the two is true, and both are false while no pitch offer is available.
  bool runs = false;
  bool ended = false;
};

// Splits an available pitch offer by its timer: available with the timer still going gives runs,
// available with the timer over gives ended.
PitchState Pitch() {
  const bool available = PitchSystem::IsOfferAvailable();
  const bool timerEnded = PitchSystem::IsStarterPackTimerEnded();
  return {available && !timerEnded, available && timerEnded};
}

// The dated offers' days; -1 while an offer is off or its scene has none.
int ChristmasOfferDay() {
  ChristmasOffer* offer = ChristmasOffer::instance();
  return offer ? offer->GetOfferDay() : -1;
}
int SummerOfferDay() {
  ChineseNewYearEvent* offer = ChineseNewYearEvent::instance();
  return offer ? offer->GetOfferDay() : -1;
}

bool NonPayer() { return InAppPurchaseScript::typeOfPayer == InAppPurchaseScript::TypeOfPayer::NonPayer; }

// The holiday rows grant the holiday pack that the offer screens advertise for them.
std::optional<P> ChristmasCoinPack(int index, int day) {
  // PackFor calls this with an index from 1 to 4 and a day of 0 or more. None means that the
  // button grants nothing that day, so PurchaseCoinItem refuses it before charging. For example,
  // index 2 on day 16 gives none to a payer, while day 17 gives christmasOffer_coinpack3; a
  // non-payer gets that pack on either day.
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

// Same contract as ChristmasCoinPack, but no index falls back to a plain pack here. A non-payer at
// index 1 gets none on day 9 and christmasOffer_gempack2 on day 10.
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

// One button of the store. P::Default in the first field marks a button that grants nothing, and
// in the second it marks a button that the pitch leaves alone.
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
// The position in the table is the button index, so rows must not be moved or removed; the empty
// row at index 5 keeps gempack6 at index 6.
constexpr PackRow kGemRows[] = {
    {P::gempack1, P::Default, false},          {P::gempack2, P::Default, false},
    {P::gempack3, P::starter_gem_pack1, true}, {P::gempack4, P::offer_gem_pack1, false},
    {P::gempack5, P::offer_gem_pack2, false},  {P::Default, P::Default, false},
    {P::gempack6, P::Default, false},
};

// Resolves a button in a fixed order: the pitch first, then the Christmas offer, then the plain
// pack. With the pitch ended, coin index 3 gives offer_coin_pack1 even on a Christmas offer day;
// with the pitch still running, the same index goes on to the Christmas table or to coinpack4.
template <std::size_t N>
std::optional<P> PackFor(const PackRow (&rows)[N], int index, std::optional<P> (*christmas)(int, int)) {
  // The bounds test must come first, since the row is read in the same condition. An index of 7 or
  // -1 gives none.
  if (index < 0 || index >= static_cast<int>(N) || rows[index].plain == P::Default) return std::nullopt;
  const PackRow& row = rows[index];
  const PitchState pitch = Pitch();
  if (row.pitchPack != P::Default && (row.whenRuns ? pitch.runs : pitch.ended)) return row.pitchPack;
  const int day = ChristmasOfferDay();
  // Index 0 and index 6 keep their plain packs on an offer day, because the Christmas tables know
  // the indexes 1 to 4.
  if (day >= 0 && index >= 1 && index <= 4) return christmas(index, day);
  return row.plain;
}

// The pack's base amounts: which table entry, and whether it is added twice.
struct Amounts {
  PurchaseValue value;
  // A count of 2 pays the table entry twice; the two combo packs use it.
  int times = 1;
};

// Finds a pack's base amounts without any offer bonus. None means that the amounts come from
// elsewhere: the anniversary table, the offer sheet, a cascade tile or the starter pack's own
// table.
std::optional<Amounts> BaseAmounts(P pack) {
  const int v = static_cast<int>(pack);
  auto coin = [](int e) { return PurchaseCatalogue::Coin(e); };
  auto gem = [](int e) { return PurchaseCatalogue::Gem(e); };
  // Packs 0 to 5 are coin entries 0 to 4 and 6; packs 6 to 11 the same gem entries.
  constexpr int kStoreEntries[] = {0, 1, 2, 3, 4, 6};
  // Entry 5 is skipped because it is the combo pack's, so pack 4 reads coin entry 4 and pack 5
  // reads coin entry 6. In the same way pack 11 reads gem entry 6.
  if (v >= 0 && v <= 5) return Amounts{coin(kStoreEntries[v])};
  if (v >= 6 && v <= 11) return Amounts{gem(kStoreEntries[v - 6])};
  switch (pack) {
    case P::combopack1:
    case P::easterOffer_comboPack:
      // The entry holds one half of the pack: with 1000 coins and 10 gems in it, AddedBy returns
      // 2000 coins and 20 gems.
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
      // These amounts are the mini store's current values, read at the time of the call and not
      // taken from the catalogue.
      return Amounts{{MiniStoreScript::coinsOne, MiniStoreScript::gemsOne}};
    case P::combo_pack_cms_10:
      return Amounts{{MiniStoreScript::coinsTwo, MiniStoreScript::gemsTwo}};
    default:
      break;
  }
  // The holiday packs' base: the plain pack of the same slot; their bonus is the offer's.
  constexpr int kHolidayEntries[] = {1, 2, 3, 4};
  // The ranges tie the tables to the enumerators' numbers: pack 21 reads coin entry 1 and pack 24
  // reads coin entry 4, while pack 25 starts again at gem entry 1.
  if (v >= 21 && v <= 24) return Amounts{coin(kHolidayEntries[v - 21])};
  if (v >= 25 && v <= 28) return Amounts{gem(kHolidayEntries[v - 25])};
  constexpr int kSummerEntries[] = {1, 2, 3, 4, 6};
  // The summer packs have a fifth slot, which skips entry 5 as above: pack 33 reads coin entry 6
  // and pack 34 reads gem entry 1.
  if (v >= 29 && v <= 33) return Amounts{coin(kSummerEntries[v - 29])};
  if (v >= 34 && v <= 38) return Amounts{gem(kSummerEntries[v - 34])};
  return std::nullopt;
}

// The anniversary packs hold fixed amounts; the thank-you note quotes less than they add.
struct Anniversary {
  // The full payout; the percent is already in it and is not applied again.
  PurchaseValue added;
  // Copied to offerPercent after the payout, with no effect on the amounts.
  int percent;
  PurchaseValue quoted;
};
// The table follows the enumerators from coin_pack2_npu_anniversary_offer on, one entry for each
// value. The enumerator three places after it therefore adds 3000000 coins and quotes 2000000. A
// pack outside these nine values gives none.
std::optional<Anniversary> AnniversaryPack(P pack) {
  static constexpr Anniversary kPacks[] = {
      {{30000, 0}, 200, {15000, 0}},     {{70000, 0}, 200, {35000, 0}}, {{200000, 0}, 200, {100000, 0}},
      {{3000000, 0}, 300, {2000000, 0}}, {{0, 120}, 100, {0, 60}},      {{0, 600}, 100, {0, 300}},
      {{0, 250}, 100, {0, 125}},         {{0, 15000}, 100, {0, 10000}}, {{300000, 2250}, 300, {200000, 1500}},
  };
  const int v = static_cast<int>(pack) - static_cast<int>(P::coin_pack2_npu_anniversary_offer);
  if (v < 0 || v >= static_cast<int>(std::size(kPacks))) return std::nullopt;
  return kPacks[v];
}

// What the thank-you note quotes for a pack; nothing for the packs that show none.
std::optional<PurchaseValue> Quoted(P pack, const Amounts& amounts) {
  // The amounts passed in are the single table entry, before the count in times is applied, so
  // each case decides for itself how the quote relates to what was added.
  const PurchaseValue& v = amounts.value;
  switch (pack) {
    case P::combopack1:
      // The pack adds this entry twice, so the note quotes half of the payout.
      return v;
    case P::easterOffer_comboPack:
      // Doubled by hand to quote the whole payout, unlike combopack1, which has the same base
      // amounts.
      return PurchaseValue{v.coins * 2, v.gems * 2};
    case P::starter_coin_pack1:
    case P::offer_coin_pack1:
    case P::offer_coin_pack2:
      // Half of the entry is quoted as the extra; integer division rounds an odd amount down, so
      // 15001 gives 7500.
      return PurchaseValue{v.coins / 2, 0};
    case P::starter_gem_pack1:
    case P::offer_gem_pack1:
    case P::offer_gem_pack2:
      return PurchaseValue{0, v.gems / 2};
    default:
      return std::nullopt;
  }
}

// Builds the note from the parts that are not zero. 500 coins and 20 gems give the sentence
// followed by 500 coins & 20 gems, with the words localized; a zero part is left out together with
// the ampersand. Without a main menu no note is shown, and the payout is not affected.
void ThankYou(PurchaseValue quoted) {
  MainMenuState* title = MainMenuState::instance();
  if (!title) return;
  std::string text = Localization::Get("tyForPurchasing");
  const std::string heading =
      Localization::Get(InAppPurchaseScript::isTransactionPending ? "purchaseRestored" : "awesome");
  // A restored purchase changes both the heading and the sentence. UpdateCoinsAndGoldAfterAnim
  // clears this flag after its notes have been shown, so the clearing must stay behind them.
  if (InAppPurchaseScript::isTransactionPending) text = Localization::Get("purchaseRestoredDesc");
  if (quoted.coins != 0) text += " " + std::to_string(quoted.coins) + " " + Localization::Get("coins");
  if (quoted.coins != 0 && quoted.gems != 0) text += " &";
  if (quoted.gems != 0) text += " " + std::to_string(quoted.gems) + " " + Localization::Get("gems");
  title->DisplayNotificationPopUp(true, heading, text);
}

void SendPurchaseEvents() {
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::iap_gp_transaction_initated);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::iap_dia_iap_tapped);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::store_iap_cta_tapped);
}

}  // namespace

InAppPurchaseScript* InAppPurchaseScript::instance() { return platform::Instance<InAppPurchaseScript>::Get(); }

void InAppPurchaseScript::SetGameCurrencyValues() {
  if (StoreMenuState* store = StoreMenuState::instance()) store->WritePackAmounts();
}

// The first component to wake registers itself and a later one does not replace it, but each one
// resets the request state.
void InAppPurchaseScript::Awake() {
  if (!platform::Instance<InAppPurchaseScript>::Get()) platform::Instance<InAppPurchaseScript>::Set(this);
  isInApp = false;
  packRequested = PackRequested::Default;
}

void InAppPurchaseScript::ParseIAPData(const std::string& jsonString) { PurchaseCatalogue::Parse(jsonString); }

// Reads the stored conversion flag and can only raise the type to OfferConvertedPayer; it never
// lowers it. The type is set before the limit because SetLimitOf20DollarPurchase reads it.
void InAppPurchaseScript::SetTypeOfPayer() {
  if (Global::IsThanksGivingOfferConvertedPayer.Get()) typeOfPayer = TypeOfPayer::OfferConvertedPayer;
  // HolidayDoubles sets this stored flag when it lowers the limit. The call at the end of the same
  // grant therefore does not fill a partly used limit back up to 4.
  if (!Global::Is20DollarIapPurchasedOnce.Get()) SetLimitOf20DollarPurchase();
}

void InAppPurchaseScript::SetLimitOf20DollarPurchase() {
  // The flag makes the first call decide; later calls leave the stored limit as it is.
  if (IsLimitOf20DollarPurchaseSet) return;
  if (typeOfPayer == TypeOfPayer::OfferConvertedPayer) holiday::LimitFor20DollarIAPPurchase.Set(4);
  IsLimitOf20DollarPurchaseSet = true;
}

// Chooses the offer id for reports, with the Thanksgiving offer taking precedence over the dated
// ones. A non-payer keeps the current id while the Thanksgiving offer or a dated offer runs. The
// text null is written when none of them runs.
void InAppPurchaseScript::SetOfferIDForThanksgivingAnalytics() {
  if (holiday::IsTriggerConditionReachedForThanksGivingEvent() && holiday::IsThanksgivingPopUpAutoShownOnce()) {
    if (typeOfPayer == TypeOfPayer::Payer) Global::offerID = "payer_20usd_double_payout_offer";
    if (typeOfPayer == TypeOfPayer::OfferConvertedPayer)
      Global::offerID = "offerconvertedpayer_20usd_double_payout_offer";
  } else if (ChristmasOfferDay() == -1 && SummerOfferDay() == -1) {
    Global::offerID = "null";
  } else if (!NonPayer()) {
    Global::offerID = "payer_20usd_double_payout_offer";
  }
}

// The answer depends on the running offers and the type of payer at the moment of the call, so the
// same index can give another pack later.
std::optional<PackRequested> InAppPurchaseScript::CoinPackFor(int index) {
  return PackFor(kCoinRows, index, &ChristmasCoinPack);
}
std::optional<PackRequested> InAppPurchaseScript::GemPackFor(int index) {
  return PackFor(kGemRows, index, &ChristmasGemPack);
}

// The grant is checked before the marks are set and before the bridge is asked, so a button that
// grants nothing costs nothing and leaves the marks as they were.
void InAppPurchaseScript::PurchaseCoinItem(int itemIndex) {
  if (!CoinPackFor(itemIndex)) {
    platform::LogWarning("coin pack {} grants nothing now; not charged", itemIndex);
    return;
  }
  buycoins = itemIndex;
  gems = false;
  // The two marks exclude each other: choosing a coin pack drops a gem mark that was still
  // waiting, and PurchaseGemItem does the reverse.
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

// The mark is dropped right away while the payout follows in a routine. The number 1 stands for
// coins and 2 for gems here and in Confirmed, GrantConfirmed and OrderAmount.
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
  // An index of -1 means that no platform store item is pending. The test has to come before the
  // reset two lines down, which would make it true each time.
  if (itemIndexToBuy == -1) SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  added.Set(false);
  itemIndexToBuy = -1;
  itemToBuy = ItemToBuy::None;
  // The mark of the confirmed kind alone is cleared, so a mark of the other kind survives.
  if (kind == 1) coins = false;
  if (kind == 2) gems = false;
}

platform::Routine InAppPurchaseScript::CoinItemPurchaseEventTriggered(int index) {
  return GrantConfirmed(1, index, CoinPackFor(index));
}

platform::Routine InAppPurchaseScript::GemItemPurchaseEventTriggered(int index) {
  return GrantConfirmed(2, index, GemPackFor(index));
}

// Pays one confirmed channel order. The order is finished only after the payout has returned
// without an exception; the reports at the end are sent whether or not anything was granted.
platform::Routine InAppPurchaseScript::GrantConfirmed(int kind, int index, std::optional<PackRequested> pack) {
  co_await platform::Seconds(0.1);
  // Resolved again after the wait, replacing the pack passed in, so that the grant follows the
  // offers and the type of payer as they stand now.
  pack = kind == 1 ? CoinPackFor(index) : GemPackFor(index);
  if (pack) {
    try {
      GooglePlayServices::isLoadCalled = true;
      std::optional<Amounts> amounts = BaseAmounts(*pack);
      Global::sKUGCValue = std::to_string(amounts ? amounts->value.coins : 0);
      Global::sKUPCValue = std::to_string(amounts ? amounts->value.gems : 0);
      // Must stay ahead of FinishPaidOrder: an exception here skips that call, and the stored
      // order is left for another attempt.
      UpdateCoinsAndGoldAfterAnim(*pack);
      // The amount reported with the order is the base payout in the currency of its kind. A
      // holiday or dated bonus paid on top is not included, and a pack without base amounts
      // reports 0.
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
  DescribeLastPurchase();
  tapItemSKU = productSKU.value_or("");
  SendPurchaseEvents();
  iAPClickedWhenOfferAvailable = PitchSystem::IsOfferAvailable();
  Purchaser::BuyConsumable(productSKU.value_or(""));
}

// The reports' view of the last platform-store product: its live-operations
// popup, its price in dollars, and what it holds.
void InAppPurchaseScript::DescribeLastPurchase() {
  // Both reports start from the neutral values below, so a missing configuration or an unlisted
  // product does not leave the previous purchase's name or price behind.
  const std::string sku = productSKU.value_or("");
  ServerIAPHandler* configuration = ServerIAPHandler::Instance();
  offerName = "null";
  usdPrice = "0";
  if (configuration) {
    auto popup = configuration->popupIdsForMonetizationSwrve.find(sku);
    // An id of -1 in the table means that the product has no popup, and the name stays the text
    // null.
    if (popup != configuration->popupIdsForMonetizationSwrve.end() && popup->second != "-1") offerName = popup->second;
    auto price = configuration->originalPriceInUsd.find(sku);
    if (price != configuration->originalPriceInUsd.end()) usdPrice = fmt::format("{}", price->second);
  }
  // When both amounts are 0 none of the branches applies, and skuContent keeps its earlier value.
  if (coinsForSwrve != 0 && gemsForSwrve != 0) {
    skuContent = "combo";
  } else if (coinsForSwrve != 0) {
    skuContent = "coins";
  } else if (gemsForSwrve != 0) {
    skuContent = "gems";
  }
}

// --- the platform store's buy paths and their time-out ---

bool InAppPurchaseScript::StartOperation() {
  // A false result means that the no-internet popup has been asked for and the caller must stop
  // before marking an item.
  if (!MenuSystem::CheckInternetConnection()) {
    if (MainMenuState* title = MainMenuState::instance()) title->ShowNoInternetPopup();
    return false;
  }
  // A second press while an operation is being timed does not restart the clock, so repeated taps
  // can't put off the time-out.
  if (!isOperationTimerStart) {
    isOperationTimerStart = true;
    unscaleTime_ = platform::Time::unscaledTime();
  }
  return true;
}

// The pending item is recorded before the store is initialised, and OperationTimedOut clears it
// again if no answer comes. PurchaseSuperchefTickets follows the same order.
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

void InAppPurchaseScript::PurchaseOfferIapOfIapMenuUiElement(const std::string& sku) {
  // Stored first because DescribeLastPurchase and the end of GrantConfirmed read the last product
  // from here.
  productSKU = sku;
  IAPMenuUIElements::skuToBuy.clear();
  SendPurchaseEvents();
  // An exception from the store is logged and goes no further, so the caller doesn't see it.
  try {
    Purchaser::BuyConsumable(sku);
  } catch (const std::exception& e) {
    platform::LogWarning("the store list's purchase of {} stopped: {}", sku, e.what());
  }
}

namespace {

// Where the purchase was made, for the reports.
std::string ScreenOfPurchase(std::string_view prefix) {
  // Looks at the menu state first, then at a scene whose name starts with City. With the prefix
  // Starter Pack, the store gives Starter Pack Store. If nothing matches, the current pitchID
  // comes back without the prefix, and since the callers assign the result to pitchID, it stays
  // unchanged.
  MenuSystem* menu = MenuSystem::instance();
  const StateID screen = menu ? menu->CurrentStateID() : StateID::NullStateID;
  if (screen == StateID::CitySelectionState) return std::string(prefix) + "City Select";
  if (screen == StateID::StoreMenuState) return std::string(prefix) + "Store";
  platform::Scene* scene = platform::SceneManager::ActiveScene();
  if (scene && scene->name.starts_with("City")) return std::string(prefix) + "Level Select";
  return Global::pitchID;
}

// The position matters: it is added to quilloEvent_ticket_pack1 to find the pack, and position
// plus 1 is the number handed to the event's ticket handler.
constexpr std::string_view kTicketSkus[] = {"ticket_pack1", "ticket_pack2", "ticket_pack3"};

}  // namespace

// Settles a platform store success for the location and ticket products. No coins or gems are paid
// here; for another sku the method ends after the sound and the report fields.
void InAppPurchaseScript::purchaseSucceededEvent(const std::string& sku, const std::string&, bool isLocationPurchased) {
  tapItemSKU = sku;
  added.Set(true);
  Global::sourceType = "IAP Purchase";
  Global::sourceName = "SKU_" + sku;
  SoundLink::PlaySFX(SoundState::SFX_ITEM_PURCHASE_SUCCESS);
  const bool ticketPack = std::find(std::begin(kTicketSkus), std::end(kTicketSkus), sku) != std::end(kTicketSkus);
  if (isLocationPurchased)
    Global::pitchID = std::string("Location Buy");
  else if (ticketPack && QuilloEventMaster::IsQuilloEventActivatedForplayer())
    Global::pitchID = std::string("QuilloEvent Ticket");
  else
    Global::pitchID = ScreenOfPurchase("");
  // Clears what an earlier coin or gem grant left in the report fields, since these products bring
  // neither currency.
  auto context = [] {
    Global::gcSourced = "0";
    Global::pcSourced = "0";
    Global::gcSourcedDouble = 0;
    Global::pcSourcedDouble = 0;
    Global::offerID = "null";
    Global::pitchResult = "null";
  };
  // The location product returns early, so the ticket loop below never sees it.
  if (sku == "location_purchase_non_payer" || sku == "location_purchase_payer") {
    isInApp = true;
    context();
    packRequested = PackRequested::location_purchase;
    AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::restaurant_unlock_bought);
    if (ResturantUnlockOfferScript* offer = ResturantUnlockOfferScript::Instance())
      offer->PurchaseSuccesfullUnlockCity();
    return;
  }
  for (std::size_t i = 0; i < std::size(kTicketSkus); ++i) {
    if (sku != kTicketSkus[i]) continue;
    context();
    // Relies on the three ticket packs being consecutive enumerators: ticket_pack3 is at position
    // 2, so it adds 2 here and passes 3 to the handler.
    packRequested = static_cast<PackRequested>(static_cast<int>(PackRequested::quilloEvent_ticket_pack1) + i);
    if (QuilloEventMaster* quillo = QuilloEventMaster::Instance())
      quillo->quilloEventUIHandler.GiveTicketAccToTicketPack(static_cast<int>(i) + 1);
    return;
  }
}

// Stops the time-out first of all, so a failed purchase isn't reported a second time as one
// without an answer.
void InAppPurchaseScript::purchaseFailedEvent(int code, const std::string& errorMessage) {
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE);
  errorCode = std::to_string(code);
  isOperationTimerStart = false;
  if (loadingScreen) loadingScreen->SetActive(false);
  Global::pitchID = ScreenOfPurchase("Starter Pack ");
  // The pitch result is reported only while the pitch popup is on screen, as the failure then
  // counts as the answer to the pitch.
  if (PitchSystem* pitch = PitchSystem::instance(); pitch && pitch->PopupShown()) {
    Global::pitchResult = "Purchase Failed";
    Global::offerID = "double";
    Global::skuOfProduct = "null";
    AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::pitch_action_taken);
  }
  // The exact text UserCancelled separates a cancelled purchase from a failed one; any other
  // message counts as a failure.
  AnalyticsManager::SendAnalyticsEvent(errorMessage == "UserCancelled"
                                           ? AnalyticsEventName::iap_dia_transaction_user_cancelled
                                           : AnalyticsEventName::iap_dia_transaction_failed);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::iap_dia_transaction_process_concluded);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::iap_gp_transaction_failed);
}

// One second a frame at most, and none while the game is in the background.
void InAppPurchaseScript::Update() {
  // A receipt's second check that never answered is only reported.
  if (adjustDoubleVerificationProcessStartTime >= 0 &&
      platform::Time::unscaledTime() - adjustDoubleVerificationProcessStartTime >= 30) {
    AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::iap_dia_double_verification_no_response);
    // A negative start time means that no check is waiting, so the report is sent once for each
    // check.
    adjustDoubleVerificationProcessStartTime = -1;
  }
  // Leaving here without touching the clock means that time in the background is not counted
  // second by second.
  if (!hasFocus_ || !isOperationTimerStart) return;
  const double now = platform::Time::unscaledTime();
  if (now - unscaleTime_ < 1) return;
  // Set to the present and not moved on by one second, so a long gap counts once: after 40 seconds
  // in the background the next frame adds a single tick.
  unscaleTime_ = now;
  // Each tick stands for at least one second of an operation under way; reaching
  // operationTimeOutValue gives it up.
  if (++tick >= operationTimeOutValue) OperationTimedOut();
}

// Drops the pending purchase of each platform store screen in one go: this class, the mini store,
// the offer tiles, the starter pack and the store list. The coins and gems marks stay, because
// PurchaseCoinItem and PurchaseGemItem never start this timer.
void InAppPurchaseScript::OperationTimedOut() {
  tick = 0;
  isOperationTimerStart = false;
  if (loadingScreen) loadingScreen->SetActive(false);
  if (MainMenuState* title = MainMenuState::instance()) title->ShowIAPServerIssuePopUp();
  itemToBuy = ItemToBuy::None;
  itemIndexToBuy = -1;
  MiniStoreScript::valToBuy = -1;
  Purchaser::isInitialising = false;
  OfferStack::skuToBuy.clear();
  OfferStack::coinBonusAmount = 0;
  OfferStack::gemBonusAmount = 0;
  PersistentStarterPackSystem::skuToBuy.clear();
  IAPMenuUIElements::skuToBuy.clear();
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::iap_dia_transaction_no_response);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::iap_dia_transaction_process_concluded);
}

// Gives what a pack adds before any running offer's bonus. Anniversary packs come first with their
// fixed amounts, and the others are the table entry times its count. None sends
// UpdateCoinsAndGoldAfterAnim on to its branches for computed packs.
std::optional<PurchaseValue> InAppPurchaseScript::AddedBy(PackRequested pack) {
  if (std::optional<Anniversary> fixed = AnniversaryPack(pack)) return fixed->added;
  std::optional<Amounts> amounts = BaseAmounts(pack);
  if (!amounts) return std::nullopt;
  return PurchaseValue{amounts->value.coins * amounts->times, amounts->value.gems * amounts->times};
}

// Gives the base amount for an order as one number, in gems for kind 2 and in coins otherwise.
// Kind 4 is the mini store's combo, where index 0 is the first pack and any other index the
// second; its gems are not part of the result. An unknown kind or a button that grants nothing
// gives 0.
int InAppPurchaseScript::OrderAmount(int kind, int index) {
  std::optional<PackRequested> pack;
  if (kind == 1) pack = CoinPackFor(index);
  if (kind == 2) pack = GemPackFor(index);
  if (kind == 4) pack = index == 0 ? PackRequested::combo_pack_cms_5 : PackRequested::combo_pack_cms_10;
  std::optional<PurchaseValue> added = pack ? AddedBy(*pack) : std::nullopt;
  if (!added) return 0;
  return kind == 2 ? added->gems : added->coins;
}

namespace {

// Raises the stored lifetime totals and leaves the balance alone. Each payout below pairs it with
// AddToWallet, and a new one must do the same or the two drift apart.
void AddToTotals(PurchaseValue v) {
  Global::totalCoinsEarnedThroughoutTheGame.Set(Global::totalCoinsEarnedThroughoutTheGame.Get() + v.coins);
  Global::totalGemsEarnedThroughoutTheGame.Set(Global::totalGemsEarnedThroughoutTheGame.Get() + v.gems);
}

void AddToWallet(PurchaseValue v) {
  GameManager::AddTC(v.coins);
  GameManager::AddTG(v.gems);
}

// The holiday doubling of a plain store pack: which offer number it answers and its analytics id.
struct Doubling {
  // Compared with the stored ActiveOfferID, so a pack is doubled only while its own offer is the
  // active one.
  int offer;
  const char* offerId;  // empty: set by the $20 rule
};
// The coin and gem packs of one slot share an offer. coinpack3 and gempack3 have none and are
// never doubled here.
std::optional<Doubling> DoublingOf(P pack) {
  switch (pack) {
    case P::coinpack1:
    case P::gempack1:
      return Doubling{0, "nonpayer_1usd_double_payout_offer"};
    case P::coinpack2:
    case P::gempack2:
      return Doubling{1, "nonpayer_3usd_double_payout_offer"};
    case P::coinpack4:
    case P::gempack4:
      return Doubling{2, "nonpayer_10usd_double_payout_offer"};
    case P::coinpack5:
    case P::gempack5:
      return Doubling{3, ""};
    case P::coinpack6:
    case P::gempack6:
      return Doubling{4, "cybermonday_100usd_double_payout_offer"};
    default:
      return std::nullopt;
  }
}

// Whether the running holiday offer pays the pack once more; its own state follows the payout.
bool HolidayDoubles(P pack, IAPMenuUIElements* store) {
  // This is more than a question: a true result also sets the offer id and may use up one of the
  // limited purchases. Call it once for each payout, and pay the amount again when it returns
  // true.
  const std::optional<Doubling> doubling = DoublingOf(pack);
  if (!doubling) return false;
  const int active = Global::ActiveOfferID.Get();
  // Offer 4 depends on the Cyber Monday conditions alone; the other offers need the Thanksgiving
  // conditions and no cooldown.
  if (doubling->offer == 4) {
    if (!holiday::IsTriggerConditionReachedForCyberMondayEvent() || active != 4 ||
        !Global::IsCyberMondayOfferAutoShownOnce.Get()) {
      return false;
    }
    Global::offerID = doubling->offerId;
    return true;
  }
  if (!holiday::IsTriggerConditionReachedForThanksGivingEvent() || active != doubling->offer ||
      !holiday::IsThanksgivingPopUpAutoShownOnce() || Global::IsThanksGivingOfferCooldownPeriodOn.Get()) {
    return false;
  }
  if (doubling->offer != 3) {
    Global::offerID = doubling->offerId;
    return true;
  }
  // Offer 3 is limited: with 4 left this purchase leaves 3, and with 1 left it leaves 0 and the
  // closing steps below run. At 0 the pack is paid once, without doubling.
  const int left = holiday::LimitFor20DollarIAPPurchase.Get();
  if (left <= 0) return false;
  InAppPurchaseScript::SetOfferIDForThanksgivingAnalytics();
  holiday::LimitFor20DollarIAPPurchase.Set(left - 1);
  Global::Is20DollarIapPurchasedOnce.Set(true);
  if (left - 1 < 1) {
    // The payers' double payouts are spent: the offer leaves the store.
    if (store) {
      for (const auto& label : store->coinPackExtraLabel) SetShown(label, false);
      for (const auto& label : store->gemPackExtraLabel) SetShown(label, false);
    }
    if (pack == P::coinpack5) Global::IsThanksGivingOfferOver.Set(true);
    // The screen's callback may be empty, so it is tested before the call.
    if (const auto& spent = holiday::CurrentScreens().thanksGivingSpent) spent();
  }
  return true;
}

// The dated offers' own packs: the bonus of the day's row when its slot names the pack.
enum class Slot { Pack, StoreOnly };
// Any skips the payer test; the other two values exclude each other.
enum class Who { NonPayer, Payer, Any };
// One condition under which a dated pack earns a bonus. The first slot and index say where the
// day's row must name the pack, and the second pair says where its percent stands, which can be in
// the other list.
struct DatedBonus {
  bool christmas;  // else the summer offer
  Who who;
  // The first day on which the rule applies, that day included.
  int minDay;
  Slot slot;
  int slotIndex;
  Slot percentFrom;
  int percentIndex;
  const char* offerId;  // nullptr: the Thanksgiving analytics rule
};

// The first days must stay in step with ChristmasCoinPack and ChristmasGemPack: their test for a
// day above 16 is the 17 here. If they differ, a button could grant a holiday pack that earns no
// bonus.
std::vector<DatedBonus> DatedBonusesOf(P pack) {
  using enum Slot;
  switch (pack) {
    case P::christmasOffer_coinpack2:
      return {{true, Who::NonPayer, 10, StoreOnly, 0, StoreOnly, 0, "nonpayer_3usd_double_payout_offer"}};
    case P::christmasOffer_coinpack3:
      // The two rules name opposite types of payer, so at most one of them fits a purchase.
      return {{true, Who::Payer, 17, StoreOnly, 2, StoreOnly, 2, "payer_5usd_double_payout_offer"},
              {true, Who::NonPayer, 0, Pack, 0, Pack, 0, "nonpayer_5usd_double_payout_offer"}};
    case P::christmasOffer_coinpack4:
      return {{true, Who::Payer, 10, StoreOnly, 0, StoreOnly, 0, "payer_10usd_double_payout_offer"}};
    case P::christmasOffer_coinpack5:
      return {{true, Who::Payer, 0, Pack, 0, Pack, 0, nullptr}};
    case P::christmasOffer_gempack2:
      return {{true, Who::NonPayer, 10, StoreOnly, 1, StoreOnly, 1, "nonpayer_3usd_double_payout_offer"}};
    case P::christmasOffer_gempack3:
      return {{true, Who::Payer, 17, StoreOnly, 3, StoreOnly, 3, "payer_5usd_double_payout_offer"},
              {true, Who::NonPayer, 0, Pack, 1, Pack, 1, "nonpayer_5usd_double_payout_offer"}};
    case P::christmasOffer_gempack4:
      return {{true, Who::Payer, 10, StoreOnly, 1, StoreOnly, 1, "payer_10usd_double_payout_offer"}};
    case P::christmasOffer_gempack5:
      return {{true, Who::Payer, 0, Pack, 1, Pack, 1, nullptr}};
    case P::chineseOffer_coinPack2:
      return {{false, Who::NonPayer, 3, StoreOnly, 0, StoreOnly, 0, "nonpayer_3usd_double_payout_offer"}};
    case P::chineseOffer_coinPack3:
      // The pack is looked up in the store-only list, but its percent comes from the day's main
      // list.
      return {{false, Who::NonPayer, 0, StoreOnly, 0, Pack, 0, "nonpayer_5usd_double_payout_offer"}};
    case P::chineseOffer_coinPack4:
      return {{false, Who::Payer, 3, StoreOnly, 2, StoreOnly, 2, "payer_10usd_double_payout_offer"}};
    case P::chineseOffer_coinPack5:
      return {{false, Who::Any, 0, Pack, 0, Pack, 0, nullptr}};
    case P::chineseOffer_coinPack6:
      return {{false, Who::Payer, 0, StoreOnly, 0, StoreOnly, 0, nullptr}};
    case P::chineseOffer_gemPack2:
      return {{false, Who::NonPayer, 3, StoreOnly, 1, StoreOnly, 1, "nonpayer_3usd_double_payout_offer"}};
    case P::chineseOffer_gemPack3:
      return {{false, Who::NonPayer, 0, StoreOnly, 1, Pack, 1, "nonpayer_5usd_double_payout_offer"}};
    case P::chineseOffer_gemPack4:
      return {{false, Who::Payer, 3, StoreOnly, 3, StoreOnly, 3, "payer_10usd_double_payout_offer"}};
    case P::chineseOffer_gemPack5:
      return {{false, Who::Any, 0, Pack, 1, Pack, 1, nullptr}};
    case P::chineseOffer_gemPack6:
      return {{false, Who::Payer, 0, StoreOnly, 1, StoreOnly, 1, nullptr}};
    default:
      return {};
  }
}

// A day's lists may be shorter than a rule expects; a missing position gives none, and the rule is
// then skipped.
template <typename T>
std::optional<T> At(const std::vector<T>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return std::nullopt;
  return list[static_cast<std::size_t>(index)];
}

// The bonus a dated pack earns today, if any; its offer id and counter follow it.
std::optional<PurchaseValue> DatedOfferBonus(P pack, PurchaseValue base, int christmasDay, int summerDay) {
  // Tries the pack's rules in order and stops at the first whose day, payer, named pack and
  // percent all fit. Besides returning the bonus it sets the offer id and raises the offer's
  // purchase counter, so it must run once for each payout.
  const bool nonPayer = NonPayer();
  for (const DatedBonus& rule : DatedBonusesOf(pack)) {
    const int day = rule.christmas ? christmasDay : summerDay;
    // A day of -1 means that the offer is off, and no rule applies then.
    if (day < 0 || day < rule.minDay) continue;
    if ((rule.who == Who::NonPayer && !nonPayer) || (rule.who == Who::Payer && nonPayer)) continue;
    const std::vector<OfferDay>* days = nullptr;
    if (rule.christmas) {
      if (ChristmasOffer* offer = ChristmasOffer::instance()) days = &offer->offerDay;
    } else if (ChineseNewYearEvent* offer = ChineseNewYearEvent::instance()) {
      days = &offer->offerDay;
    }
    const PayerType* row = days ? RowFor(*days, day) : nullptr;
    if (!row) continue;
    const std::optional<P> named =
        At(rule.slot == Slot::Pack ? row->offerPack : row->offerPackInStoreOnly, rule.slotIndex);
    // A position missing from the list is an empty value, which also differs from the pack, so
    // this one test covers both cases.
    if (named != pack) continue;
    const std::optional<int> percent =
        At(rule.percentFrom == Slot::Pack ? row->offerPercent : row->storeOnlyOfferPercent, rule.percentIndex);
    if (!percent) continue;
    if (rule.offerId) {
      Global::offerID = rule.offerId;
    } else {
      InAppPurchaseScript::SetOfferIDForThanksgivingAnalytics();
    }
    const Stored<Int>& counter = rule.christmas ? ChristmasOffer::OfferBuyCounterDuringChristmas
                                                : ChineseNewYearEvent::OfferBuyCounterDuringChineseEvent;
    counter.Set(counter.Get() + 1);
    // The bonus comes on top of the base: 10000 coins at 50 percent give 5000 more. The product is
    // formed in long long because 30000000 coins times 100 would not fit a 32-bit int; the
    // division drops any fraction.
    return PurchaseValue{static_cast<int>(static_cast<long long>(base.coins) * *percent / 100),
                         static_cast<int>(static_cast<long long>(base.gems) * *percent / 100)};
  }
  return std::nullopt;
}

// The periodic offers' rows of the offer sheet.
const OfferData* PeriodicRow(P pack) {
  // Packs up to npu_monthly_offer read the non-payers' rows, later ones the payers'. From
  // pu_fortnightly_offer1 on the packs come in groups of three: the fifth of them has offset 4 and
  // reads row 1. Earlier packs read row 0.
  const ServerDataConfigHandler& config = ServerDataConfigHandler::Current();
  const int v = static_cast<int>(pack);
  const std::vector<OfferData>& rows =
      v <= static_cast<int>(P::npu_monthly_offer) ? config.nonPayerData : config.payerData;
  int row = 0;
  if (v >= static_cast<int>(P::pu_fortnightly_offer1)) row = (v - static_cast<int>(P::pu_fortnightly_offer1)) % 3;
  // Null when the sheet has too few rows. The pointer leads into the configuration's own list, so
  // it should not be kept after that list changes.
  return row < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(row)] : nullptr;
}

// A range test, so the periodic packs must stay together between these two enumerators.
bool IsPeriodic(P pack) {
  const int v = static_cast<int>(pack);
  return v >= static_cast<int>(P::npu_starter_offer) && v <= static_cast<int>(P::pu_monthly_offer3);
}

// The thank-you note of a computed pack quotes the extras only.
void ThankYouExtras(int coins, int gems) {
  // Unlike ThankYou, this leaves out negative amounts as well as zero, which can come up because
  // the callers subtract the base from the payout.
  MainMenuState* title = MainMenuState::instance();
  if (!title) return;
  std::string text = Localization::Get("tyForPurchasing") + " ";
  if (coins >= 1) text += std::to_string(coins) + " " + Localization::Get("coins");
  if (coins >= 1 && gems >= 1) text += "&";
  if (gems >= 1) text += std::to_string(gems) + " " + Localization::Get("gems");
  title->DisplayNotificationPopUp(true, Localization::Get("awesome"), text);
}

// Text that doesn't start with a number gives 0, and a fraction is kept.
float AsFloat(const std::string& text) { return std::strtof(text.c_str(), nullptr); }
// Text that is not a whole number counts as 0, so a damaged table value pays nothing instead of
// stopping the grant.
int AsInt(const std::string& text) { return WholeNumber(text).value_or(0); }

bool IsCyclingStarter(P pack) {
  const int v = static_cast<int>(pack);
  return v >= static_cast<int>(P::starter_v3_coin_pack3) && v <= static_cast<int>(P::starter_v3_combo_pack_100);
}

}  // namespace

// A cycling starter pack pays what its entry in the current table shows, and
// ends the offer for good.
void InAppPurchaseScript::GrantCyclingStarterPack(PackRequested requestID, IAPMenuUIElements* store) {
  // The table is searched by the pack's own name. The search and the exception come before any
  // payment, so a later attempt at the kept order can't pay twice.
  const std::string name(PackName(requestID));
  PersistentStarterPackSystem* starter = PersistentStarterPackSystem::instance();
  const std::vector<PersistentPackCycleData>* entries = starter ? starter->GetCycleDataBySku(name) : nullptr;
  const PersistentPackCycleData* entry = nullptr;
  if (entries) {
    // The loop has no break, so the last entry with the name wins.
    for (const PersistentPackCycleData& e : *entries)
      if (e.skuName == name) entry = &e;
  }
  if (!entry) {
    // A paid pack whose table has moved on is still owed: the order stays for the next start.
    throw std::runtime_error(fmt::format("the starter pack {} is not in the current table", name));
  }
  const PersistentPackCycleData e = *entry;  // the offer's end below clears the table's tiles
  offerPercent = AsInt(e.offerCoinMultipier);
  // The displayed amounts are the full payout, and the multiplier read above is not applied to
  // them.
  const PurchaseValue paid{AsInt(e.coinDisplay), AsInt(e.gemDisplay)};
  presentCascadeCoins = paid.coins;
  presentCascadeGems = paid.gems;
  presentCascadeSKU = purchasedElement ? purchasedElement->skuName : e.skuName;
  AddToWallet(paid);
  PlayerExperience::IncreaseXPForSourceAndSync();
  AddToTotals(paid);
  // This reference may point into purchasedElement, so the reset has to wait until the loop below
  // is done with it.
  const std::string& id = purchasedElement ? purchasedElement->id : e.id;
  // The starter system exists here, since the entry that was found came from its table.
  for (const OfferStackElement& tile : starter->offerStackElementData)
    if (tile.id == id) Global::CurrentOfferID.Set(tile.id);
  // With 15000 displayed and 10000 as the base, the note quotes 5000.
  ThankYouExtras(paid.coins - AsInt(e.coinRewarded), paid.gems - AsInt(e.gemRewarded));
  purchasedElement.reset();
  if (store) store->RecheckCascade();
  PersistentStarterPackSystem::IsPurchasedPersistentStarterPack.Set(true);
  starter->DisableOffer();
}

void InAppPurchaseScript::UpdateCoinsAndGoldAfterAnim(PackRequested requestID) {
  // Taken before anything is paid, because the conversion step near the end asks what the player
  // was before this purchase.
  const bool nonPayer = NonPayer();
  if (loadingScreen) loadingScreen->SetActive(false);
  IAPMenuUIElements* store = IAPMenuUIElements::instance();
  std::optional<Amounts> amounts = BaseAmounts(requestID);
  const bool fromCatalogue = static_cast<int>(requestID) <= static_cast<int>(PackRequested::easterOffer_comboPack);
  const bool values = !PurchaseCatalogue::coinPacks.empty() && !PurchaseCatalogue::gemPacks.empty();
  // Stops before the first payment. GrantConfirmed catches the exception and keeps the order, so
  // the player is paid once the values are there.
  if (amounts && fromCatalogue && !values) throw std::runtime_error("the pack values have not been read");
  const std::optional<Anniversary> anniversary = AnniversaryPack(requestID);
  const int christmasDay = ChristmasOfferDay();
  const int summerDay = SummerOfferDay();
  if (std::optional<PurchaseValue> added = AddedBy(requestID)) {
    // The base is paid before any offer is looked at, so the branches below add no more than the
    // extra part. They form one chain: a dated bonus, an anniversary pack and a holiday doubling
    // never add up.
    AddToTotals(*added);
    AddToWallet(*added);
    if (std::optional<PurchaseValue> bonus = DatedOfferBonus(requestID, *added, christmasDay, summerDay)) {
      AddToWallet(*bonus);
      AddToTotals(*bonus);
      const int v = static_cast<int>(requestID);
      // Tells gem packs by their place in the enumeration. This holds because only the dated packs
      // can get a bonus in this branch.
      const bool gemPack =
          (v >= static_cast<int>(P::christmasOffer_gempack2) && v <= static_cast<int>(P::christmasOffer_gempack5)) ||
          v >= static_cast<int>(P::chineseOffer_gemPack2);
      ThankYou(gemPack ? PurchaseValue{0, bonus->gems} : PurchaseValue{bonus->coins, 0});
    } else if (anniversary) {
      offerPercent = anniversary->percent;
      save::pending::OfferBuyCount.Set(save::pending::OfferBuyCount.Get() + 1);
      ThankYou(anniversary->quoted);
    } else if (HolidayDoubles(requestID, store)) {
      // The same amount goes in a second time: a pack of 1000 coins pays 2000 in all, and the note
      // quotes the extra 1000.
      AddToTotals(*added);
      AddToWallet(*added);
      // Only plain store packs can be doubled, and among them the gem packs start at gempack1.
      const bool gemPack = static_cast<int>(requestID) >= static_cast<int>(P::gempack1);
      ThankYou(gemPack ? PurchaseValue{0, added->gems} : PurchaseValue{added->coins, 0});
    } else if (std::optional<PurchaseValue> quoted = Quoted(requestID, *amounts)) {
      // The base amounts can be read without a test here: something was added and it was not an
      // anniversary pack, so it came from BaseAmounts.
      ThankYou(*quoted);
    }
    PlayerExperience::IncreaseXPForSourceAndSync();
  } else if (IsPeriodic(requestID)) {
    if (const OfferData* r = PeriodicRow(requestID)) {
      // The stored flag lets the first purchase of the starter offer close its started state once;
      // later ones skip this step.
      if (requestID == P::npu_starter_offer && !Global::IsPeriodicOfferTerminatedEventSent.Get()) {
        Global::IsPeriodicOfferTerminatedEventSent.Set(true);
        Global::IsPeriodicOfferStartedEventSent.Set(false);
        Global::offerNameForSpecialOffer = "install_starter_pack";
      }
      offerPercent = r->coin_multiplier;
      // The multiplier is a percentage of the amount and gives the whole payout, not an extra:
      // 10000 at 150 pays 15000. The long long keeps the product from overflowing before the
      // division.
      const PurchaseValue paid{static_cast<int>(static_cast<long long>(r->coin_Amount) * r->coin_multiplier / 100),
                               static_cast<int>(static_cast<long long>(r->gem_Amount) * r->gem_multiplier / 100)};
      AddToWallet(paid);
      AddToTotals(paid);
      const bool nonPayerRow = static_cast<int>(requestID) <= static_cast<int>(P::npu_monthly_offer);
      // For 15000 paid on an amount of 10000, a non-payer row quotes all 15000 coins and a payer
      // row the extra 5000. Gems are quoted as the extra on both.
      const PurchaseValue quoted{nonPayerRow ? paid.coins : paid.coins - r->coin_Amount, paid.gems - r->gem_Amount};
      // The offer type picks the note: 0 quotes coins, 1 gems, and 2 or 3 both. Another type is
      // paid without a note.
      if (r->offerType == 0) ThankYou({quoted.coins, 0});
      if (r->offerType == 1) ThankYou({0, quoted.gems});
      if (r->offerType == 2 || r->offerType == 3) ThankYou(quoted);
    } else {
      platform::LogWarning("the offer sheet has no row for the periodic pack {}", static_cast<int>(requestID));
    }
    PlayerExperience::IncreaseXPForSourceAndSync();
  } else if (requestID == P::cascade && purchasedElement) {
    // This refers into purchasedElement and is used until the note is shown, so the reset below
    // must not move up.
    const OfferStackElement& t = *purchasedElement;
    offerPercent = AsInt(t.offerPercent);
    int coinsPaid = 0, gemsPaid = 0;
    // A tile is priced in one of two ways. A percent adds to the base: 1000 coins at 50 give 1500.
    // Without a percent the multipliers are plain factors: 1000 coins at 2 give 2000.
    if (offerPercent != 0) {
      const float c = AsFloat(t.coinRewarded), g = AsFloat(t.gemRewarded), p = AsFloat(t.offerPercent);
      // The cast cuts off any fraction of a coin.
      coinsPaid = static_cast<int>(c + p * (c / 100.f));
      gemsPaid = static_cast<int>(g + p * (g / 100.f));
    } else {
      // With no percent given, offerPercent carries the coin factor instead, and the next line
      // multiplies by it.
      offerPercent = AsInt(t.offerCoinMultipier);
      coinsPaid = AsInt(t.coinRewarded) * offerPercent;
      gemsPaid = AsInt(t.gemRewarded) * AsInt(t.offerGemMultipier);
    }
    presentCascadeCoins = coinsPaid;
    presentCascadeGems = gemsPaid;
    presentCascadeSKU = t.skuName;
    AddToWallet({coinsPaid, gemsPaid});
    AddToTotals({coinsPaid, gemsPaid});
    for (IAPElementData& e : IAPMenuUIElements::elementDataList.list) {
      if (e.id != t.id) continue;
      // The remaining count is kept as text: 3 becomes 2 and is written back, then saved with the
      // other offers at once.
      const int left = AsInt(e.maxCount) - 1;
      Global::TotalOffersRemaining.Set(left);
      Global::CurrentOfferID.Set(e.id);
      e.maxCount = std::to_string(left);
      IAPMenuUIElements::SaveOfferData();
    }
    ThankYouExtras(coinsPaid - AsInt(t.coinRewarded), gemsPaid - AsInt(t.gemRewarded));
    purchasedElement.reset();
    // Runs after the lowered count has been stored, so the rebuilt tiles already reflect this
    // purchase.
    if (store) store->RecheckCascade();
    PlayerExperience::IncreaseXPForSourceAndSync();
  } else if (IsCyclingStarter(requestID)) {
    // May throw before paying; the steps below are then skipped and the request state is left as
    // it is.
    GrantCyclingStarterPack(requestID, store);
  }
  if (store) {
    store->SetGrid();
    store->ReArrangeIAPStack(IAPMenuUIElements::LayoutVariant());
  }
  // A non-payer who buys while a holiday offer runs becomes a converted payer.
  if (nonPayer && holiday::IsTriggerConditionReachedForThanksGivingEvent() &&
      holiday::IsThanksgivingPopUpAutoShownOnce()) {
    // Comes after the payout on purpose: HolidayDoubles refuses during the cooldown, so starting
    // it earlier would cost the player the doubling of this very purchase.
    Global::IsThanksGivingOfferConvertedPayer.Set(true);
    Global::IsThanksGivingOfferCooldownPeriodOn.Set(true);
    // The cooldown starts from the server's time and not the device's clock.
    Global::ThanksGivingOfferCoolDownStartTime.Set(Global::DateText(SessionHandler::CurrentTimeFromServer()));
    if (const auto& converted = holiday::CurrentScreens().thanksGivingConverted) converted();
  } else if (nonPayer && holiday::IsTriggerConditionReachedForCyberMondayEvent() &&
             Global::IsCyberMondayOfferAutoShownOnce.Get()) {
    // Unlike the Thanksgiving case, this conversion starts no cooldown.
    Global::IsThanksGivingOfferConvertedPayer.Set(true);
    if (const auto& button = holiday::CurrentScreens().updateThanksGivingButton) button();
  }
  // Must follow the conversion above, whose stored flag it reads; the new type then applies from
  // the next purchase on.
  SetTypeOfPayer();
  if (std::optional<nlohmann::json> document = ServerIAPHandler::RawDocument()) {
    ServerIAPHandler::serverControlJSONData = document->dump(3);
  }
  // The request state is cleared last, as the notes above still needed to know whether this was a
  // restored purchase.
  isTransactionPending = false;
  isInApp = false;
  packRequested = PackRequested::Default;
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
}

}  // namespace kalvette
