#pragma once
// The rows of the goals screen's two lists. A row shows a goal's title, what it
// asks, its progress, its reward and, once done, its claim button; claimed
// rows show a tick instead. Rows waiting to be claimed come first (the highest
// id on top), then those in progress, then the claimed ones.

#include <functional>
#include <vector>

#include "platform/node.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "platform/ui_rect.h"
#include "quests/achievements_state.h"

namespace kalvette {

struct GoalRow {
  GoalKind kind = GoalKind::kAchievement;
  int id = 0;
  platform::Ref<platform::UiRect> slot;
  platform::Ref<platform::UiLabel> title, description, coins, xp, status, progress;
  platform::Ref<platform::UiImage> fill;
  platform::Ref<platform::Node> claim, tick, coinIcon, xpIcon;
  // The goals screen's achievement rows take their own sizes and spacing in Arabic;
  // these are the sizes they were built with.
  bool arabicSizes = false;
  float titleText = 0, descriptionText = 0, titleMin = 0, descriptionMin = 0;
  float height = 0;  // as built; the list stretches it to show whole rows
};

struct GoalLists {
  std::vector<GoalRow> achievements;
  std::vector<GoalRow> missions;
  platform::Ref<platform::UiRect> achievementContent, missionContent;
};

// Where a row puts its parts: the goals screen's wide rows, or the narrow
// ones of the daily-quest panel's pages.
struct GoalRowLayout {
  glm::vec2 size;
  glm::vec2 titleAt, titleSize, descriptionAt, descriptionSize;
  float titleText, descriptionText;
  glm::vec2 barAt, barSize, statusAt, statusSize;
  glm::vec2 rewardAnchor;
  float rewardIcon;
  glm::vec2 coinIconAt, coinsAt, coinsSize, xpIconAt, xpAt, xpSize;
  glm::vec2 claimAnchor, claimAt, claimSize, tickAnchor, tickAt;
  float tick;
  float descriptionMin = 0;  // how far a long description may shrink; 0: as small texts do
};
const GoalRowLayout& WideGoalRow();
const GoalRowLayout& NarrowGoalRow();

// A row's claim button: its kind, its index and where its reward icons start.
using GoalClaim = std::function<void(GoalKind kind, int id, glm::vec3 coinPosition, glm::vec3 xpPosition)>;

GoalLists BuildGoalRows(AchievementsState& screen, platform::UiRect& achievementContent,
                        platform::UiRect& missionContent);
GoalLists BuildGoalRows(const GoalClaim& claim, platform::UiRect& achievementContent, platform::UiRect& missionContent,
                        const GoalRowLayout& layout);
void RedrawGoalRows(GoalLists& lists);
void ResetGoalScroll(GoalLists& lists);

// The order rows stand in: claimable ones (highest id first), in progress, claimed.
struct GoalState {
  int id;
  bool claimable;
  bool claimed;
};
std::vector<int> GoalOrder(const std::vector<GoalState>& goals);

}  // namespace kalvette
