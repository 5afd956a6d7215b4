// The bubbles over the levels ahead on a street's level map: each shows the
// picture of the item its level unlocks, and goes once the item is unlocked
// or its level is the next to play; the automatic cooker's golden one goes
// once its offer opened. And each street's board in its colours.

#include <algorithm>
#include <functional>
#include <map>

#include "kitchen/kitchen_levels.h"
#include "kitchen/street.h"
#include "map/level_selection.h"
#include "platform/scene.h"
#include "shell/menu_fixture.h"
#include "startup/config_response.h"
#include "state/city_arrays.h"
#include "state/stored_cookers.h"
#include "upgrades/street_cards.h"

namespace kalvette::testing {
namespace {

class LevelMapMarkers : public ShellTest {
 protected:
  void TearDown() override {
    Global::starsAchievedPerLevel = {};
    ShellTest::TearDown();
  }
  // Onto a street's level map from the menu scene, with the balance data the title screen reads.
  LevelSelection& EnterLevelMap(int city, const std::function<void()>& before = {}) {
    Start("MainMenu");
    driver.Wait(0.5);
    if (before) before();
    EXPECT_TRUE(ConfigResponse::LoadBalanceDocument());
    Global::loadLevelSelectionScreen = true;
    Global::cityID = city;
    platform::SceneManager::Load("City" + std::to_string(city + 1));
    driver.Wait(1.5);
    EXPECT_EQ(Current(), StateID::LevelSelectionState);
    return *Menu().node().GetComponent<LevelSelection>();
  }
  // The unlock levels (0-based) of the pasta street's items that are not unlocked yet.
  static std::map<int, const UnlockRow*> ItemsAhead() {
    std::map<int, const UnlockRow*> ahead;
    for (const UnlockRow& row : Street::Of(0)->Unlocks().rows) {
      if (!row.unlocked()) ahead.emplace(street_rows::UnlockLevel(0, row.row) - 1, &row);
    }
    return ahead;
  }
  static bool Shown(const LevelDetails& slot) { return slot.marker.Get() && slot.marker->ActiveInHierarchy(); }
};

TEST_F(LevelMapMarkers, EachBubbleShowsItsItemUntilItsLevelIsTheNextToPlay) {
  LevelSelection& map = EnterLevelMap(0);
  const auto ahead = ItemsAhead();
  ASSERT_GE(ahead.size(), 2u);
  int pictured = 0;
  // The cooker's offer opens after an unbroken run of wins: its bubble is on the level after the run.
  const int cooker = Street::Of(0)->Cards()->cooker->starredLevelsNeeded;
  for (int i = 0; i < Global::kLevelsPerCity; ++i) {
    const LevelDetails& slot = map.levelDetails[static_cast<std::size_t>(i)];
    const auto item = ahead.find(i);
    EXPECT_EQ(Shown(slot), (item != ahead.end() && i > 0) || i == cooker) << "level " << i + 1;
    if (i == cooker) EXPECT_EQ(slot.markerBubble->sprite->name, "ItemMarkerCooker");
    if (item == ahead.end() || !Shown(slot) || i == cooker) continue;
    const std::string picture = LevelSelection::ItemMarkerPicture(*Street::Of(0), item->second->row);
    if (picture.empty()) continue;
    ++pictured;
    ASSERT_TRUE(slot.markerItem->node().ActiveInHierarchy());
    EXPECT_EQ(slot.markerItem->sprite->name, picture);
  }
  EXPECT_GE(pictured, 2) << "the street's items come with their card pictures";

  // Every level before the second item won: its level is next, the one after still announced.
  const int second = std::next(ahead.begin())->first;
  driver.Stop();
  ResetRun();
  for (int i = 0; i < second; ++i) Global::starsAchievedPerLevel[static_cast<std::size_t>(i)] = 1;
  LevelSelection& later = EnterLevelMap(0);
  for (const auto& [at, row] : ItemsAhead()) {
    EXPECT_EQ(Shown(later.levelDetails[static_cast<std::size_t>(at)]), at > second) << "level " << at + 1;
  }

  // The offer opened: the cooker's bubble goes although its level is still ahead.
  driver.Stop();
  ResetRun();
  LevelSelection& offered = EnterLevelMap(0, [] { Global::isAutoCookerUnlockedForPasta.Set(true); });
  const LevelDetails& slot = offered.levelDetails[static_cast<std::size_t>(cooker)];
  EXPECT_TRUE(!Shown(slot) || slot.markerBubble->sprite->name != "ItemMarkerCooker");
  Global::isAutoCookerUnlockedForPasta.Set(false);
}

TEST_F(LevelMapMarkers, EveryStreetsBoardWearsItsOwnColours) {
  std::vector<platform::Color> tints;
  for (int city : {0, 1, 2, 3, 6}) {
    driver.Stop();
    ResetRun();
    LevelSelection& map = EnterLevelMap(city);
    ASSERT_FALSE(map.boardGround.empty());
    const platform::Color tint = map.boardGround.front()->color;
    for (const platform::Color& other : tints) {
      EXPECT_FALSE(other.r == tint.r && other.g == tint.g && other.b == tint.b) << "street " << city;
    }
    tints.push_back(tint);
  }
}

}  // namespace
}  // namespace kalvette::testing
