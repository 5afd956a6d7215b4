// The pick of a day's three quests: a deck of the document's quest types,
// each eligible type dealt once before any repeats, rows that rotate from one
// appearance of a type to the next, and payouts that climb by tier.

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "map/map_tables.h"
#include "platform/log.h"
#include "platform/random.h"
#include "quests/daily_quest_document.h"
#include "quests/daily_quest_manager.h"
#include "quests/daily_quest_ui_handler.h"
#include "startup/upgrade_manager.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"
#include "state/remote_switches.h"
#include "state/stored_desserts.h"
#include "state/vx_data.h"

namespace kalvette {

namespace {

// Positions here count from 1 in the order of lis_dailyQuestDatas, as the deck's entries do, so
// moving rows in that list ties these three conditions to other quest types.
constexpr int kDessertPosition = 3;
constexpr int kStarPosition = 7;
constexpr int kUpgradePosition = 10;
constexpr int kStarsInGame = 100;
// Pool indexes for the very first set, chosen by how many positions have been dealt. The deck
// shrinks between draws: from 1/2/3/4/5/6/7 index 0 deals 1, index 2 of 2/3/4/5/6/7 deals 4, and
// index 3 of 2/3/5/6/7 deals 6.
constexpr int kFirstSetIndex[] = {0, 2, 3};

// Reads back what JoinPositions writes: "3/7/10" gives 3, 7, 10. Empty text gives an empty list,
// and a part that is no number becomes 0, which the pick rejects as a position.
std::vector<int> SplitPositions(const std::string& text) {
  std::vector<int> out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('/', start);
    if (end == std::string::npos) end = text.size();
    out.push_back(std::atoi(text.substr(start, end - start).c_str()));
    start = end + 1;
  }
  return out;
}

std::string JoinPositions(const std::vector<int>& list) { return fmt::format("{}", fmt::join(list, "/")); }

void StoreText(std::string_view key, const std::string& text) {
  VX_Data::SetString(key, text);
  DailyQuestManager::SetPlayerPrefInDictionary(key, e_DailyQuest_PlayerPrefType::StringVal);
}

// A street that plays fewer levels than its board is done once the level past its last opens.
bool PlayedPastItsLevels(int city) {
  return MapTables::PlaysShortBoard(city) &&
         Global::latestLevelUnlocked[static_cast<std::size_t>(city)] > MapTables::LevelsIn(city);
}

bool AnyDessertUnlocked() {
  return std::any_of(Global::kDesserts.begin(), Global::kDesserts.end(),
                     [](const Global::Dessert& d) { return d.unlocked.Get() >= 1; });
}

// Builds a new deck and forgets the drawn list. Eligibility is tested only here, so a position
// already in the deck stays there even if its condition changes later.
// SelectDailyQuestBasedOnPickLogic must have set the dessert flag and the star count first.
void RefillPool() {
  const int rows = static_cast<int>(DailyQuestServerHandler::lis_dailyQuestDatas.size());
  const bool upgradesLeft = !UpgradeManager::CheckForDailyQuestDependencies();
  std::vector<int> pool;
  for (int i = 1; i <= rows; ++i) {
    if (i == kDessertPosition && !DailyQuestManager::isSpecialItemUnlocked) continue;
    if (i == kUpgradePosition && !upgradesLeft) continue;
    // With 14 stars left the star quest stays out; with 15 it is in.
    if (i == kStarPosition && DailyQuestManager::iTotalRemainingStarsToCollect <= 14) continue;
    pool.push_back(i);
  }
  StoreText(DailyQuestManager::kPoolKey, JoinPositions(pool));
  StoreText(DailyQuestManager::kDrawnKey, "");
}

bool AllPicked(const std::vector<int>& pool) {
  const auto& today = DailyQuestManager::currentDayDailyQuestList;
  return std::all_of(pool.begin(), pool.end(),
                     [&](int p) { return std::find(today.begin(), today.end(), p) != today.end(); });
}

// The upgrade group to use next: a group whose items are all at their top is
// passed over; nothing when every group is.
int UpgradeGroup(int c, int n) {
  using U = UpgradeManager;
  // True means the group has nothing left to upgrade. Group 0 covers appliances and ingredients
  // together, so it is done only when both are.
  const bool appliances = U::CalculateUpgradeStateForAppliances_DailyQuestRelated();
  const bool ingredients = U::CalculateUpgradeStateForProductIngredients_DailyQuestRelated();
  const bool exterior = U::CalculateUpgradeStateForExterior_DailyQuestRelated();
  const bool groupDone[] = {appliances && ingredients, appliances, ingredients, exterior};
  if (c > 3) return c < n ? c : 0;
  // Four tries visit each checked group at most once when there are at least four rows. With n =
  // 4, c = 2 and only appliances unfinished, the walk goes 2, 3, 0 and stops at 0, which is still
  // open. Rows past index 3 have no check and are taken as they come.
  for (int tries = 0; tries < 4; ++tries) {
    if (!groupDone[c]) return c;
    c = c + 1 < n ? c + 1 : 0;
    if (c > 3) return c;
  }
  return -1;
}

// The sub row for a position of a type with several rows, or nothing.
const DailyQuestDataFromServer* SubRow(DailyQuest& quest, e_QUEST_TYPE type, int position) {
  // These pointers, and the one returned, point into lis_dailyQuestSubDatas, so that list must not
  // change while the pick is using them.
  std::vector<const DailyQuestDataFromServer*> rows;
  for (const auto& row : DailyQuestServerHandler::lis_dailyQuestSubDatas)
    if (row.mDailyQuestType == type) rows.push_back(&row);
  const int n = static_cast<int>(rows.size());
  if (n == 0) return nullptr;
  const std::string key = fmt::format("{}{}", DailyQuestManager::kSubPickKey, position);
  // The stored number is the row to use next. With three rows, a stored 2 deals the last row and
  // stores 3, which the range check turns back to 0 next time.
  int c = VX_Data::GetInt(key, 0);
  if (c < 0 || c >= n) c = 0;
  if (type == e_QUEST_TYPE::Upgrades) c = UpgradeGroup(c, n);
  // Leaving before the write keeps the rotation where it was when no upgrade group is open.
  if (c < 0) return nullptr;
  // The same number serves twice: here it is the 1-based id of the row dealt, below it is the
  // 0-based index of the next one.
  quest.m_iDailyQuestSubArrayID = c + 1;
  VX_Data::SetInt(key, c + 1);
  DailyQuestManager::SetPlayerPrefInDictionary(key, e_DailyQuest_PlayerPrefType::intVal);
  return rows[static_cast<std::size_t>(c)];
}

bool HasSubRows(e_QUEST_TYPE type) {
  return type == e_QUEST_TYPE::CompleteLevels || type == e_QUEST_TYPE::ServeCustomers ||
         type == e_QUEST_TYPE::StarsCollect || type == e_QUEST_TYPE::Upgrades;
}

}  // namespace

