#include "map/level_map_view.h"
#include "map/map_view_kit.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "map/level_selection.h"
#include "offers/ad_panels_view.h"
#include "platform/camera.h"
#include "platform/inspect.h"
#include "platform/ui_canvas.h"
#include "platform/ui_rect.h"
#include "platform/ui_scroll_view.h"
#include "quests/achievements_state.h"
#include "quests/daily_quest_panel_view.h"
#include "quests/daily_quest_ui_handler.h"
#include "quests/goals_button.h"
#include "shell/main_menu_links.h"
#include "shell/sound_state.h"
#include "shell/widgets/kit.h"
#include "state/city_arrays.h"
#include "tutorial/guide_figure.h"

namespace kalvette {
namespace {

using kit::at::kBottom;
using kit::at::kBottomLeft;
using kit::at::kBottomRight;
using kit::at::kCenter;
using kit::at::kLeft;
using kit::at::kTop;
using kit::at::kTopLeft;
using kit::at::kTopRight;

// On a screen too narrow for the heading in the middle and the challenge's ribbon (or the space
// street's stars) beside it (4:3), the heading steps left while one shows, rather than disappearing under it.
class HeadingBesideRibbon : public platform::Component {
 public:
  std::vector<platform::Ref<platform::Node>> ribbons;
  void LateUpdate() override {
    constexpr float kGap = 10;
    auto* rect = node().GetComponent<platform::UiRect>();
    platform::Node* shown = nullptr;
    for (const platform::Ref<platform::Node>& ribbon : ribbons) {
      if (ribbon && ribbon->ActiveSelf()) shown = ribbon.Get();
    }
    auto* beside = shown ? shown->GetComponent<platform::UiRect>() : nullptr;
    if (!rect || !node().Parent()) return;
    const float width = platform::FrameOf(*node().Parent()).box.size.x;
    float x = 0;
    if (beside) {
      const float ribbonLeft = width / 2 + beside->anchoredPosition.x - beside->sizeDelta.x;  // from the middle
      x = std::clamp(ribbonLeft - kGap - rect->sizeDelta.x / 2, kGap + rect->sizeDelta.x / 2 - width / 2, 0.f);
    }
    rect->anchoredPosition.x = x;
  }
};

constexpr int kBoardSortOrder = 5;
constexpr int kRewardSortOrder = 53;
constexpr float kTileWidth = 1280;
constexpr float kTileOverlap = 8;
constexpr float kBoardEnd = 420;  // ground beyond the last stop
constexpr glm::vec2 kStopSize{96, 96};
constexpr float kTruckScale = 0.3f;
// The button row along the bottom.
constexpr float kRowBottom = 12;
constexpr float kRowLeft = 16;
constexpr float kRoundStep = 92;  // a round button and its gap
constexpr float kWideWidth = 220;
constexpr float kWideGap = 8;
// The quests' canvas grows with the screen's height, so on a 4:3 screen its button is drawn wider
// than its width: it is a little narrower here than on the city map, so that it keeps air both from
// the settings button before it and from the kitchen button after it.
constexpr float kQuestButtonX = kRowLeft + 3 * kRoundStep - 8;
constexpr float kQuestButtonWidth = 200;

using mapview::AddUpgradeMark;
using mapview::Bind;
using mapview::RefTo;
using mapview::Text;

glm::vec2 StopAt(int index) { return LevelSelection::SlotPosition(index); }

// The road from each stop to the next, laid before the stops so they stand on it.
void AddRoad(platform::Node& board, int stops) {
  for (int i = 0; i + 1 < stops; ++i) {
    const glm::vec2 from = StopAt(i), to = StopAt(i + 1);
    const glm::vec2 d = to - from;
    platform::UiRect& piece =
        kit::AddRect(board, "Road" + std::to_string(i), kBottomLeft, (from + to) * 0.5f, {glm::length(d) + 40, 60});
    piece.pivot = {0.5f, 0.5f};
    piece.node().SetLocalEulerZ(glm::degrees(std::atan2(d.y, d.x)));
    kit::AddImage(piece.node(), "RoadPiece");
  }
}

LevelDetails AddStop(LevelSelection& s, platform::Node& board, int index) {
  platform::UiRect& rect =
      kit::AddRect(board, "Level_" + std::to_string(index + 1), kBottomLeft, StopAt(index), kStopSize);
  rect.pivot = {0.5f, 0.5f};
  platform::Node& stop = rect.node();
  LevelDetails slot;
  slot.node = RefTo(stop);
  slot.face = RefTo(kit::AddImage(stop, "LevelStopLocked", true));
  auto& button = stop.AddComponent<platform::UiButton>();
  LevelSelection* owner = &s;
  button.onClick.Add(s, [owner, index] { owner->SelectLevel(index); });
  slot.number = RefTo(Text(stop, "Number", "", kit::TextRole::kCounter, kCenter, {0, 4}, {70, 48}, true));
  slot.number->text = std::to_string(index + 1);
  for (int star = 0; star < 3; ++star) {
    const float x = -30.f + 30.f * static_cast<float>(star);
    slot.starsAchieved[star] = RefTo(kit::AddIcon(stop, "Star" + std::to_string(star), kit::Icon::kStarUnlit, 30,
                                                  kBottom, {x, star == 1 ? -22.f : -14.f}));
  }
  platform::UiRect& marker = kit::AddRect(stop, "ItemMarker", kTop, {0, 84}, {64, 76});
  slot.markerBubble = RefTo(kit::AddImage(marker.node(), "ItemMarker"));
  // The bubble's body is its upper part; the tail points down at the stop.
  platform::UiRect& item = kit::AddRect(marker.node(), "Item", kCenter, {0, 6}, {50, 44});
  platform::UiImage& picture = kit::AddImage(item.node(), "ItemMarker");
  picture.preserveAspect = true;
  picture.raycastTarget = false;
  item.node().SetActive(false);
  slot.markerItem = RefTo(picture);
  marker.node().SetActive(false);
  slot.marker = RefTo(marker.node());
  return slot;
}

// A puff of clouds around the middle of its rect, each cloud swelling along its own way.
TruckPuff& AddPuff(platform::Node& parent, std::string name, glm::vec2 at, const std::vector<glm::vec2>& ways,
                   float cloudSide) {
  platform::UiRect& rect = kit::AddRect(parent, std::move(name), kBottomLeft, at, {0, 0});
  rect.pivot = {0.5f, 0.5f};
  auto& puff = rect.node().AddComponent<TruckPuff>();
  for (std::size_t i = 0; i < ways.size(); ++i) {
    platform::UiRect& cloud =
        kit::AddRect(rect.node(), "Cloud" + std::to_string(i), kCenter, {0, 0}, {cloudSide, cloudSide});
    platform::UiImage& image = kit::AddImage(cloud.node(), "TruckPuffCloud");
    image.raycastTarget = false;
    cloud.node().SetActive(false);
    puff.clouds.push_back(RefTo(image));
  }
  puff.directions = ways;
  return puff;
}

// The truck with its exhaust, and the puff it vanishes and arrives in.
void AddTruck(LevelSelection& s, platform::Node& board) {
  std::shared_ptr<platform::Sprite> truckArt = kit::FindSprite("KitchenTruck0");
  const glm::vec2 truckSize = truckArt ? truckArt->size * kTruckScale : glm::vec2(168, 120);
  platform::UiRect& truck = kit::AddRect(board, "Truck", kBottomLeft, StopAt(0), truckSize);
  truck.pivot = {0.5f, 0.05f};
  // The exhaust puffs out at the truck's tail.
  TruckPuff& smoke = AddPuff(truck.node(), "Smoke", {4, truckSize.y * 0.25f}, {{-0.8f, 0.3f}, {-0.5f, 0.8f}}, 34);
  smoke.looping = true;
  smoke.duration = 1.4f;
  smoke.reach = 26;
  smoke.drift = {-18, 30};
  s.smokeEffect = RefTo(smoke);
  platform::UiImage& picture = kit::AddImage(truck.node(), "KitchenTruck0", true);
  picture.preserveAspect = true;
  s.truckImage = RefTo(picture);
  Bind(s, truck.node().AddComponent<platform::UiButton>(), &LevelSelection::OnClickTruck);
  s.truckMarker = RefTo(truck);
  // Over the truck, so the truck disappears inside it.
  TruckPuff& puff = AddPuff(board, "TeleportEffect", LevelSelection::PuffPosition(0, 0),
                            {{0, 0}, {-1, 0.2f}, {1, 0.2f}, {-0.6f, 0.9f}, {0.6f, 0.9f}, {0, -0.5f}}, 68);
  puff.duration = 0.6f;
  puff.reach = 50;
  puff.node().SetActive(false);
  s.teleportEffect = RefTo(puff);
}

// The firework over the board when an event series is won whole: bright stars bursting outward,
// again and again while it lasts.
void AddFirework(LevelSelection& s, platform::Node& screen) {
  constexpr int kSparks = 10;
  constexpr std::array<platform::Color, 4> kColours = {
      platform::Color{1.f, 0.85f, 0.3f, 1.f}, platform::Color{1.f, 0.45f, 0.6f, 1.f},
      platform::Color{0.5f, 0.85f, 1.f, 1.f}, platform::Color{0.7f, 1.f, 0.5f, 1.f}};
  platform::UiRect& rect = kit::AddRect(screen, "ChallengeCompletedParticle", kCenter, {0, 60}, {0, 0});
  auto& firework = rect.node().AddComponent<TruckPuff>();
  for (int i = 0; i < kSparks; ++i) {
    platform::UiRect& spark = kit::AddRect(rect.node(), "Spark" + std::to_string(i), kCenter, {0, 0}, {54, 54});
    platform::UiImage& image = kit::AddImage(spark.node(), kit::IconSprite(kit::Icon::kStar));
    image.raycastTarget = false;
    image.color = kColours[static_cast<std::size_t>(i) % kColours.size()];
    spark.node().SetActive(false);
    firework.clouds.push_back(RefTo(image));
    const float angle = 6.2831853f * static_cast<float>(i) / kSparks;
    firework.directions.emplace_back(std::cos(angle), std::sin(angle));
  }
  firework.looping = true;
  firework.duration = 1.f;
  firework.reach = 200;
  rect.node().SetActive(false);
  s.challengeCompletedParticle = RefTo(firework);
}

// The space street's stars toward its goal, beside the heading (that street holds no cook-off, whose
// ribbon stands there); a tap bounces it.
void AddStarGoalTip(LevelSelection& s, platform::Node& screen, float top) {
  platform::UiRect& tip = kit::AddRect(screen, "SpaceStreetToolTip", kTopRight, {-20, top}, {200, 60});
  kit::AddImage(tip.node(), "Toast", true);
  kit::AddIcon(tip.node(), "Star", kit::Icon::kStar, 40, kLeft, {14, 2});
  platform::UiLabel& count = Text(tip.node(), "Stars", "", kit::TextRole::kCounter, kLeft, {60, 2}, {126, 46}, true);
  count.style.alignment = platform::UiAlign::kCenter;  // a count reads the same way in every language
  Bind(s, tip.node().AddComponent<platform::UiButton>(), &LevelSelection::ShowToolTip);
  tip.node().SetActive(false);
  s.starGoalTip = RefTo(tip.node());
  s.starGoalText = RefTo(count);
}

// An event's name on a tip: kept inside the toast's painted band, outline and all (a box nearly as tall as the
// band let a second line hang off it), and allowed a little smaller than other text so that a long name
// (Japanese, Russian) still fits.
void TipName(platform::Node& parent, const char* key, glm::vec2 at, float width) {
  constexpr float kNameHeight = 44;
  constexpr float kNameMinSize = 15;
  Text(parent, "Name", key, kit::TextRole::kSmall, kLeft, at, {width, kNameHeight}, true).style.minSize = kNameMinSize;
}

// While the chef challenge runs, a tip left of the heading says so: the event's hat and its name.
// Narrow enough to stay clear of the heading on a 4:3 screen.
void AddChefChallengeTip(LevelSelection& s, platform::Node& screen, float top) {
  platform::UiRect& tip = kit::AddRect(screen, "SuperChefToolTip", kTopLeft, {16, top}, {196, 64});
  kit::AddImage(tip.node(), "Toast", true);
  platform::UiRect& hat = kit::AddRect(tip.node(), "Hat", kLeft, {6, 2}, {52, 52});
  platform::UiImage& picture = hat.node().AddComponent<platform::UiImage>();
  kit::SetSprite(picture, "ChefHat", "events");
  picture.raycastTarget = false;
  TipName(tip.node(), "chefChallenge", {60, 2}, 128);
  tip.node().SetActive(false);
  s.superChefToolTip = RefTo(tip.node());
  s.superChefToolTipCarnival = RefTo(tip.node());
}

// A tip row: the event's picture and its name.
void AddTipRow(platform::Node& tip, const char* name, const char* sprite, const char* key, float y) {
  platform::UiRect& row = kit::AddRect(tip, name, kTopLeft, {6, y}, {206, 56});
  platform::UiRect& icon = kit::AddRect(row.node(), "Icon", kLeft, {0, 0}, {52, 52});
  platform::UiImage& picture = icon.node().AddComponent<platform::UiImage>();
  kit::SetSprite(picture, sprite, "events");
  picture.raycastTarget = false;
  TipName(row.node(), key, {54, 0}, 150);
}

constexpr float kBothTipsHeight = 120;  // the tallest tip beside the heading: both chef events

// While the celebrity chef visits, the same place says so; with the chef challenge open too, one tip names both.
void AddCelebrityChefTips(LevelSelection& s, platform::Node& screen, float top) {
  // A little wider than the chef challenge's own tip: a name in the rows may need it (still clear of
  // the heading on a 4:3 screen).
  platform::UiRect& own = kit::AddRect(screen, "QuilloEventToolTip", kTopLeft, {16, top}, {218, 64});
  kit::AddImage(own.node(), "Toast", true);
  AddTipRow(own.node(), "Event", "CelebLauncher", "celebChef", -4);
  own.node().SetActive(false);
  s.quilloEventToolTip = RefTo(own.node());
  s.quilloEventToolTipCarnival = RefTo(own.node());

  platform::UiRect& both =
      kit::AddRect(screen, "QuilloEvent_SuperChefToolTip", kTopLeft, {16, top}, {218, kBothTipsHeight});
  kit::AddImage(both.node(), "Toast", true);
  AddTipRow(both.node(), "ChefChallenge", "ChefHat", "chefChallenge", -4);
  AddTipRow(both.node(), "CelebrityChef", "CelebLauncher", "celebChef", -60);
  both.node().SetActive(false);
  s.quilloEvent_SuperChefToolTip = RefTo(both.node());
  s.quilloEvent_SuperChefToolTipCarnival = RefTo(both.node());
}

// What the guide shows over the map now, in screen pixels: its words, its figure, its hand. The
// catcher of a tap anywhere, which fills the screen, shows nothing.
std::vector<glm::vec4> GuideOnScreen() {
  std::vector<glm::vec4> shown;
  const GuideFigure* guide = GuideFigure::Instance();
  const platform::Node* root = guide && guide->canvas ? &guide->canvas->node() : nullptr;
  if (!root) return shown;
  const glm::vec2 screen = platform::Camera::ScreenSize();
  for (const auto& [node, view] : platform::inspect::VisibleNodes()) {
    if (!view.visible || view.rect.z * view.rect.w > screen.x * screen.y / 2) continue;
    if (node->IsChildOf(*root)) shown.push_back(view.rect);
  }
  return shown;
}

bool Overlap(glm::vec4 a, glm::vec4 b) {
  return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

// Where the toast rests, from the top edge: in its own place, or else just below what the guide
// shows there (above it when there is no room below), so that neither covers the other's words.
float RestClearOfTheGuide(kit::Toast& toast, float place) {
  platform::UiRect* rect = toast.rect.Get();
  const platform::UiCanvas* canvas = rect ? rect->Canvas() : nullptr;
  if (!canvas) return place;
  const float scale = canvas->Scale();
  const float screenHeight = platform::Camera::ScreenSize().y;
  rect->anchoredPosition.y = place;
  glm::vec4 at = rect->ScreenRect();
  float top = at.y, bottom = at.y + at.w;
  bool covered = false;
  for (const glm::vec4& g : GuideOnScreen()) {
    if (!Overlap(at, g)) continue;
    covered = true;
    top = std::min(top, g.y);
    bottom = std::max(bottom, g.y + g.w);
  }
  if (!covered) return place;
  constexpr float kGap = 8;
  if (bottom + kGap + at.w <= screenHeight) return place - (bottom + kGap - at.y) / scale;
  if (top - kGap - at.w >= 0) return place + (at.y + at.w - (top - kGap)) / scale;
  return place;
}

// The event tips only say that an event is on; a tap on one says where it is played, rather than nothing.
// The words rest below the heading's row, tips and all: over the heading both were unreadable. A lesson
// speaking there keeps its place; the words find room beside it.
void SayWhereEventsArePlayed(LevelSelection& s, platform::Node& screen, float headingTop) {
  platform::Ref<kit::Toast> toast = &kit::AddToast(screen, "EventTipToast");
  const float place = headingTop - kBothTipsHeight - 8;
  toast->restY = place;
  for (const platform::Ref<platform::Node>& tip :
       {s.superChefToolTip, s.quilloEventToolTip, s.quilloEvent_SuperChefToolTip}) {
    if (!tip) continue;
    tip->AddComponent<platform::UiButton>().onClick.Add(s, [toast, place] {
      TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP);
      if (!toast) return;
      toast->restY = RestClearOfTheGuide(*toast, place);
      toast->Show(TitleLinks::Localize("eventTipCityMap"));
    });
  }
}

void AddBoard(platform::Scene& scene, LevelSelection& s) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_LevelSelect", kBoardSortOrder);
  platform::Node& screen = kit::AddFill(canvas.node(), "LevelSelectScreen").node();
  platform::UiImage& backdrop = kit::AddImage(screen, "Dimmer", true);
  backdrop.color = platform::Color::Hex(0x8cc766);
  s.boardBackdrop = RefTo(backdrop);
  const int slots = Global::kLevelsPerCity;
  const float width = StopAt(slots - 1).x + kBoardEnd;
  platform::UiRect& board = kit::AddRect(screen, "Board", kLeft, {0, 0}, {width, 720});
  board.pivot = {0, 0.5f};
  for (float x = 0; x < width; x += kTileWidth) {
    // Each tile reaches under the next: the filtered rim of both pictures would otherwise let the
    // backdrop through the seam as a thin line on a drawn window (two pixels were not enough).
    platform::UiRect& tile =
        kit::AddRect(board.node(), "Ground", kBottomLeft, {x, 0}, {kTileWidth + kTileOverlap, 720});
    tile.pivot = {0, 0};
    platform::UiImage& ground = kit::AddImage(tile.node(), "LevelMapTile");
    // Stretched over the overlap: kept to its proportions, the picture stood 4 short of each end of
    // its rect, so the tiles only met edge to edge and the first left a dark strip at the board's start.
    ground.preserveAspect = false;
    s.boardGround.push_back(RefTo(ground));
  }
  AddRoad(board.node(), slots);
  platform::UiRect& glow = kit::AddRect(board.node(), "LevelGlow", kBottomLeft, StopAt(0), {170, 170});
  glow.pivot = {0.5f, 0.5f};
  kit::AddImage(glow.node(), "LevelGlow");
  s.levelGlow = RefTo(glow);
  for (int i = 0; i < slots; ++i) s.levelDetails.push_back(AddStop(s, board.node(), i));

