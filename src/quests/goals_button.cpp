/*
 * Puts a trophy button on the given parent and enters its badge, hidden at first, in the static
 * list of AchievementsState together with the city-map flag, so it can be switched from there.
 */
#include "quests/goals_button.h"

#include "quests/achievements_state.h"
#include "shell/widgets/kit.h"

namespace kalvette {

kit::Button AddGoalsButton(platform::Node& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                           bool onCityMap) {
  kit::Button b = kit::AddButton(parent, std::move(name), {.kind = kit::ButtonKind::kOther, .icon = "GoalsTrophy"},
                                 anchor, position);
  kit::Badge badge = kit::AddBadge(b.node, "Badge", 0, kit::at::kTopRight, {6, 6});
  badge.count.text = "!";
  badge.node.SetActive(false);
  AchievementsState::goalsBadges.push_back({&badge.node, onCityMap});
  return b;
}

}  // namespace kalvette