// Chooses the open street with the lowest unlocked level, then deals and saves the day's quests.
// On a tie the later street wins: levels 12, 5, 5 choose index 2. If no street qualifies,
// iLatestCityForQuest keeps its earlier value.
void DailyQuestManager::SetLatestUnlockedCity() {
  int best = 100;
  for (int c = 0; c < static_cast<int>(Global::citiesUnlocked.size()) && c <= Global::totalCitiesImplemented; ++c) {
    const auto at = static_cast<std::size_t>(c);
    const bool open = MapTables::Look(c).openFromStart || Global::citiesUnlocked[at];
    if (open && Global::latestLevelUnlocked[at] <= best && !PlayedPastItsLevels(c)) {
      iLatestCityForQuest = c;
      best = Global::latestLevelUnlocked[at];
    }
  }
  // The pick reads iLatestCityForQuest for street-specific targets, so the street must be settled
  // before this call.
  SelectDailyQuestBasedOnPickLogic();
  SetMileStoneReward();
  SerlizeDataAndSaveInPlayerPref();
  DailyQuestUIHandler* panel = DailyQuestUIHandler::Instance();
  if (isDailyQuestEnabled() && panel && panel->isUIActive &&
      panel->mCurrentPage == DailyQuestUIHandler::eQuestPage::DailyQuest)
    panel->EnableQuestUI();
}

