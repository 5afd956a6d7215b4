#include "map/career_view.h"
#include "map/map_view_kit.h"

#include "map/career_state.h"
#include "map/map_tables.h"
#include "shell/main_menu_links.h"
#include "shell/widgets/kit.h"

namespace kalvette {
namespace {

using kit::at::kCenter;
using kit::at::kLeft;
using kit::at::kRight;
using kit::at::kTop;
using kit::at::kTopLeft;

constexpr int kCareerSortOrder = 8;
constexpr float kRowHeight = 48;
constexpr float kListTop = 80;
constexpr float kColumnWidth = 450;
constexpr int kRowsPerColumn = 9;

using mapview::RefTo;
using mapview::Text;

// Two columns of rows, the first nine streets on the left.
CareerRow AddRow(platform::Node& page, int city) {
  const int column = city < kRowsPerColumn ? 0 : 1;
  const int line = city % kRowsPerColumn;
  platform::UiRect& rect =
      kit::AddRect(page, "Street" + std::to_string(city + 1), kTopLeft,
                   {20 + kColumnWidth * static_cast<float>(column), -kListTop - kRowHeight * static_cast<float>(line)},
                   {kColumnWidth - 12, kRowHeight - 4});
  platform::Node& row = rect.node();
  kit::AddImage(row, "PriceTag");
  CareerRow view;
  view.name = RefTo(Text(row, "Name", "", kit::TextRole::kSmall, kLeft, {36, 0}, {240, 44}));
  view.name->style.alignment = platform::UiAlign::kLeft;
  view.name->style.lineSpacing = 0.8f;  // two lines for the longer names
  kit::ProgressBar bar = kit::AddProgressBar(row, "Bar", kLeft, {70, -20}, {160, 10}, true);
  bar.label.node().SetActive(false);
  bar.node.SetActive(false);
  view.bar = RefTo(bar.fill);
  kit::AddIcon(row, "Star", kit::Icon::kStar, 24, kRight, {-134, 0});
  view.stars = RefTo(Text(row, "Stars", "", kit::TextRole::kSmall, kRight, {-68, 0}, {64, 40}));
  view.levels = RefTo(Text(row, "Levels", "", kit::TextRole::kSmall, kRight, {-4, 0}, {60, 40}));
  platform::UiRect& lock = kit::AddRect(row, "Lock", kLeft, {8, 0}, {24, 24});
  kit::AddImage(lock.node(), kit::IconSprite(kit::Icon::kLock));
  view.lock = RefTo(lock.node());
  return view;
}

}  // namespace

void BuildCareerInto(platform::Scene& scene, CareerState& career) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_Career", kCareerSortOrder);
  platform::Node& screen = kit::AddFill(canvas.node(), "CareerScreen").node();
  // The ground tile keeps its proportions, so it is scaled to cover the screen: a plain fill left
  // bands of bare background beside it on a 21:9 screen and above and below it at 4:3.
  constexpr glm::vec2 kTile{1280, 720};
  platform::UiRect& ground = kit::AddRect(screen, "Ground", kCenter, {0, 0}, kTile);
  ground.node().AddComponent<kit::CoverParent>().artSize = kTile;
  kit::AddImage(ground.node(), "LevelMapTile", true);
  kit::Panel panel = kit::AddPanel(screen, "CareerPanel", " ", {940, 592}, kTop, {0, -124});
  TitleLinks::LocalizeLabel(panel.title, "mapCareerTitle");
  platform::Node& page = panel.content;

  platform::UiRect& totals = kit::AddRect(page, "Totals", kTop, {0, -12}, {900, 64});
  kit::AddIcon(totals.node(), "Star", kit::Icon::kStar, 44, kLeft, {20, 0});
  platform::UiLabel& starsLabel =
      Text(totals.node(), "StarsLabel", "mapCareerTotalStars", kit::TextRole::kHeading, kLeft, {74, 0}, {170, 50});
  starsLabel.style.alignment = platform::UiAlign::kLeft;
  career.totalStars = RefTo(Text(totals.node(), "Stars", "", kit::TextRole::kCounter, kLeft, {250, 0}, {170, 50}));
  platform::UiRect& stop = kit::AddRect(totals.node(), "Stop", kLeft, {470, 0}, {44, 44});
  kit::AddImage(stop.node(), "LevelStopCleared");
  platform::UiLabel& levelsLabel =
      Text(totals.node(), "LevelsLabel", "mapCareerTotalLevels", kit::TextRole::kHeading, kLeft, {524, 0}, {170, 50});
  levelsLabel.style.alignment = platform::UiAlign::kLeft;
  career.totalLevels = RefTo(Text(totals.node(), "Levels", "", kit::TextRole::kCounter, kLeft, {700, 0}, {170, 50}));

  for (int city = 0; city < MapTables::kStreets; ++city) career.rows.push_back(AddRow(page, city));

  kit::Button close = kit::AddCloseButton(panel.node, "CloseButton", kit::at::kTopRight, {10, 10});
  CareerState* owner = &career;
  close.button.onClick.Add(career, [owner] { owner->Close(); });
  career.careerScreen = RefTo(screen);
  canvas.node().SetActive(false);
}

}  // namespace kalvette
