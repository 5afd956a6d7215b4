/*
 * Builds the node trees for the map and its popups, binds their buttons to CitySelectionState
 * methods and stores references to the changeable parts in that state. Control enters through
 * BuildCityMapInto, which runs AddMap first because the daily quest panel hangs from the screen
 * found through the canvas reference AddMap stores. After that the builders meet through the
 * shared state and not through return values. Lists such as the cards and the shortcut's shops are
 * filled by push_back in street order, so their position is the zero-based street number, and
 * building twice into one state would append a second set.
 */
#include "map/city_map_view.h"
#include "map/map_view_kit.h"

#include <fmt/format.h>

#include "map/city_map_casino_view.h"
#include "map/city_map_friends.h"
#include "map/city_map_rewards_view.h"
#include "map/city_map_slots.h"
#include "map/city_selection_state.h"
#include "map/map_tables.h"
#include "platform/ui_scroll_view.h"
#include "quests/achievements_state.h"
#include "quests/daily_quest_panel_view.h"
#include "quests/goals_button.h"
#include "shell/main_menu_links.h"
#include "shell/widgets/kit.h"
#include "title/main_menu_state.h"

namespace kalvette {
namespace {

using kit::at::kBottom;
using kit::at::kBottomLeft;
using kit::at::kBottomRight;
using kit::at::kCenter;
using kit::at::kLeft;
using kit::at::kRight;
using kit::at::kTop;
using kit::at::kTopLeft;
using kit::at::kTopRight;

constexpr int kMapSortOrder = 5;
// Ordinary popups share 70, the cook-off's join, over and announcement popups take 72, and its
// reward popup takes 98. With the map at 5, the four values keep the order map, popup, challenge,
// reward; a new canvas needs a value that fits this order.
constexpr int kPopupSortOrder = 70;
constexpr int kChallengeSortOrder = 72;
constexpr int kRewardSortOrder = 98;
constexpr glm::vec2 kCardSize{MapTables::kCardWidth, 232};

using mapview::AddUpgradeMark;
using mapview::Amount;
using mapview::Bind;
using mapview::Go;
using mapview::PopupOn;
using mapview::RefTo;
using mapview::Text;

// --- the map and its cards ---

CityCard AddCityCard(CitySelectionState& s, platform::Node& grid, int city) {
  // The street number is zero-based here and in the picture names, while the node name counts from
  // one: city 0 becomes node City_1 with the picture StreetShop0.
  const MapTables::CardPlace at = MapTables::CardAt(city);
  platform::UiRect& rect = kit::AddRect(grid, "City_" + std::to_string(city + 1), kBottomLeft, {at.x, at.y}, kCardSize);
  platform::Node& card = rect.node();
  kit::AddImage(card, "Card", true);
  auto& button = card.AddComponent<platform::UiButton>();
  // The click handler copies the street number and a plain pointer to the state, so the state must
  // still be alive whenever a card can be clicked. A reference to the parameter city would dangle
  // once this function returns.
  CitySelectionState* owner = &s;
  button.onClick.Add(s, [owner, city] { owner->OnSelectCity(city); });

  CityCard view;
  view.node = RefTo(card);
  // Negative insets push the glow ten units past the card on each side, so it shows as a rim
  // around it.
  platform::UiRect& glow = kit::AddFill(card, "Highlight", {-10, -10, -10, -10});
  kit::AddImage(glow.node(), "CardSelected");
  glow.node().SetActive(false);
  // Keeps the glow first among the card's children, before the shop, the name and the two faces,
  // so that it stays behind them.
  glow.node().SetSiblingIndex(0);
  view.cityHighlight = RefTo(glow.node());

  platform::UiRect& shop = kit::AddRect(card, "Shop", kTop, {0, -12}, {120, 88});
  kit::AddImage(shop.node(), "StreetShop" + std::to_string(city)).preserveAspect = true;
  // Two lines for the longer names.
  view.nameText = RefTo(Text(card, "Name", "", kit::TextRole::kHeading, kTop, {0, -100}, {180, 50}));
  view.nameText->style.size = 20;
  // A spacing under 1 pulls the two lines of a long name together, to fit the 50-unit box at text
  // size 20.
  view.nameText->style.lineSpacing = 0.9f;

  // The open face: stars over the street's stars, and levels with a star over its levels, both clear of
  // the card's thick lower rim.
  platform::UiRect& open = kit::AddRect(card, "Unlock", kBottom, {0, 22}, {176, 60});
  platform::UiRect& starRow = kit::AddRect(open.node(), "StarRow", kTop, {0, 0}, {176, 30});
  kit::AddIcon(starRow.node(), "Star", kit::Icon::kStar, 28, kLeft, {24, 0});
  view.allStarsAchievedText =
      RefTo(Text(starRow.node(), "Stars", "", kit::TextRole::kSmall, kLeft, {58, 0}, {100, 32}));
  platform::UiRect& levelRow = kit::AddRect(open.node(), "LevelRow", kBottom, {0, 0}, {176, 30});
  platform::UiRect& stop = kit::AddRect(levelRow.node(), "Stop", kLeft, {24, 0}, {28, 28});
  kit::AddImage(stop.node(), "LevelStopCleared");
  view.totalLevelsText = RefTo(Text(levelRow.node(), "Levels", "", kit::TextRole::kSmall, kLeft, {58, 0}, {100, 32}));
  // The open face and the locked face fill the same lower part of the card, and neither is hidden
  // here. Whoever fills the card has to switch one off through itemUnlocked or itemLocked, or the
  // stars and the padlock overlap.
  view.itemUnlocked = RefTo(open.node());

  platform::UiRect& locked = kit::AddRect(card, "Lock", kBottom, {0, 20}, {176, 44});
  kit::AddIcon(locked.node(), "Padlock", kit::Icon::kLock, 26, kLeft, {6, 0});
  view.lockText = RefTo(Text(locked.node(), "Needs", "", kit::TextRole::kSmall, kLeft, {34, 0}, {140, 40}));
  view.itemLocked = RefTo(locked.node());

  // Positive offsets at a top right anchor point outwards, so this button overhangs the card's
  // corner by 16 units. It is a child of the card with its own handler, apart from the card's
  // OnSelectCity click.
  kit::Button cookOff = kit::AddButton(card, "ChallengeButton",
                                       {.kind = kit::ButtonKind::kOther, .icon = "IconStarLit"}, kTopRight, {16, 16});
  Bind(s, cookOff.button, &CitySelectionState::OnClickCookOffButton);
  cookOff.node.SetActive(false);
  view.challangeButton = RefTo(cookOff.node);
  return view;
}

// The way back to the street played last: its shop beside a play button, in the bottom right
// corner of the strip under the cards.
void AddNavigationButton(platform::Node& screen, CitySelectionState& s) {
  // The shop takes 92 units from the left and the play button 200 from the right, which leaves 8
  // of the 300 between them.
  platform::UiRect& shortcut = kit::AddRect(screen, "NavigationButton", kBottomRight, {-20, 8}, {300, 92});
  // The shops of every street are stacked on the same spot and hidden. Showing the shortcut
  // therefore takes two steps: activate one entry of navigationButtonItemObjects, then the
  // shortcut itself, which also starts hidden.
  for (int city = 0; city < MapTables::kStreets; ++city) {
    platform::UiRect& shop = kit::AddRect(shortcut.node(), "Street" + std::to_string(city), kLeft, {0, 0}, {92, 80});
    kit::AddImage(shop.node(), "StreetShop" + std::to_string(city)).preserveAspect = true;
    shop.node().SetActive(false);
    // Pushed in street order, so entry n is the shop of street n; skipping a street in this loop
    // would shift the ones after it.
    s.navigationButtonItemObjects.push_back(RefTo(shop.node()));
  }
  kit::Button play = Go(shortcut.node(), "Continue_Button", "play", kRight, {0, 0}, kit::ButtonKind::kGo, {200, 88});
  Bind(s, play.button, &CitySelectionState::LastPlayedCityNavigationButton);
  shortcut.node().SetActive(false);
  s.navigationButton = RefTo(shortcut.node());
}

// Nests a clipping view inside the screen and the wide grid inside the view. What belongs to the
// landscape goes under the grid and scrolls with it; the buttons go under the screen and stay put.
// The canvas is switched off at the very end, so the finished map stays hidden until something
// activates CityMapScreenCanvas.
void AddMap(platform::Scene& scene, CitySelectionState& s) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "CityMapScreenCanvas", kMapSortOrder);
  platform::Node& screen = kit::AddFill(canvas.node(), "CityMapScreen").node();
  // The buttons' bars: the meadow's green, a shade deeper where the map's view begins and ends.
  platform::UiImage& meadow = screen.AddComponent<platform::UiImage>();
  meadow.color = platform::Color::Hex(0x7cb95a);
  // The cards scroll in a view between the buttons' bars, so no card ever passes under a button; the bars
  // keep the meadow's colour.
  platform::UiRect& view = kit::AddFill(screen, "MapView", {mapslots::kLeftBarWidth, 0, mapslots::kRightBarWidth, 0});
  view.clipsChildren = true;
  // Clear, but it takes the drags that scroll the map.
  view.node().AddComponent<platform::UiImage>().color = platform::Color::Hex(0x7cb95a, 0);
  // Both six-unit strips lie inside the bars and touch the view. The left one runs from
  // kLeftBarWidth - 6 to kLeftBarWidth; the right one mirrors it, measured from the right edge,
  // hence the swapped signs.
  for (bool left : {true, false}) {
    platform::UiRect& edge =
        kit::AddRect(screen, left ? "ViewEdgeLeft" : "ViewEdgeRight", left ? kBottomLeft : kBottomRight,
                     {left ? mapslots::kLeftBarWidth - 6 : 6 - mapslots::kRightBarWidth, 0}, {6, 720});
    platform::UiImage& shade = edge.node().AddComponent<platform::UiImage>();
    shade.color = platform::Color::Hex(0x5e9a40);
    // The strips are decoration and must not catch pointer input meant for what lies around them.
    shade.raycastTarget = false;
  }
  platform::UiRect& grid =
      kit::AddRect(view.node(), "Grid", kLeft, {0, 0}, {MapTables::kMapWidth, MapTables::kMapHeight});
  // With the pivot on the left edge at mid-height, position {0, 0} shows the map's left end, and a
  // scroll to the right moves the grid to a negative x.
  grid.pivot = {0, 0.5f};
  // The landscape comes in three pictures, each the whole map's frame with a third of it drawn.
  for (int piece = 0; piece < 3; ++piece) {
    // Since each picture has the full map's frame, the three share one position and need no
    // offsets. They are added before the cards, so the cards come later among the grid's children
    // and lie over the landscape.
    platform::UiRect& part = kit::AddRect(grid.node(), "MapPart" + std::to_string(piece), kBottomLeft, {0, 0},
                                          {MapTables::kMapWidth, MapTables::kMapHeight});
    kit::AddImage(part.node(), "CityMapPart" + std::to_string(piece));
  }
  auto& scroll = view.node().AddComponent<platform::UiScrollView>();
  // The view is the window and the grid is the content that moves behind it. Vertical scrolling is
  // off, so drags move the map sideways.
  scroll.content = RefTo(grid);
  scroll.horizontal = true;
  scroll.vertical = false;
  for (int city = 0; city < MapTables::kStreets; ++city) {
    // The position in s.cities is the street number that the card's click passes to OnSelectCity.
    s.cities.push_back(AddCityCard(s, grid.node(), city));
    // AddCityCard places the card from the grid's bottom left corner. With the pivot in the
    // middle, the table's point marks the card's centre, and any scaling grows evenly around it.
    // The rect is sure to be found, as the card's node was made by AddRect.
    s.cities.back().node->GetComponent<platform::UiRect>()->pivot = {0.5f, 0.5f};
  }
  // The balloon, the ship and the friend markers are children of the grid, so they scroll with the
  // streets; they come after the cards among its children.
  AddHotAirBalloon(grid.node(), s);
  AddCasinoShip(grid.node(), s);
  AddCityFriendMarkers(grid.node(), s);
  s.CityMapScreenCanvas = RefTo(canvas.node());
  s.gridPos = RefTo(grid);
  s.screenScroll = platform::Ref<platform::UiScrollView>(&scroll);