  AddTruck(s, board.node());

  auto& scroll = screen.AddComponent<platform::UiScrollView>();
  scroll.content = RefTo(board);
  scroll.horizontal = true;
  scroll.vertical = false;
  s.scrollGrid = RefTo(board);
  s.levelSelectionScrollRect = RefTo(scroll);

  // The heading, and the challenge's ribbon with its time left, under the next-reward row: on a
  // 4:3 screen the heading reaches in under that row, and a long reward label ran into it.
  constexpr float kHeadingTop = -130;
  platform::UiRect& head = kit::AddRect(screen, "Heading", kTop, {0, kHeadingTop}, {520, 64});
  kit::AddImage(head.node(), "Toast");
  s.heading = RefTo(Text(head.node(), "Name", "", kit::TextRole::kHeading, kCenter, {0, 2}, {480, 52}, true));
  // Beside the heading, where the space street keeps its stars (that street holds no cook-off):
  // under it the truck at a high stop would drive behind the ribbon.
  platform::UiRect& ribbon = kit::AddRect(screen, "ChallengeRibbon", kTopRight, {-20, kHeadingTop}, {340, 64});
  kit::AddImage(ribbon.node(), "ChallengeRibbon");
  kit::AddIcon(ribbon.node(), "Clock", kit::Icon::kClock, 34, kLeft, {48, 6});
  s.levelSelectChallangerTimer =
      RefTo(Text(ribbon.node(), "Timer", "", kit::TextRole::kCounter, kCenter, {22, 6}, {220, 44}, true));
  ribbon.node().SetActive(false);
  s.challengeBanner = RefTo(ribbon.node());
  AddStarGoalTip(s, screen, kHeadingTop);
  AddChefChallengeTip(s, screen, kHeadingTop);
  AddCelebrityChefTips(s, screen, kHeadingTop);
  SayWhereEventsArePlayed(s, screen, kHeadingTop);
  head.node().AddComponent<HeadingBesideRibbon>().ribbons = {platform::Ref<platform::Node>(&ribbon.node()),
                                                             s.starGoalTip};

