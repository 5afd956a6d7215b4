// The seasonal event on the city map: its badge and its three popups.

#include "events/seasonal_event_manager.h"
#include "events/seasonal_map_look.h"
#include "map/city_map_slots.h"
#include "map/map_view_kit.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "shell/widgets/kit.h"
#include "shell/widgets/sprites.h"

namespace kalvette {

namespace {

using mapview::Text;
namespace at = kit::at;

// All three popups share this number, so it puts none of them above another.
constexpr int kSortOrder = 70;  // over the city map, under the chef challenge's popups and the store
constexpr std::string_view kSheet = "events";

// Turns the reference a builder returns into the handle the manager's fields hold, so each label
// or node can be stored as it is built.
template <typename T>
platform::Ref<T> RefTo(T& t) {
  return platform::Ref<T>(&t);
}

platform::UiImage& Picture(platform::Node& parent, std::string name, std::string_view sprite, glm::vec2 anchor,
                           glm::vec2 position, glm::vec2 size) {
  platform::UiRect& rect = kit::AddRect(parent, std::move(name), anchor, position, size);
  platform::UiImage& image = rect.node().AddComponent<platform::UiImage>();
  kit::SetSprite(image, sprite, kSheet);
  // Pictures lie on top of buttons, as the lantern does on its badge; as a raycast target the
  // picture could take the tap meant for the button.
  image.raycastTarget = false;
  return image;
}

// The handler keeps only the method pointer and asks instance() for the manager at the time of the
// tap. With no live manager the tap does nothing, instead of calling through a stale reference.
void OnClick(platform::UiButton& button, SeasonalEventManager& manager, void (SeasonalEventManager::*tap)()) {
  button.onClick.Add(manager, [tap] {
    if (SeasonalEventManager* m = SeasonalEventManager::instance()) (m->*tap)();
  });
}

// A badge on the map beside the chef events' launchers: the lantern, with the time under it.
platform::Node& Badge(platform::Node& screen, SeasonalEventManager& manager, const char* name,
                      void (SeasonalEventManager::*tap)(), platform::Ref<platform::UiLabel>& timer) {
  constexpr float kSize = mapslots::kLauncherSize;
  kit::Button b = kit::AddButton(screen, name, {.kind = kit::ButtonKind::kOther, .size = {kSize, kSize}}, at::kTopRight,
                                 mapslots::kSeasonalBadge);
  Picture(b.node, "Lantern", "SeasonalBadge", at::kCenter, {0, 6}, {88, 88});
  platform::UiRect& pill =
      kit::AddRect(b.node, "TimerPill", at::kBottom, {0, -22}, {mapslots::kLauncherTimerWidth, 40});
  kit::AddImage(pill.node(), "Toast");
  timer = RefTo(Text(pill.node(), "Timer", "", kit::TextRole::kSmall, at::kCenter, {0, 0}, {136, 34}, true));
  OnClick(b.button, manager, tap);
  // The three badges are built on the same map slot, so each starts hidden; two active at once
  // would cover each other.
  b.node.SetActive(false);
  return b.node;
}

// A framed box of two amounts, coins over gems, under its heading.
void AmountBox(platform::Node& page, const char* name, const char* key, float x,
               platform::Ref<platform::UiLabel>& coins, platform::Ref<platform::UiLabel>& gems) {
  // The callers pass x = -170 and 170, so the 300-wide boxes stand 340 apart with a gap of 40
  // between them. A box wider than 340 would overlap its neighbour.
  platform::UiRect& box = kit::AddRect(page, name, at::kTop, {x, -176}, {300, 170});
  kit::AddImage(box.node(), "Card");
  Text(box.node(), "Heading", key, kit::TextRole::kHeading, at::kTop, {0, -6}, {270, 44});
  coins = RefTo(mapview::Amount(box.node(), "Coins", kit::Icon::kCoin, at::kTop, {0, -60}));
  gems = RefTo(mapview::Amount(box.node(), "Gems", kit::Icon::kGem, at::kTop, {0, -112}));
}

// The clock row: a heading and the countdown beside a clock.
platform::UiLabel& ClockRow(platform::Node& page, const char* key, glm::vec2 position) {
  // The row is laid out from its left edge: the heading ends at 16 + 200 = 216, the clock at 228 +
  // 34 = 262 and the countdown at 268 + 180 = 448, inside the 460 width. A longer heading needs
  // the other two moved along.
  platform::UiRect& row = kit::AddRect(page, "Clock", at::kTop, position, {460, 46});
  kit::AddImage(row.node(), "Toast");
  Text(row.node(), "Heading", key, kit::TextRole::kSmall, at::kLeft, {16, 0}, {200, 40}, true);
  kit::AddIcon(row.node(), "Icon", kit::Icon::kClock, 34, at::kLeft, {228, 0});
  return Text(row.node(), "Timer", "", kit::TextRole::kCounter, at::kLeft, {268, 0}, {180, 40}, true);
}

void AddAnnouncement(platform::Scene& scene, SeasonalEventManager& m) {
  kit::Popup p = mapview::PopupOn(scene, "SeasonalAnnouncementPopUp", "seasonalEventName", {720, 600}, kSortOrder);
  // A popup may come without a close button, hence the check. Where there is one, it runs the same
  // method as the OK button, so both ways out have the same effect.
  if (p.close) OnClick(*p.close, m, &SeasonalEventManager::OnClickCloseAnnouncementPopUp1);
  platform::Node& page = p.content;
  Picture(page, "Night", "SeasonalNight", at::kTop, {0, -8}, {600, 150});
  Text(page, "Text", "seasonalAnnounceText", kit::TextRole::kBody, at::kTop, {0, -168}, {600, 100});
  m.announcementTimerText = RefTo(ClockRow(page, "seasonalStartsIn", {0, -282}));
  kit::Button ok = mapview::Go(page, "Ok", "seasonalOk", at::kBottom, {0, 14});
  OnClick(ok.button, m, &SeasonalEventManager::OnClickCloseAnnouncementPopUp1);
  m.seasonalEventAnnouncementPopUp1 = RefTo(p.node);
}

void AddParticipation(platform::Scene& scene, SeasonalEventManager& m) {
  kit::Popup p = mapview::PopupOn(scene, "SeasonalParticipatePopUp", "seasonalEventName", {820, 640}, kSortOrder);
  if (p.close) OnClick(*p.close, m, &SeasonalEventManager::CloseButton);
  platform::Node& page = p.content;
  Picture(page, "Night", "SeasonalNight", at::kTop, {0, -6}, {560, 140});
  // Written over the picture, which is added first: the text spans 22 to 118 below the top, within
  // the picture's 6 to 146.
  Text(page, "Text", "seasonalJoinText", kit::TextRole::kBody, at::kTop, {0, -22}, {500, 96}, true);
  // Coins go before gems in both calls. The two references have the same type, so swapping them
  // would compile and put each amount beside the wrong icon.
  AmountBox(page, "Entry", "seasonalEntry", -170, m.CoinsRequired, m.GemsRequired);
  AmountBox(page, "Reward", "seasonalReward", 170, m.CoinsReward, m.GemsReward);
  // The amount boxes end at 176 + 170 = 346, which leaves 12 above this row; making them taller
  // means moving it down.
  m.HaloweenPopUpTimerText = RefTo(ClockRow(page, "seasonalEndsIn", {0, -358}));
  kit::Button join = mapview::Go(page, "Join", "seasonalJoin", at::kBottom, {0, 14});
  OnClick(join.button, m, &SeasonalEventManager::TapParticipate);
  m.ParticipateEnable = RefTo(join.node);
  // Not yet past the street's level: a greyed button, and what is missing.
  platform::UiRect& shut = kit::AddRect(page, "Locked", at::kBottom, {0, 10}, {720, 96});
  kit::Button grey =
      mapview::Go(shut.node(), "Join", "seasonalJoin", at::kRight, {-10, 4}, kit::ButtonKind::kOther, {220, 80});
  grey.button.interactable = false;
  OnClick(grey.button, m, &SeasonalEventManager::TapParticipate);
  platform::UiLabel& need =
      Text(shut.node(), "Needs", "seasonalNeedLevels", kit::TextRole::kBody, at::kLeft, {10, 4}, {460, 80});
  m.Need18LevlsToClear = RefTo(need.node());
  // ParticipateEnable and ParticipateDisable are alternatives for the same place at the bottom of
  // the page. The locked row starts hidden, and showing it calls for hiding the join button.
  m.ParticipateDisable = RefTo(shut.node());
  shut.node().SetActive(false);
  m.HalloweenParticipatePopup = RefTo(p.node);
}

void AddEnd(platform::Scene& scene, SeasonalEventManager& m) {
  kit::Popup p = mapview::PopupOn(scene, "SeasonalEventEndPopUp", "seasonalOverTitle", {640, 480}, kSortOrder);
  if (p.close) OnClick(*p.close, m, &SeasonalEventManager::CloseSeasonalEventEndPopup);
  platform::Node& page = p.content;
  Picture(page, "Lantern", "SeasonalBadge", at::kTop, {0, -6}, {130, 130});
  Text(page, "Text", "seasonalOverText", kit::TextRole::kBody, at::kTop, {0, -148}, {540, 110});
  kit::Button ok = mapview::Go(page, "Ok", "seasonalOk", at::kBottom, {0, 14});
  OnClick(ok.button, m, &SeasonalEventManager::CloseSeasonalEventEndPopup);
  m.EventEndPopUp = RefTo(p.node);
}

}  // namespace

// Creates the manager first, because the builders write their nodes and labels into its fields;
// those are still empty while AddComponent runs. Either map pointer may be null: without the
// screen the badges and the map's look are left out, but the popups are still built on the scene.
SeasonalEventManager& BuildSeasonalEventScreens(platform::Scene& scene, platform::Node* cityMapScreen,
                                                platform::Node* cityMapCanvas) {
  SeasonalEventManager& m = scene.CreateNode("SeasonalEventManager").AddComponent<SeasonalEventManager>();
  if (cityMapCanvas) m.CityMapCanvas = RefTo(*cityMapCanvas);
  if (cityMapScreen) {
    platform::Node& announce =
        Badge(*cityMapScreen, m, "SeasonalAnnouncementButton", &SeasonalEventManager::SetAnnouncementPopUpForButton,
              m.announcementButtonTimerText);
    // Both fields hold the same badge, so hiding it through one hides it for the other.
    m.seasonalEventAnnouncementPopUp = RefTo(announce);
    m.AnnouncementButton = RefTo(announce);
    m.HalloweenParticipateButton = RefTo(Badge(*cityMapScreen, m, "SeasonalParticipateButton",
                                               &SeasonalEventManager::OnClickParticipate, m.seasonalEventTimerText));
    platform::Ref<platform::UiLabel> joinedTimer;
    m.HalloweenChallengeButton =
        RefTo(Badge(*cityMapScreen, m, "SeasonalPlayButton", &SeasonalEventManager::OpenSeasonalLevels, joinedTimer));
    m.joinedTimerText = joinedTimer;
    // The path must match the node names of the city map's screen. If the grid isn't found, the
    // lights and decorations are skipped without an error and their fields stay empty.
    if (platform::Node* grid = cityMapScreen->Find("MapView/Grid")) AddSeasonalMapLook(*grid, m);
  }
  AddAnnouncement(scene, m);
  AddParticipation(scene, m);
  AddEnd(scene, m);
  return m;
}

}  // namespace kalvette
