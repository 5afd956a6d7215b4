#include "shell/cloud_curtain_view.h"

#include "platform/animator.h"
#include "shell/animation_events.h"
#include "shell/cloud_curtain_motion.h"
#include "shell/loading_text.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "shell/menu_system_view_parts.h"
#include "shell/text_presentation.h"

namespace kalvette {

namespace {

// TODO(art): the curtain's cloud, truck and dot sprites replace these colours when the art lands.
constexpr platform::Color kCloud = platform::Color::Hex(0xeef5fc);
constexpr platform::Color kTruck = platform::Color::Hex(0xd9534f);
constexpr int kCurtainSortOrder = 100;
constexpr int kTipCount = 13;  // the text keys "tip1" to "tip13"

platform::UiRect& Bank(platform::Node& holder, const char* name, bool left) {
  platform::UiRect& bank = view::Fill(holder, name);
  bank.anchorMin = {left ? 0.f : 0.5f, 0};
  bank.anchorMax = {left ? 0.5f : 1.f, 1};
  bank.pivot = {left ? 1.f : 0.f, 0.5f};
  bank.sizeDelta = {CloudCurtainMotion::kOverlap, 0};
  bank.anchoredPosition = {0, 0};
  view::Picture(bank.node(), kCloud).raycastTarget = true;  // a closed curtain takes every touch
  return bank;
}

void BuildLoadingTexts(platform::Node& root, AnimationEvents& events) {
  platform::UiRect& loading = view::Rect(root, "Loading", {0.5f, 0}, {0, 60}, {420, 60});
  auto& script = loading.node().AddComponent<CloudLoadingTextScript>();
  // The word ends where the dots begin.
  platform::UiRect& word = view::Rect(loading.node(), "LoadingText", {0.5f, 0.5f}, {-55, 0}, {250, 56});
  script.loadingText =
      &view::Label(word.node(), Localization::Get("loading"), 34, view::kInk, platform::UiAlign::kRight);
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
  script.tipText = &view::Label(tip.node(), "", 28);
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

  platform::UiRect& closed = view::Fill(root, "ClosedCloud");
  view::Picture(closed.node(), kCloud);
  platform::UiRect& truck = view::Rect(closed.node(), "LoadingTruck", {0.5f, 0.5f}, {0, 30}, {260, 150});
  menu.loadingTruckImage = &view::Picture(truck.node(), kTruck);
  closed.node().SetActive(false);

  platform::UiRect& clouds = view::Fill(root, "CloudObject");
  auto& animator = clouds.node().AddComponent<platform::Animator>(CloudCurtainController());
  animator.updateMode = platform::AnimatorUpdateMode::kUnscaledTime;
  auto& events = clouds.node().AddComponent<AnimationEvents>();
  auto& motion = clouds.node().AddComponent<CloudCurtainMotion>();
  motion.leftBank = &Bank(clouds.node(), "Cloud_Left", true);
  motion.rightBank = &Bank(clouds.node(), "Cloud_Right", false);
  motion.PlaceOpen();

  BuildLoadingTexts(root, events);

  menu.cloudAnimator = &animator;
  menu.cloudObject = &clouds.node();
  menu.closedCloudObject = &closed.node();
  root.SetActive(false);
}

}  // namespace kalvette