  // The row of buttons: the round ones from the left, the daily quests' button after them (placed
  // with the panel), the two upgrade buttons at the right; all of it fits a 4:3 screen.
  auto round = [&](std::string name, std::string icon, float x) {
    return kit::AddButton(screen, std::move(name), {.kind = kit::ButtonKind::kOther, .icon = std::move(icon)},
                          kBottomLeft, {x, kRowBottom});
  };
  Bind(s, round("BackButton", "GlyphBack", kRowLeft).button, &LevelSelection::BackToCityMap);
  Bind(s, AddGoalsButton(screen, "GoalsButton", kBottomLeft, {kRowLeft + kRoundStep, kRowBottom}, false).button,
       &LevelSelection::OpenGoals);
  kit::Button settings = round("MapSettingsButton", "GlyphSettings", kRowLeft + 2 * kRoundStep);
  Bind(s, settings.button, &LevelSelection::OpenSettings);
  settings.node.SetActive(false);  // shown on entering where the settings panel is built
  s.settingsButton = RefTo(settings.node);
  auto wide = [&](std::string name, std::string key, float fromRight) {
    kit::Button b = kit::AddButton(screen, std::move(name),
                                   {.kind = kit::ButtonKind::kOther, .text = " ", .size = {kWideWidth, 88}},
                                   kBottomRight, {-fromRight, kRowBottom});
    b.label->style.shrinkToFit = true;
    TitleLinks::LocalizeLabel(*b.label, std::move(key));
    return b;
  };
  kit::Button kitchen = wide("KitchenButton", "mapKitchenButton", kRowLeft + kWideWidth + kWideGap);
  Bind(s, kitchen.button, &LevelSelection::OpenKitchenUpgrades);
  s.upgradeButton = RefTo(kitchen.node);
  kit::Button exterior = wide("ExteriorButton", "mapExteriorButton", kRowLeft);
  Bind(s, exterior.button, &LevelSelection::OpenExteriorUpgrades);
  s.exteriorUpgradeButton = RefTo(exterior.node);
  s.exteriorUpgradeButtonHighlightObject = AddUpgradeMark(exterior.node);
  s.kitchenUpgradeButtonHighlightObject = AddUpgradeMark(kitchen.node);

