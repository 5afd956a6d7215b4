/*
 * Turns the store configuration into the numbers and words the shop shows, and maps dollar prices
 * to attribution events. A document passed to GetDataForLocalisedStrings is first read into local
 * pack tables; once both have parsed they replace those in PurchaseCatalogue, and then the store,
 * the mini store and the purchase controller are refreshed where they exist. ServerIAPHandler
 * supplies the document through its GetData event and also keeps the product names that
 * InitializePurchasing collects. The helpers differ on bad input: Number throws, while SetLabel
 * and Dress leave the scene's content in place.
 */
#include "store/purchaser.h"

#include <charconv>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/analytics_manager.h"
#include "platform/log.h"
#include "shell/menu_system.h"
#include "store/iap_menu_ui_elements.h"
#include "store/in_app_purchase_script.h"
#include "store/mini_store_script.h"
#include "store/purchase_catalogue.h"
#include "store/server_iap_handler.h"

namespace kalvette {

void Purchaser::InitializePurchasing() {
  // This method sets isInitialising but does not clear it, even when the configuration turns out
  // to be absent or unparsable below. Until other code clears it, later calls stop here.
  if (!MenuSystem::CheckInternetConnection() || isInitialising) {
    platform::LogInfo("the platform store is not asked to get ready: {}", isInitialising ? "it is already" : "offline");
    return;
  }
  isInitialising = true;
  // The products the configuration sells, gathered once each for the platform store.
  ServerIAPHandler* configuration = ServerIAPHandler::Instance();
  if (!configuration || !ServerIAPHandler::serverControlFullJSON) return;
  // The two extra arguments mean no callback and no exceptions: broken text gives a discarded
  // value, which the next line tests, instead of a throw.
  const nlohmann::json document = nlohmann::json::parse(*ServerIAPHandler::serverControlFullJSON, nullptr, false);
  if (document.is_discarded()) return;
  configuration->GetSKUs(document, {"iapMSData", "iapCoinsData", "iapGemsData", "offerData"});
}

// Compares floats exactly, which works because the table holds float literals: 4.99f gives
// iap_purchased_usd_5, while 5.0f, or a price that arithmetic has moved slightly off, gives no
// event.
std::optional<AnalyticsEventName> Purchaser::UsdEventFor(float usdSpent) {
  using E = AnalyticsEventName;
  static constexpr std::pair<float, E> kPoints[] = {
      {0.99f, E::iap_purchased_usd_1},    {2.99f, E::iap_purchased_usd_3},   {4.99f, E::iap_purchased_usd_5},
      {9.99f, E::iap_purchased_usd_10},   {19.99f, E::iap_purchased_usd_20}, {49.99f, E::iap_purchased_usd_50},
      {99.99f, E::iap_purchased_usd_100},
  };
  for (const auto& [price, event] : kPoints) {
    if (usdSpent == price) return event;
  }
  return std::nullopt;
}

void Purchaser::SendIapPurchasedInUsdEvent(float usdSpent) {
  std::optional<AnalyticsEventName> event = UsdEventFor(usdSpent);
  AnalyticsManager* analytics = AnalyticsManager::instance();
  if (event && analytics) analytics->SendAdjustCustomEvents(*event, std::nullopt, true);
}

namespace {

// An amount: the node's text value as a whole number.
int Number(const nlohmann::json& entry, const char* key) {
  // Accepts 250 and "250" alike, since a bare number is dumped to its text first. The whole text
  // has to be consumed: "12.5" stops at the point and throws, as do an empty string and a missing
  // key. The caller's catch relies on these throws.
  const nlohmann::json& node = entry.at(key);
  const std::string text = node.is_string() ? node.get<std::string>() : node.dump();
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) throw std::invalid_argument(key);
  return value;
}

// A value that is not a string comes back as its JSON text, so 5 gives "5" and null gives "null".
// A missing key throws, so callers either test contains first or catch.
std::string TextOf(const nlohmann::json& entry, const char* key) {
  const nlohmann::json& node = entry.at(key);
  return node.is_string() ? node.get<std::string>() : node.dump();
}

// The first delivered sprite of that name.
std::shared_ptr<platform::Sprite> Named(const std::vector<std::shared_ptr<platform::Sprite>>& sprites,
                                        const std::string& name) {
  for (const std::shared_ptr<platform::Sprite>& sprite : sprites) {
    if (sprite && sprite->name == name) return sprite;
  }
  return nullptr;
}

// A pack item takes the configuration's picture and card. A name the art does
// not hold keeps the scene's own sprite, so a missing bundle never blanks a card.
void Dress(IAPElement& item, const nlohmann::json& entry, const char* pictureKey,
           const std::vector<std::shared_ptr<platform::Sprite>>& sprites) {
  auto dress = [&](const platform::Ref<platform::UiImage>& image, const char* key) {
    if (!image || !entry.contains(key)) return;
    if (std::shared_ptr<platform::Sprite> sprite = Named(sprites, TextOf(entry, key))) image->sprite = sprite;
  };
  dress(item.coinOrGemImage, pictureKey);
  dress(item.bg, "bgImageName");
}

void SetLabel(const platform::Ref<platform::UiLabel>& label, const nlohmann::json& entry, const char* key) {
  if (label && entry.contains(key)) label->text = TextOf(entry, key);
}

}  // namespace