  kit::Button career = Go(screen, "CareerButton", "mapCareer", kBottomLeft, mapslots::kCareer, kit::ButtonKind::kOther,
                          mapslots::kWideSize);
  Bind(s, career.button, &CitySelectionState::OpenCareer);
  kit::Button goals = AddGoalsButton(screen, "GoalsButton", kBottomLeft, mapslots::kGoals, true);
  // This handler and the store's below capture nothing, because they call static functions; s is
  // passed only as the listener's owner, as with the cards.
  goals.button.onClick.Add(s, [] { AchievementsState::OpenFromCityMap(); });
  mapview::Caption(goals.node, "goalsTitle");
  kit::Button store = kit::AddButton(screen, "StoreButton", {.kind = kit::ButtonKind::kOther, .icon = "IconGem"},
                                     kBottomLeft, mapslots::kStore);
  store.button.onClick.Add(s, [] { TitleLinks::OpenStore(); });
  mapview::Caption(store.node, "storeTitle");

  // The cook-off's two buttons (its announcement before it opens, its shortcut while it is open) share the
  // corner under the left bar's rows, their timers under them.
  constexpr glm::vec2 kCookOffAt = mapslots::kCookOff;
  constexpr glm::vec2 kCookOffButtonSize = mapslots::kCookOffSize;
  // Measured from the button's bottom edge, the 34-unit timer runs from 30 below it to 4 above, so
  // it hangs under the button and overlaps its rim slightly.
  constexpr glm::vec2 kTimerUnder{0, -30};
  kit::Button shortcut =
      Go(screen, "ChallengeShortcut", "carnival1", kBottomLeft, kCookOffAt, kit::ButtonKind::kGo, kCookOffButtonSize);
  // On the narrower button the cook-off's longer names take two lines.
  shortcut.label->style.wrap = true;
  Bind(s, shortcut.button, &CitySelectionState::CarnivalShortcut);
  s.challenge.shortcut = RefTo(shortcut.node);
  s.challenge.shortcutTimer = RefTo(
      Text(shortcut.node, "Timer", "", kit::TextRole::kSmall, kBottom, kTimerUnder, {kCookOffButtonSize.x - 20, 34}));
  s.challenge.shortcutTimer->style = kit::TextStyle(kit::TextRole::kSmall, true);
  // This shortcut and the announcement button below have the same place and size. Both start
  // hidden, and only one may be active at a time or they cover each other.
  shortcut.node.SetActive(false);