  s.levelSelectScreen = RefTo(screen);
  s.levelSelectChallangeScreen = RefTo(screen);
  AddFirework(s, screen);
  canvas.node().SetActive(false);
}

// A series' reward popup: a text, the coins and gems it paid, and the collect button; `top` leaves room
// over the text for a picture.
struct RewardPopupLook {
  const char* canvas;
  const char* name;
  const char* titleKey;
  const char* textKey;
  glm::vec2 size;
  float top;
  void (LevelSelection::*claim)();
};

struct RewardPopupView {
  kit::Popup popup;
  platform::UiLabel& coins;
  platform::UiLabel& gems;
};

RewardPopupView AddSeriesRewardPopup(platform::Scene& scene, LevelSelection& s, const RewardPopupLook& look) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, look.canvas, kRewardSortOrder);
  kit::Popup popup = kit::AddPopup(canvas.node(), look.name, {.title = " ", .size = look.size});
  TitleLinks::LocalizeLabel(popup.title, look.titleKey);
  Bind(s, *popup.close, look.claim);
  Text(popup.content, "Text", look.textKey, kit::TextRole::kBody, kTop, {0, -30 - look.top}, {look.size.x - 80, 80});
  auto amount = [&](std::string name, kit::Icon icon, float x) -> platform::UiLabel& {
    platform::UiRect& row = kit::AddRect(popup.content, std::move(name), kTop, {x, -130 - look.top}, {180, 52});
    kit::AddIcon(row.node(), "Icon", icon, 44, kLeft, {0, 0});
    platform::UiLabel& label = Text(row.node(), "Amount", "", kit::TextRole::kCounter, kLeft, {50, 0}, {130, 48});
    label.style.alignment = platform::UiAlign::kCenter;  // a number reads the same way in every language
    return label;
  };
  platform::UiLabel& coins = amount("Coins", kit::Icon::kCoin, -110);
  platform::UiLabel& gems = amount("Gems", kit::Icon::kGem, 110);
  kit::Button collect =
      kit::AddButton(popup.content, "CollectButton", {.kind = kit::ButtonKind::kGo, .text = " "}, kBottom, {0, 12});
  TitleLinks::LocalizeLabel(*collect.label, "collect");
  Bind(s, collect.button, look.claim);
  canvas.node().SetActive(false);
  return {popup, coins, gems};
}

