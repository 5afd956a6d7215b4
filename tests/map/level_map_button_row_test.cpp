// The level map's row of buttons along the bottom: each stands clear of its neighbours at every
// screen shape, in the language with the longest names, the daily quests' button among them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/ui_rect.h"
#include "shell/menu_fixture.h"
#include "shell/shot_plan.h"

namespace kalvette::testing {
namespace {

platform::Node* Named(const std::string& name) {
  platform::Node* found = nullptr;
  platform::ForEachNode(
      [&](platform::Node& n) {
        if (n.name == name && n.ActiveInHierarchy()) found = &n;
        return found == nullptr;
      },
      true);
  return found;
}

TEST(LevelMapButtonRow, EachButtonKeepsAirFromTheNext) {
  const std::vector<std::string> row = {"BackButton", "GoalsButton", "MapSettingsButton", "DailyQuestButton",
                                        "KitchenButton"};
  constexpr float kAir = 2;  // the round buttons' frames hold a little margin round their faces
  for (glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(1680, 720)}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    playtest::Driver driver;
    ASSERT_TRUE(ReachShot(driver, "level_map_quest_button", size));
    std::vector<glm::vec4> rects;
    for (const std::string& name : row) {
      platform::Node* node = Named(name);
      ASSERT_TRUE(node) << name << " is not shown";
      rects.push_back(node->GetComponent<platform::UiRect>()->ScreenRect());
    }
    for (std::size_t i = 0; i + 1 < rects.size(); ++i) {
      EXPECT_GE(rects[i + 1].x - (rects[i].x + rects[i].z), kAir) << row[i] << " crowds " << row[i + 1];
    }
  }
  ResetRun();
}

}  // namespace
}  // namespace kalvette::testing
