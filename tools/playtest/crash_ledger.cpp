/*
 * Checks that a change between two standings adds up in money. FactsNow reads from the live game
 * the prices and rewards that could apply, so it has to be called before the change; Unexplained
 * later sets them against the standings before and after it. Unexplained refuses changes such as a
 * lost upgrade at once, and meanwhile sums the known costs and payouts. What is left of the coins
 * and gems is judged by the last touch, which DoingOf has turned into a Doing. An identified
 * purchase, claim or grant tightens that judgement to an exact match.
 */
#include "playtest/crash_ledger.h"

#include <fmt/format.h>

#include <algorithm>

#include "channel/pay_orders.h"
#include "events/seasonal_event_manager.h"
#include "level/player_experience.h"
#include "missions/new_mission_manager.h"
#include "startup/upgrade_manager.h"
#include "startup/upgrade_rows.h"
#include "state/run_context.h"
#include "store/in_app_purchase_script.h"
#include "upgrades/street_cards.h"
#include "upgrades/upgrade_cards.h"

namespace playtest {
namespace {

using kalvette::UpgradeManager;

// The stand of the street being played, when its dessert keeps a stock to refill.
const kalvette::StreetDessert* StandNow() {
  // The three tests run in this order because each one reads through the one before; the pointer
  // returned leads into the street's own cards, not to a copy.
  const kalvette::StreetCards* cards = kalvette::CardsOf(kalvette::Global::cityID);
  if (!cards || !cards->dessert || !cards->dessert->stock || !cards->dessert->refillCost) return nullptr;
  return &*cards->dessert;
}

// How far the free part of a change may go for what the player did.
bool Allowed(int free, Doing doing) {
  // The free part is what remains once known costs and payouts are taken out. A level or a reward
  // may leave +20 but not -1, an unlock may leave -500 but not +1, and the other touches must
  // leave 0.
  switch (doing) {
    case Doing::kLevel:
    case Doing::kReward:
      return free >= 0;
    case Doing::kUnlock:
      return free <= 0;
    case Doing::kFeastJoin:
    case Doing::kOther:
      break;
  }
  return free == 0;
}

const char* Name(Doing doing) {
  switch (doing) {
    case Doing::kLevel:
      return "a level";
    case Doing::kReward:
      return "a reward's button";
    case Doing::kUnlock:
      return "a street's unlock";
    case Doing::kFeastJoin:
      return "the feast's join";
    case Doing::kOther:
      break;
  }
  return "a touch that pays nothing";
}

}  // namespace

Doing DoingOf(const std::string& touch) {
  // The tests are ordered and the first match wins. A path with both "/Mission_" and "Claim" must
  // stop at the mission test, or it would count as a reward and let coins grow freely in later
  // frames.
  if (touch == "level" || touch == "settled") return Doing::kLevel;
  if (touch.find("UnlockButton") != std::string::npos) return Doing::kUnlock;
  if (touch.find("SeasonalParticipatePopUp/Window/Content/Join") != std::string::npos) return Doing::kFeastJoin;
  // A mission's claim pays in the frame that marks it, and nothing after.
  if (touch.find("/Mission_") != std::string::npos) return Doing::kOther;
  for (const char* pays : {"Claim", "Collect", "DailyBonus"})
    if (touch.find(pays) != std::string::npos) return Doing::kReward;
  return Doing::kOther;
}

LedgerFacts FactsNow() {
  LedgerFacts facts;
  const int street = kalvette::Global::cityID;
  // The rows have no count here: the loop ends at the first row without a stored level. A row
  // without a next price gets no entry, so a rise of it is refused later.
  for (const KitchenKind& kind : kKitchenKinds)
    for (int row = 0; UpgradeManager::StoredLevel(kind.kind, street, row); ++row)
      if (auto price = UpgradeManager::NextKitchenPrice(kind.kind, street, row))
        facts.nextPrice[UpgradeKey(street, kind.letter, row)] = {price->coins, price->gems};
  for (int row = 0; UpgradeManager::Exterior(street, row); ++row) {
    const std::string key = UpgradeKey(street, 'e', row);
    if (auto price = UpgradeManager::NextExteriorPrice(street, row)) facts.nextPrice[key] = {price->coins, price->gems};
    if (auto gems = UpgradeManager::InstantInstallGems(street, row)) facts.instantGems[key] = *gems;
  }
  const auto& missions = kalvette::NewMissionManager::_newMissionLIst;
  // A street outside the mission list leaves the map empty, and any new claim is then refused.
  if (street >= 0 && street < static_cast<int>(missions.size()))
    for (std::size_t i = 0; i < missions[static_cast<std::size_t>(street)].size(); ++i)
      facts.missionCoins[MissionKey(street, static_cast<int>(i))] = missions[static_cast<std::size_t>(street)][i].coins;
  // As a settlement pays a level-up: past the table's end every level pays what the last one does.
  const kalvette::PlayerXP& curve = kalvette::PlayerExperience::Curve();
  const int n = static_cast<int>(curve.rewardedCoins.size());
  const int last = static_cast<int>(curve.target.size()) - 1;
  // A table may be shorter than the index asked for; a missing entry pays 0.
  auto at = [](const std::vector<int>& v, int i) { return i >= 0 && i < static_cast<int>(v.size()) ? v[i] : 0; };
  // Entries are made for the present level and the two after it. At level 5 the keys are 5, 6 and
  // 7, so one frame may rise to 8, while a rise to 9 finds no entry for 8 and is refused.
  for (int level = kalvette::PlayerExperience::PL(), top = level + 3; level < top; ++level) {
    // Levels count from 1 and the tables from 0: with 30 entries in each table, level 3 reads
    // index 2, and levels 30 and 31 both read index 29.
    const int index = level < n ? level - 1 : last;
    facts.levelUp[level] = {at(curve.rewardedCoins, index), at(curve.rewardedGolds, index)};
  }
  facts.grantedOrders = GrantedOrdersNow();
  if (std::optional<kalvette::PayOrder> order = kalvette::PayOrders::Pending()) {
    const int pack = order->PackIndex();
    // Stays empty for a kind or a pack not matched below. No pending order is then noted, and a
    // grant of that order is refused because its worth is unknown.
    std::optional<kalvette::PurchaseValue> holds;
    if (order->Kind() == kalvette::PayOrder::kCoins) {
      if (auto p = kalvette::InAppPurchaseScript::CoinPackFor(pack)) holds = kalvette::InAppPurchaseScript::AddedBy(*p);
    } else if (order->Kind() == kalvette::PayOrder::kGems) {
      if (auto p = kalvette::InAppPurchaseScript::GemPackFor(pack)) holds = kalvette::InAppPurchaseScript::AddedBy(*p);
    } else if (order->Kind() == kalvette::PayOrder::kCombo && (pack == 0 || pack == 1)) {
      holds = kalvette::InAppPurchaseScript::AddedBy(pack == 0 ? kalvette::PackRequested::combo_pack_cms_5
                                                               : kalvette::PackRequested::combo_pack_cms_10);
    }
    if (holds) facts.pendingOrder = LedgerFacts::PendingOrder{order->orderId, {holds->coins, holds->gems}};
  }
  if (const kalvette::StreetDessert* stand = StandNow())
    facts.dessert = LedgerFacts::DessertStand{stand->stock.Get(), stand->fullStock,
                                              kalvette::DessertRefillGems(*stand, kalvette::Global::cityID)};
  return facts;
}

std::optional<int> DessertStockNow() {
  const kalvette::StreetDessert* stand = StandNow();
  return stand ? std::optional<int>(stand->stock.Get()) : std::nullopt;
}

std::set<std::string> GrantedOrdersNow() {
  std::set<std::string> ids;
  // The stored list is one string with ids parted by semicolons; empty pieces are dropped so that
  // they don't count as an order.
  for (std::string& id : kalvette::PayOrders::SplitString(kalvette::PayOrders::granted.Get(), ';'))
    if (!id.empty()) ids.insert(std::move(id));
  return ids;
}

std::string Unexplained(const Standing& before, const Standing& after, const LedgerFacts& facts, Doing doing,
                        const std::set<std::string>* grantedAfter, std::optional<int> dessertAfter) {
  Amounts paidFor, paidOut;
  std::string what;
  bool exact = false;  // a purchase or a claim is its own frame's whole change of the wallet
  if (grantedAfter) {
    // The list of granted orders may only grow; an id that left it could be granted a second time
    // unseen.
    for (const std::string& id : facts.grantedOrders)
      if (!grantedAfter->contains(id)) return fmt::format("the granted order {} left the list", id);
    for (const std::string& id : *grantedAfter) {
      if (facts.grantedOrders.contains(id)) continue;
      if (!facts.pendingOrder || facts.pendingOrder->id != id)
        return fmt::format("the order {} was granted while it was not the order the device held", id);
      exact = true;
      paidOut.coins += facts.pendingOrder->holds.coins;
      paidOut.gems += facts.pendingOrder->holds.gems;
      what += fmt::format("the order {} for {} coins and {} gems; ", id, facts.pendingOrder->holds.coins,
                          facts.pendingOrder->holds.gems);
    }
  }
  // Rows at level 0 are not stored, so a row that is missing afterwards has fallen to 0.
  for (const auto& [row, level] : before.upgrades) {
    auto now = after.upgrades.find(row);
    if (now == after.upgrades.end() || now->second < level)
      return fmt::format("the upgrade {} went back from level {}", row, level);
  }
  // An install's start is its purchase; its end raises the row.
  auto buy = [&](const std::string& row) {
    // Adds the price to the books and reports whether there was one. The facts hold only rows of
    // the street being played, so a row of another street fails here.
    auto price = facts.nextPrice.find(row);
    if (price == facts.nextPrice.end()) return false;
    exact = true;
    paidFor.coins += price->second.coins;
    paidFor.gems += price->second.gems;
    what += fmt::format("the purchase of {} for {} coins and {} gems; ", row, price->second.coins, price->second.gems);
    return true;
  };
  int instant = 0;  // the gems that may have finished an install at once
  for (const std::string& row : after.installing)
    if (!before.installing.contains(row) && !buy(row))
      return fmt::format("the install of {} started with no purchase to pay for it", row);
  for (const auto& [row, level] : after.upgrades) {
    auto was = before.upgrades.find(row);
    // A row absent before counts as level 0, so its first purchase is a rise of 1.
    const int rise = level - (was == before.upgrades.end() ? 0 : was->second);
    if (rise == 0) continue;
    // An install that ended was paid for when it started, so its rise adds nothing to the costs.
    // The gems are only remembered here, since the finish may also have been free.
    if (rise == 1 && before.installing.contains(row) && !after.installing.contains(row)) {
      if (auto gems = facts.instantGems.find(row); gems != facts.instantGems.end()) instant = gems->second;
      continue;
    }
    if (rise != 1 || !buy(row))
      return fmt::format("the upgrade {} rose by {} level(s) in one frame with no purchase to pay for it", row, rise);
  }
  // An install may leave the set only together with a rise of its row; otherwise the payment would
  // be lost without the upgrade.
  for (const std::string& row : before.installing) {
    auto was = before.upgrades.find(row), now = after.upgrades.find(row);
    const bool rose = now != after.upgrades.end() && (was == before.upgrades.end() || now->second > was->second);
    if (!after.installing.contains(row) && !rose) return fmt::format("the install of {} stopped unfinished", row);
  }
  for (const std::string& mission : before.claimed)
    if (!after.claimed.contains(mission)) return fmt::format("the claimed mission {} was unclaimed", mission);
  for (const std::string& mission : after.claimed) {
    if (before.claimed.contains(mission)) continue;
    auto reward = facts.missionCoins.find(mission);
    if (reward == facts.missionCoins.end()) return fmt::format("the mission {} was claimed off its street", mission);
    exact = true;
    paidOut.coins += reward->second;
    what += fmt::format("the claim of mission {} for {} coins; ", mission, reward->second);
  }
  // Experience is compared only within one level, so a lower number after a level-up is accepted.
  if (after.level < before.level || (after.level == before.level && after.experience < before.experience))
    return fmt::format("the player went back from level {} ({} xp) to {} ({} xp)", before.level, before.experience,
                       after.level, after.experience);
  // Each level left pays its own reward: from 4 to 6 the entries for 4 and 5 are added.
  for (int level = before.level; level < after.level; ++level) {
    auto reward = facts.levelUp.find(level);
    if (reward == facts.levelUp.end())
      return fmt::format("the player rose from level {} to {} in one frame", before.level, after.level);
    paidOut.coins += reward->second.coins;
    paidOut.gems += reward->second.gems;
    what += fmt::format("the level-up from {} for {} coins and {} gems; ", level, reward->second.coins,
                        reward->second.gems);
  }
  // Costs are added back and payouts taken off. Going from 500 to 380 coins with a purchase of 150
  // and a claim of 30 gives 380 - 500 + 150 - 30 = 0, so nothing is left to explain.
  const int freeCoins = after.coins - before.coins + paidFor.coins - paidOut.coins;
  int freeGems = after.gems - before.gems + paidFor.gems - paidOut.gems;
  // Only the precise price counts as an instant finish. With a price of 8, a remainder of -8
  // becomes 0, while -7 stays and is judged below.
  if (instant > 0 && freeGems == -instant) {
    exact = true;
    freeGems = 0;
    what += fmt::format("an install finished at once for {} gems; ", instant);
  }
  // A stand short of desserts that is full now may have been refilled, for its price.
  const bool refilled = facts.dessert && dessertAfter && facts.dessert->stock < facts.dessert->full &&
                        *dessertAfter >= facts.dessert->full;
  // A remainder already cleared by an instant finish can't match here, because the refill price
  // must be above 0.
  if (refilled && facts.dessert->refillGems > 0 && freeGems == -facts.dessert->refillGems) {
    exact = true;
    freeGems = 0;
    what += fmt::format("the dessert stand's refill for {} gems; ", facts.dessert->refillGems);
  }
  // The join's frame pays the buy-in; the frames after it, up to the next touch, pay nothing.
  using Feast = kalvette::SeasonalEventManager;
  // This has to come before the general test, which lets a join's touch leave nothing over. Both
  // amounts must match together; a frame that changes neither passes below.
  if (doing == Doing::kFeastJoin && freeCoins == -Feast::kCoinCost && freeGems == -Feast::kGemCost) return {};
  // After a level alone, 5 extra coins pass; with a purchase in the same frame they fail, because
  // an exact change must leave 0 of both.
  if (exact ? freeCoins == 0 && freeGems == 0 : Allowed(freeCoins, doing) && Allowed(freeGems, doing)) return {};
  return fmt::format("coins went {} -> {} and gems {} -> {} after {}; {}that leaves {} coins and {} gems unexplained",
                     before.coins, after.coins, before.gems, after.gems, Name(doing), what, freeCoins, freeGems);
}

}  // namespace playtest
