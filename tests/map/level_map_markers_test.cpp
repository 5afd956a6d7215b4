// The bubbles over the levels ahead on a street's level map: each shows the
// picture of the item its level unlocks, and goes once the item is unlocked
// or its level is the next to play. And each street's board in its colours.

#include <algorithm>
#include <map>

#include "kitchen/kitchen_levels.h"
#include "kitchen/street.h"
#include "map/level_selection.h"
#include "platform/scene.h"
#include "shell/menu_fixture.h"
#include "startup/config_response.h"
#include "state/city_arrays.h"

namespace kalvette::testing {
namespace {

class LevelMapMarkers : public ShellTest {
 protected:
  void TearDown() override {
    Global::starsAchievedPerLevel = {};
    ShellTest::TearDown();
  }
  // Onto a street's level map from the menu scene, with the balance data the title screen reads.
  LevelSelection& EnterLevelMap(int city) {
    Start("MainMenu");
    driver.Wait(0.5);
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
  for (int i = 0; i < Global::kLevelsPerCity; ++i) {
    const LevelDetails& slot = map.levelDetails[static_cast<std::size_t>(i)];
    const auto item = ahead.find(i);
    EXPECT_EQ(Shown(slot), item != ahead.end() && i > 0) << "level " << i + 1;
    if (item == ahead.end() || !Shown(slot)) continue;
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
