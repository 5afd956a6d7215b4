/*
 * Carries out purchases: card levels, dessert unlocks and refills, the cooker, exterior items and
 * their speed-up. A purchase first refuses what cannot be bought, then compares the balance with
 * the price, and only then charges, changes the stored state, saves and reports. The Spend it
 * returns tells the caller whether it went through, was refused or lacked coins or gems. Reports
 * travel through Global's fields, which have to be filled before the event is sent, because the
 * event call itself carries just a name.
 */
#include "upgrades/upgrade_purchase.h"

#include <fmt/format.h>

#include "analytics/analytics_manager.h"
#include "channel/plugin_halvorn.h"
#include "kitchen/kitchen_levels.h"
#include "kitchen/street.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "map/city_selection_state.h"
#include "missions/mission_system_manager.h"
#include "missions/mission_table.h"
#include "quests/achievement_hooks.h"
#include "quests/daily_quest_manager.h"
#include "save/cloud_data_manager.h"
#include "startup/upgrade_manager.h"
#include "state/analytics_context.h"
#include "state/player_prefs_x.h"
#include "state/run_context.h"
#include "state/stored_counters.h"
#include "state/stored_ftue.h"
#include "state/stored_guides.h"
#include "state/stored_session.h"
#include "tutorial/talks.h"
#include "upgrades/upgrade_cards.h"

namespace kalvette {

namespace {

using Kind = Global::KitchenUpgradeKind;
using Sub = QuestSubType;

// Null for a city without a street, so callers test the result before they look for a hook in it.
const StreetMissions* MissionsOf(int city) {
  const Street* street = Street::Of(city);
  return street ? street->Missions() : nullptr;
}

// Coins are compared first: a player short of both gets kNoCoins, and the gem shortage shows only
// once the coins suffice. A balance equal to the price is enough.
Spend Check(int coins, int gems) {
  if (GameManager::TC() < coins) return Spend::kNoCoins;
  if (GameManager::TG() < gems) return Spend::kNoGems;
  return Spend::kDone;
}

// Takes the amounts without testing them, so the balance has to be checked before the call. A part
// of 0 leaves its balance and its lifetime total as they were.
void Charge(int coins, int gems) {
  GameManager::SetTC(GameManager::TC() - coins);
  GameManager::SetTG(GameManager::TG() - gems);
  Global::totalCoinsSpent.Add(coins);
  Global::totalGemsSpent.Add(gems);
  // A purchase counts as playing the street for the map's shortcut.
  CitySelectionState::LastPlayedCityID.Set(Global::cityID);
}

// A kitchen purchase counts for the daily quests on upgrades: once as an item, once by its kind.
void CountForQuests(Sub kind) {
  DailyQuestManager::OnEventForQuest(QuestType::Upgrades, Sub::Kitchen_Items, 1, -1);
  DailyQuestManager::OnEventForQuest(QuestType::Upgrades, kind, 1, -1);
}

// For purchases that name their own experience. The new amount is set before the recalculation,
// which takes no argument and so has to find it already in place.
void PayXp(int xp) {
  Global::totalXPEarned.Add(xp);
  PlayerExperience::SetPX(PlayerExperience::PX() + xp);
  PlayerExperience::CalculatePlayerExperience();
}

// Without a cloud manager this does nothing and the purchase still stands. Call it after the
// purchase's state is set, or the save misses it.
void Save() {
  if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
}

// A price of both kinds sends both events, and a part of 0 sends none.
void ReportChannel(const char* coinEvent, const char* gemEvent, int coins, int gems) {
  PluginHalvorn* channel = PluginHalvorn::Instance();
  if (!channel) return;
  if (coins > 0) channel->Data_Event(coinEvent);
  if (gems > 0) channel->Data_Event(gemEvent);
}

// A spend of gems alone may leave the coin figure empty, as the speed-up's report does.
void ReportSpend(std::string sinkType, int coins, int gems, std::string name, std::string longName, int level,
                 bool coinFigure = true) {
  Global::sinkType = std::move(sinkType);
  Global::gcSunk = coinFigure ? std::to_string(coins) : "";
  Global::pcSunk = std::to_string(gems);
  // The numeric fields are filled even where the coin text is left empty, so a speed-up carries ""
  // as text and 0 as number.
  Global::gcSunkDouble = coins;
  Global::pcSunkDouble = gems;
  Global::upgradeName = std::move(name);
  Global::currencySunkNameForSwrve = std::move(longName);
  Global::itemCurrentUpgradeLevel = level;
  // Has to come last: the fields above are static and would otherwise still describe the previous
  // spend.
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::currency_sunk);
}

// The name of a row in the city's table for that kind, or an empty string when the city or the row
// is out of range.
std::string RowName(Kind kind, int city, int row) {
  // The three tables hold different types, so the row list and the name come in as pointers to
  // members, and one set of range checks serves all three.
  auto pick = [&](const auto& tables, auto rows, auto name) -> std::string {
    if (city < 0 || city >= static_cast<int>(tables.size())) return {};
    const auto& list = tables[static_cast<std::size_t>(city)].*rows;
    if (row < 0 || row >= static_cast<int>(list.size())) return {};
    return list[static_cast<std::size_t>(row)].*name;
  };
  switch (kind) {
    case Kind::kIngredient:
      return pick(UpgradeManager::ingredientUpgardePerCity, &IngredientUpgardePerCity::ingredientUpgrade,
                  &IngredientUpgrade::ingredientName);
    case Kind::kProduct:
      return pick(UpgradeManager::productUpgradePerCity, &ProductUpgradePerCity::productUpgrade,
                  &ProductUpgrade::productName);
    case Kind::kAppliance:
      return pick(UpgradeManager::applianceUpgradePerCity, &ApplianceUpgradePerCity::applianceUpgrade,
                  &ApplianceUpgrade::applianceName);
  }
  return {};
}

// Counts the purchase toward the player's lifetime number of upgrades.
void CountUpgrade() {
  // Only BuyCardLevel gets here, so dessert, cooker and exterior purchases leave this count alone.
  const int done = Global::NumberOfUpgardesDoneThroughoutTheGame.Add(1);
  // The stored flag keeps the event to a single send, even if the counter should read 2 again.
  if (done == 2 && !Global::IsFTUE026_SecondUpgradeDone.Get()) {
    Global::IsFTUE026_SecondUpgradeDone.Set(true);
    AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::ftue_l1_second_upgrade_done);
  }
}

}  // namespace

