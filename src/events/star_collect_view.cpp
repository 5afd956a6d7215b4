/*
 * Builds the star haul's screen objects and places its jar button. BuildStarCollectInto creates
 * the controller first, because each builder writes references to its nodes into it and binds its
 * buttons to the controller's handlers. The button and the panels start on switched-off canvases,
 * while the optional result jar keeps its canvas on and hides only what lies in it. Timers, counts
 * and fills start empty, for the controller to write. PlaceJarButton is separate: it takes a
 * screen and moves, sizes and scales the existing button for it, and can be called again at each
 * screen change.
 */
#include "events/star_collect_view.h"

#include <string>

#include "events/star_collect_event_system.h"
#include "events/star_event_anim.h"
#include "map/city_map_slots.h"
#include "platform/animator.h"
#include "platform/ui_align.h"
#include "platform/ui_button.h"
#include "platform/ui_canvas.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "platform/ui_rect.h"
#include "shell/main_menu_links.h"
#include "shell/widgets/kit.h"
#include "startup/game_bundles.h"

namespace kalvette {

namespace {

using namespace kit::at;

constexpr std::string_view kArt = "star_haul";
constexpr float kJarOpenSeconds = 0.25f;
constexpr float kJarOpenScale = 1.15f;

// The result jar swells open to take the flying stars, stays so while they fly, and settles closed
// once the last has landed.
std::shared_ptr<const platform::AnimatorController> ResultJarController() {
  // Made on the first call and shared by every result jar after that. It is const, so one jar
  // cannot alter the states of another.
  static const std::shared_ptr<const platform::AnimatorController> made = [] {
    const glm::vec3 shut{1, 1, 1};
    const glm::vec3 open{kJarOpenScale, kJarOpenScale, 1};
    auto clip = [](std::string name, glm::vec3 from, glm::vec3 to) {
      auto c = std::make_shared<platform::AnimationClip>(
          platform::AnimationClip{.name = std::move(name), .length = kJarOpenSeconds});
      c->localScale.push_back({"", {{0, from}, {kJarOpenSeconds, to}}});
      return c;
    };
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->name = "StarHaulResultJar";
    controller->parameters.push_back({"open", platform::ParameterType::kTrigger, 0});
    controller->parameters.push_back({"close", platform::ParameterType::kTrigger, 0});
    controller->states.push_back({.name = "Closed"});
    controller->states.push_back({.name = "Open", .clip = clip("JarOpen", shut, open)});
    controller->states.push_back({.name = "Closing", .clip = clip("JarClose", open, shut)});
    controller->transitions.push_back(
        {.from = "Closed", .to = "Open", .conditions = {platform::Condition::Trigger("open")}});
    // An "open" trigger is also taken while the jar is still closing, so new stars need not wait
    // for it to reach Closed.
    controller->transitions.push_back(
        {.from = "Closing", .to = "Open", .conditions = {platform::Condition::Trigger("open")}});
    controller->transitions.push_back(
        {.from = "Open", .to = "Closing", .conditions = {platform::Condition::Trigger("close")}});
    // The one transition without a trigger: Closing gives way to Closed by its exit time, so
    // "close" has to be fired only once.
    controller->transitions.push_back({.from = "Closing", .to = "Closed", .exitTime = 1.f});
    return controller;
  }();
  return made;
}

template <typename T>
platform::Ref<T> RefTo(T& t) {
  return platform::Ref<T>(&t);
}

// A picture of the event's own art; its name is what the downloaded art replaces.
platform::UiImage& Art(platform::Node& parent, std::string name, std::string_view sprite, glm::vec2 anchor,
                       glm::vec2 position, glm::vec2 size) {
  platform::UiRect& rect = kit::AddRect(parent, std::move(name), anchor, position, size);
  platform::UiImage& image = rect.node().AddComponent<platform::UiImage>();
  kit::SetSprite(image, sprite, kArt);
  rect.node().AddComponent<SpriteBundle>().spriteName = std::string(sprite);
  return image;
}

// The jar: its heap (filled from the bottom) under its glass.
platform::UiImage& Jar(platform::Node& parent, std::string name, glm::vec2 anchor, glm::vec2 position, float height) {
  // The width follows from the height at 136 to 176, so the caller gives only a height: 80 makes a
  // jar about 62 wide, 160 one about 124 wide. Heap and glass share this size and stay aligned.
  const glm::vec2 size{height * 136.f / 176.f, height};
  platform::UiRect& holder = kit::AddRect(parent, std::move(name), anchor, position, size);
  platform::UiImage& heap = Art(holder.node(), "Heap", "StarJarHeap", kCenter, {0, 0}, size);
  heap.type = platform::UiImageType::kFilled;
  heap.fillMethod = platform::UiFillMethod::kVertical;
  heap.fillOrigin = platform::UiFillOrigin::kBottom;
  heap.fillAmount = 0;
  Art(holder.node(), "Glass", "StarJar", kCenter, {0, 0}, size);
  // The heap is returned, not the holder, since its fillAmount is what shows the star count. The
  // holder is the heap's parent, which AddResultJar relies on.
  return heap;
}

// With an empty key the label gets no localisation link and starts blank, for text written later
// such as timers and counts. The position and size belong to an outer rect; the label returned
// lies inside it.
platform::UiLabel& Text(platform::Node& parent, std::string name, std::string key, kit::TextRole role, glm::vec2 anchor,
                        glm::vec2 position, glm::vec2 size, bool overPicture = false) {
  platform::UiRect& rect = kit::AddRect(parent, std::move(name), anchor, position, size);
  platform::UiLabel& label = kit::AddLabel(rect.node(), "Label", "", role, {}, overPicture);
  if (!key.empty()) TitleLinks::LocalizeLabel(label, std::move(key));
  return label;
}

// The listener keeps a plain pointer to the controller, so it must not be run after the controller
// is gone. The controller is also the object passed to Add along with the listener.
void Bind(StarCollectEventSystem& s, platform::UiButton& button, void (StarCollectEventSystem::*handler)()) {
  StarCollectEventSystem* owner = &s;
  button.onClick.Add(s, [owner, handler] { (owner->*handler)(); });
}

kit::Popup Panel(platform::Scene& scene, std::string name, std::string titleKey, glm::vec2 size) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_" + name, kStarHaulPanelSortOrder);
  kit::Popup popup = kit::AddPopup(canvas.node(), std::move(name), {.title = " ", .size = size});
  TitleLinks::LocalizeLabel(popup.title, std::move(titleKey));
  // The canvas is what is switched off here, not the popup node in it. The panel therefore stays
  // unseen until its canvas is turned on, even if its own node is active.
  canvas.node().SetActive(false);
  return popup;
}

// The jar's face takes 0 to 100 of the width and the timer pill 70 to 220, which leaves 10 units
// free on the right. The same size is used again by PlaceJarButton for the menus.
constexpr glm::vec2 kJarSize{230, 100};

void AddJarButton(platform::Scene& scene, StarCollectEventSystem& s) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_StarHaulButton", kStarHaulButtonSortOrder);
  // Placed by the screen it shows on (PlaceJarButton).
  platform::UiRect& group = kit::AddRect(canvas.node(), "StarHaulJarButton", kBottom, {210, 6}, kJarSize);
  // Added before the face, so that the face is drawn over the 30 units where the two overlap.
  platform::UiRect& pill = kit::AddRect(group.node(), "TimerPill", kLeft, {70, -10}, {150, 40});
  kit::AddImage(pill.node(), "Toast");
  // The left inset of 34 starts the text 4 units past the face's edge, which covers the pill's
  // first 30 units.
  s.txtJarButtonTimer = RefTo(kit::AddLabel(pill.node(), "Timer", "", kit::TextRole::kSmall, {34, 2, 8, 2}, true));
  platform::UiRect& face = kit::AddRect(group.node(), "Button", kLeft, {0, 0}, {100, 100});
  Art(face.node(), "Badge", "StarHaulButton", kCenter, {0, 0}, {100, 100});
  s.imgJarFill = RefTo(Jar(face.node(), "Jar", kCenter, {0, 3}, 80));
  // A fully transparent image over the whole face takes the taps for the button, so the target is
  // the full 100 by 100 square whatever the shape of the art under it.
  platform::UiImage& hit = face.node().AddComponent<platform::UiImage>();
  hit.color = platform::Color::Hex(0xffffff, 0.f);
  hit.raycastTarget = true;
  Bind(s, face.node().AddComponent<platform::UiButton>(), &StarCollectEventSystem::OnJarButtonTapped);
  // The group's canvas shows and hides with it.
  s.jarButtonGroup = RefTo(group.node());
  canvas.node().SetActive(false);
}