void AddRewardPopup(platform::Scene& scene, LevelSelection& s) {
  RewardPopupView v = AddSeriesRewardPopup(scene, s,
                                           {"Canvas_LevelChallengeReward",
                                            "ChallengeRewardPopup",
                                            "mapChallengeRewardTitle",
                                            "mapChallengeRewardText",
                                            {600, 460},
                                            0,
                                            &LevelSelection::ClaimChallangeReward});
  s.challengeRewardCoinText = RefTo(v.coins);
  s.challengeRewardGemText = RefTo(v.gems);
  s.challengeRewardPopup = RefTo(v.popup.node);
}

// The seasonal series' reward, under the event's lantern.
void AddSeasonalRewardPopup(platform::Scene& scene, LevelSelection& s) {
  RewardPopupView v = AddSeriesRewardPopup(scene, s,
                                           {"Canvas_SeasonalReward",
                                            "SeasonalEventRewardPopup",
                                            "seasonalRewardTitle",
                                            "seasonalRewardText",
                                            {640, 500},
                                            96,
                                            &LevelSelection::ClaimSeasonalReward});
  platform::UiRect& art = kit::AddRect(v.popup.content, "Lantern", kTop, {0, -4}, {120, 120});
  kit::SetSprite(art.node().AddComponent<platform::UiImage>(), "SeasonalBadge", "events");
  s.seasonalEventRewardCoinText = RefTo(v.coins);
  s.seasonalEventRewardGemText = RefTo(v.gems);
  s.SeasonalEventRewardPopup = RefTo(v.popup.node);
}