// Pads with a zero and never cuts: 3 gives "03", 12 gives "12" and 100 stays "100".
std::string TwoDigits(int n) { return fmt::format("{:02}", n); }

// Buys the card's next level. A locked card, or one without a price, is refused before any balance
// is looked at.
Spend BuyCardLevel(const UpgradeCard& card, int city) {
  if (!CardUnlocked(card)) return Spend::kRefused;
  const auto price = CardPrice(card, city);
  if (!price) return Spend::kRefused;
  if (const Spend s = Check(price->coins, price->gems); s != Spend::kDone) {
    // Left for whatever follows the shortage: a row named "Grill" gives "Grill_".
    Global::ctaSource = RowName(card.kind, city, card.row) + "_";
    return s;
  }
  const bool appliance = card.kind == Kind::kAppliance;
  if (appliance) {
    ReportChannel("fc_kitchenGlodUp", "fc_kitchenGemUp", price->coins, price->gems);
  } else if (card.kind == Kind::kProduct) {
    ReportChannel("fc_foodGlodUp", "fc_foodGemUp", price->coins, price->gems);
  }
  Charge(price->coins, price->gems);
  AchievementHooks::UpgradeSpent();
  PayXp(price->xp);
  // The guide to experience follows the first appliance or ingredient bought, never a product.
  if (price->xp > 0 && card.kind != Kind::kProduct) lessons::UpgradeGaveExperience();
  if (!UpgradeManager::BuyKitchenUpgrade(card.kind, city, card.row)) return Spend::kRefused;
  MissionSystemManager::CheckMissions();
  // Read after the purchase, so the mission hook and the report get the level reached, not the one
  // left behind.
  const int level = CardLevel(card, city);
  // The street, its missions and the hook itself may each be absent. Ingredients and products
  // never reach the hook.
  if (const StreetMissions* missions = MissionsOf(city); appliance && missions && missions->applianceBought) {
    missions->applianceBought(card.row, level);
  }
  Save();
  CountUpgrade();
  if (appliance) Global::isUpgradeScreenOnBoardingDone.Set(true);
  const std::string name = RowName(card.kind, city, card.row);
  // Cities count from 0 in the tables and from 1 in the short name: city 0, "Grill", level 3 gives
  // "Loc1_Grill_Lev3", while the long name ends in "level_03". Products are reported as
  // ingredients.
  ReportSpend(appliance ? "Equipment Upgrade" : "Ingredient Upgrade", price->coins, price->gems,
              fmt::format("Loc{}_{}_Lev{}", city + 1, name, level),
              fmt::format("upgrade.{}.{}.{}.level_{}", AnalyticsManager::GetCityNameBasedOnID(city),
                          appliance ? "equipment" : "ingredient", name, TwoDigits(level)),
              level);
  CountForQuests(appliance ? Sub::Kitchen_Appliances : Sub::Kitchen_Ingredents);
  return Spend::kDone;
}

