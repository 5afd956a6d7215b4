#include "shell/cloud_curtain_motion.h"

#include "platform/tween_presets.h"
#include "shell/cloud_transition.h"

namespace kalvette {

namespace {

constexpr float kCloseLength = 1.0f;
constexpr float kOpenLength = 1.0f;
constexpr float kZoomLength = 1.2f;
constexpr float kZoomScale = 2.6f;

std::shared_ptr<platform::AnimationClip> Clip(const char* name, float length, std::vector<platform::ClipEvent> events) {
  auto clip = std::make_shared<platform::AnimationClip>();
  clip->name = name;
  clip->length = length;
  clip->events = std::move(events);
  return clip;
}

}  // namespace

std::shared_ptr<const platform::AnimatorController> CloudCurtainController() {
  static const auto controller = [] {
    auto c = std::make_shared<platform::AnimatorController>();
    c->name = "Cloud";
    c->parameters = {{kCloudClose}, {kCloudOpen}, {kCloudZoomOpen}};
    c->states = {
        {"Idle", nullptr},
        {kCloudClose, Clip(kCloudClose, kCloseLength,
                           {{0, "DisableLoading"},
                            {0, "SlideClose"},
                            {0.85f, "EnableLoading"},
                            {kCloseLength, "StartStateTransition"}})},
        {"Closed", nullptr},
        {kCloudOpen, Clip(kCloudOpen, kOpenLength,
                          {{0, "DisableLoading"},
                           {0, "SlideOpen"},
                           {0.6f, "FewSecondsBeforeDisableCloud"},
                           {kOpenLength, "DisableCloudObject"}})},
        {kCloudZoomOpen, Clip(kCloudZoomOpen, kZoomLength,
                              {{0, "DisableLoading"},
                               {0, "ZoomOpen"},
                               {0.8f, "FewSecondsBeforeDisableCloud"},
                               {kZoomLength, "DisableCloudObject"}})},
        {"Open", nullptr},
    };
    c->initialState = "Idle";
    c->transitions = {
        {.to = kCloudClose, .conditions = {platform::Condition::Trigger(kCloudClose)}, .toSelf = true},
        {.to = kCloudOpen, .conditions = {platform::Condition::Trigger(kCloudOpen)}, .toSelf = true},
        {.to = kCloudZoomOpen, .conditions = {platform::Condition::Trigger(kCloudZoomOpen)}, .toSelf = true},
        {.from = kCloudClose, .to = "Closed", .exitTime = 1.f},
        {.from = kCloudOpen, .to = "Open", .exitTime = 1.f},
        {.from = kCloudZoomOpen, .to = "Open", .exitTime = 1.f},
    };
    return std::shared_ptr<const platform::AnimatorController>(c);
  }();
  return controller;
}

void CloudCurtainMotion::Awake() {
  if (auto* animator = node().GetComponent<platform::Animator>()) Bind(*animator);
}

void CloudCurtainMotion::Bind(platform::Animator& animator) {
  animator.OnClipEvent("SlideClose", *this, [this] { SlideClose(); });
  animator.OnClipEvent("SlideOpen", *this, [this] { SlideOpen(); });
  animator.OnClipEvent("ZoomOpen", *this, [this] { ZoomOpen(); });
}

// How far a bank's inner edge stands from its closed place when open: half the canvas and the overlap.
float CloudCurtainMotion::OpenOffset() const {
  const platform::Node* holder = leftBank ? leftBank->node().Parent() : nullptr;
  const float width = holder ? platform::FrameOf(*holder).box.size.x : 1280;
  return width / 2 + kOverlap;
}

void CloudCurtainMotion::Reset(platform::UiRect& bank) {
  platform::KillTweens(bank.node());
  bank.node().SetLocalScale({1, 1, 1});
  if (auto* image = bank.node().GetComponent<platform::UiImage>()) {
    platform::KillTweens(*image);
    image->color.a = 1;
  }
}

// The left bank's inner edge is its pivot; the right bank mirrors it.
void CloudCurtainMotion::Slide(platform::UiRect& bank, float sign, float from, float to, platform::Ease ease) {
  Reset(bank);
  platform::UiRect* rect = &bank;
  rect->anchoredPosition.x = sign * from;
  platform::TweenFloat(bank.node(), from, to, kSlideSeconds,
                       [rect, sign](float x) { rect->anchoredPosition.x = sign * x; })
      .SetEase(ease)
      .SetUnscaled();
}

void CloudCurtainMotion::PlaceClosed() {
  if (leftBank) Reset(*leftBank), leftBank->anchoredPosition.x = kOverlap / 2;
  if (rightBank) Reset(*rightBank), rightBank->anchoredPosition.x = -kOverlap / 2;
}

void CloudCurtainMotion::PlaceOpen() {
  const float open = kOverlap / 2 - OpenOffset();
  if (leftBank) Reset(*leftBank), leftBank->anchoredPosition.x = open;
  if (rightBank) Reset(*rightBank), rightBank->anchoredPosition.x = -open;
}

void CloudCurtainMotion::SlideClose() {
  const float closed = kOverlap / 2;
  const float open = closed - OpenOffset();
  if (leftBank) Slide(*leftBank, 1, open, closed, platform::Ease::kOutQuad);
  if (rightBank) Slide(*rightBank, -1, open, closed, platform::Ease::kOutQuad);
}

void CloudCurtainMotion::SlideOpen() {
  const float closed = kOverlap / 2;
  const float open = closed - OpenOffset();
  if (leftBank) Slide(*leftBank, 1, closed, open, platform::Ease::kInQuad);
  if (rightBank) Slide(*rightBank, -1, closed, open, platform::Ease::kInQuad);
}

void CloudCurtainMotion::ZoomOpen() {
  PlaceClosed();
  for (platform::UiRect* bank : {leftBank.Get(), rightBank.Get()}) {
    if (!bank) continue;
    platform::ScaleTo(bank->node(), {kZoomScale, kZoomScale, 1}, kZoomSeconds)
        .SetEase(platform::Ease::kInQuad)
        .SetUnscaled();
    if (auto* image = bank->node().GetComponent<platform::UiImage>()) {
      platform::TweenFloat(*image, 1, 0, kZoomSeconds, [image](float a) { image->color.a = a; }).SetUnscaled();
    }
  }
}

}  // namespace kalvette
