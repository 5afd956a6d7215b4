/*
 * Makes one delayed check of the level screens' child nodes and, if it matches, changes the menu's
 * state and resets two globals.
 */
#include "shell/loading_watchdog.h"

#include <string_view>

#include "platform/scene.h"
#include "shell/menu_system.h"
#include "state/analytics_context.h"

namespace kalvette {

namespace {

int HiddenChildrenOf(std::string_view name) {
  platform::Node* parent = platform::FindNode(name);
  if (!parent) return 0;
  int hidden = 0;
  for (const auto& child : parent->Children()) hidden += child->ActiveSelf() ? 0 : 1;
  return hidden;
}

}  // namespace

void gameloadfail::Start() { StartRoutine(LoadGameTime()); }

platform::Routine gameloadfail::LoadGameTime() {
  co_await platform::Seconds(4);
  // A missing parent counts as 0. One hidden child under each parent gives 2 and goes on; a sum of
  // 0, 1 or 3 ends here.
  if (HiddenChildrenOf("Canvas_Level_Screen") + HiddenChildrenOf("GamePlay") != 2) co_return;
  if (MenuSystem* menu = MenuSystem::instance()) menu->changeState(StateID::LevelSelectionState, false);
  Global::offerID = "null";
  Global::pitchResult = "null";
}

}  // namespace kalvette