// Opens a dessert for gems alone. Any flag value other than 0 means it is open already, which
// keeps it from being charged twice.
Spend UnlockDessert(const StreetDessert& dessert, int city) {
  if (dessert.unlockedFlag->Get() != 0) return Spend::kRefused;
  const int gems = DessertUnlockGems(dessert, city);
  if (GameManager::TG() < gems) return Spend::kNoGems;
  Charge(0, gems);
  AchievementHooks::UpgradeSpent();
  dessert.unlockedFlag->Set(1);
  // A stand that never runs out keeps no stock to fill.
  if (dessert.stock) dessert.stock->Set(dessert.fullStock);
  Global::totalNumberOfItemsUnlocked.Add(1);
  PlayerExperience::IncreaseXPForSourceAndSync();
  // An unlock buys no level, hence the 0 at the end.
  ReportSpend("Ingredient Upgrade", 0, gems, dessert.reportName,
              fmt::format("special_item.{}.{}.outside_gameplay", AnalyticsManager::GetCityNameBasedOnID(city),
                          RowName(Kind::kProduct, city, dessert.row)),
              0);
  CountForQuests(Sub::Kitchen_Ingredents);
  Save();
  return Spend::kDone;
}

// Only for a dessert that keeps a stock, since the pointer is read at once. A stand that is merely
// part empty can be refilled too, but a full one is refused.
Spend RefillDessert(const StreetDessert& dessert, int city) {
  if (dessert.stock->Get() >= dessert.fullStock) return Spend::kRefused;
  const int gems = DessertRefillGems(dessert, city);
  if (GameManager::TG() < gems) {
    Global::ctaSource = RowName(Kind::kProduct, city, dessert.row) + "_";
    return Spend::kNoGems;
  }
  Charge(0, gems);
  AchievementHooks::UpgradeSpent();
  // Sets the stock rather than adding to it: 3 left of 10 becomes 10, not 13.
  dessert.stock->Set(dessert.fullStock);
  // An empty key means this dessert has no such flag to keep.
  if (!dessert.refilledOnceKey.empty()) PlayerPrefsX::SetBool(dessert.refilledOnceKey, true);
  PlayerExperience::IncreaseXPForSourceAndSync();
  ReportSpend("Special Item Purchase During Gameplay", 0, gems,
              dessert.refillName.empty() ? dessert.reportName : dessert.refillName,
              fmt::format("special_item.{}{}", AnalyticsManager::GetCityNameBasedOnID(city), dessert.spendTail),
              street_rows::StoredLevel(city, ProductRow(dessert.row)));
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::special_item_purchased);
  Save();
  return Spend::kDone;
}

// The cooker has to be on offer and not yet owned.
Spend BuyCooker(const StreetCooker& cooker, int city) {
  if (!cooker.unlocked->Get() || cooker.purchased->Get()) return Spend::kRefused;
  if (GameManager::TG() < cooker.gems) {
    Global::ctaSource = cooker.ctaSource;
    return Spend::kNoGems;
  }
  Charge(0, cooker.gems);
  AchievementHooks::UpgradeSpent();
  cooker.purchased->Set(true);
  // A cooker starts switched on, so the player need not find its switch first.
  cooker.enabled->Set(true);
  PayXp(cooker.xp);
  ReportSpend("AutoCooker Purchase", 0, cooker.gems, cooker.reportName,
              fmt::format("upgrade.{}.auto_cooker", AnalyticsManager::GetCityNameBasedOnID(city)), 0);
  CountForQuests(Sub::Kitchen_Appliances);
  Save();
  return Spend::kDone;
}

