#include "store/purchaser.h"

#include <charconv>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "shell/menu_system.h"
#include "store/mini_store_script.h"
#include "store/purchase_catalogue.h"

namespace kalvette {

void Purchaser::InitializePurchasing() {
  if (!MenuSystem::CheckInternetConnection() || isInitialising) {
    platform::LogInfo("the platform store is not asked to get ready: {}", isInitialising ? "it is already" : "offline");
    return;
  }
  isInitialising = true;
  // TODO(offers): the store configuration's product names are collected here.
}

namespace {

// An amount: the node's text value as a whole number.
int Number(const nlohmann::json& entry, const char* key) {
  const nlohmann::json& node = entry.at(key);
  const std::string text = node.is_string() ? node.get<std::string>() : node.dump();
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) throw std::invalid_argument(key);
  return value;
}

std::string Text(const nlohmann::json& entry, const char* key) {
  const nlohmann::json& node = entry.at(key);
  return node.is_string() ? node.get<std::string>() : node.dump();
}

}  // namespace

bool Purchaser::GetDataForLocalisedStrings(const nlohmann::json& document) {
  if (!document.is_object() || !document.contains("iapMSData")) return true;
  std::vector<PurchaseValue> coins, gems;
  try {
    const nlohmann::json& coinData = document.at("iapCoinsData");
    const nlohmann::json& gemData = document.at("iapGemsData");
    coins.resize(coinData.size());
    gems.resize(gemData.size());
    // The combo pack (entry 5) holds both currencies in both tables; every other pack only its own.
    for (std::size_t b = 0; b < coinData.size(); ++b) {
      const nlohmann::json& e = coinData[b];
      coins[b].coins = Number(e, "offerCoinRewarded") + Number(e, "coinRewarded") * Number(e, "offerMultipier");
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
  if (MiniStoreScript* mini = MiniStoreScript::instance()) {
    try {
      // Shown as they stand: the configuration writes the player's words itself.
      const nlohmann::json& title = document.at("miniStoreTitle").at(0);
      if (mini->titleText) mini->titleText->text = Text(title, "Title");
      if (mini->subTitleText) mini->subTitleText->text = Text(title, "Description");
      if (mini->infoText) mini->infoText->text = Text(title, "OfferInfo");
      const nlohmann::json& packs = document.at("iapMSData");
      if (mini->lableOneText) mini->lableOneText->text = Text(packs.at(0), "titleKey");
      if (mini->lableTwoText) mini->lableTwoText->text = Text(packs.at(1), "titleKey");
    } catch (const std::exception& error) {
      platform::LogWarning("the mini store's texts in the store configuration do not read: {}", error.what());
    }
    mini->GetDataForLocalisedStrings(document);
  }
  // TODO(offers): the store list's extra slots, its art and its cascade follow the configuration too.
  return true;
}

}  // namespace kalvette
