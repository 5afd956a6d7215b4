#include "shell/cloud_curtain_motion.h"

#include "platform/tween_presets.h"
#include "shell/cloud_picture_cover.h"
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
        {kCloudClosed, nullptr},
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
        {.from = kCloudClose, .to = kCloudClosed, .exitTime = 1.f},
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
  animator.OnClipEvent("EnableLoading", *this, [this] { LeaveToTheStill(); });
}

// Where a mass's centre stands when open: just past the edge of the widest window the canvas shows.
float CloudCurtainMotion::OpenX() const {
  const platform::Node* holder = leftBank ? leftBank->node().Parent() : nullptr;
  const float width = holder ? platform::FrameOf(*holder).box.size.x : 1280;
  return width / 2 + kHalfWidth + 10;
}

// Back as a slide finds it: whole, opaque and, for a mass the zoom put aside, shown again.
void CloudCurtainMotion::Reset(platform::UiRect& bank) {
  if (&bank != middle.Get()) bank.node().SetActive(true);
  platform::KillTweens(bank.node());
  bank.node().SetLocalScale({1, 1, 1});
  if (auto* image = bank.node().GetComponent<platform::UiImage>()) {
    platform::KillTweens(*image);
    image->color.a = 1;
  }
}

// Distances from the middle; the left mass mirrors the right one.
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
  if (middle) Reset(*middle), middle->node().SetActive(false);
  if (leftBank) Reset(*leftBank), leftBank->anchoredPosition.x = -kClosedX;
  if (rightBank) Reset(*rightBank), rightBank->anchoredPosition.x = kClosedX;
}

void CloudCurtainMotion::PlaceOpen() {
  if (middle) Reset(*middle), middle->node().SetActive(false);
  if (leftBank) Reset(*leftBank), leftBank->anchoredPosition.x = -OpenX();
  if (rightBank) Reset(*rightBank), rightBank->anchoredPosition.x = OpenX();
}

// The masses' plain bodies end in straight edges inside the window, which showed as two thin lines
// over the closed picture. Once they have met, the closed picture (with masses of its own beneath it
// for a window wider than it) is the whole curtain; the opening clips bring the masses back.
void CloudCurtainMotion::LeaveToTheStill() {
  for (platform::UiRect* bank : {leftBank.Get(), rightBank.Get()}) {
    if (bank) bank->node().SetActive(false);
  }
}

void CloudCurtainMotion::SlideClose() {
  if (middle) Reset(*middle), middle->node().SetActive(false);
  if (leftBank) Slide(*leftBank, -1, OpenX(), kClosedX, platform::Ease::kOutQuad);
  if (rightBank) Slide(*rightBank, 1, OpenX(), kClosedX, platform::Ease::kOutQuad);
}

void CloudCurtainMotion::SlideOpen() {
  if (middle) Reset(*middle), middle->node().SetActive(false);
  if (leftBank) Slide(*leftBank, -1, kClosedX, OpenX(), platform::Ease::kInQuad);
  if (rightBank) Slide(*rightBank, 1, kClosedX, OpenX(), platform::Ease::kInQuad);
}

// Each layer fades on its own, so where a mass lies over the closed picture the two together hide more
// of the screen than the picture does alone: the straight edges of the masses' plain parts showed as seams,
// and the screen came through a column down the middle first. Where the closed picture spans the window by
// itself, the masses step aside for the zoom; on a wider window they are still needed beyond its sides.
bool CloudCurtainMotion::MiddleSpansTheWindow() const {
  const platform::Node* holder = middle ? middle->node().Parent() : nullptr;
  if (!holder) return false;
  return platform::FrameOf(middle->node()).box.size.x >= platform::FrameOf(*holder).box.size.x - 0.5f;
}

void CloudCurtainMotion::ZoomOpen() {
  PlaceClosed();
  if (middle) {
    middle->node().SetActive(true);
    if (auto* cover = middle->node().GetComponent<CloudPictureCover>()) cover->Fit();
  }
  const bool banksAside = MiddleSpansTheWindow();
  for (platform::UiRect* bank : {leftBank.Get(), rightBank.Get()}) {
    if (bank) bank->node().SetActive(!banksAside);
  }
  for (platform::UiRect* bank : {middle.Get(), leftBank.Get(), rightBank.Get()}) {
    if (!bank || !bank->node().ActiveSelf()) continue;
    platform::ScaleTo(bank->node(), {kZoomScale, kZoomScale, 1}, kZoomSeconds)
        .SetEase(platform::Ease::kInQuad)
        .SetUnscaled();
    if (auto* image = bank->node().GetComponent<platform::UiImage>()) {
      platform::TweenFloat(*image, 1, 0, kZoomSeconds, [image](float a) { image->color.a = a; }).SetUnscaled();
    }
  }
}

}  // namespace kalvette
