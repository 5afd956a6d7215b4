#include "shell/cloud_curtain_view.h"

#include <string>

#include "platform/animator.h"
#include "platform/ui_canvas.h"
#include "shell/animation_events.h"
#include "shell/cloud_curtain_motion.h"
#include "shell/cloud_picture_cover.h"
#include "shell/curtain_touch_guard.h"
#include "shell/loading_text.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "shell/menu_system_view_parts.h"

namespace kalvette {

namespace {

// A picture stands in plain colour where the art has no sprite.
constexpr platform::Color kCloud = platform::Color::Hex(0xeef4fb);
constexpr int kCurtainSortOrder = 100;
// The guard sorts over every screen and popup of the game, the ones drawn over the curtain too (the
// notices, the downloads, the save's dialogs, a store raised over a chef event, the in-app messages),
// and under the payment sheet and the partner's notices, which stand for the phone's own.
constexpr int kTouchGuardSortOrder = 800;
constexpr int kTipCount = 13;  // the text keys "tip1" to "tip13"
constexpr glm::vec2 kMassSize{900, 800};

platform::UiImage& Art(platform::Node& node, std::string_view sprite, platform::Color standIn) {
  platform::UiImage& image = view::Art(node, "title", sprite, standIn);
  if (image.sprite) image.SetNativeSize();
  return image;
}

// One mass of cloud, standing where it closes the curtain.
platform::UiRect& Mass(platform::Node& holder, const char* name, bool left) {
  const float x = left ? -CloudCurtainMotion::kClosedX : CloudCurtainMotion::kClosedX;
  platform::UiRect& mass = view::Rect(holder, name, {0.5f, 0.5f}, {x, 0}, kMassSize);
  Art(mass.node(), left ? "CurtainLeft" : "CurtainRight", kCloud);  // a closed curtain takes every touch
  return mass;
}

void BuildLoadingTexts(platform::Node& root, AnimationEvents& events) {
  platform::UiRect& loading = view::Rect(root, "Loading", {0.5f, 0}, {0, 60}, {420, 60});
  auto& script = loading.node().AddComponent<CloudLoadingTextScript>();
  // The word ends where the dots begin.
  platform::UiRect& word = view::Rect(loading.node(), "LoadingText", {0.5f, 0.5f}, {-55, 0}, {250, 56});
  script.loadingText =
      &view::Text(word.node(), Localization::Get("loading"), 34, view::kInk, platform::UiAlign::kRight);
  script.loadingText->style.wrap = false;
  platform::UiRect& dots = view::Rect(loading.node(), "Dots", {0.5f, 0.5f}, {102, -10}, {64, 12});
  script.parentDot = &dots;
  platform::Ref<platform::Node>* dotRefs[] = {&script.dot1, &script.dot2, &script.dot3};
  for (int i = 0; i < 3; ++i) {
    platform::UiRect& dot =
        view::Rect(dots.node(), "Dot" + std::to_string(i + 1), {0, 0.5f}, {6 + 20.f * i, 0}, {12, 12});
    view::Picture(dot.node(), view::kInk).raycastTarget = false;
    dot.node().SetActive(false);
    *dotRefs[i] = &dot.node();
  }
  platform::UiRect& tip = view::Rect(root, "Tip", {0.5f, 0}, {0, 150}, {900, 90});
  script.tipText = &view::Text(tip.node(), "", 28);
  for (int i = 1; i <= kTipCount; ++i) script.loadingTextData.Tips.push_back("tip" + std::to_string(i));
  tip.node().SetActive(TipsShownForLanguage());
  events.loadingObject = &loading.node();
  events.tipsObject = &tip.node();
}

}  // namespace

void BuildCloudCurtain(platform::Scene& scene, MenuSystem& menu) {
  platform::UiCanvas& canvas = view::Canvas(scene, "Canvas_Cloud", kCurtainSortOrder);
  platform::Node& root = canvas.node();
  menu.canvasScalerArray.emplace_back(&canvas);

  // The still of the closed curtain: the closed picture over the two masses, grown to cover the window.
  platform::UiRect& closed = view::Fill(root, "ClosedCloud");
  // The pictures are 800 high; a 4:3 screen is taller, and its top and bottom would show through.
  view::Picture(view::Fill(closed.node(), "ClosedSky").node(), kCloud);
  Mass(closed.node(), "ClosedLeft", true);
  Mass(closed.node(), "ClosedRight", false);
  platform::UiRect& still = view::Rect(closed.node(), "ClosedStill", {0.5f, 0.5f}, {0, 0}, {1280, 800});
  Art(still.node(), "CurtainClosed", kCloud);
  still.node().AddComponent<CloudPictureCover>();
  platform::UiRect& truck = view::Rect(closed.node(), "LoadingTruck", {0.5f, 0.5f}, {0, 30}, {300, 190});
  menu.loadingTruckImage = &Art(truck.node(), "LoadingTruck", platform::Color::Hex(0xd9534f));
  menu.truckImages = menu.loadingTruckImage->sprite;
  // The festival truck drives the curtain into the seasonal event's levels.
  std::shared_ptr<platform::Sprite> seasonal = view::Sprite("title", "LoadingTruckSeasonal");
  menu.SeasonaltruckImages = seasonal ? seasonal : menu.truckImages;
  closed.node().SetActive(false);

  platform::UiRect& clouds = view::Fill(root, "CloudObject");
  platform::Node& guard = view::Fill(clouds.node(), "TouchGuard").node();
  auto& guardCanvas = guard.AddComponent<platform::UiCanvas>();
  guardCanvas.overrideSorting = true;
  guardCanvas.sortOrder = kTouchGuardSortOrder;
  guard.AddComponent<CurtainTouchGuard>();
  auto& animator = clouds.node().AddComponent<platform::Animator>(CloudCurtainController());
  animator.updateMode = platform::AnimatorUpdateMode::kUnscaledTime;
  auto& events = clouds.node().AddComponent<AnimationEvents>();
  auto& motion = clouds.node().AddComponent<CloudCurtainMotion>();
  platform::UiRect& middle = view::Rect(clouds.node(), "Cloud_Middle", {0.5f, 0.5f}, {0, 0}, {1280, 800});
  Art(middle.node(), "CurtainClosed", kCloud);
  middle.node().AddComponent<CloudPictureCover>();
  motion.middle = &middle;
  motion.leftBank = &Mass(clouds.node(), "Cloud_Left", true);
  motion.rightBank = &Mass(clouds.node(), "Cloud_Right", false);
  motion.PlaceOpen();

  BuildLoadingTexts(root, events);

  menu.cloudAnimator = &animator;
  menu.cloudObject = &clouds.node();
  menu.closedCloudObject = &closed.node();
  root.SetActive(false);
}

}  // namespace kalvette