// Builds the main panel and, on the same canvas, the info panel. Arrays in the controller are
// filled by milestone index, so bar, gem text and tick number k must all belong to the same
// milestone.
void AddHaulPanel(platform::Scene& scene, StarCollectEventSystem& s) {
  kit::Popup popup = Panel(scene, "StarHaulPanel", "starEventTitle", {820, 560});
  s.starCollectScreen = RefTo(popup.node);
  Bind(s, *popup.close, &StarCollectEventSystem::OnStarCollectScreenCloseButtonTapped);
  platform::Node& page = popup.content;

  Art(page, "Banner", "StarHaulBanner", kTop, {0, -10}, {760, 150}).type = platform::UiImageType::kSliced;
  s.imgJarFillStarCollectScreen = RefTo(Jar(page, "Jar", kTopLeft, {80, -6}, 160));
  Text(page, "Intro", "starEventPopupDesc", kit::TextRole::kBody, kTop, {70, -26}, {520, 84}, true);
  s.txtEventTimer = RefTo(Text(page, "Timer", "", kit::TextRole::kSmall, kTop, {70, -106}, {520, 44}, true));

  // Three milestone bars, each with its gem reward and its tick, centred with a margin on either side.
  constexpr float kBarWidth = 224;
  constexpr float kBarGap = 18;
  for (int k = 0; k < 3; ++k) {
    // The middle bar is at 0 and the outer two at -242 and 242. Together they span 708 units
    // (three of 224 and two gaps of 18), which leaves 56 on either side of the 820-wide panel.
    const float x = static_cast<float>(k - 1) * (kBarWidth + kBarGap);
    platform::UiRect& band = kit::AddRect(page, "Milestone" + std::to_string(k + 1), kTop, {x, -186}, {kBarWidth, 150});
    kit::ProgressBar bar = kit::AddProgressBar(band.node(), "Bar", kTop, {0, 0}, {kBarWidth, 36}, true);
    // The bar's own label is not used: the star count has one shared label below the three bars,
    // txtTotalStarsInProgressBar.
    bar.label.node().SetActive(false);
    bar.fill.fillAmount = 0;
    s.progressBars[static_cast<std::size_t>(k)] = RefTo(bar.fill);
    platform::UiRect& ribbon = kit::AddRect(band.node(), "Reward", kTop, {0, -46}, {kBarWidth - 40, 56});
    Art(ribbon.node(), "Ribbon", "StarHaulRibbon", kCenter, {0, 0}, {kBarWidth - 40, 56}).type =
        platform::UiImageType::kSliced;
    kit::AddIcon(ribbon.node(), "Gem", kit::Icon::kGem, 40, kLeft, {14, 0});
    s.gemRewardTexts[static_cast<std::size_t>(k)] =
        RefTo(Text(ribbon.node(), "Gems", "", kit::TextRole::kCounter, kRight, {-14, 0}, {120, 44}, true));
    platform::UiImage& tick = Art(band.node(), "Tick", "StarHaulTick", kTopRight, {-4, 14}, {48, 48});
    tick.node().SetActive(false);
    s.milestoneTicks[static_cast<std::size_t>(k)] = RefTo(tick.node());
  }
  kit::AddIcon(page, "TotalStar", kit::Icon::kStar, 44, kTopLeft, {22, -284});
  platform::UiLabel& total = Text(page, "Total", "", kit::TextRole::kHeading, kTopLeft, {72, -284}, {130, 44});
  total.style.alignment = platform::UiAlign::kLeft;
  s.txtTotalStarsInProgressBar = RefTo(total);
  s.txtNextRewardDesc = RefTo(Text(page, "NextReward", "", kit::TextRole::kBody, kTopLeft, {210, -284}, {560, 44}));

  kit::Button info =
      kit::AddButton(page, "InfoButton", {.kind = kit::ButtonKind::kOther, .icon = "GlyphInfo"}, kBottomLeft, {22, 14});
  Bind(s, info.button, &StarCollectEventSystem::OnInfoButtonTapped);
  kit::Button play = kit::AddButton(page, "PlayButton", {.kind = kit::ButtonKind::kGo, .text = " "}, kBottom, {0, 14});
  // The button's label is a pointer that may be null, so it is tested before being linked to its
  // text.
  if (play.label) TitleLinks::LocalizeLabel(*play.label, "starEventPlay");
  Bind(s, play.button, &StarCollectEventSystem::OnPlayButtonTapped);
  s.btnPlay_Enabled = RefTo(play.node);

  // The info panel lies over the haul panel, on the same canvas.
  kit::Popup infoPopup = kit::AddPopup(popup.node.Parent() ? *popup.node.Parent() : popup.node, "StarHaulInfo",
                                       {.title = " ", .size = {640, 420}});
  TitleLinks::LocalizeLabel(infoPopup.title, "starEventInfoTitle");
  Bind(s, *infoPopup.close, &StarCollectEventSystem::OnInfoScreenCloseButtonTapped);
  Text(infoPopup.content, "Text", "starEventInfo", kit::TextRole::kBody, kCenter, {0, 0}, {560, 300});
  s.infoScreen = RefTo(infoPopup.node);
}