// Reads the rows in order until Exterior returns null, so an alias has the same index as its item.
std::vector<std::string> ExteriorAliases(int city) {
  std::vector<std::string> aliases;
  for (int i = 0; const InteriorUpgrade* row = UpgradeManager::Exterior(city, i); ++i) aliases.push_back(row->name);
  // Names shared by several items are numbered in card order (table1, table2,
  // ...); a numbered entry no longer equals its plain name, so each group is
  // numbered once.
  for (std::size_t i = 0; i < aliases.size(); ++i) {
    int counter = 1;
    // With table, lamp, table, table, the first pass turns the later two into table2 and table3.
    // The entry at i keeps its plain name meanwhile, because the comparison needs it.
    for (std::size_t j = i + 1; j < aliases.size(); ++j) {
      if (aliases[j] == aliases[i]) aliases[j] += std::to_string(++counter);
    }
    // Now the first becomes table1. A name that occurs once, like lamp, gets no number.
    if (counter > 1) aliases[i] += "1";
  }
  return aliases;
}

namespace {

// Builds the whole list for one item, because its number depends on the names around it.
std::string AliasOf(int city, int item) {
  const std::vector<std::string> aliases = ExteriorAliases(city);
  return item >= 0 && item < static_cast<int>(aliases.size()) ? aliases[static_cast<std::size_t>(item)] : "";
}

}  // namespace

Spend BuyExteriorLevel(int city, int item) {
  const auto price = UpgradeManager::NextExteriorPrice(city, item);
  if (!price) return Spend::kRefused;
  if (const Spend s = Check(price->coins, price->gems); s != Spend::kDone) {
    // Dereferenced untested: this relies on a price being given only for an item that Exterior
    // finds.
    const InteriorUpgrade& row = *UpgradeManager::Exterior(city, item);
    Global::upgradeName = row.name;  // the failure names the plain item
    Global::itemCurrentUpgradeLevel = row.upgradeLevel;
    // Failure and success send the same event, and this text tells them apart, so it is set before
    // the send.
    Global::nextAction = "UpgradeAttemptedFailed_NoFunds";
    AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::exterior_upgrade_item_selected);
    return s;
  }
  ReportChannel("fc_carGlodUp", "fc_carGemUp", price->coins, price->gems);
  Charge(price->coins, price->gems);
  AchievementHooks::ExteriorBought();
  PayXp(price->xp);
  // The install is recorded (and its record stored) before the save is built.
  if (!UpgradeManager::StartExteriorInstall(city, item)) return Spend::kRefused;
  Save();
  const InteriorUpgrade& row = *UpgradeManager::Exterior(city, item);
  // The install has only started and the row still holds the old level, so the level being
  // installed is one more: a row at 1 is reported as 2.
  const int level = row.upgradeLevel + 1;
  if (const StreetMissions* missions = MissionsOf(city); missions && missions->exteriorBought) {
    missions->exteriorBought(item, level);
  }
  const std::string alias = AliasOf(city, item);
  ReportSpend("External Upgrade", price->coins, price->gems, fmt::format("Loc{}_{}_Lev{}", city + 1, alias, level),
              fmt::format("upgrade.{}.external.{}.level_{}", AnalyticsManager::GetCityNameBasedOnID(city), alias,
                          TwoDigits(level)),
              level);
  DailyQuestManager::OnEventForQuest(QuestType::Upgrades, Sub::Exterior_Items, 1, -1);
  Global::nextAction = "UpgradePerformedSuccessfully";
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::exterior_upgrade_item_selected);
  return Spend::kDone;
}

// Ends a running install for gems. The mission hook and the daily quest belong to
// BuyExteriorLevel, so a speed-up does not count the item again.
Spend FinishExteriorNow(int city, int item) {
  const auto gems = UpgradeManager::InstantInstallGems(city, item);
  if (!gems) return Spend::kRefused;
  if (GameManager::TG() < *gems) return Spend::kNoGems;
  Charge(0, *gems);
  PlayerExperience::IncreaseXPForSourceAndSync();
  AchievementHooks::UpgradeSpent();
  if (!UpgradeManager::FinishInstallNow(city, item)) return Spend::kRefused;
  Save();
  const InteriorUpgrade& row = *UpgradeManager::Exterior(city, item);
  const std::string alias = AliasOf(city, item);
  // The row is read after the install is finished, so its level is reported as it stands, without
  // the added one.
  ReportSpend("Speed Up for External Upgrade", 0, *gems,
              fmt::format("Loc{}_{}_Lev{}", city + 1, alias, row.upgradeLevel),
              fmt::format("upgrade.{}.external.speed_up.{}.level_{}", AnalyticsManager::GetCityNameBasedOnID(city),
                          alias, TwoDigits(row.upgradeLevel)),
              row.upgradeLevel, false);
  return Spend::kDone;
}

}  // namespace kalvette
