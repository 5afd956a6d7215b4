// The dishes quest counts each dish a customer is handed, as the bot serves
// whole levels of the first street: a two-dish order counts two, a coffee none.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "customers/customer_handler.h"
#include "playtest/bot.h"
#include "playtest/bot_recipes.h"
#include "playtest/level_open.h"
#include "quests/daily_quest_manager.h"
#include "state/stored_guides.h"
#include "state/vx_data.h"
#include "tutorial/level_map_fixture.h"

namespace kalvette::testing {
namespace {

class DishesQuestPlay : public LevelMapFixture {
 protected:
  // Today's first quest: serve dishes, open and counting.
  void DishesQuestToday() {
    VX_Data::SetInt(std::string(DailyQuestManager::kEligibleKey), 1);
    Global::isDailyQuestGeneralOnBoardingDone.Set(true);
    DailyQuest dishes;
    dishes.mDailyQuestType = QuestType::Dishes;
    dishes.m_iTarget = 500;
    dishes.m_iQuestID = 1;
    dishes.m_bIsLocked = false;
    DailyQuestManager::list_DailyQuest = {dishes};
  }
  // The dishes (mains and garlic bread, not the coffee) of the customers who were served.
  static int DishesServed(int* customers) {
    static const std::set<int> kDishes = {0, 1, 2, 3, 5, 6, 7};
    int dishes = 0;
    const auto& live = CustomerHandler::instance()->customerDetails;
    const auto& loaded = CustomerHandler::instance()->customerDetailsForTotal;
    for (std::size_t i = 0; i < live.size(); ++i) {
      if (!live[i]->isServed) continue;
      ++*customers;
      for (int id : loaded[i]->itemID) dishes += kDishes.contains(id) ? 1 : 0;
    }
    return dishes;
  }
};

// Level 12 orders pasta with coffee; level 25 also orders two dishes at once.
TEST_F(DishesQuestPlay, EachDishOfAnOrderCountsAndACoffeeDoesNot) {
  for (int level : {12, 25}) {
    SCOPED_TRACE("level " + std::to_string(level));
    std::string error;
    ASSERT_TRUE(playtest::OpenLevel(driver, {.street = 0, .level = level}, &error)) << error;
    DishesQuestToday();
    playtest::Bot bot(driver, *playtest::RecipesOf(0));
    playtest::LevelOutcome outcome;
    ASSERT_TRUE(bot.Play(&outcome, &error)) << error;
    int customers = 0;
    const int dishes = DishesServed(&customers);
    ASSERT_GT(dishes, 0);
    if (level == 25) ASSERT_GT(dishes, customers) << "an order of two dishes was served";
    EXPECT_EQ(DailyQuestManager::list_DailyQuest.at(0).m_iProgression, dishes);
  }
  DailyQuestManager::list_DailyQuest.clear();
}

}  // namespace
}  // namespace kalvette::testing