void AddRewardPanel(platform::Scene& scene, StarCollectEventSystem& s) {
  kit::Popup popup = Panel(scene, "StarHaulReward", "starEventRewardTitle", {640, 500});
  if (popup.close) popup.close->node().SetActive(false);  // the reward is claimed, not dismissed
  s.rewardScreen = RefTo(popup.node);
  platform::Node& page = popup.content;
  // This jar is a fixed picture, full from the start. It is not handed to the controller, unlike
  // the jars of the haul panel and the result screen, whose fill changes.
  Jar(page, "Jar", kTop, {-100, -8}, 140).fillAmount = 1;
  kit::AddIcon(page, "Gem", kit::Icon::kGem, 72, kTop, {80, -30});
  s.txtRewardGemsToClaim = RefTo(Text(page, "Gems", "", kit::TextRole::kTitle, kTop, {80, -100}, {200, 56}));
  Text(page, "Text", "starEventRewardDesc", kit::TextRole::kBody, kTop, {0, -156}, {560, 72});
  kit::Button claim =
      kit::AddButton(page, "ClaimButton", {.kind = kit::ButtonKind::kGo, .text = " "}, kBottom, {0, 18});
  if (claim.label) TitleLinks::LocalizeLabel(*claim.label, "starEventClaim");
  Bind(s, claim.button, &StarCollectEventSystem::ClaimMileStoneReward);
  // The claim button's own node serves as the start position, so moving the button moves that
  // point with it.
  s.goldStartPos = RefTo(claim.node);
}