  kit::Button announce = Go(screen, "AnnouncementButton", "mapAnnouncementButton", kBottomLeft, kCookOffAt,
                            kit::ButtonKind::kOther, kCookOffButtonSize);
  announce.label->style.wrap = true;
  Bind(s, announce.button, &CitySelectionState::DisplayChallengePopUp);
  s.challenge.announcementButton = RefTo(announce.node);
  s.challenge.announcementButtonTimer = RefTo(
      Text(announce.node, "Timer", "", kit::TextRole::kSmall, kBottom, kTimerUnder, {kCookOffButtonSize.x - 20, 34}));
  s.challenge.announcementButtonTimer->style = kit::TextStyle(kit::TextRole::kSmall, true);
  announce.node.SetActive(false);

  AddNavigationButton(screen, s);

  platform::UiRect& hint = kit::AddRect(screen, "PressAgainToExit", kBottom, {0, 120}, {560, 70});
  kit::AddImage(hint.node(), "Toast");
  TitleLinks::LocalizeLabel(kit::AddLabel(hint.node(), "Text", "", kit::TextRole::kSmall, {30, 14, 30, 8}, true),
                            "mapPressAgainToExit");
  hint.node().SetActive(false);
  s.pressAgainToExit = RefTo(hint.node());
  // Comes last and switches off the canvas with everything under it. The children keep their own
  // active flags, so activating the canvas later still leaves the cook-off buttons, the shortcut
  // and the exit hint hidden.
  canvas.node().SetActive(false);
}

// --- the stat screen ---

