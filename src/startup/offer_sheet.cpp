/*
 * Turns the party-bus and offer sheets from JSON text into the rows held by one shared
 * ServerDataConfigHandler. The two Set methods do the parsing for any source of text, and the
 * ReadFromResources methods pass them the shipped sheets. Offer rows are chosen by payer type, by
 * the stored starter-pack flag and by the current offer type, so those must be up to date before
 * SetOfferData runs.
 */
#include "startup/offer_sheet.h"
#include "platform/outside_json.h"
#include "startup/server_data_handler.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/resources.h"
#include "state/remote_switches.h"
#include "store/in_app_purchase_script.h"

namespace kalvette {

namespace {

using Json = nlohmann::json;

// Members fill the fields of the same name; a missing one leaves the default.
template <typename T>
void Take(const Json& row, const char* name, T& field) {
  // A null member counts as missing. A value that cannot be converted, such as text where a number
  // belongs, makes get throw.
  auto member = row.find(name);
  if (member != row.end() && !member->is_null()) field = member->get<T>();
}

PartyBusConfig ReadPartyBus(const Json& row) {
  PartyBusConfig out;
  Take(row, "coinCost", out.coinCost);
  Take(row, "payoutGem", out.payoutGem);
  Take(row, "targetSession", out.targetSession);
  Take(row, "coolDownTimeInHours", out.coolDownTimeInHours);
  return out;
}

// The names must match the sheet's members exactly. A new OfferData field needs its own line here,
// or it keeps its default.
OfferData ReadOffer(const Json& row) {
  OfferData o;
  Take(row, "offerTitle", o.offerTitle);
  Take(row, "numberOfDaysOfferValid", o.numberOfDaysOfferValid);
  Take(row, "offer_DefaultPrice", o.offer_DefaultPrice);
  Take(row, "priority", o.priority);
  Take(row, "offerType", o.offerType);
  Take(row, "offer_Tile_BG", o.offer_Tile_BG);
  Take(row, "offer_Image", o.offer_Image);
  Take(row, "offer_Sku", o.offer_Sku);
  Take(row, "offer_Tag", o.offer_Tag);
  Take(row, "coin_IsEnabled", o.coin_IsEnabled);
  Take(row, "coin_Amount", o.coin_Amount);
  Take(row, "coin_Tile_BG", o.coin_Tile_BG);
  Take(row, "coin_Image", o.coin_Image);
  Take(row, "coin_Sku", o.coin_Sku);
  Take(row, "offer_Coin_Sku", o.offer_Coin_Sku);
  Take(row, "coin_multiplier", o.coin_multiplier);
  Take(row, "gem_IsEnabled", o.gem_IsEnabled);
  Take(row, "gem_Amount", o.gem_Amount);
  Take(row, "gem_Tile_BG", o.gem_Tile_BG);
  Take(row, "gem_Image", o.gem_Image);
  Take(row, "offer_Gem_Sku", o.offer_Gem_Sku);
  Take(row, "gem_Sku", o.gem_Sku);
  Take(row, "gem_multiplier", o.gem_multiplier);
  Take(row, "autoCooker_IsEnabled", o.autoCooker_IsEnabled);
  Take(row, "autoCooker_InitialCost", o.autoCooker_InitialCost);
  Take(row, "autoCooker_OfferCost", o.autoCooker_OfferCost);
  Take(row, "autoCooker_Tile_BG", o.autoCooker_Tile_BG);
  Take(row, "autoCooker_Image", o.autoCooker_Image);
  Take(row, "autoCooker_AvailabilityText", o.autoCooker_AvailabilityText);
  return o;
}

// The rows of one member; none when the member is missing.
std::vector<OfferData> OfferRows(const Json& sheet, const char* member) {
  // Rows keep the sheet's order, which matters because the first row sets the length of the offer
  // window.
  std::vector<OfferData> rows;
  auto found = sheet.find(member);
  if (found == sheet.end() || !found->is_array()) return rows;
  for (const Json& row : *found) rows.push_back(ReadOffer(row));
  return rows;
}

std::string ResourceText(std::string_view name) {
  auto text = platform::Resources::ReadText(name);
  // An empty text is asked for again, just like a missing one. The error is logged only if the
  // second read finds no resource at all.
  if (!text || text->empty()) text = platform::Resources::ReadText(name);
  if (!text) platform::LogError("The shipped sheet {} is missing", name);
  return text.value_or("");
}

}  // namespace

// The handler is built on the first call and shared from then on, so rows replaced through one
// reference are seen by all callers.
ServerDataConfigHandler& ServerDataConfigHandler::Current() {
  // The handler's own rows: one bus trip for 5000 coins paying 10 gems,
  // every 6 hours, and the levels the bus climbs by trips taken.
  static ServerDataConfigHandler handler{
      .partyBusConfig = {{5000, 10, 0, 6.0f}, {5000, 10, 5, 6.0f}, {5000, 10, 15, 6.0f}},
  };
  return handler;
}

void ServerDataConfigHandler::SetPartyBusData(const std::string& text) {
  // Version "-1" skips only the parsing; the splash step at the end still runs.
  if (Global::currentPartyBusConfigVersionOnServer.find("-1") == std::string::npos) {
    try {
      // at() throws when the text is no object or lacks this member. That happens before assign,
      // so the rows in force survive.
      Json rows = platform::ParseOutsideJson(text).at("PartyBus_Sheet");
      partyBusConfig.assign(rows.size(), PartyBusConfig{});
      for (size_t i = 0; i < rows.size(); ++i) partyBusConfig[i] = ReadPartyBus(rows[i]);
    } catch (const std::exception& failure) {
      // The failure stops here, so the login panel is still reached after a bad sheet.
      platform::LogWarning("PArty Bus Error::{}", failure.what());
    }
  }
  // The splash shows its login panel once the sheet is read (it does nothing elsewhere).
  if (ServerDataHandler* splash = ServerDataHandler::instance()) splash->SetFBUI();
}

void ServerDataConfigHandler::SetOfferData(const std::string& text) {
  Json sheet = platform::ParseOutsideJson(text);
  // This test comes before any change, so a bad text leaves both the rows and the stored
  // starter-pack flag as they were.
  if (!sheet.is_object()) {
    platform::LogWarning("The offer sheet did not parse");
    return;
  }
  // A payer is past the starter pack.
  if (InAppPurchaseScript::typeOfPayer != InAppPurchaseScript::TypeOfPayer::NonPayer) IsStarterPackExpired.Set(true);
  // Any other offer type, even an empty one, selects the "F_" rows.
  bool monthly = Global::currentOfferType == "Monthly";
  // The flag is read after the payer check above, so a payer skips the starter pack in this same
  // call. A non-payer whose pack has not expired gets "SP_NonPayer" even when the type is
  // "Monthly".
  if (!IsStarterPackExpired.Get())
    nonPayerData = OfferRows(sheet, "SP_NonPayer");
  else
    nonPayerData = OfferRows(sheet, monthly ? "M_NonPayer" : "F_NonPayer");
  // Payer rows are refreshed for non-payers too. A missing member leaves the list empty rather
  // than keeping the old rows.
  payerData = OfferRows(sheet, monthly ? "M_Payer" : "F_Payer");
}

void ServerDataConfigHandler::ReadPartyConfigFromResources() {
  platform::LogInfo("PARTY BUS -> ReadPartyConfigFromResources");
  // If the resource is missing, the empty text fails to parse and the current rows stay.
  SetPartyBusData(ResourceText(PartyBusResource));
}

void ServerDataConfigHandler::ReadOfferConfigFromResources() { SetOfferData(ResourceText(OfferResource)); }

}  // namespace kalvette
