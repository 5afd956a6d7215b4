#pragma once
// The two configuration sheets of the party bus (the coin-to-gem converter)
// and the time-limited offers: the bus's cost, payout, cool-down and levels,
// and the offer rows for payers and non-payers. The handler carries rows of
// its own, which stay in force until a sheet is parsed; the sheets come from
// a download, the account's enciphered copy of the last one, or a resource
// shipped with the game.

#include <string>
#include <vector>

#include "state/stored.h"

namespace kalvette {

struct PartyBusConfig {
  int coinCost = 0;
  int payoutGem = 0;
  int targetSession = 0;
  float coolDownTimeInHours = 0;
};

// One offer row; a member the sheet leaves out stays 0 or empty.
struct OfferData {
  std::string offerTitle;
  int numberOfDaysOfferValid = 0;  // the first row's is the length of the offer window
  std::string offer_DefaultPrice;
  int priority = 0, offerType = 0, offer_Tile_BG = 0, offer_Image = 0;
  std::string offer_Sku;
  int offer_Tag = 0, coin_IsEnabled = 0, coin_Amount = 0, coin_Tile_BG = 0, coin_Image = 0;
  std::string coin_Sku, offer_Coin_Sku;
  int coin_multiplier = 0, gem_IsEnabled = 0, gem_Amount = 0, gem_Tile_BG = 0, gem_Image = 0;
  std::string offer_Gem_Sku, gem_Sku;
  int gem_multiplier = 0, autoCooker_IsEnabled = 0, autoCooker_InitialCost = 0, autoCooker_OfferCost = 0,
      autoCooker_Tile_BG = 0, autoCooker_Image = 0;
  std::string autoCooker_AvailabilityText;
};

class ServerDataConfigHandler {
 public:
  // clang-format off: one stored value, one line.
  static inline constexpr Stored<Text> CurrentPartyBusConfigVersion{"CurrentPartyBusConfigVersion", "null"};
  static inline constexpr Stored<Text> CurrentOfferConfigVersion{"CurrentOfferConfigVersion", "null"};
  static inline constexpr Stored<Text> NewStarterPackStartTime{"NewStarterPackStartTime", "null"};
  static inline constexpr Stored<Flag> IsStarterPackShownOnce{"IsStarterPackShownOnce", false};
  static inline constexpr Stored<Flag> IsStarterPackExpired{"IsStarterPackExpired", false};
  // clang-format on

  // The shipped sheets, by resource name, and the copies in the account's folder.
  static constexpr std::string_view PartyBusResource = "data/sheets/PartyBus_Sheet.json";
  static constexpr std::string_view OfferResource = "data/sheets/Offer_Sheet_Android.json";
  static constexpr std::string_view PartyBusFile = "PartyBus_Sheet.txt";
  static constexpr std::string_view OfferFile = "Offer_Sheet.txt";

  // The handler's own rows, in force until a sheet replaces them.
  static ServerDataConfigHandler& Current();

  std::string partyBusConfigSheetUrl;
  std::string offerConfigSheetUrl;
  std::vector<PartyBusConfig> partyBusConfig;
  std::vector<OfferData> payerData;
  std::vector<OfferData> nonPayerData;

  // Replaces the party-bus rows from a sheet, unless no sheet version is
  // wanted ("-1"). A text that does not parse is logged and keeps the old
  // rows; a row that fails keeps the rows read before it.
  void SetPartyBusData(const std::string& text);
  // Replaces the offer rows: the starter pack's for a non-payer until it has
  // expired, then the monthly or fortnightly rows. A text that does not parse
  // is logged and changes nothing.
  void SetOfferData(const std::string& text);
  void ReadPartyConfigFromResources();
  void ReadOfferConfigFromResources();
};

}  // namespace kalvette
