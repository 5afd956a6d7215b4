#include "app/menu_system_view.h"

#include <optional>

#include "app/shell_links.h"
#include "customers/customer_spawn_handler.h"

#include "events/quillo_event_master.h"
#include "events/quillo_event_screens.h"
#include "events/quillo_event_ui_state.h"
#include "events/seasonal_event_manager.h"
#include "events/star_collect_view.h"
#include "events/super_chef_master.h"
#include "events/super_chef_screens.h"
#include "events/super_chef_ui_state.h"
#include "level/in_game_state.h"
#include "level/level_result_state.h"
#include "level/level_result_view.h"
#include "level/pause_menu_state.h"
#include "level/pause_menu_view.h"
#include "level/reward_icons_view.h"
#include "map/career_state.h"
#include "map/career_view.h"
#include "map/city_banner.h"
#include "map/city_map_view.h"
#include "map/city_selection_state.h"
#include "map/level_map_view.h"
#include "map/level_selection.h"
#include "missions/new_mission_manager.h"
#include "offers/ad_manager.h"
#include "offers/ad_panels_view.h"
#include "offers/casino_state.h"
#include "offers/casino_view.h"
#include "offers/daily_reward_view.h"
#include "offers/gift_bag_view.h"
#include "offers/holiday_offers_view.h"
#include "offers/lucky_draw.h"
#include "offers/lucky_draw_view.h"
#include "offers/offer_popups_view.h"
#include "offers/party_bus_view.h"
#include "offers/pitch_system.h"
#include "offers/slot_machine_state.h"
#include "platform/camera.h"
#include "platform/ui_canvas.h"
#include "quests/achievements_state.h"
#include "quests/daily_quest_toast.h"
#include "quests/goals_view.h"
#include "services/download_manager.h"
#include "services/setting_script.h"
#include "shell/cloud_curtain_view.h"
#include "shell/connectivity_popup_view.h"
#include "shell/menu_system.h"
#include "startup/connectivity_internet_checker.h"
#include "startup/street_art_view.h"
#include "startup/upgrade_manager.h"
#include "store/menu_pay_view.h"
#include "store/mini_store_view.h"
#include "store/store_menu_state.h"
#include "store/store_menu_view.h"
#include "title/main_menu_state.h"
#include "title/main_menu_view.h"
#include "upgrades/exterior_upgrade_state.h"
#include "upgrades/exterior_upgrade_view.h"
#include "upgrades/upgrade_menu_state.h"
#include "upgrades/upgrade_menu_view.h"