void AddEndPanel(platform::Scene& scene, StarCollectEventSystem& s) {
  kit::Popup popup = Panel(scene, "StarHaulEnd", "starEventEndTitle", {680, 540});
  s.eventEndScreen = RefTo(popup.node);
  // The close button and the OK button below share one handler, so the panel is left in the same
  // way by either.
  Bind(s, *popup.close, &StarCollectEventSystem::OnEventEndScreenCloseButtonTapped);
  platform::Node& page = popup.content;
  Art(page, "Trophy", "StarHaulTrophy", kTopLeft, {60, -10}, {136, 154});
  // Makes one row of icon and count and returns the reference for the controller. The rows are 56
  // high and set at -30 and -96, so 10 units stay free between them.
  auto count = [&](std::string name, kit::Icon icon, float y) {
    platform::UiRect& row = kit::AddRect(page, std::move(name), kTopLeft, {250, y}, {320, 56});
    kit::AddIcon(row.node(), "Icon", icon, 48, kLeft, {0, 0});
    platform::UiLabel& label = Text(row.node(), "Count", "", kit::TextRole::kHeading, kLeft, {64, 0}, {250, 50});
    label.style.alignment = platform::UiAlign::kLeft;
    return RefTo(label);
  };
  s.txtEventEndStarsCollected = count("Stars", kit::Icon::kStar, -30);
  s.txtEventEndGemsCollected = count("Gems", kit::Icon::kGem, -96);
  s.txtEventEndDesc = RefTo(Text(page, "Text", "", kit::TextRole::kBody, kTop, {0, -172}, {600, 76}));
  kit::Button ok = kit::AddButton(page, "OkButton", {.kind = kit::ButtonKind::kGo, .text = " "}, kBottom, {0, 18});
  if (ok.label) TitleLinks::LocalizeLabel(*ok.label, "starEventOk");
  Bind(s, ok.button, &StarCollectEventSystem::OnEventEndScreenCloseButtonTapped);
}