// The first street's notice of the sale street's half price, with the time the sale has left.
void AddLocationDiscountPopup(platform::Scene& scene, LevelSelection& s) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_LocationDiscount", kRewardSortOrder);
  kit::Popup popup = kit::AddPopup(canvas.node(), "LocationDiscountPopUp", {.title = " ", .size = {600, 440}});
  TitleLinks::LocalizeLabel(popup.title, "mapSaleNoticeTitle");
  Bind(s, *popup.close, &LevelSelection::DisableLocationDiscountPopUp);
  Text(popup.content, "Text", "mapSaleNoticeText", kit::TextRole::kBody, kTop, {0, -24}, {520, 120});
  platform::UiRect& left = kit::AddRect(popup.content, "TimeLeft", kTop, {0, -160}, {300, 56});
  kit::AddImage(left.node(), "Toast");
  kit::AddIcon(left.node(), "Clock", kit::Icon::kClock, 40, kLeft, {14, 2});
  platform::UiLabel& timer = Text(left.node(), "Timer", "", kit::TextRole::kCounter, kLeft, {64, 2}, {220, 46}, true);
  timer.style.alignment = platform::UiAlign::kCenter;  // a count reads the same way in every language
  s.locationDiscountPopUpTimer = RefTo(timer);
  kit::Button ok =
      kit::AddButton(popup.content, "OkButton", {.kind = kit::ButtonKind::kGo, .text = " "}, kBottom, {0, 12});
  TitleLinks::LocalizeLabel(*ok.label, "ok");
  Bind(s, ok.button, &LevelSelection::DisableLocationDiscountPopUp);
  s.locationDiscountPopUp = RefTo(popup.node);
  canvas.node().SetActive(false);
}

}  // namespace

void BuildLevelMapInto(platform::Scene& scene, LevelSelection& levelMap) {
  AddBoard(scene, levelMap);
  AddRewardPopup(scene, levelMap);
  AddSeasonalRewardPopup(scene, levelMap);
  AddLocationDiscountPopup(scene, levelMap);
  DailyQuestUIHandler& quests = BuildStreetDailyQuestPanel(scene, levelMap);
  if (platform::Node* board = levelMap.levelSelectScreen.Get()) {
    levelMap.partyBusBanner = platform::Ref<platform::Node>(&AddPartyBusBanner(*board));
  }
  // Its button takes its place in the row, after the round buttons.
  if (platform::Node* open = quests.go_DailyQuestSystem.Get()) {
    if (auto* rect = open->GetComponent<platform::UiRect>()) {
      rect->anchoredPosition.x = kQuestButtonX;
      rect->sizeDelta.x = kQuestButtonWidth;
    }
  }
}

}  // namespace kalvette