// Fills up to three slots, each from the deck. The totals and the cleared day list come first
// because RefillPool and GetPickedDailyQuestForDay read them during the loop.
void DailyQuestManager::SelectDailyQuestBasedOnPickLogic() {
  const int stars = std::accumulate(Global::starsAchievedPerLevel.begin(), Global::starsAchievedPerLevel.end(), 0);
  iTotalRemainingStarsToCollect = kStarsInGame - stars;
  list_DailyQuest.clear();
  currentDayDailyQuestList.clear();
  isSpecialItemUnlocked = AnyDessertUnlocked();
  const auto& main = DailyQuestServerHandler::lis_dailyQuestDatas;
  for (int slot = 0; slot < 3; ++slot) {
    const DailyQuestDataFromServer* row = nullptr;
    DailyQuest quest;
    int p = -1;
    // A type that has nothing left to offer (every upgrade at its top) is passed over.
    for (int tries = 0; !row && tries <= static_cast<int>(main.size()); ++tries) {
      p = GetPickedDailyQuestForDay();
      if (p < 1 || p > static_cast<int>(main.size())) break;
      // Recorded before the row is known to be usable, so a passed-over type is not drawn again
      // for this set.
      currentDayDailyQuestList.push_back(p);
      row = &main[static_cast<std::size_t>(p - 1)];
      quest = DailyQuest{};
      if (HasSubRows(row->mDailyQuestType)) row = SubRow(quest, row->mDailyQuestType, p);
      if (!row) platform::LogInfo("daily quests: quest type at place {} has nothing left to do; passed over", p);
    }
    if (!row) {
      platform::LogWarning("daily quests: too few quest types to fill slot {}", slot + 1);
      break;
    }
    quest.m_iDailyQuestArrayID = p;
    SetDailyQuestPickedDetails(quest, *row);
    // Runs after the details are filled in and overrides them: quests dealt here carry no coin
    // reward, whatever the row lists.
    quest.m_iCoinRewards = 0;
    quest.m_bIsCoinReward = false;
    quest.m_iQuestID = slot + 1;
    quest.m_bIsLocked = slot != 0;
    quest.m_cityID = iLatestCityForQuest;
    const auto at = static_cast<std::size_t>(slot);
    // The multiplier goes by slot, not tier: 5 gems with multipliers 1, 2, 3 become 10 in the
    // second slot. A slot beyond the list keeps its plain amount.
    if (at < row->arr_iABVariantMultiplier.size()) quest.m_iGemRewards *= row->arr_iABVariantMultiplier[at];
    list_DailyQuest.push_back(std::move(quest));
  }
  // Set only after the loop, since each draw reads it: the whole first set uses the fixed places,
  // and later sets are random.
  isDay1DailyQuestCompleted.Set(1);
}