bool Purchaser::GetDataForLocalisedStrings(const nlohmann::json& document,
                                           const std::vector<std::shared_ptr<platform::Sprite>>& sprites) {
  // Answers true because a document without that section is not an error; false is kept for packs
  // that fail to read.
  if (!document.is_object() || !document.contains("iapMSData")) return true;
  // Filled as locals so that a throw halfway through leaves PurchaseCatalogue with its previous
  // packs.
  std::vector<PurchaseValue> coins, gems;
  try {
    const nlohmann::json& coinData = document.at("iapCoinsData");
    const nlohmann::json& gemData = document.at("iapGemsData");
    coins.resize(coinData.size());
    gems.resize(gemData.size());
    // The combo pack (entry 5) holds both currencies in both tables; every other pack only its own.
    for (std::size_t b = 0; b < coinData.size(); ++b) {
      const nlohmann::json& e = coinData[b];
      // The multiplier applies to the base amount and the bonus is added after it: base 500,
      // multiplier 2 and bonus 100 give 100 + 500 * 2 = 1100.
      coins[b].coins = Number(e, "offerCoinRewarded") + Number(e, "coinRewarded") * Number(e, "offerMultipier");
      // Each loop copies its own currency across, so after both loops coins[5] and gems[5] hold
      // the same coins and gems. The size test covers a gem table with fewer than six entries.
      if (b == 5 && gems.size() > 5) gems[5].coins = coins[5].coins;
    }
    for (std::size_t b = 0; b < gemData.size(); ++b) {
      const nlohmann::json& e = gemData[b];
      gems[b].gems = Number(e, "offerGemRewarded") + Number(e, "gemRewarded") * Number(e, "offerMultipier");
      if (b == 5 && coins.size() > 5) coins[5].gems = gems[5].gems;
    }
  } catch (const std::exception& error) {
    platform::LogWarning("the store configuration's packs do not read: {}", error.what());
    return false;
  }
  PurchaseCatalogue::coinPacks = std::move(coins);
  PurchaseCatalogue::gemPacks = std::move(gems);
  InAppPurchaseScript* controller = InAppPurchaseScript::instance();
  IAPMenuUIElements* store = IAPMenuUIElements::instance();
  if (controller && store) {
    // The words of the extra slots; a section longer than the store's slots fills those there are.
    const nlohmann::json& slots = document.value("iapSlotTextData", nlohmann::json::array());
    // The array test sits in the condition because value() returns whatever the document holds
    // under that key.
    for (std::size_t i = 0; slots.is_array() && i < slots.size() && i < store->elementExtraSlot.size(); ++i) {
      if (!slots[i].is_object()) continue;
      IAPExtraSlot& slot = store->elementExtraSlot[i];
      SetLabel(slot.title, slots[i], "Title");
      SetLabel(slot.subTitle, slots[i], "SubTitle");
      SetLabel(slot.buttonText, slots[i], "ButtonText");
    }
    // The art of the first seven entries of each section; later entries have no item.
    const nlohmann::json& coinData = document.at("iapCoinsData");
    const nlohmann::json& gemData = document.at("iapGemsData");
    for (std::size_t b = 0; b < coinData.size() && b < 7 && b < store->coinElements.size(); ++b) {
      Dress(store->coinElements[b], coinData[b], "coinImageName", sprites);
    }
    for (std::size_t b = 0; b < gemData.size() && b < 7 && b < store->gemElements.size(); ++b) {
      Dress(store->gemElements[b], gemData[b], "gemImageName", sprites);
    }
  }
  if (MiniStoreScript* mini = MiniStoreScript::instance()) {
    // A separate try, so a missing title or second pack stops the remaining labels but not the
    // mini store's own pass over the document or the cascade after it. Labels written before the
    // throw keep their new text.
    try {
      // Shown as they stand: the configuration writes the player's words itself.
      const nlohmann::json& title = document.at("miniStoreTitle").at(0);
      if (mini->titleText) mini->titleText->text = TextOf(title, "Title");
      if (mini->subTitleText) mini->subTitleText->text = TextOf(title, "Description");
      if (mini->infoText) mini->infoText->text = TextOf(title, "OfferInfo");
      const nlohmann::json& packs = document.at("iapMSData");
      if (mini->lableOneText) mini->lableOneText->text = TextOf(packs.at(0), "titleKey");
      if (mini->lableTwoText) mini->lableTwoText->text = TextOf(packs.at(1), "titleKey");
    } catch (const std::exception& error) {
      platform::LogWarning("the mini store's texts in the store configuration do not read: {}", error.what());
    }
    mini->GetDataForLocalisedStrings(document);
  }
  if (controller && store) {
    store->SetCascadeData();
    controller->SetGameCurrencyValues();
    // The platform store that would localise the prices is absent; the labels keep the scene's prices.
  }
  // Also the result when the mini store's texts failed: that is logged, and the packs are already
  // in place.
  return true;
}

}  // namespace kalvette
