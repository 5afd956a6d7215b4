#include "map/career_view.h"

#include "map/career_places.h"
#include "map/career_state.h"
#include "map/level_selection.h"
#include "map/map_tables.h"
#include "map/map_view_kit.h"
#include "platform/ui_button.h"
#include "platform/ui_scroll_view.h"
#include "shell/main_menu_links.h"
#include "shell/widgets/kit.h"

namespace kalvette {
namespace {

using kit::at::kBottom;
using kit::at::kCenter;
using kit::at::kLeft;
using kit::at::kTop;
using mapview::Bind;
using mapview::RefTo;
using mapview::Text;

constexpr int kCareerSortOrder = 8;
constexpr glm::vec2 kPanelSize{1240, 700};
constexpr glm::vec2 kViewport{1180, 232};
constexpr glm::vec2 kCardSize{180, 216};
constexpr float kCardStep = 190;
// The strip is wide enough that each street's position puts its card at the left of the view.
// The margin lets six cards stand whole in the view, the next one only peeking in at the edge.
constexpr float kStripMargin = 30;
constexpr float kStripWidth = kViewport.x + 2 * 1100;
constexpr float kStartStripX = 1100;  // the first cards in view
constexpr float kBarWidth = 1160;
constexpr float kBarHeight = 170;
constexpr float kBarLineY = 70;  // the level anchors stand on this line of the bar
constexpr float kAnchorStep = 28.6f;
constexpr float kFirstAnchorX = 22;
constexpr glm::vec2 kFriendPicture{40, 40};
constexpr float kFriendPictureRise = 58;
constexpr float kDotStep = 22;

float CardX(int slot) {
  return kStripMargin + kCardSize.x / 2 + kCardStep * static_cast<float>(slot) - kStripWidth / 2;
}

platform::UiRect& CenteredRect(platform::Node& parent, std::string name, glm::vec2 position, glm::vec2 size) {
  platform::UiRect& rect = kit::AddRect(parent, std::move(name), kCenter, position, size);
  return rect;
}

// The cover over a locked card: dimmed, with the padlock, the name and the player level that opens it.
// The first street is never locked; its cover holds only its name, where the card prints it.
void AddCover(platform::Node& card, int city, CareerCityUI& view) {
  platform::UiRect& cover = kit::AddFill(card, "Lock");
  view.lockImage = RefTo(cover.node());
  const bool locks = !MapTables::Look(city).openFromStart;
  if (locks) {
    kit::AddImage(cover.node(), "Card").color = platform::Color::Hex(0x261e1a, 0.5f);
    platform::UiRect& needs = kit::AddRect(cover.node(), "Needs", kTop, {0, -34}, {150, 48});
    kit::AddImage(needs.node(), "PriceTag");
    kit::AddIcon(needs.node(), "Padlock", kit::Icon::kLock, 34, kLeft, {10, 2});
    kit::AddIcon(needs.node(), "Level", kit::Icon::kXp, 34, kLeft, {50, 0});
    view.xpRequiredToUnlock = RefTo(Text(needs.node(), "Level", "", kit::TextRole::kCounter, kLeft, {88, 0}, {56, 40}));
  }
  view.lockImageCityName =
      RefTo(Text(cover.node(), "Name", "", kit::TextRole::kHeading, kTop, {0, -98}, {172, 60}, locks));
  view.lockImageCityName->style.size = 19;
  view.lockImageCityName->style.lineSpacing = 0.85f;
  cover.node().SetActive(false);
}

CareerCityUI AddCard(CareerState& s, platform::Node& strip, int city, int slot) {
  platform::UiRect& rect =
      kit::AddRect(strip, "Card_" + std::to_string(city + 1), kCenter, {CardX(slot), 0}, kCardSize);
  platform::Node& card = rect.node();
  kit::AddImage(card, "Card", true);
  CareerState* owner = &s;
  card.AddComponent<platform::UiButton>().onClick.Add(s, [owner, city] { owner->OnClickCityCard(city); });

  CareerCityUI view;
  view.cityCardParent = RefTo(rect);
  platform::UiRect& shop = kit::AddRect(card, "Shop", kTop, {0, -10}, {118, 86});
  kit::AddImage(shop.node(), "StreetShop" + std::to_string(city)).preserveAspect = true;
  view.cityName = RefTo(Text(card, "Name", "", kit::TextRole::kHeading, kTop, {0, -98}, {172, 60}));
  view.cityName->style.size = 19;
  view.cityName->style.lineSpacing = 0.85f;
  platform::UiRect& stars = kit::AddRect(card, "Stars", kBottom, {0, 16}, {160, 36});
  kit::AddIcon(stars.node(), "Star", kit::Icon::kStar, 30, kLeft, {16, 0});
  view.numberOfStarsEarned = RefTo(Text(stars.node(), "Count", "", kit::TextRole::kSmall, kLeft, {52, 0}, {100, 34}));
  AddCover(card, city, view);
  return view;
}

void AddStrip(CareerState& s, platform::Node& page) {
  platform::UiRect& viewport = kit::AddRect(page, "Streets", kTop, {0, -2}, kViewport);
  viewport.clipsChildren = true;
  platform::UiRect& strip =
      CenteredRect(viewport.node(), "StreetCardGrid", {kStartStripX, 0}, {kStripWidth, kViewport.y});
  platform::UiRect& glow = CenteredRect(strip.node(), "CardGlow", {CardX(0), 0}, kCardSize + glm::vec2(18, 18));
  kit::AddImage(glow.node(), "CardSelected");
  s.cardGlow = RefTo(glow);
  s.careerCityUI.resize(MapTables::kStreets);
  int slot = 0;
  for (int city : career_places::kStripOrder)
    s.careerCityUI[static_cast<std::size_t>(city)] = AddCard(s, strip.node(), city, slot++);
  auto& scroll = viewport.node().AddComponent<platform::UiScrollView>();
  scroll.content = RefTo(strip);
  scroll.horizontal = true;
  scroll.vertical = false;
  s.streetCardGrid = RefTo(strip);

  // A grey dot per card, the lit one over it.
  const float first = -kDotStep * static_cast<float>(MapTables::kStreets - 1) / 2;
  platform::UiRect& dots = kit::AddRect(page, "Dots", kTop, {0, -246}, {kDotStep * MapTables::kStreets, 16});
  for (int dot = 0; dot < MapTables::kStreets; ++dot) {
    const glm::vec2 at{first + kDotStep * static_cast<float>(dot), 0};
    platform::UiRect& base = CenteredRect(dots.node(), "Dot" + std::to_string(dot), at, {12, 12});
    kit::AddImage(base.node(), "BadgeDot").color = platform::Color::Hex(0xffffff, 0.35f);
    platform::UiRect& lit = CenteredRect(dots.node(), "Lit" + std::to_string(dot), at, {16, 16});
    kit::AddImage(lit.node(), "BadgeDot");
    lit.node().SetActive(false);
    s.scrollBarDots.push_back(RefTo(lit.node()));
  }
}

// The chosen street's levels: a line of forty stops, the truck at the player's
// progress, a friend's picture over a level a friend reached.
void AddLevelBar(CareerState& s, platform::Node& page) {
  s.levelProgressBarTitle = RefTo(Text(page, "StreetTitle", "", kit::TextRole::kHeading, kTop, {0, -276}, {600, 44}));
  platform::UiRect& bar = kit::AddRect(page, "LevelProgressGrid", kTop, {0, -324}, {kBarWidth, kBarHeight});
  platform::UiRect& line = kit::AddRect(bar.node(), "Line", kit::at::kBottomLeft, {kFirstAnchorX - 10, kBarLineY - 6},
                                        {kAnchorStep * 39 + 20, 12});
  kit::AddImage(line.node(), "ProgressFrame");
  for (int level = 0; level < CareerState::kLevelSlots; ++level) {
    const glm::vec2 at{kFirstAnchorX + kAnchorStep * static_cast<float>(level), kBarLineY};
    platform::UiRect& anchor =
        kit::AddRect(bar.node(), "Level_" + std::to_string(level + 1), kit::at::kBottomLeft, at, {0, 0});
    anchor.pivot = {0.5f, 0.5f};
    platform::UiRect& stop = CenteredRect(anchor.node(), "Stop", {0, 0}, {16, 16});
    kit::AddImage(stop.node(), "LevelStopNext");
    const int number = level + 1;
    if (number == 1 || number % 5 == 0) {
      Text(anchor.node(), "Number", "", kit::TextRole::kSmall, kCenter, {0, -26}, {40, 24}).text =
          std::to_string(number);
    }
    s.levelProgressBarPositions.push_back(RefTo(anchor));
  }
  platform::UiRect& pictures = kit::AddRect(bar.node(), "FriendPictures", kit::at::kBottomLeft, {0, 0}, {0, 0});
  s.fbFriendUI.picParent = RefTo(pictures.node());
  for (int level = 0; level < CareerState::kLevelSlots; ++level) {
    platform::UiRect& picture = CenteredRect(pictures.node(), "Friend" + std::to_string(level), {0, 0}, kFriendPicture);
    s.fbFriendUI.profilePics.push_back(RefTo(picture.node().AddComponent<platform::UiImage>()));
    picture.node().SetActive(false);
  }
  s.careerFbPicOffset = kFriendPictureRise;
  platform::UiRect& truck = CenteredRect(bar.node(), "Truck", {0, 0}, career_places::MarkerSize(0));
  truck.pivot = {0.5f, 0};
  platform::UiImage& picture = kit::AddImage(truck.node(), "KitchenTruck0");
  picture.preserveAspect = true;
  s.truck = RefTo(truck);
  s.kalvetteImage = RefTo(picture);
  for (int city = 0; city < MapTables::kStreets; ++city) s.kalvettes.push_back(LevelSelection::TruckPicture(city));
  s.levelProgressGrid = RefTo(bar);
}

void AddInvitePopup(platform::Scene& scene, CareerState& s) {
  kit::Popup popup = mapview::PopupOn(scene, "InvitePopUp", "careerInviteTitle", {600, 380}, kCareerSortOrder + 1);
  Text(popup.content, "Text", "careerInviteText", kit::TextRole::kBody, kTop, {0, -24}, {500, 96});
  s.inviteFriendCoinReward = RefTo(mapview::Amount(popup.content, "Coins", kit::Icon::kCoin, kCenter, {-110, -50}));
  s.inviteFriendGemReward = RefTo(mapview::Amount(popup.content, "Gems", kit::Icon::kGem, kCenter, {110, -50}));
  if (popup.close) Bind(s, *popup.close, &CareerState::OnClickCloseInvitePopUp);
  s.invitePopUp = RefTo(popup.node);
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
  kit::Panel panel = kit::AddPanel(screen, "CareerPanel", " ", kPanelSize, kCenter, {0, 0});
  TitleLinks::LocalizeLabel(panel.title, "mapCareerTitle");
  AddStrip(career, panel.content);
  AddLevelBar(career, panel.content);
  kit::Button invite =
      mapview::Go(panel.content, "InviteButton", "careerInvite", kBottom, {0, 0}, kit::ButtonKind::kOther, {280, 80});
  Bind(career, invite.button, &CareerState::OnClickInviteFriends);
  // No invitation is sent from the game, so the invite reward can never be earned: the
  // button stays hidden even where the social login runs.
  invite.node.SetActive(false);
  kit::Button close = kit::AddCloseButton(panel.node, "CloseButton", kit::at::kTopRight, {10, 10});
  Bind(career, close.button, &CareerState::OnClickClose);
  AddInvitePopup(scene, career);
  career.careerUI = RefTo(screen);
  career.TakeGridPositions();
  canvas.node().SetActive(false);
}

}  // namespace kalvette