void AddStatScreen(platform::Scene& scene, CitySelectionState& s) {
  // The page is 1172 x 534: the level counts on the left, the kitchen's upgrades with the missions and goals in
  // the middle, the truck's on the right, the buttons along the bottom.
  kit::Popup popup = PopupOn(scene, "StatScreen", "", {1240, 660}, kPopupSortOrder);
  StatScreen& st = s.stats;
  st.statScreen = RefTo(popup.node);
  st.heading = RefTo(popup.title);
  // Two of what the street cooks with, either side of its name.
  if (platform::Node* header = popup.title.node().Parent()) {
    // The two spots sit 270 units left and right of the title's centre. They start without a
    // picture and hidden, so each needs a sprite before it is activated.
    for (std::size_t i = 0; i < st.ingredientImages.size(); ++i) {
      platform::UiRect& spot = kit::AddRect(*header, "IngredientImage" + std::to_string(i + 1), kCenter,
                                            {i == 0 ? -270.f : 270.f, 0}, {68, 68});
      platform::UiImage& picture = spot.node().AddComponent<platform::UiImage>();
      picture.preserveAspect = true;
      picture.raycastTarget = false;
      spot.node().SetActive(false);
      st.ingredientImages[i] = RefTo(picture);
    }
  }
  // The close pointer is used without a check, here and for the popups below, so PopupOn has to
  // supply a close button.
  Bind(s, *popup.close, &CitySelectionState::HideStatScreen);
  platform::Node& page = popup.content;

  Text(page, "StarsHeading", "mapStatLevelsByStars", kit::TextRole::kHeading, kTopLeft, {20, -14}, {306, 40});
  // Rows run from three stars down to none, so a row's index is 3 minus its star count: levels won
  // with two stars belong in starBars[1] and starTexts[1]. Filling these arrays by star count
  // would turn the table upside down.
  constexpr int kStarsOnRow[] = {3, 2, 1, 0};
  for (int row = 0; row < 4; ++row) {
    const float y = -62 - 50.f * static_cast<float>(row);
    platform::UiRect& line = kit::AddRect(page, "StarRow" + std::to_string(row), kTopLeft, {20, y}, {360, 46});
    for (int star = 0; star < 3; ++star) {
      kit::AddIcon(line.node(), "Star" + std::to_string(star),
                   star < kStarsOnRow[row] ? kit::Icon::kStar : kit::Icon::kStarUnlit, 30, kLeft,
                   {32.f * static_cast<float>(star), 0});
    }
    kit::ProgressBar bar = kit::AddProgressBar(line.node(), "Bar", kLeft, {104, 0}, {186, 34});
    // The bar's own label is hidden because the number has its own text beside it. The bar ends at
    // 104 + 186 = 290, just where the 70-unit count at the right of the 360-unit line begins.
    bar.label.node().SetActive(false);
    st.starBars[row] = RefTo(bar.fill);
    st.starTexts[row] = RefTo(Text(line.node(), "Count", "", kit::TextRole::kCounter, kRight, {0, 0}, {70, 40}));
  }
  platform::UiRect& done = kit::AddRect(page, "Completed", kTopLeft, {20, -270}, {360, 44});
  platform::UiLabel& doneLabel =
      Text(done.node(), "Label", "mapStatLevelsDone", kit::TextRole::kBody, kLeft, {0, 0}, {250, 40});
  doneLabel.style.alignment = platform::UiAlign::kLeft;
  st.levelCompletedText = RefTo(Text(done.node(), "Count", "", kit::TextRole::kCounter, kRight, {0, 0}, {100, 40}));

  Text(page, "UpgradesHeading", "mapStatUpgrades", kit::TextRole::kHeading, kTopLeft, {400, -14}, {690, 40});
  using Share = StatScreen::Share;
  // One line of the upgrades table. The loop below turns it into a label and a bar and uses share
  // to choose which reference receives them.
  struct BarRow {
    const char* name;
    const char* key;
    bool truck;  // the right column; the kitchen's is the middle one
    int share;   // -1: the kitchen's or the truck's own bar
  };
  // Table order is screen order within each column. Moving an entry changes its height on the page
  // but not which share it feeds, since that comes from the entry itself.
  constexpr BarRow kBars[] = {
      {"Kitchen", "mapStatKitchen", false, -1},
      {"PriceIncrease", "mapStatPrice", false, Share::kPriceIncrease},
      {"TimeDecrease", "mapStatTime", false, Share::kTimeDecrease},
      {"Missions", "mapStatMissions", false, Share::kMissions},
      {"Achievements", "mapStatAchievements", false, Share::kAchievements},
      {"Exterior", "mapStatExterior", true, -1},
      {"ExtraCustomer", "upgBarCustomers", true, Share::kExtraCustomer},
      {"WaitTime", "upgBarWait", true, Share::kWaitTime},
      {"TipTime", "upgBarTipTime", true, Share::kTipTime},
      {"TipAmount", "upgBarTip", true, Share::kTipAmount},
  };
  // Next free row in each column, indexed by the truck flag: 0 for the kitchen's column, 1 for the
  // truck's.
  int rowInColumn[2] = {0, 0};
  for (const BarRow& row : kBars) {
    // The counter steps on after use, so Missions, the fourth kitchen line, gets -58 - 3 * 44 =
    // -190. The fifth line ends at -276, ten units above the daily bonus; a sixth would run into
    // it.
    const float y = -58 - 44.f * static_cast<float>(rowInColumn[row.truck]++);
    platform::UiRect& line = row.truck ? kit::AddRect(page, row.name, kTopRight, {-20, y}, {370, 42})
                                       : kit::AddRect(page, row.name, kTopLeft, {400, y}, {350, 42});
    // Must match the line's width given above. Taking 176 off it leaves room for the 170-unit bar
    // and a gap of 6.
    const float width = row.truck ? 370 : 350;
    platform::UiLabel& label =
        Text(line.node(), "Label", row.key, kit::TextRole::kBody, kLeft, {0, 0}, {width - 176, 42});
    label.style.alignment = platform::UiAlign::kLeft;
    // The kitchen's and the truck's own bars are gold; what they give is the plain fill.
    kit::ProgressBar bar = kit::AddProgressBar(line.node(), "Bar", kRight, {0, 0}, {170, 36}, row.share < 0);
    if (row.share < 0) {
      // The truck flag picks the member to fill, so one statement serves both the kitchen's and
      // the truck's own bar.
      st.*(row.truck ? &StatScreen::exteriorBar : &StatScreen::kitchenBar) = RefTo(bar.fill);
      st.*(row.truck ? &StatScreen::exteriorText : &StatScreen::kitchenText) = RefTo(bar.label);
    } else {
      // A negative share never gets here, which matters because the cast would turn -1 into a huge
      // index.
      st.shareBars[static_cast<std::size_t>(row.share)] = RefTo(bar.fill);
      st.shareTexts[static_cast<std::size_t>(row.share)] = RefTo(bar.label);
    }
  }
  // The daily bonus: its name on one line, the amount and the claim button or countdown on the next.
  platform::UiRect& bonus = kit::AddRect(page, "DailyBonus", kTopLeft, {400, -286}, {350, 100});
  platform::UiLabel& bonusLabel =
      Text(bonus.node(), "Label", "mapStatDailyBonus", kit::TextRole::kBody, kTopLeft, {56, 0}, {126, 44});
  bonusLabel.style.alignment = platform::UiAlign::kLeft;
  bonusLabel.style.minSize = 14;  // beside the claim button
  st.dailyBonusText = RefTo(Amount(bonus.node(), "Amount", kit::Icon::kCoin, kBottomLeft, {0, 4}));
  AddDailyBonusControls(bonus.node(), s);

  // The challenge's road of fifteen stars: the street's bought-in cook-off, or the seasonal event.
  platform::UiRect& panel = kit::AddRect(page, "ChallengePanel", kTopRight, {-20, -286}, {380, 114});
  kit::AddImage(panel.node(), "Card");
  platform::UiRect& ribbon = kit::AddRect(panel.node(), "Header", kTop, {0, -4}, {368, 44});
  platform::UiImage& header = ribbon.node().AddComponent<platform::UiImage>();
  kit::SetSprite(header, "CarnivalStatHeader", "events");
  header.raycastTarget = false;
  st.challengeHeader = RefTo(header);
  platform::UiLabel& title =
      Text(panel.node(), "Label", "carnival1", kit::TextRole::kSmall, kTopLeft, {22, -4}, {200, 44});
  title.style.alignment = platform::UiAlign::kLeft;
  st.challengeTitle = RefTo(title);
  // The countdown over a bar of the time left.
  kit::ProgressBar clock = kit::AddProgressBar(panel.node(), "Timer", kTopRight, {-18, -10}, {140, 30});
  clock.label.style.shrinkToFit = true;
  st.challangeTimer = RefTo(clock.label);
  st.challangeTimerProgressBar = RefTo(clock.fill);
  // Star i starts at 22 + 20 * i, so the last one ends at 320, four units before the count text.
  // The length 15 is written out here and not read from the level constants, so a longer challenge
  // needs a change here and has no room to spare.
  for (int i = 0; i < 15; ++i) {
    platform::UiImage& star = kit::AddIcon(panel.node(), "RoadStar" + std::to_string(i), kit::Icon::kStar, 18, kLeft,
                                           {22 + 20.f * static_cast<float>(i), 4});
    st.challengeRoad.push_back(RefTo(star));
  }
  st.completeLevelstext = RefTo(Text(panel.node(), "Count", "", kit::TextRole::kSmall, kRight, {-12, 4}, {44, 30}));
  st.coinReward = RefTo(Amount(panel.node(), "CoinReward", kit::Icon::kCoin, kBottomLeft, {16, 10}));
  st.gemReward = RefTo(Amount(panel.node(), "GemReward", kit::Icon::kGem, kBottomRight, {-16, 10}));
  // The seasonal reward runs to five digits: each amount keeps to its half of the panel.
  for (platform::UiLabel* amount : {st.coinReward.Get(), st.gemReward.Get()}) {
    // Relies on the nesting that Amount builds: the label sits in an inner box, which sits in the
    // row. The row is cut to 164 and the box to 112. With 16 units of margin the coins end at 180
    // and the gems begin at 200 of the panel's 380.
    platform::Node* row = amount->node().Parent()->Parent();
    if (auto* rect = row->GetComponent<platform::UiRect>()) rect->sizeDelta.x = 164;
    if (auto* rect = amount->node().Parent()->GetComponent<platform::UiRect>()) rect->sizeDelta.x = 112;
  }
  panel.node().SetActive(false);
  st.challangestatScreen = RefTo(panel.node());

  kit::Button kitchen =
      Go(page, "KitchenButton", "mapKitchenButton", kBottomLeft, {20, 10}, kit::ButtonKind::kOther, {250, 88});
  Bind(s, kitchen.button, &CitySelectionState::LoadInteriorUpgradeScreen);
  kit::Button exterior =
      Go(page, "ExteriorButton", "mapExteriorButton", kBottomLeft, {290, 10}, kit::ButtonKind::kOther, {250, 88});
  Bind(s, exterior.button, &CitySelectionState::LoadExteriorUpgradeScreen);
  // The buttons are kept as nodes beside their upgrade marks, so a button and its mark can each be
  // switched on their own.
  s.stats.kitchenButton = RefTo(kitchen.node);
  s.stats.exteriorButton = RefTo(exterior.node);
  s.stats.kitchenMark = AddUpgradeMark(kitchen.node);
  s.stats.exteriorMark = AddUpgradeMark(exterior.node);
  kit::Button play = Go(page, "StatPlayButton", "play", kBottomRight, {-20, 10}, kit::ButtonKind::kGo, {250, 88});
  Bind(s, play.button, &CitySelectionState::OnClickStatPlayButton);
  AddStatHelp(scene, page, s);
}

