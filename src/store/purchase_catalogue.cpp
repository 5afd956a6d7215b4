/*
 * Turns the balance document's pack list into two tables, one for coin packs and one for gem
 * packs, and builds product ids. Parse has to run before the lookups, which otherwise return empty
 * packs.
 */
#include "store/purchase_catalogue.h"

#include <charconv>

#include "platform/outside_json.h"

namespace kalvette {
namespace {

// The value's JSON text with quotes blanked and trimmed: 5, "5" and " 5 " read alike.
int ReadAmount(const nlohmann::json& element, const char* key) {
  if (!element.is_object() || !element.contains(key)) return 0;
  std::string text = element[key].dump();
  for (char& c : text) {
    if (c == '"') c = ' ';
  }
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return 0;
  const auto last = text.find_last_not_of(' ');
  int value = 0;
  // Reading stops at the first character that doesn't fit a whole number, so 5.5 gives 5 and true
  // gives 0.
  std::from_chars(text.data() + first, text.data() + last + 1, value);
  return value;
}

PurchaseValue At(const std::vector<PurchaseValue>& table, int entry) {
  if (entry < 0 || entry >= static_cast<int>(table.size())) return {};
  return table[static_cast<std::size_t>(entry)];
}

}  // namespace

void PurchaseCatalogue::Parse(const std::string& balanceJson) {
  if (parsed) return;
  // Set before the document is examined, so an unusable one also counts as this run's read until
  // Reset is called.
  parsed = true;
  coinPacks.clear();
  gemPacks.clear();
  const nlohmann::json document = platform::ParseOutsideJson(balanceJson);
  if (!document.is_object() || !document.contains("IAP") || !document["IAP"].is_array()) return;
  for (const nlohmann::json& element : document["IAP"]) {
    // Each element adds one entry to both tables, with zeros for absent keys, so an entry number
    // means the same element in either.
    coinPacks.push_back({ReadAmount(element, "coinpack_coins"), ReadAmount(element, "coinpack_gems")});
    gemPacks.push_back({ReadAmount(element, "gempack_coins"), ReadAmount(element, "gempack_gems")});
  }
}

PurchaseValue PurchaseCatalogue::Coin(int entry) { return At(coinPacks, entry); }
PurchaseValue PurchaseCatalogue::Gem(int entry) { return At(gemPacks, entry); }

void PurchaseCatalogue::Reset() {
  coinPacks.clear();
  gemPacks.clear();
  parsed = false;
}

std::string PurchaseCatalogue::CoinProductId(int index) {
  return std::string(kCoinProductPrefix) + std::to_string(index);
}
std::string PurchaseCatalogue::GemProductId(int index) {
  return std::string(kGemProductPrefix) + std::to_string(index);
}

}  // namespace kalvette
