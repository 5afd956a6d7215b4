/*
 * Assembles the node that carries the screen machine and its screens, then the canvases drawn for
 * them. BuildShellInto collects the screens in a list in the order they are added, hands that list
 * to MenuSystem, and only then runs the view builders, which take the finished menu to attach
 * their parts to. The scene kind decides which screens exist; the two event screens, the
 * connection popup and the curtain are built for both kinds.
 */
#include "shell/menu_system_view.h"

#include "events/quillo_event_ui_state.h"
#include "events/super_chef_ui_state.h"
#include "level/in_game_state.h"
#include "level/level_result_state.h"
#include "map/career_state.h"
#include "map/city_selection_state.h"
#include "map/level_selection.h"
#include "offers/casino_state.h"
#include "offers/slot_machine_state.h"
#include "quests/achievements_state.h"
#include "shell/cloud_curtain_view.h"
#include "shell/connectivity_internet_checker.h"
#include "shell/connectivity_popup_view.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_title.h"
#include "shell/menu_system_view_parts.h"
#include "shell/pause_menu_state.h"
#include "shell/pause_menu_view.h"
#include "shell/text_presentation.h"
#include "store/store_menu_state.h"
#include "upgrades/exterior_upgrade_state.h"
#include "upgrades/upgrade_menu_state.h"

namespace kalvette {

namespace {

constexpr int kHudSortOrder = 65;  // over the pause screen, which shows the counters
constexpr float kRowScale = 2;     // the next-reward row's places are in small units

// Adds the component and lists it in one step, so the order of the calls is the order of the
// screens in the list.
template <typename Screen>
Screen& AddScreen(platform::Node& object, std::vector<platform::Ref<MenuState>>& states) {
  Screen& screen = object.AddComponent<Screen>();
  states.emplace_back(&screen);
  return screen;
}

// The menu HUD's next-reward row; the screen machine places its parts after every screen change.
platform::Node& BuildMenuHud(platform::Scene& scene, MenuSystem& menu) {
  platform::UiCanvas& canvas = view::Canvas(scene, "Canvas_MenuHUD", kHudSortOrder);
  menu.canvasScalerArray.emplace_back(&canvas);
  // The row has zero size, so parts anchored to its middle share one origin and their positions
  // are plain offsets from it. The scale doubles everything inside: a 76 by 26 text box covers 152
  // by 52 in the canvas.
  platform::UiRect& row = view::Rect(canvas.node(), "NextRewardRow", {0.5f, 1}, {-60, -10}, {0, 0});
  row.node().SetLocalScale({kRowScale, kRowScale, 1});
  auto place = [&](const char* name, glm::vec2 size) -> platform::Node& {
    return view::Rect(row.node(), name, {0.5f, 0.5f}, {0, 0}, size).node();
  };
  // A label made at size 10 gets a minimum of 10 as well and could not shrink at all; lowering it
  // to 9 gives longer texts a little room.
  auto small = [](platform::UiLabel& label) { label.style.minSize = 9; };  // 18 px and more at the row's scale
  menu.nextRewardTextPosition = &place("NextRewardText", {76, 26});        // two lines in the longer languages
  small(view::Label(*menu.nextRewardTextPosition, "nextReward", 10));
  menu.nextRewardCoinTextPosition = &place("NextRewardCoinText", {26, 14});
  small(view::Text(*menu.nextRewardCoinTextPosition, "", 10));
  menu.nextRewardGemTextPosition = &place("NextRewardGemText", {30, 14});
  small(view::Text(*menu.nextRewardGemTextPosition, "", 10));
  menu.nextRewardGemPosition = &place("NextRewardGemIcon", {11, 11});
  view::Art(*menu.nextRewardGemPosition, "ui", "IconGem", platform::Color::Hex(0x3fa7e0)).raycastTarget = false;
  menu.nextRewardCoinPosition = &place("NextRewardCoinIcon", {11, 11});
  view::Art(*menu.nextRewardCoinPosition, "ui", "IconCoin", platform::Color::Hex(0xf2b632)).raycastTarget = false;
  // Built hidden; the caller passes the node to the map screen as its menuHUD.
  canvas.node().SetActive(false);
  return canvas.node();
}

}  // namespace

MenuSystem& BuildShellInto(platform::Scene& scene, ShellSceneKind kind) {
  platform::Node& object = scene.CreateNode("MenuSystem");
  std::vector<platform::Ref<MenuState>> states;
  TitleLink::AddTitleScreen(object);
  // Must run before the first AddScreen: later, GetComponents would also return those screens and
  // they would be listed twice.
  for (auto* title : object.GetComponents<MenuState>()) states.emplace_back(title);

  // Stays null in a menu scene, which then gets no pause view. The map pointer is set in both
  // branches, so it is used below without a test.
  PauseMenuState* pause = nullptr;
  CitySelectionState* map = nullptr;
  if (kind == ShellSceneKind::kMenu) {
    map = &AddScreen<CitySelectionState>(object, states);
    AddScreen<LevelSelection>(object, states);
    AddScreen<UpgradeMenuState>(object, states);
    AddScreen<ExteriorUpgradeState>(object, states);
    AddScreen<StoreMenuState>(object, states);
    AddScreen<AchievementsState>(object, states);
    AddScreen<SlotMachineState>(object, states);
    AddScreen<CareerState>(object, states);
    AddScreen<CasinoState>(object, states);
  } else {
    AddScreen<InGameState>(object, states);
    pause = &AddScreen<PauseMenuState>(object, states);
    AddScreen<LevelResultState>(object, states);
    AddScreen<LevelSelection>(object, states);
    map = &AddScreen<CitySelectionState>(object, states);
    AddScreen<UpgradeMenuState>(object, states);
    AddScreen<StoreMenuState>(object, states);
    AddScreen<AchievementsState>(object, states);
  }
  AddScreen<SuperChefUIState>(object, states);
  AddScreen<QuilloEventUIState>(object, states);

  MenuSystem& menu = object.AddComponent<MenuSystem>();
  // The local list is empty after this move, so a new screen has to be added above this point.
  menu.states = std::move(states);
  object.AddComponent<InternetChecker>();

  map->menuHUD = &BuildMenuHud(scene, menu);
  if (pause) BuildPauseMenuView(scene, *pause, menu);
  BuildConnectionLostPopUp(scene, menu);
  BuildCloudCurtain(scene, menu);
  return menu;
}

}  // namespace kalvette