// --- buying a street, and the streets still being built ---

void AddUnlockPopups(platform::Scene& scene, CitySelectionState& s) {
  // The page is 692 x 494: the street's name and description, its dish beside the
  // price, the download line, the sale's countdown while its unlock is on sale,
  // the level it needs and the unlock button.
  kit::Popup popup = PopupOn(scene, "CityLockedPopUp", "mapUnlockTitle", {760, 620}, kPopupSortOrder);
  UnlockPopup& u = s.cityUnlockInfoObjects;
  u.cityLockedPopUp = RefTo(popup.node);
  // The coming-soon popup's close and OK buttons call this same handler, so it has to cope with
  // either of the two popups being the open one.
  Bind(s, *popup.close, &CitySelectionState::OnClickCloseCityNotUnlockedPopUp);
  u.cityName = RefTo(Text(popup.content, "CityName", "", kit::TextRole::kHeading, kTop, {0, -14}, {640, 44}));
  u.cityInfo = RefTo(Text(popup.content, "CityInfo", "", kit::TextRole::kBody, kTop, {0, -60}, {640, 70}));
  platform::UiRect& dish = kit::AddRect(popup.content, "DishImage", kTop, {-190, -136}, {180, 110});
  // StreetDish0 is a starting picture whichever street is opened; dishImage is kept so that the
  // sprite can be set for the street on show.
  platform::UiImage& dishImage = kit::AddImage(dish.node(), "StreetDish0");
  dishImage.preserveAspect = true;
  u.dishImage = RefTo(dishImage);
  // Two of its ingredients at the plate's front corners.
  for (std::size_t i = 0; i < u.ingredientImages.size(); ++i) {
    platform::UiRect& spot = kit::AddRect(popup.content, "IngredientImage" + std::to_string(i + 1), kTop,
                                          {i == 0 ? -264.f : -122.f, -182}, {68, 68});
    platform::UiImage& picture = kit::AddImage(spot.node(), "StreetDish0");
    picture.preserveAspect = true;
    // The spots borrow the dish's picture at first, so they stay hidden until each has an
    // ingredient of its own.
    spot.node().SetActive(false);
    u.ingredientImages[i] = RefTo(picture);
  }
  Text(popup.content, "PriceLabel", "mapUnlockPrice", kit::TextRole::kBody, kTop, {110, -136}, {380, 46});
  u.coinsForUnlock = RefTo(Amount(popup.content, "Coins", kit::Icon::kCoin, kTop, {20, -186}));
  u.gemsForUnlock = RefTo(Amount(popup.content, "Gems", kit::Icon::kGem, kTop, {200, -186}));
  u.downloadingText = RefTo(Text(popup.content, "Download", "", kit::TextRole::kSmall, kTop, {0, -248}, {640, 44}));
  platform::UiRect& sale = kit::AddRect(popup.content, "SaleTimer", kTop, {0, -294}, {460, 48});
  kit::AddImage(sale.node(), "BadgePill");
  Text(sale.node(), "Label", "offerEndsIn", kit::TextRole::kSmall, kit::at::kLeft, {16, 0}, {200, 44}, true);
  // The sale countdown is stored in s.rewards and not with the rest of this popup in
  // cityUnlockInfoObjects. Its text and its whole pill are separate references, the first for the
  // time and the second for showing it.
  s.rewards.cityUnlockPopUpDiscountTimer =
      RefTo(Text(sale.node(), "Timer", "", kit::TextRole::kSmall, kit::at::kRight, {-16, 0}, {220, 44}, true));
  s.rewards.cityUnlockPopUpDiscountTimerObject = RefTo(sale.node());
  sale.node().SetActive(false);
  // Two lines: the level asked for, then what it opens.
  u.unlockInfoText = RefTo(Text(popup.content, "Needs", "", kit::TextRole::kBody, kBottom, {0, 96}, {640, 80}));
  kit::Button buy = Go(popup.content, "UnlockButton", "mapUnlock", kBottom, {0, 12});
  Bind(s, buy.button, &CitySelectionState::OnClickUnlockCityButton);
  // The grey button lies exactly on the green one and calls the same handler, so a call to
  // OnClickUnlockCityButton does not tell which was pressed. Neither is hidden here; the caller
  // shows one through unlockGreen and unlockGray.
  kit::Button grey =
      Go(popup.content, "UnlockButtonGrey", "mapUnlock", kBottom, {0, 12}, kit::ButtonKind::kUnavailable);
  Bind(s, grey.button, &CitySelectionState::OnClickUnlockCityButton);
  u.unlockGreen = RefTo(buy.node);
  u.unlockGray = RefTo(grey.node);

  kit::Popup soon = PopupOn(scene, "CityNotUnlockedPopUp", "mapComingSoonTitle", {600, 420}, kPopupSortOrder);
  Bind(s, *soon.close, &CitySelectionState::OnClickCloseCityNotUnlockedPopUp);
  // The title is kept as well as the text, so the popup can carry a street's name in place of the
  // general heading.
  s.cityNotImplementedName = RefTo(soon.title);
  s.cityNotImplementedDesc =
      RefTo(Text(soon.content, "Text", "mapComingSoonText", kit::TextRole::kBody, kTop, {0, -30}, {520, 140}));
  kit::Button ok = Go(soon.content, "OkButton", "ok", kBottom, {0, 12});
  Bind(s, ok.button, &CitySelectionState::OnClickCloseCityNotUnlockedPopUp);
  s.cityNotUnlockedPopUp = RefTo(soon.node);

  kit::Popup done = PopupOn(scene, "AllLevelsCompletedPopUp", "mapWellDone", {640, 500}, kPopupSortOrder);
  Bind(s, *done.close, &CitySelectionState::DisableAllLevelComplete);
  // The middle star is larger and hangs 12 units higher, which nearly lines up the centres: -30 -
  // 42 = -72 for it and -42 - 32 = -74 for its neighbours.
  for (int i = 0; i < 3; ++i) {
    kit::AddIcon(done.content, "Star" + std::to_string(i), kit::Icon::kStar, i == 1 ? 84 : 64, kTop,
                 {-96.f + 96.f * static_cast<float>(i), i == 1 ? -30.f : -42.f});
  }
  s.allLevelsCompletePopUpText =
      RefTo(Text(done.content, "Text", "", kit::TextRole::kBody, kTop, {0, -128}, {560, 110}));
  kit::Button great = Go(done.content, "OkButton", "ok", kBottom, {0, 12});
  Bind(s, great.button, &CitySelectionState::DisableAllLevelComplete);
  s.allLevelsCompletedPopUp = RefTo(done.node);
}

