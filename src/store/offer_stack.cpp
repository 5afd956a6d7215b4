/*
 * Fills a tile's percent badge and carries out its buy tap. The tap starts a routine that waits
 * for the sound and checks the connection. If the purchaser is ready, it describes the purchase in
 * the static fields of InAppPurchaseScript and passes the product on. If not, it leaves the
 * product and its amounts in the tile class's own statics and starts the purchaser. Those statics
 * are shared by all tiles, so the latest tap overwrites the one before.
 */
#include "store/offer_stack.h"

#include <algorithm>
#include <charconv>

#include "analytics/analytics_manager.h"
#include "offers/persistent_starter_pack_system.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "startup/session_handler.h"
#include "state/analytics_context.h"
#include "state/stored_settings.h"
#include "store/in_app_purchase_script.h"
#include "store/purchaser.h"
#include "store/server_iap_handler.h"
#include "title/main_menu_state.h"

namespace kalvette {

namespace {

// Needs plain digits from the first character: "5000" gives 5000. A missing label, a text that
// starts with something else or a number too large gives 0.
std::int64_t Number(const platform::Ref<platform::UiLabel>& label) {
  if (!label) return 0;
  std::int64_t value = 0;
  const std::string& text = label->text;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

bool SfxPlaying() {
  SoundManager* sound = SoundManager::Instance();
  return sound && sound->sfxSource && sound->sfxSource->IsPlaying();
}

}  // namespace

void OfferStack::OnEnable() {
  // A zero percent or a hidden badge leaves the label's text untouched.
  if (bonusPercent == 0 || !bonusText || !bonusText->node().ActiveInHierarchy()) return;
  const std::string percent = std::to_string(bonusPercent);
  const std::string extra = Localization::Get("Extra");
  bonusText->text = Global::oldLanguageSelected.Get() == "Arabic" ? extra + "% " + percent : percent + "% " + extra;
}

void OfferStack::PurchaseIAP() {
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  StartRoutine(Purchase());
}

platform::Routine OfferStack::Purchase() {
  // Waits for the shared effects source to fall silent, so the tap sound ends before any popup or
  // loading screen appears.
  co_await platform::Until([] { return !SfxPlaying(); });
  if (!MenuSystem::CheckInternetConnection()) {
    if (MainMenuState* title = MainMenuState::instance()) title->ShowNoInternetPopup();
    co_return;
  }
  if (InAppPurchaseScript* controller = InAppPurchaseScript::instance()) {
    // The flag keeps a second tap from starting the operation again while one is marked as
    // running.
    if (!InAppPurchaseScript::isOperationTimerStart) {
      InAppPurchaseScript::isOperationTimerStart = true;
      SetShown(controller->loadingScreen, true);
    }
  }
  if (Purchaser::IsInitialized()) {
    InAppPurchaseScript::productSKU = sku;
    InAppPurchaseScript::tapItemSKU = sku;
    InAppPurchaseScript::coinsForSwrve = Number(coinBonusAmountText);
    InAppPurchaseScript::gemsForSwrve = Number(gemBonusAmountText);
    // These defaults stay when there is no configuration or it doesn't list the product; an id of
    // "-1" also counts as no name.
    std::string name = "null";
    std::string usd = "0";
    if (ServerIAPHandler* config = ServerIAPHandler::Instance()) {
      if (auto found = config->popupIdsForMonetizationSwrve.find(sku);
          found != config->popupIdsForMonetizationSwrve.end() && found->second != "-1")
        name = found->second;
      if (auto found = config->originalPriceInUsd.find(sku); found != config->originalPriceInUsd.end())
        usd = std::to_string(found->second);
    }
    InAppPurchaseScript::offerName = name;
    InAppPurchaseScript::usdPrice = usd;
    const bool coins = InAppPurchaseScript::coinsForSwrve != 0;
    const bool gems = InAppPurchaseScript::gemsForSwrve != 0;
    // Amounts of 500 and 20 give "combo", 500 and 0 "coins", 0 and 20 "gems".
    if (coins || gems) InAppPurchaseScript::skuContent = coins && gems ? "combo" : coins ? "coins" : "gems";
    Global::sKUGCValue = coinBonusAmountText ? coinBonusAmountText->text : "0";
    Global::sKUPCValue = gemBonusAmountText ? gemBonusAmountText->text : "0";
    skuToBuy.clear();
    AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::iap_gp_transaction_initated);
    AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::iap_dia_iap_tapped);
    const bool starter = std::find(kPersistentStarterPackSkus.begin(), kPersistentStarterPackSkus.end(), sku) !=
                         kPersistentStarterPackSkus.end();
    PersistentStarterPackSystem* pack = PersistentStarterPackSystem::instance();
    if (starter && pack) {
      // Set before the call, so the pack system can already see where the purchase came from.
      pack->callingFromOfferStack = true;
      pack->BuyConsumable(sku);
    } else if (ServerIAPHandler* config = ServerIAPHandler::Instance()) {
      config->BuyConsumable(sku);  // the configuration's buy does nothing in this edition
    }
    co_return;
  }
  // Stored before initialization starts, so the waiting product is in place however soon that
  // finishes.
  skuToBuy = sku;
  coinBonusAmount = static_cast<int>(Number(coinBonusAmountText));
  gemBonusAmount = static_cast<int>(Number(gemBonusAmountText));
  Purchaser::InitializePurchasing();
}

}  // namespace kalvette