void AddResultJar(platform::Scene& scene, StarCollectEventSystem& s) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_StarHaulResult", kStarHaulResultSortOrder);
  platform::UiRect& area = kit::AddFill(canvas.node(), "Area");
  platform::UiRect& group = kit::AddRect(area.node(), "StarHaulResultJar", kLeft, {60, 40}, {170, 280});
  kit::AddImage(group.node(), "Toast");
  Text(group.node(), "Title", "starEventTitle", kit::TextRole::kSmall, kTop, {0, -4}, {160, 44}, true);
  platform::UiImage& fill = Jar(group.node(), "Jar", kTop, {0, -48}, 146);
  s.imgJarFillLevelResult = RefTo(fill);
  s.txtJarButtonAnimationText =
      RefTo(Text(group.node(), "Count", "", kit::TextRole::kCounter, kBottom, {-36, 44}, {70, 40}, true));
  s.txtJarButtonStarsLevelResult =
      RefTo(Text(group.node(), "Target", "", kit::TextRole::kCounter, kBottom, {36, 44}, {70, 40}, true));
  // The slash is the same in every language, so it is written directly instead of through a text
  // key. It stands between the count on its left and the target on its right.
  Text(group.node(), "Slash", "", kit::TextRole::kCounter, kBottom, {0, 44}, {20, 40}, true).text = "/";
  s.txtJarButtonTimerLevelResult =
      RefTo(Text(group.node(), "Timer", "", kit::TextRole::kSmall, kBottom, {0, 8}, {150, 32}, true));
  // The label that rides the jar's fill level, on one of twenty anchors up the jar.
  platform::Node& jarNode = *fill.node().Parent();
  // The animator sits on the jar's holder, so the swelling takes in heap, glass, anchors and the
  // riding star together, but not the title, counts or timer beside them.
  s.levelResultJarAnimator = RefTo(jarNode.AddComponent<platform::Animator>(ResultJarController()));
  // The anchors stand 28 units right of the jar and 5.6 apart, from 18 above its bottom (index 0)
  // to 124.4 (index 19), within the jar's height of 146. The count has to match the size of
  // mockPos and the range of RidingAnchor.
  for (int i = 0; i < 20; ++i) {
    platform::UiRect& anchor =
        kit::AddRect(jarNode, "Anchor" + std::to_string(i), kBottomRight, {28, 18 + i * 5.6f}, {1, 1});
    s.mockPos[static_cast<std::size_t>(i)] = RefTo(anchor.node());
  }
  // The star starts on the lowest anchor and hidden.
  platform::UiRect& riding = kit::AddRect(*s.mockPos[0].Get(), "RidingStar", kCenter, {0, 0}, {32, 32});
  kit::SetSprite(riding.node().AddComponent<platform::UiImage>(), "StarHaulStar", kArt);
  riding.node().SetActive(false);
  s.levelCompleteJarTextObject = RefTo(riding.node());
  s.jarObjectLevelResult = RefTo(group.node());
  group.node().SetActive(false);

  // The stars that fly into the jar, from where the result screen shows its three.
  StarEventAnim& anim = canvas.node().AddComponent<StarEventAnim>();
  constexpr glm::vec2 kFrom[3] = {{-140, 75}, {0, 82}, {140, 75}};
  for (int i = 0; i < 3; ++i) {
    platform::UiRect& star =
        kit::AddRect(area.node(), "FlyingStar" + std::to_string(i + 1), kCenter, kFrom[i], {80, 80});
    kit::SetSprite(star.node().AddComponent<platform::UiImage>(), "StarHaulStar", kArt);
    // Hidden until the flight; the references given to the animation are what it has to show and
    // move them by.
    star.node().SetActive(false);
    anim.starObjects[static_cast<std::size_t>(i)] = RefTo(star.node());
  }
  // The jar's place, in the same frame as the stars: the area's centre-anchored coordinates.
  platform::UiRect& target = kit::AddRect(area.node(), "StarDestination", kCenter, {-640 + 60 + 85, 55}, {1, 1});
  // The x of -495 is the group's middle in an area 1280 wide: 640 left of the centre, plus the
  // group's offset of 60 and half its width of 170. A change to the group's place or width has to
  // be repeated here.
  anim.starDestinationPos = RefTo(target.node());
  // The canvas stays on because StarEventAnim is a component of its node and would be switched off
  // with it. The jar group and the flying stars are hidden one by one instead.
  canvas.node().SetActive(true);
}

}  // namespace

// Call once for a scene; the controller returned belongs to a node of that scene. Without the
// result jar, the controller's references to its labels, anchors and animator stay unset, so code
// using them has to allow for that.
StarCollectEventSystem& BuildStarCollectInto(platform::Scene& scene, bool withResultJar) {
  platform::Node& holder = scene.CreateNode("StarCollectEventSystem");
  StarCollectEventSystem& s = holder.AddComponent<StarCollectEventSystem>();
  AddJarButton(scene, s);
  AddHaulPanel(scene, s);
  AddRewardPanel(scene, s);
  AddEndPanel(scene, s);
  if (withResultJar) AddResultJar(scene, s);
  // Looks again at which files the device holds for each scene built. It is a static function, so
  // it works on the values shared by the whole run and not on this controller alone.
  s.StartProcess();
  return s;
}