// --- the weekly challenge ---

void AddChallengePopups(platform::Scene& scene, CitySelectionState& s) {
  ChallengePopups& c = s.challenge;
  // The page is 652 x 434.
  kit::Popup join = PopupOn(scene, "ChallengePopup", "carnival1", {720, 560}, kChallengeSortOrder);
  Bind(s, *join.close, &CitySelectionState::closechallangeModepopup);
  c.participate = RefTo(join.node);
  c.participateText = RefTo(Text(join.content, "Text", "", kit::TextRole::kBody, kTop, {0, -14}, {600, 80}));
  Text(join.content, "CostLabel", "mapChallengeCost", kit::TextRole::kHeading, kTopLeft, {60, -102}, {220, 40});
  c.coinCost = RefTo(Amount(join.content, "CoinCost", kit::Icon::kCoin, kTopLeft, {80, -146}));
  c.gemCost = RefTo(Amount(join.content, "GemCost", kit::Icon::kGem, kTopLeft, {80, -200}));
  Text(join.content, "RewardLabel", "mapChallengeRewardLabel", kit::TextRole::kHeading, kTopRight, {-60, -102},
       {220, 40});
  c.coinReward = RefTo(Amount(join.content, "CoinReward", kit::Icon::kCoin, kTopRight, {-80, -146}));
  c.gemReward = RefTo(Amount(join.content, "GemReward", kit::Icon::kGem, kTopRight, {-80, -200}));
  c.requirementText = RefTo(Text(join.content, "Needs", "", kit::TextRole::kBody, kBottom, {0, 104}, {600, 64}));
  kit::Button go = Go(join.content, "ParticipateButton", "mapParticipate", kBottom, {0, 12});
  Bind(s, go.button, &CitySelectionState::OnClickPaticipate);
  // As in the unlock popup, two buttons share one place and one handler, and participateEnabled
  // and participateDisabled choose which is seen.
  kit::Button grey =
      Go(join.content, "ParticipateButtonGrey", "mapParticipate", kBottom, {0, 12}, kit::ButtonKind::kUnavailable);
  Bind(s, grey.button, &CitySelectionState::OnClickPaticipate);
  c.participateEnabled = RefTo(go.node);
  c.participateDisabled = RefTo(grey.node);

  kit::Popup reward = PopupOn(scene, "ChallengeRewardPopup", "mapChallengeRewardTitle", {600, 460}, kRewardSortOrder);
  // Closing runs the same handler as Collect, so both ways out of the reward popup take one path.
  Bind(s, *reward.close, &CitySelectionState::ClickOnChallengeRewardPopUp);
  Text(reward.content, "Text", "mapChallengeRewardText", kit::TextRole::kBody, kTop, {0, -30}, {520, 80});
  c.rewardCoins = RefTo(Amount(reward.content, "Coins", kit::Icon::kCoin, kTop, {-110, -130}));
  c.rewardGems = RefTo(Amount(reward.content, "Gems", kit::Icon::kGem, kTop, {110, -130}));
  kit::Button collect = Go(reward.content, "CollectButton", "collect", kBottom, {0, 12});
  Bind(s, collect.button, &CitySelectionState::ClickOnChallengeRewardPopUp);
  c.reward = RefTo(reward.node);

  kit::Popup over = PopupOn(scene, "ChallengeOverPopup", "mapChallengeOverTitle", {600, 420}, kChallengeSortOrder);
  Bind(s, *over.close, &CitySelectionState::closeChallengeOverPopUp);
  Text(over.content, "Text", "mapChallengeOverText", kit::TextRole::kBody, kTop, {0, -30}, {520, 140});
  kit::Button ok = Go(over.content, "OkButton", "ok", kBottom, {0, 12});
  Bind(s, ok.button, &CitySelectionState::closeChallengeOverPopUp);
  c.over = RefTo(over.node);

  kit::Popup soon = PopupOn(scene, "AnnouncementPopup", "mapAnnouncementTitle", {620, 480}, kChallengeSortOrder);
  Bind(s, *soon.close, &CitySelectionState::CloseCarnivalAnnouncementPopup);
  Text(soon.content, "Text", "mapAnnouncementText", kit::TextRole::kBody, kTop, {0, -20}, {540, 120});
  platform::UiRect& clock = kit::AddRect(soon.content, "Countdown", kTop, {0, -160}, {300, 56});
  kit::AddImage(clock.node(), "PriceTag");
  kit::AddIcon(clock.node(), "Clock", kit::Icon::kClock, 40, kLeft, {36, 0});
  c.announcementTimer = RefTo(Text(clock.node(), "Time", "", kit::TextRole::kCounter, kCenter, {20, 0}, {200, 48}));
  kit::Button fine = Go(soon.content, "OkButton", "ok", kBottom, {0, 12});
  Bind(s, fine.button, &CitySelectionState::CloseCarnivalAnnouncementPopup);
  c.announcement = RefTo(soon.node);
}