namespace kalvette {

namespace {

// How far below the canvas's top edge the counter stands: the line of the
// customers' coin piles, wherever the kitchen's camera puts it at this shape.
std::optional<float> CounterFromTop(const platform::UiCanvas& canvas) {
  const CustomerSpawnHandler* places = CustomerSpawnHandler::instance();
  const platform::Camera* camera = platform::Camera::Main();
  if (!places || !camera || places->coinObj.empty() || canvas.Scale() <= 0) return std::nullopt;
  const platform::Node* pile = places->coinObj.front().Get();
  if (!pile) return std::nullopt;
  return camera->WorldToScreenPoint(pile->Position()).y / canvas.Scale();
}

// The title screen's view puts the menu HUD on a canvas of its own.
platform::Node* MenuHudOf(platform::Scene& scene) {
  for (const auto& root : scene.Roots()) {
    if (root->name == "Canvas_MenuHUD") return root.get();
  }
  return nullptr;
}

// The screen machine moves the next level's reward row of the menu HUD (its place per language).
void PointAtNextRewardRow(platform::Node& hud, MenuSystem& menu) {
  struct Link {
    platform::Ref<platform::Node> MenuSystem::* field;
    const char* name;
  };
  static constexpr Link kLinks[] = {
      {&MenuSystem::nextRewardTextPosition, "nextRewardText"},
      {&MenuSystem::nextRewardCoinTextPosition, "nextLevelRewardCoinAmount"},
      {&MenuSystem::nextRewardGemTextPosition, "nextLevelRewardGemAmount"},
      {&MenuSystem::nextRewardGemPosition, "nextRewardGem"},
      {&MenuSystem::nextRewardCoinPosition, "nextRewardCoin"},
  };
  for (const Link& link : kLinks) menu.*link.field = hud.FindDeep(link.name);
}

template <typename Screen>
Screen& AddScreen(platform::Node& object, std::vector<platform::Ref<MenuState>>& states) {
  Screen& screen = object.AddComponent<Screen>();
  states.emplace_back(&screen);
  return screen;
}

}  // namespace

MenuSystem& BuildShellInto(platform::Scene& scene, ShellSceneKind kind) {
  LinkShellToFeatures();
  platform::Node& object = scene.CreateNode("MenuSystem");
  std::vector<platform::Ref<MenuState>> states;
  MainMenuState& title = BuildTitleInto(scene, object);
  AddCityBanners(title);
  states.emplace_back(&title);

  PauseMenuState* pause = nullptr;
  LevelResultState* result = nullptr;
  CitySelectionState* map = nullptr;
  LevelSelection* levelMap = nullptr;
  CareerState* career = nullptr;
  CasinoState* casino = nullptr;
  UpgradeMenuState* upgrades = nullptr;
  ExteriorUpgradeState* exterior = nullptr;
  AchievementsState* goals = nullptr;
  StoreMenuState* store = nullptr;
  if (kind == ShellSceneKind::kMenu) {
    // The level map lives in the street scenes: asking for it here closes the curtain into the street.
    map = &AddScreen<CitySelectionState>(object, states);
    upgrades = &AddScreen<UpgradeMenuState>(object, states);
    exterior = &AddScreen<ExteriorUpgradeState>(object, states);
    store = &AddScreen<StoreMenuState>(object, states);
    goals = &AddScreen<AchievementsState>(object, states);
    object.AddComponent<NewMissionManager>();  // the city map and the goals show the missions
    BuildPartyBusView(scene, AddScreen<SlotMachineState>(object, states));
    career = &AddScreen<CareerState>(object, states);
    casino = &AddScreen<CasinoState>(object, states);
    BuildCasinoView(scene, *casino);
  } else {
    AddScreen<InGameState>(object, states);
    pause = &AddScreen<PauseMenuState>(object, states);
    result = &AddScreen<LevelResultState>(object, states);
    levelMap = &AddScreen<LevelSelection>(object, states);
    map = &AddScreen<CitySelectionState>(object, states);
    upgrades = &AddScreen<UpgradeMenuState>(object, states);
    exterior = &AddScreen<ExteriorUpgradeState>(object, states);
    store = &AddScreen<StoreMenuState>(object, states);
    goals = &AddScreen<AchievementsState>(object, states);
  }
  AddScreen<SuperChefUIState>(object, states);
  SuperChefMaster& chef = object.AddComponent<SuperChefMaster>();  // the chef challenge, in every menu and street scene
  // The event's documents come through the scene's download queue.
  if (kind == ShellSceneKind::kMenu && !object.GetComponent<DownloadManager>()) object.AddComponent<DownloadManager>();
  AddScreen<QuilloEventUIState>(object, states);
  QuilloEventMaster& quillo = object.AddComponent<QuilloEventMaster>();  // the celebrity-chef event, likewise

  AddStreetArt(scene, object, title, map);

  AdManager& ads = object.AddComponent<AdManager>();  // the placements of this scene
  if (casino) ConnectCasinoFreeSpin(*casino, ads);
  MenuSystem& menu = object.AddComponent<MenuSystem>();
  menu.states = std::move(states);
  object.AddComponent<InternetChecker>();

  map->menuHUD = MenuHudOf(scene);
  if (platform::Node* hud = map->menuHUD.Get()) PointAtNextRewardRow(*hud, menu);
  if (kind == ShellSceneKind::kMenu) BuildCityMapInto(scene, *map);
  if (kind == ShellSceneKind::kMenu) {
    BuildDailyRewardView(scene);
    BuildGiftBagView(scene);
    // The wheel writes the wallet it pays into the menu's own counters, which the map shows.
    LuckyDraw& draw = BuildLuckyDrawView(scene);
    draw.DrawCoinTxt = title.menuHudTotalCoins;
    draw.DrawGemTxt = title.menuHudTotalGolds;
    BuildCityOfferView(scene, map->CityMapScreenCanvas ? map->CityMapScreenCanvas->FindDeep("CityMapScreen") : nullptr);
    scene.CreateNode("PitchSystem").AddComponent<PitchSystem>();
    platform::Node* cityMapScreen =
        map->CityMapScreenCanvas ? map->CityMapScreenCanvas->FindDeep("CityMapScreen") : nullptr;
    ChristmasOffer& christmas = BuildChristmasOfferView(scene, cityMapScreen);
    ChineseNewYearEvent& summer = BuildSummerOfferView(scene, cityMapScreen);
    AddCounterOfferBadges(title, christmas, summer, BuildHolidaySalesView(scene, cityMapScreen));
  } else if (levelMap) {
    // The holiday sales open by themselves on the level map.
    BuildHolidaySalesView(scene, nullptr);
  }
  BuildStarterPackView(scene);
  if (kind == ShellSceneKind::kStreet) BuildDailyQuestToast(scene, CounterFromTop);
  if (levelMap) {
    BuildLevelMapInto(scene, *levelMap);
    levelMap->menuHUD = map->menuHUD;
  }
  if (career) {
    career->MenuHudCanvas = map->menuHUD;
    BuildCareerInto(scene, *career);
  }
  platform::Node* mapScreen = kind == ShellSceneKind::kMenu && map->CityMapScreenCanvas
                                  ? map->CityMapScreenCanvas->FindDeep("CityMapScreen")
                                  : nullptr;
  if (mapScreen) BuildBonusLaunchers(*mapScreen);
  BuildChefChallengeScreens(scene, chef, mapScreen);
  BuildCelebrityChefScreens(scene, quillo, mapScreen);
  if (pause) BuildPauseMenuView(scene, *pause, menu);
  if (result) BuildLevelResultView(scene, *result);
  BuildUpgradeMenuView(scene, *upgrades, menu);
  BuildExteriorUpgradeView(scene, *exterior, menu);
  BuildGoalsView(scene, *goals, menu);
  BuildStoreMenuView(scene, *store, menu);
  BuildMenuPayView(scene);
  MiniStoreScript& mini = BuildMiniStoreView(scene);
  // The channel's reward panel, in every scene: the mini store offers its preferential video in a level too.
  BuildAdvertisingView(scene);
  AddPreferentialOffer(mini);
  // The menu and street scenes watch the exterior installs, so one whose time
  // passed while the game was closed finishes as the player comes back, on the
  // city map or straight into the street.
  object.AddComponent<UpgradeManager>().watchOnly = kind == ShellSceneKind::kStreet;
  BuildRewardIconsView(scene);
  BuildStarCollectInto(scene, kind == ShellSceneKind::kStreet);
  if (kind == ShellSceneKind::kMenu) BuildSeasonalEventScreens(scene, mapScreen, nullptr);
  // The map's exit hint stands over every button built on the map after it.
  if (platform::Node* hint = kind == ShellSceneKind::kMenu ? map->pressAgainToExit.Get() : nullptr)
    hint->SetAsLastSibling();
  BuildConnectionLostPopUp(scene, menu);
  BuildCloudCurtain(scene, menu);
  // The settings panel's closed curtain, shown while a reset runs, is the curtain's still.
  if (SettingScript* settings = object.GetComponent<SettingScript>()) settings->closedClouds = menu.closedCloudObject;
  return menu;
}

}  // namespace kalvette