namespace {

struct JarPlace {
  glm::vec2 anchor;
  glm::vec2 position;
  float scale = 1;
};

// Over the menus, in canvas units. The HUD's experience bar ends 354 units from the left and its
// coins start 558 from the right, so the gap's middle is 102 left of the screen's; the scaled jar
// and a margin each side fit in it from 1,120.
constexpr float kMenuJarScale = 0.8f;
// At exactly 1120 the gap runs from 354 to 562, which is 208 units with its middle at 458, or 102
// left of 560. The jar at 0.8 is 184 wide, which leaves 12 on each side.
constexpr float kTopGapFrom = 1120;
constexpr JarPlace kInTopGap{kTop, {-102, -2}, kMenuJarScale};
// Narrower: the upgrades' corner over the panel's header, right of the tabs; the exterior's beside
// the truck, over the street's houses; elsewhere under the gems, where the menus start lower.
constexpr JarPlace kBesideTabs{kTopRight, {-14, -164}, kMenuJarScale};
constexpr JarPlace kBesideTruck{kRight, {-14, 40}, kMenuJarScale};
constexpr JarPlace kUnderGems{kTop, {260, -88}, kMenuJarScale};

// The width is tested first, so from 1120 up the screen makes no difference. A width of 0, given
// when no canvas is found, falls through to the places for narrow screens.
JarPlace PlaceOver(StateID screen, float canvasWidth) {
  if (canvasWidth >= kTopGapFrom) return kInTopGap;
  if (screen == StateID::UpgradeMenuState) return kBesideTabs;
  if (screen == StateID::ExteriorUpgradeState) return kBesideTruck;
  return kUnderGems;
}

// The timer beside the jar, or on the city map under it: there the jar stands in a band no wider than a
// round button's slot and a half.
void LayOutJar(platform::Node& group, bool stacked) {
  // The parts are found by the names AddJarButton gives them, so a rename there has to be made
  // here too. If one is missing nothing is moved, which avoids a half-changed layout.
  platform::Node* face = group.Find("Button");
  platform::Node* pill = group.Find("TimerPill");
  platform::Node* timer = pill ? pill->Find("Timer") : nullptr;
  if (!face || !pill || !timer) return;
  constexpr float kStackedPill = 34;
  if (stacked) {
    face->GetComponent<platform::UiRect>()->Place(kTop, {0, 0}, {100, 100});
    pill->GetComponent<platform::UiRect>()->Place(kBottom, {0, 0}, {mapslots::kStarHaulJarSize.x, kStackedPill});
    timer->GetComponent<platform::UiRect>()->Stretch(6, 2, 6, 2);
  } else {
    // These are the values AddJarButton builds with. All three parts are set again in both
    // branches, because the same button goes back and forth between the map and the menus.
    face->GetComponent<platform::UiRect>()->Place(kLeft, {0, 0}, {100, 100});
    pill->GetComponent<platform::UiRect>()->Place(kLeft, {70, -10}, {150, 40});
    timer->GetComponent<platform::UiRect>()->Stretch(34, 2, 8, 2);
  }
}

}  // namespace

void PlaceJarButton(StarCollectEventSystem& s, StateID screen) {
  platform::Node* group = s.jarButtonGroup.Get();
  platform::UiRect* rect = group ? group->GetComponent<platform::UiRect>() : nullptr;
  if (!rect) return;
  const bool onMap = screen == StateID::CitySelectionState;
  LayOutJar(*group, onMap);
  if (onMap) {
    rect->Place(kBottomRight, mapslots::kStarHaulJar, mapslots::kStarHaulJarSize);
    // Undoes the 0.8 left by a menu screen; the map's slot size is meant at full scale.
    group->SetLocalScale({1, 1, 1});
    return;
  }
  const auto* canvas = group->GetComponentInParent<platform::UiCanvas>();
  const JarPlace place = PlaceOver(screen, canvas ? canvas->Size().x : 0);
  // The size stays 230 by 100 and the scale does the shrinking, so at 0.8 the button shows as 184
  // by 80 with its inner layout unchanged.
  rect->Place(place.anchor, place.position, kJarSize);
  group->SetLocalScale({place.scale, place.scale, 1});
}

}  // namespace kalvette