// While the store button shows, the popup's OK steps aside to its left, so both fit in its width.
class BesideOk : public platform::Component {
 public:
  platform::Ref<platform::UiRect> ok;
  void OnEnable() override {
    if (platform::UiRect* r = ok.Get()) {
      // The position is read at each enable, not once, so a change made to the OK button while the
      // store was hidden is kept. From x = 0 it goes to -112 and back to 0. Enables and disables
      // must alternate: a second enable in a row would start from -112 and end at -224.
      home_ = r->anchoredPosition.x;
      r->anchoredPosition.x = home_ + kOkAside;
    }
  }
  void OnDisable() override {
    if (platform::UiRect* r = ok.Get()) r->anchoredPosition.x = home_;
  }

 private:
  static constexpr float kOkAside = -112;
  // The OK button's x as OnEnable last found it, or 0 before that.
  float home_ = 0;
};

void AddStoreOkButton(CitySelectionState& s) {
  // The title screen sits on the screen machine's object beside the map.
  if (platform::UiButton* store = mapview::AddShortageStoreButton(s.node(), "StoreOkButton", s.storeOkButton)) {
    // Bound only when a button was made; a null result means there was no text popup to put it on,
    // and the map then works without it.
    Bind(s, *store, &CitySelectionState::OnStoreClick);
  }
}

}  // namespace

