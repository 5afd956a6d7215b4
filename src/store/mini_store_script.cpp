/*
 * Runs the small in-level store with its two combo packs, from showing their amounts to granting a
 * paid one. The amounts come from the store configuration, or from the popup's own labels when it
 * has none. OnPurchase marks the chosen pack and hands its product to the plug-in; BuyCoinOrGems
 * later clears the mark, fills in amounts that are still zero, and passes the pack to
 * PurchaseSuccess before closing the popup. PurchaseSuccess grants first and finishes the order
 * only after that, so a failed grant can be tried again.
 */
#include "store/mini_store_script.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "analytics/analytics_manager.h"
#include "analytics/swrve_manager.h"
#include "channel/pay_orders.h"
#include "channel/plugin_halvorn.h"
#include "level/boost_ui_handler.h"
#include "level/in_game_state.h"
#include "level/play_mode.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "state/analytics_context.h"
#include "state/run_context.h"
#include "store/iap_menu_ui_elements.h"
#include "store/in_app_purchase_script.h"
#include "store/purchaser.h"
#include "title/main_menu_state.h"

namespace kalvette {
namespace {

// Keeps the digits and drops everything else, so "1,250" reads as 1250. A missing label, a text
// without digits or a number too large for an int gives 0, which BuyCoinOrGems treats as not known
// yet.
int Amount(const platform::Ref<platform::UiLabel>& label) {
  if (!label) return 0;
  std::string digits;
  for (char c : label->text) {
    if (c >= '0' && c <= '9') digits += c;
  }
  int value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

// Thousands grouped with commas, as the popup's own texts show them.
std::string Grouped(int value) {
  std::string digits = std::to_string(value);
  // Works from the right, so an insertion never shifts a position still to come: 1234567 becomes
  // 1234,567 and then 1,234,567. The test for the minus sign keeps -123 from turning into -,123.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0 && digits[static_cast<std::size_t>(at - 1)] != '-'; at -= 3)
    digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

// A configuration amount: the node's text value as a whole number.
int Number(const nlohmann::json& entry, const char* key) {
  const nlohmann::json& node = entry.at(key);
  const std::string text = node.is_string() ? node.get<std::string>() : node.dump();
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "", "12a" and "1.5" all throw. The exception carries the key,
  // so the warning logged by GetDataForLocalisedStrings names the entry at fault.
  if (error != std::errc() || end != text.data() + text.size()) throw std::invalid_argument(key);
  return value;
}

void SetText(const platform::Ref<platform::UiLabel>& label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace

MiniStoreScript* MiniStoreScript::instance() { return platform::Instance<MiniStoreScript>::Get(); }

void MiniStoreScript::Awake() {
  // The first object to wake keeps the place; a later one does not replace it.
  if (!platform::Instance<MiniStoreScript>::Get()) platform::Instance<MiniStoreScript>::Set(this);
}

// Until a store configuration is delivered (through the store's back end),
// the popup's own texts say what the packs hold.
void MiniStoreScript::Start() { ReadAmountsFromTexts(); }

void MiniStoreScript::ReadAmountsFromTexts() {
  coinsOne = Amount(coinOneText);
  coinsTwo = Amount(coinTwoText);
  gemsOne = Amount(gemOneText);
  gemsTwo = Amount(gemTwoText);
}

void MiniStoreScript::ShowAmounts() {
  SetText(coinOneText, Grouped(coinsOne));
  SetText(gemOneText, Grouped(gemsOne));
  SetText(coinTwoText, Grouped(coinsTwo));
  SetText(gemTwoText, Grouped(gemsTwo));
}

void MiniStoreScript::GetDataForLocalisedStrings(const nlohmann::json& document) {
  // A document without pack data is no error: the labels remain the source of the amounts.
  if (!document.is_object() || !document.contains("iapMSData")) return ReadAmountsFromTexts();
  try {
    const nlohmann::json& packs = document.at("iapMSData");
    // Collected here first, coins in slots 0 and 1 and gems in 2 and 3. If the second pack fails
    // to read, the exception leaves the fields and labels as they were, never half updated.
    int amounts[4] = {};
    for (int k = 0; k < 2; ++k) {
      const nlohmann::json& entry = packs.at(static_cast<std::size_t>(k));
      const int multiplier = Number(entry, "offerMultipier");
      // The multiplier applies to the base amount only, not to the offer's extra. With an extra of
      // 500, a base of 1000 and a multiplier of 2, the pack holds 500 + 1000 * 2 = 2500 coins.
      amounts[k] = Number(entry, "offerCoinRewarded") + Number(entry, "coinRewarded") * multiplier;
      amounts[2 + k] = Number(entry, "offerGemRewarded") + Number(entry, "gemRewarded") * multiplier;
    }
    coinsOne = amounts[0];
    coinsTwo = amounts[1];
    gemsOne = amounts[2];
    gemsTwo = amounts[3];
    // Amount skips the commas written here, so reading the labels back gives the same numbers.
    ShowAmounts();
    if (!priceStringOne.empty()) SetText(buttonOnePrice, priceStringOne);
    if (!priceStringTwo.empty()) SetText(buttonTwoPrice, priceStringTwo);
  } catch (const std::exception& error) {
    platform::LogWarning("the mini store's packs in the store configuration do not read: {}", error.what());
  }
}

void MiniStoreScript::Update() {
  // The preferential reward's amounts; game time stands still while the game is paused, and so do they.
  const double now = platform::Time::time();
  // Rolls at most once every kRollSeconds of game time. The rolled numbers go only to coin_1 and
  // gem_1 and never touch the packs' amounts.
  if (now < nextRoll_) return;
  nextRoll_ = now + kRollSeconds;
  coinorgemNumber = rolls_.Range(1, 626);
  coinorgemNumber_1 = rolls_.Range(1, 4);
  SetText(coin_1, std::to_string(coinorgemNumber));
  SetText(gem_1, std::to_string(coinorgemNumber_1));
}

// The popup is the first child, and that child is what gets switched; this component's own node is
// left alone.
bool MiniStoreScript::IsOpen() const { return node().ChildCount() > 0 && node().Child(0)->ActiveSelf(); }

void MiniStoreScript::DisplayMiniStore() {
  // Written again at each opening, since a price may have become known after the amounts were
  // shown. An empty price leaves the label's text standing.
  if (!priceStringOne.empty()) SetText(buttonOnePrice, priceStringOne);
  if (!priceStringTwo.empty()) SetText(buttonTwoPrice, priceStringTwo);
  if (AnalyticsManager* analytics = AnalyticsManager::instance())
    analytics->SendAdjustCustomEvents(AnalyticsEventName::cms_store_screen_shown, std::nullopt, true);
  if (SwrveManager* swrve = SwrveManager::Existing())
    swrve->LogEvent("screen_shown.store.cms_store",
                    LiveOpsPayload{{"source_screen", Global::invokedFromState}, {"pitch_id", Global::pitchID}});
  if (node().ChildCount() > 0) node().Child(0)->SetActive(true);
  if (dim) dim->SetEnabled(true);
  // The dessert's refill offer would otherwise stand over the packs.
  if (InGameState* level = InGameState::instance(); level && Shown(level->refillPopup)) {
    level->refillPopup->SetActive(false);
  }
}

// Back in a level (not a chef's challenge or event), time runs again unless
// the booster's popup still holds it, and the effects sound again.
void MiniStoreScript::RestoreLevel() {
  MenuSystem* menu = MenuSystem::instance();
  // The store can also be opened outside a level, where time scale and effects are not this
  // class's to change.
  if (!menu || menu->CurrentStateID() != StateID::InGameState) return;
  if (PlayMode::Current().IsChefEvent()) return;
  BoostUIHandler* booster = BoostUIHandler::instance();
  // A missing booster handler counts as no popup, so time runs again.
  if (!booster || !Shown(booster->BoostPopUp)) platform::Time::SetTimeScale(1);
  SoundLink::MuteAllSFXFromList(false);
}

void MiniStoreScript::DisableMiniStore() {
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  if (node().ChildCount() > 0) node().Child(0)->SetActive(false);
  if (dim) dim->SetEnabled(false);
  RestoreLevel();
}

// Unlike the overload without a parameter, this one also has the store weigh its offers again.
// BuyCoinOrGems closes the popup through it silently, whether or not the grant went through.
void MiniStoreScript::DisableMiniStore(bool playSound) {
  if (playSound) SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  RestoreLevel();
  if (node().ChildCount() > 0) node().Child(0)->SetActive(false);
  if (dim) dim->SetEnabled(false);
  // Closed unbought: the store's offers are weighed again, as a pitch may now fit.
  IAPMenuUIElements::OfferShownOnce = false;
  if (IAPMenuUIElements* store = IAPMenuUIElements::instance()) store->RecheckCascade();
}

void MiniStoreScript::OnPurchase(int packIndex) {
  if (packIndex != 0 && packIndex != 1) return;
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  if (!MenuSystem::CheckInternetConnection()) {
    if (MainMenuState* title = MainMenuState::instance()) title->ShowNoInternetPopup();
    return;
  }
  // Not over a platform-store purchase that is still being timed.
  if (!InAppPurchaseScript::isOperationTimerStart) {
    // gemItem marks a mini store payment as under way, with its pack index in buycoinorgems, until
    // BuyCoinOrGems clears it. The product must be stored before the next step, which reads it
    // back to start the charge.
    gemItem = true;
    buycoinorgems = packIndex;
    InAppPurchaseScript::productSKU = std::string(kProductPrefix) + std::to_string(packIndex);
    if (PluginHalvorn* bridge = PluginHalvorn::Instance()) bridge->Purchase(*InAppPurchaseScript::productSKU);
  }
  valToBuy = packIndex;
  Purchaser::InitializePurchasing();
}

void MiniStoreScript::BuyCoinOrGems(int packIndex) {
  // Cleared before the index is checked, so even a bad index leaves no payment marked.
  gemItem = false;
  if (packIndex != 0 && packIndex != 1) return;
  // Only amounts still at zero are filled in; those from the configuration win over the labels.
  if (gemOneText || coinOneText) {
    // Amounts the configuration never gave come from the popup's texts.
    if (packIndex == 1 && gemsTwo == 0) gemsTwo = Amount(gemTwoText);
    if (packIndex == 1 && coinsTwo == 0) coinsTwo = Amount(coinTwoText);
    if (packIndex == 0 && coinsOne == 0) coinsOne = Amount(coinOneText);
    if (packIndex == 0 && gemsOne == 0) gemsOne = Amount(gemOneText);
  }
  PurchaseSuccess(packIndex, kSkus[packIndex]);
  DisableMiniStore(false);
}

void MiniStoreScript::PurchaseSuccess(int packIndex, std::string_view sku) {
  valToBuy = -1;
  InAppPurchaseScript* store = InAppPurchaseScript::instance();
  // Without the purchase controller nothing can be granted, so the order is not finished either.
  if (!store || (packIndex != 0 && packIndex != 1)) return;
  InAppPurchaseScript::tapItemSKU = std::string(sku);
  InAppPurchaseScript::product_id = std::string(sku);
  // The event call below passes only a name, so the purchase has to be described in these shared
  // fields beforehand.
  Global::sourceType = "IAP Purchase";
  Global::sourceName = "SKU_" + std::string(sku);
  Global::pitchID = "Mini Store";
  store->isInApp = true;
  const int coins = packIndex == 0 ? coinsOne : coinsTwo;
  const int gems = packIndex == 0 ? gemsOne : gemsTwo;
  Global::gcSourced = std::to_string(coins);
  Global::pcSourced = std::to_string(gems);
  Global::gcSourcedDouble = coins;
  Global::pcSourcedDouble = gems;
  Global::skuOfProduct = std::string(sku);
  Global::offerID = "null";
  Global::pitchResult = "Purchase Successful";
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::pitch_action_taken);
  const PackRequested pack = packIndex == 0 ? PackRequested::combo_pack_cms_5 : PackRequested::combo_pack_cms_10;
  // The grant must come before FinishPaidOrder: an order finished first would be lost if the grant
  // threw. On failure orderInGrant is emptied, because MenuPay's typed-order check passes over an
  // order whose number still stands there.
  try {
    store->UpdateCoinsAndGoldAfterAnim(pack);
  } catch (const std::exception& error) {
    // The order stays for the next start, or the restore button.
    if (PluginHalvorn* bridge = PluginHalvorn::Instance()) bridge->orderInGrant.clear();
    platform::LogWarning("the grant of combo pack {} failed ({}); the order is kept", packIndex, error.what());
    // Leaving here skips the success events and the payer mark, which belong to a completed grant
    // only.
    return;
  }
  // Unlike the partner's first build of it, a paid mini store pack finishes its own order too.
  if (PluginHalvorn* bridge = PluginHalvorn::Instance()) bridge->FinishPaidOrder(PayOrder::kCombo, packIndex, coins);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::iap_gp_transaction_succesful);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::iap_dia_transaction_succesful);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::currency_sourced);
  if (store->loadingScreen) store->loadingScreen->SetActive(false);
  // Lets OnPurchase start a new charge, which it refuses while this flag is set.
  InAppPurchaseScript::isOperationTimerStart = false;
  // An empty price and the text "null" both mean that no price is known, and then no second check
  // is started. The start time uses unscaled seconds, so a paused game does not hold it back.
  if (!Global::IAPPrice.empty() && Global::IAPPrice != "null") {
    AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::iap_gp_double_verification_initiated);
    AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::iap_dia_double_verification_initiated);
    InAppPurchaseScript::adjustDoubleVerificationProcessStartTime = platform::Time::unscaledTime();
  }
  InAppPurchaseScript::typeOfPayer = InAppPurchaseScript::TypeOfPayer::Payer;
}

}  // namespace kalvette