// Takes one undealt position out of the stored deck and returns it, or -1 if even a fresh deck has
// none. The deck is saved at every draw, so what is left carries over to the next set.
int DailyQuestManager::GetPickedDailyQuestForDay() {
  for (int refills = 0; refills < 2; ++refills) {
    if (VX_Data::GetString(kPoolKey).empty()) RefillPool();
    std::vector<int> pool = SplitPositions(VX_Data::GetString(kPoolKey));
    if (pool.empty()) return -1;
    // Past this check at least one position is new today, which is what lets the random loop below
    // end and the fixed search find a match.
    if (AllPicked(pool)) {
      // Only types already dealt today are left: a fresh deck serves the rest of the day.
      StoreText(kPoolKey, "");
      continue;
    }
    std::vector<int> drawn = SplitPositions(VX_Data::GetString(kDrawnKey));
    const auto& today = currentDayDailyQuestList;
    std::size_t k = 0;
    for (;;) {
      if (isDay1DailyQuestCompleted.Get() == 0) {
        const std::size_t count = std::min<std::size_t>(today.size(), 2);
        k = std::min<std::size_t>(static_cast<std::size_t>(kFirstSetIndex[count]), pool.size() - 1);
      } else {
        // The result indexes the pool directly, so this relies on Range leaving out its upper
        // bound.
        k = static_cast<std::size_t>(platform::GameRandom().Range(0, static_cast<int>(pool.size())));
      }
      if (std::find(today.begin(), today.end(), pool[k]) == today.end()) break;
      if (isDay1DailyQuestCompleted.Get() == 0) {
        // The first set's fixed places landed on a type already dealt: take the first new one.
        k = static_cast<std::size_t>(
            std::find_if(pool.begin(), pool.end(),
                         [&](int p) { return std::find(today.begin(), today.end(), p) == today.end(); }) -
            pool.begin());
        break;
      }
    }
    const int item = pool[k];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
    drawn.push_back(item);
    StoreText(kPoolKey, JoinPositions(pool));
    StoreText(kDrawnKey, JoinPositions(drawn));
    return item;
  }
  return -1;
}

void DailyQuestManager::SetDailyQuestPickedDetails(DailyQuest& quest, const DailyQuestDataFromServer& row) {
  quest.mDailyQuestType = row.mDailyQuestType;
  quest.mDailyQuestSubType = row.mDailyQuestSubType;
  quest.m_sPlayerPrefToChange = fmt::format("DailyQuest_new_{}_{}", static_cast<int>(row.mDailyQuestType),
                                            static_cast<int>(row.mDailyQuestSubType));
  // The gem list sets the number of tiers: with three entries, a stored 3 starts again at 0. The
  // tier is only read and normalised here, not raised.
  int tier = VX_Data::GetInt(quest.m_sPlayerPrefToChange, 0);
  if (tier < 0 || tier >= static_cast<int>(row.arr_iGemReward.size())) tier = 0;
  VX_Data::SetInt(quest.m_sPlayerPrefToChange, tier);
  // A list shorter than the tier falls back to its first entry: at tier 2, gems 5, 10, 15 pay 15
  // while a lone target of 20 stays 20.
  const auto at = [tier](const std::vector<int>& list) {
    if (list.empty()) return 0;
    return static_cast<std::size_t>(tier) < list.size() ? list[static_cast<std::size_t>(tier)] : list[0];
  };
  quest.m_iGemRewards = at(row.arr_iGemReward);
  quest.m_iCoinRewards = at(row.arr_iCoinReward);
  quest.m_iTarget = at(row.arr_iTargetCount);
  quest.m_strTitleKey = row.str_Title;
  quest.m_strDescriptionKey = row.str_Description;
  quest.m_strEnglishTitleForAnalytics = row.str_AnalyticsTitle;
  quest.m_bIsGemReward = quest.m_iGemRewards > 0;
  quest.m_bIsCoinReward = quest.m_iCoinRewards > 0;
  quest.m_iRepeatCount = tier;
  quest.m_bIsCitySpecific = row.m_bIsCitySpecific;
  if (!row.m_bIsCitySpecific) return;
  const int city = std::clamp(iLatestCityForQuest, 0, Global::totalCitiesImplemented);
  int level = Global::latestLevelUnlocked[static_cast<std::size_t>(city)];
  const int lastLevel = MapTables::LevelsIn(city);
  if (level > lastLevel)
    level = lastLevel;
  else if (level <= 0)
    level = 1;
  // Replaces the tier's target with a level number kept between 1 and the street's last: with 20
  // levels, an unlocked 21 gives 20. The rewards still follow the tier.
  quest.m_iTarget = level;
}

}  // namespace kalvette