namespace mapview {

// The shortage message's way to the store: a button beside its OK, on the shared text popup.
platform::UiButton* AddShortageStoreButton(platform::Node& screenObject, std::string name,
                                           platform::Ref<platform::Node>& button) {
  // Looks for the title screen's state on the node passed in, so that component and its popup must
  // exist before this runs. If the state, the popup or its Content node is missing, the function
  // returns null and leaves the caller's reference untouched.
  MainMenuState* title = screenObject.GetComponent<MainMenuState>();
  platform::Node* content = title && title->textPopUp ? title->textPopUp->FindDeep("Content") : nullptr;
  if (!content) return nullptr;
  // At 118 from the centre and 200 wide, the button covers 18 to 218, the right half of the popup.
  // The blank text is replaced by the localized store title just below.
  kit::Button store = kit::AddButton(*content, std::move(name),
                                     {.kind = kit::ButtonKind::kGo, .text = " ", .size = {200, 0}}, kBottom, {118, -6});
  if (store.label) {
    store.label->style.shrinkToFit = true;
    TitleLinks::LocalizeLabel(*store.label, "storeTitle");
  }
  // Only the first OK button steps aside. Without one the store button is still added, just
  // without the component that moves its neighbour.
  if (!title->textPopUpOkButtons.empty() && title->textPopUpOkButtons[0]) {
    store.node.AddComponent<BesideOk>().ok = title->textPopUpOkButtons[0]->GetComponent<platform::UiRect>();
  }
  button = RefTo(store.node);
  // Hidden until a shortage message needs it; activating the node is what moves the OK button, so
  // callers need not place it themselves.
  store.node.SetActive(false);
  return &store.button;
}

}  // namespace mapview

// Order matters at the start: AddMap stores CityMapScreenCanvas, and the quest panel is then
// attached to the node found under it by the name CityMapScreen. If that name changes in AddMap
// alone, the lookup gives null and the panel is left out without an error.
void BuildCityMapInto(platform::Scene& scene, CitySelectionState& map) {
  AddMap(scene, map);
  AddStoreOkButton(map);
  if (platform::Node* screen = map.CityMapScreenCanvas ? map.CityMapScreenCanvas->FindDeep("CityMapScreen") : nullptr)
    BuildDailyQuestPanel(scene, *screen);
  AddStatScreen(scene, map);
  AddUnlockPopups(scene, map);
  AddChallengePopups(scene, map);
  AddRewardPopups(scene, map);
  AddCasinoNotice(scene, map);
}

}  // namespace kalvette
