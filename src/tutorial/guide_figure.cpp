#include "tutorial/guide_figure.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

#include "kitchen/kitchen.h"
#include "platform/inspect.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "platform/ui_align.h"
#include "platform/ui_button.h"
#include "platform/ui_graphic.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "platform/world.h"
#include "quests/daily_quest_ui_handler.h"
#include "shell/localization.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/text_presentation.h"
#include "shell/ui_localize.h"
#include "shell/widgets/kit.h"
#include "state/run_context.h"
#include "title/main_menu_state.h"
#include "tutorial/guide_animation.h"
#include "tutorial/lesson_aims.h"
#include "tutorial/level_reselection.h"
#include "tutorial/on_boarding.h"
#include "tutorial/panel_place.h"
#include "tutorial/screen_clearance.h"
#include "tutorial/tap_catcher.h"

namespace kalvette {

namespace {

constexpr int kGuideSortOrder = 85;           // over the result screen and popups, under the curtain
constexpr int kSteps = eventKitchenHint + 1;  // every step number, no step among them
constexpr glm::vec2 kPanelSize{700, 190};
constexpr glm::vec2 kGirlSize{140, 218};
// Her animation frames are drawn a little larger than her place in the panel,
// so that raised arms fit; the frame's spare edge reaches under the bubble's.
constexpr glm::vec2 kFigureSize{kGirlSize.x * 204 / 180, kGirlSize.y * 288 / 280};
constexpr float kEdge = 12;
constexpr float kButtonRoom = 70;    // a panel with a button is this much taller
constexpr float kBubbleInset = 20;   // the bubble is this much shorter than the wide panel
constexpr float kTapHintRoom = 44;   // the line under the words of a step that a tap anywhere moves on
constexpr float kPictureSize = 64;   // a picture beside the words
constexpr float kPictureInset = 26;  // from the bubble's edge
constexpr float kUprightWidth = 300;
// The bubble alone, without the guide, where no panel with her finds a place: narrower than hers.
constexpr std::array<float, 2> kBareWidths = {440, 360};
// The wide panel as meant, then narrower, its words on more lines, where it finds no place at its width.
constexpr std::array<float, 3> kPanelWidths = {kPanelSize.x, 560,
                                               460};  // the panel that stands beside a popup, the guide under the words
constexpr float kKeepClear = 36;                      // canvas units kept free round what a step points at
// A drag's stroke: the hand first rests on what is to be picked up, so the eye finds where to start,
// then travels, and rests where to let go (a little longer, it is what the ring marks).
constexpr double kDragSeconds = 2.0;
constexpr float kDragPressShare = 0.25f, kDragTravelShare = 0.47f;
constexpr double kHourglassSeconds = 1.0;
constexpr double kWantedCheckSeconds = 0.25;

bool WaitsForAnyTap(StepAdvance a) {
  return a == StepAdvance::tapGame || a == StepAdvance::tapReal || a == StepAdvance::tapRealNoTimeout ||
         a == StepAdvance::anyTap || a == StepAdvance::timeoutClick;
}

// The hourglass goes away by itself a moment after it shows.
class HourglassFade : public platform::Component {
 public:
  void OnEnable() override { shownAt_ = platform::Time::unscaledTime(); }
  void Update() override {
    if (platform::Time::unscaledTime() - shownAt_ > kHourglassSeconds) node().SetActive(false);
  }

 private:
  double shownAt_ = 0;
};

glm::vec2 WidePanelSize(const StepRow& row) {
  return kPanelSize + glm::vec2{0, row.buttonText.empty() ? 0 : kButtonRoom};
}

glm::vec2 UprightPanelSize(const StepRow& row) {
  return {kUprightWidth, WidePanelSize(row).y - kBubbleInset + kGirlSize.y};
}

platform::Node& BuildPanel(platform::Node& root, int id, const StepRow& row, GuideFigure& figure) {
  const bool button = !row.buttonText.empty();
  const glm::vec2 size = WidePanelSize(row);
  platform::UiRect& rect = kit::AddRect(root, "Step" + std::to_string(id), kit::at::kTop, {0, -kEdge}, size);
  platform::Node& panel = rect.node();
  platform::UiRect& girl = kit::AddRect(panel, "Girl Object_Left", kit::at::kBottomLeft, {0, 0}, kFigureSize);
  girl.pivot = {0, 0};
  kit::AddImage(girl.node(), "GuideIdle0");
  girl.node().AddComponent<GuideAnimator>();
  platform::UiRect& bubble =
      kit::AddRect(panel, "Bubble", kit::at::kRight, {0, 0}, {size.x - kGirlSize.x, size.y - kBubbleInset});
  bubble.pivot = {1, 0.5f};
  kit::AddImage(bubble.node(), "GuideBubble");
  const float hint = row.tapHint ? kTapHintRoom : 0;
  const kit::Insets insets{30, (button ? kButtonRoom + 24 : 24) + hint, 30, 28};
  platform::UiLabel& text = kit::AddLabel(bubble.node(), "Text", "", kit::TextRole::kBody, insets);
  text.style.color = kit::ink::kOutline;
  if (row.tapHint) {
    // A small line along the bubble's foot, under the words.
    const float height = size.y - kBubbleInset;
    platform::UiLabel& go =
        kit::AddLabel(bubble.node(), "TapHint", "", kit::TextRole::kSmall, {30, 6, 30, height - 6 - kTapHintRoom});
    go.style.color = kit::ink::kOutline.WithAlpha(0.7f);
    go.style.alignment = platform::UiAlign::kCenter;
    go.style.wrap = false;  // one line, smaller where a language's words are long
    go.style.shrinkToFit = true;
    auto& localize = go.node().AddComponent<UiLocalize>();
    localize.key = "guideTapToGoOn";
    localize.LocalizeOnChangeLang = true;
    PresentText(go, Localization::Get(localize.key));
  }
  if (row.pictureFor) {
    // The picture stands where the words begin; LayOut sets it and its side.
    platform::UiRect& picture =
        kit::AddRect(bubble.node(), "Picture", kit::at::kLeft, {kPictureInset, 0}, {kPictureSize, kPictureSize});
    picture.node().AddComponent<platform::UiImage>().preserveAspect = true;
  }
  if (button) {
    kit::Button go =
        kit::AddButton(bubble.node(), "GuideButton" + std::to_string(id),
                       {.kind = kit::ButtonKind::kGo, .text = " ", .size = {230, 76}}, kit::at::kBottom, {0, 20});
    TitleLinks::LocalizeLabel(*go.label, row.buttonText);
    // The panel can come up under a finger busy in the kitchen: its button is pressed once it is seen.
    kit::SettleButtons(go.node);
    go.button.onClick.Add(figure, [id] {
      const StepRow* r = StepTable::Find(id);
      OnBoarding* guide = OnBoarding::Instance();
      if (r && r->pressed && guide && guide->currentBoardingID == id) r->pressed(*guide);
    });
  }
  panel.SetActive(false);
  return panel;
}

// A row's picture beside its words, on the side they begin from; the words
// make room for it.
void PlacePicture(platform::Node& bubble, const StepRow& row, bool rtl) {
  platform::Node* picture = bubble.Find("Picture");
  if (!row.pictureFor || !picture) return;
  const std::string sprite = row.pictureFor();
  picture->SetActive(!sprite.empty());
  if (auto* image = picture->GetComponent<platform::UiImage>(); image && !sprite.empty())
    kit::SetSprite(*image, sprite, "events");
  auto* rect = picture->GetComponent<platform::UiRect>();
  rect->anchorMin = rect->anchorMax = rect->pivot = rtl ? glm::vec2{1, 0.5f} : glm::vec2{0, 0.5f};
  rect->anchoredPosition = {rtl ? -kPictureInset : kPictureInset, 0};
  auto* text = bubble.Find("Text") ? bubble.Find("Text")->GetComponent<platform::UiRect>() : nullptr;
  if (!text) return;
  const float room = sprite.empty() ? 30 : kPictureInset + kPictureSize + 14;
  const float left = rtl ? 30 : room;
  const float right = rtl ? room : 30;
  text->anchoredPosition.x = (left - right) / 2;
  text->sizeDelta.x = -(left + right);
}

// Where a node shows on screen: its picture (cut by what clips it), or for a
// bare container with no picture its rect.
// A sign on a button ("+", "!") is its picture; words and numbers are read.
bool HasWord(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char ch) {
    const auto u = static_cast<unsigned char>(ch);
    return std::isalnum(u) || u >= 0x80;
  });
}

glm::vec4 ScreenRectOf(platform::Node& node) {
  const auto* rect = node.GetComponent<platform::UiRect>();
  if (rect && !node.GetComponent<platform::UiGraphic>()) return rect->ScreenRect();
  return platform::inspect::Inspect(node).rect;
}

// How far a tapping hand bobs back from its target, along its finger.
glm::vec2 BobBack(const HandPose& pose) {
  return glm::vec2{pose.Rotation() * glm::vec3{glm::vec2{0, -10} * glm::sign(pose.scale), 0}};
}

// Where a label's words are drawn on screen: its text's own size, set in its box as it is aligned.
glm::vec4 InkOf(platform::UiLabel& l, float scale) {
  const glm::vec4 place = ScreenRectOf(l.node());
  const glm::vec2 ink = glm::min(l.TextSize() * scale, glm::vec2{place.z, place.w});
  const glm::vec2 at = platform::AlignFactor(l.style.alignment);
  return {place.x + (place.z - ink.x) * at.x, place.y + (place.w - ink.y) * at.y, ink.x, ink.y};
}

// Screen boxes of the words on a target, each drawn at its own canvas's scale: on a very wide screen
// the map's canvas is scaled otherwise than the guide's.
std::vector<glm::vec4> TargetInk(platform::Node& target, float guideScale) {
  std::vector<glm::vec4> words;
  for (platform::UiLabel* l : target.GetComponentsInChildren<platform::UiLabel>()) {
    const auto* rect = l->node().GetComponent<platform::UiRect>();
    const platform::UiCanvas* own = rect ? rect->Canvas() : nullptr;
    if (HasWord(l->text)) words.push_back(InkOf(*l, own ? own->Scale() : guideScale));
  }
  return words;
}

// How far a point is from the nearest of the words, in screen pixels.
float Clearance(glm::vec2 p, const std::vector<glm::vec4>& words) {
  float nearest = std::numeric_limits<float>::max();
  for (const glm::vec4& w : words) {
    const glm::vec2 d = glm::max(glm::vec2{w.x - p.x, w.y - p.y}, glm::vec2{p.x - w.x - w.z, p.y - w.y - w.w});
    nearest = std::min(nearest, glm::length(glm::max(d, glm::vec2{0})));
  }
  return nearest;
}

}  // namespace

void GuideFigure::Awake() {
  if (!Instance()) platform::Instance<GuideFigure>::Set(this);
}

Box GuideFigure::ToCanvasBox(glm::vec4 screen) const {
  return {ToCanvas({screen.x, screen.y + screen.w}), ToCanvas({screen.x + screen.z, screen.y})};
}

// The buttons in view other than the one the hand points at (or one round it or on it): a hand lying
// over one of them reads as pointing there.
std::vector<Box> GuideFigure::OtherButtonsInView(const platform::Node* target) const {
  std::vector<Box> buttons;
  const platform::Node* own = canvas ? &canvas->node() : nullptr;
  for (const auto& [node, view] : platform::inspect::VisibleNodes()) {
    const auto* button = node->GetComponent<platform::UiButton>();
    if (!view.visible || !button || !button->interactable || view.rect.z <= 0 || view.rect.w <= 0) continue;
    if ((own && node->IsChildOf(*own)) || node == own) continue;
    if (target && (node == target || node->IsChildOf(*target) || target->IsChildOf(*node))) continue;
    buttons.push_back(ToCanvasBox(view.rect));
  }
  return buttons;
}

glm::vec2 GuideFigure::ToCanvas(glm::vec2 screen) const {
  const platform::UiCanvas* c = canvas.Get();
  if (!c) return screen;
  const float scale = c->Scale();
  return {screen.x / scale, c->Size().y - screen.y / scale};
}

// The words on screen, in canvas units, that the hand should not lie over; the guide's own bubble
// is placed clear of the hand already.
std::vector<Box> GuideFigure::WordsInView() const {
  std::vector<Box> words;
  const platform::Node* own = canvas ? &canvas->node() : nullptr;
  const float scale = canvas ? canvas->Scale() : 1.f;
  for (const auto& [node, view] : platform::inspect::VisibleNodes()) {
    auto* label = node->GetComponent<platform::UiLabel>();
    if (!view.visible || !label || !HasWord(label->text)) continue;
    const platform::Node* up = node;
    while (up && up != own) up = up->Parent();
    const auto* rect = node->GetComponent<platform::UiRect>();
    const platform::UiCanvas* drawnOn = rect ? rect->Canvas() : nullptr;
    if (!up) words.push_back(ToCanvasBox(InkOf(*label, drawnOn ? drawnOn->Scale() : scale)));
  }
  return words;
}

std::optional<glm::vec2> GuideFigure::ScreenCentre(platform::Node* node) const {
  if (!node || !node->ActiveInHierarchy()) return std::nullopt;
  const glm::vec4 r = ScreenRectOf(*node);
  if (r.z <= 0 || r.w <= 0) return std::nullopt;
  return glm::vec2{r.x + r.z / 2, r.y + r.w / 2};
}

// A button's word must stay readable under the hand. The finger touches the
// target where the middle of its ring clears every word on it: beside the
// label, else its middle, else a card's picture, else just inside its lower corner
// on the side the word ends; never off the target, so the tap still lands on it.
glm::vec2 GuideFigure::BesideLabel(platform::Node& target, glm::vec2 centre) const {
  const platform::UiCanvas* c = canvas.Get();
  if (!c) return centre;
  const float scale = c->Scale();
  const std::vector<glm::vec4> words = TargetInk(target, scale);
  if (words.empty()) return centre;
  const float half = kRingSize / 4 * scale;  // the ring's middle, where the finger is
  const auto clear = [&](glm::vec2 p) {
    return std::none_of(words.begin(), words.end(), [&](const glm::vec4& w) {
      return p.x - half < w.x + w.z && w.x < p.x + half && p.y - half < w.y + w.w && w.y < p.y + half;
    });
  };
  const glm::vec4 box = ScreenRectOf(target);
  const float edge = kButtonEdge * scale;
  // The finger stays off the end where the word is read from: right of it, or left of it in Arabic.
  const bool rtl = TitleLinks::ArabicShown();
  const glm::vec2 corner{rtl ? box.x + edge : box.x + box.z - edge, box.y + box.w - edge};
  const glm::vec4& first = words.front();
  // Beside the word the whole ring clears it when the button leaves room.
  const float away = 2 * half + edge / 2;
  const float besideX = rtl ? std::max(first.x - away, corner.x) : std::min(first.x + first.z + away, corner.x);
  const glm::vec2 beside{besideX, first.y + first.w / 2};
  const glm::vec2 picture{centre.x, box.y + box.w * 0.3f};  // a card's picture stands over its words
  for (const glm::vec2 p : {beside, centre, picture})
    if (clear(p)) return p;
  return corner;
}

// A button whose words fill it leaves the finger only a corner: there the ring draws in round the
// finger so that its rim stays off the words' end, down to a small ring that still reads as one.
float GuideFigure::RingAround(platform::Node& target, glm::vec2 finger) const {
  const platform::UiCanvas* c = canvas.Get();
  if (!c) return kRingSize;
  const std::vector<glm::vec4> words = TargetInk(target, c->Scale());
  if (words.empty()) return kRingSize;
  const float room = 2 * Clearance(finger, words) / c->Scale();
  return std::clamp(room, kRingSize * kSmallestRing, kRingSize);
}

platform::Node* GuideFigure::EnsurePanel(int id) {
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide || id < 0 || id >= kSteps || !canvas) return nullptr;
  auto& panels = guide->inGameOnBoardingObjs;
  if (panels.size() < kSteps) panels.resize(kSteps);
  auto& slot = panels[static_cast<std::size_t>(id)];
  const StepRow* row = StepTable::Find(id);
  // A step a street added after the scene was built has only the bare stand-in made then.
  const bool bare = slot && slot->ChildCount() == 0;
  if ((!slot || bare) && row && !row->text.empty()) slot = &BuildPanel(canvas->node(), id, *row, *this);
  return slot.Get();
}

namespace {

// How the bubble stands in its panel.
enum class BubbleForm { wide, upright, bare };

// The bubble in its wide, upright or bare form, with the step's words; `girlRight`: the guide stands at
// the wide panel's right end, the bubble left of her. The bare bubble is the whole panel.
void FillBubble(platform::Node& panel, const StepRow& row, BubbleForm form, bool rtl, float width, bool girlRight) {
  platform::Node* bubble = panel.Find("Bubble");
  if (!bubble) return;
  auto* b = bubble->GetComponent<platform::UiRect>();
  const float height = WidePanelSize(row).y - kBubbleInset;
  if (form == BubbleForm::bare) {
    b->anchorMin = b->anchorMax = b->pivot = {0.5f, 0.5f};
    b->sizeDelta = {width, height};
  } else if (form == BubbleForm::upright) {
    b->anchorMin = b->anchorMax = b->pivot = {0.5f, 1};
    b->sizeDelta = {kUprightWidth, height};
  } else {
    b->anchorMin = b->anchorMax = b->pivot = girlRight ? glm::vec2{0, 0.5f} : glm::vec2{1, 0.5f};
    b->sizeDelta = {width - kGirlSize.x, height};
  }
  PlacePicture(*bubble, row, rtl);
  platform::Node* text = bubble->Find("Text");
  if (!text) return;
  auto& localize =
      text->GetComponent<UiLocalize>() ? *text->GetComponent<UiLocalize>() : text->AddComponent<UiLocalize>();
  localize.key = row.textFor ? row.textFor() : row.text;
  localize.LocalizeOnChangeLang = true;
  if (auto* label = text->GetComponent<platform::UiLabel>()) PresentText(*label, Localization::Get(localize.key));
}

// How small the panel may be drawn with its words, as they fit it now, still legible; words that do
// not fit leave it no size at all.
float SmallestLegibleScale(platform::Node& panel) {
  float smallest = 0;
  // The words, and the line under them that says a tap goes on.
  for (const char* path : {"Bubble/Text", "Bubble/TapHint"}) {
    platform::Node* text = panel.Find(path);
    auto* label = text ? text->GetComponent<platform::UiLabel>() : nullptr;
    if (!label || label->text.empty()) continue;
    if (label->Clipped()) return std::numeric_limits<float>::infinity();
    const float used = label->UsedSize();
    smallest = std::max(smallest, used > 0 ? kit::kMinTextSize / used : 1.f);
  }
  return smallest > 0 ? smallest : 1;
}

// Where the guide would stand at either end of a wide panel placed at `centre`, in canvas units.
Box GirlBox(glm::vec2 centre, glm::vec2 panelSize, float scale, bool right) {
  const glm::vec2 low = centre - panelSize * scale / 2.f;
  const glm::vec2 figure = kFigureSize * scale;
  const float x = right ? low.x + panelSize.x * scale - figure.x : low.x;
  return {{x, low.y}, {x + figure.x, low.y + figure.y}};
}

// How much of what the player reads, and then of what the player may touch, a box hides.
std::pair<float, float> HiddenUnder(const Box& box, const PanelClearance& clear) {
  const auto area = [&box](std::initializer_list<const std::vector<Box>*> lists) {
    float sum = 0;
    for (const std::vector<Box>* all : lists)
      for (const Box& b : *all) sum += b.OverlapArea(box);
    return sum;
  };
  return {area({&clear.must, &clear.kept, &clear.keep, &clear.counters, &clear.read}),
          area({&clear.rather, &clear.pieces})};
}

}  // namespace

// The panel leaves every object of the step's hand, and what else the step
// keeps clear, in view, and of the buttons and counters the player may want
// covers as little as it can; the guide stands at the panel's outer end, or,
// when the panel stands upright beside a popup, under the words.
void GuideFigure::LayOut(platform::Node& panel, const StepRow& row) {
  auto* rect = panel.GetComponent<platform::UiRect>();
  if (!rect || !canvas) return;
  PanelClearance clear;
  // What the hand points at stays in view; the room round it goes with what else the step keeps clear.
  std::vector<std::pair<platform::Node*, bool>> targets;
  for (const NodeFinder* find : {&row.hand.from, &row.hand.to}) {
    if (*find) targets.push_back({(*find)(), true});
  }
  for (const NodeFinder& find : row.keepClear) {
    if (find) targets.push_back({find(), false});
  }
  // Whatever a kitchen's step is about, the player cooks for what the customers ask: their orders stay in view.
  const std::vector<platform::Node*> orders = aims::WaitingOrders();
  for (platform::Node* order : orders) targets.push_back({order, false});
  std::vector<const platform::Node*> seen;  // a target named twice (the hand's, kept clear too) counts once
  const auto keepClear = [&](glm::vec4 r, bool pointed) {
    const Box box = ToCanvasBox(r);
    (pointed ? clear.must : clear.kept).push_back(box);
    clear.room.push_back({box.min - kKeepClear, box.max + kKeepClear});
  };
  for (const auto& [target, pointed] : targets) {
    if (!target || !target->ActiveInHierarchy() || target->IsChildOf(panel)) continue;
    if (std::find(seen.begin(), seen.end(), target) != seen.end()) continue;
    seen.push_back(target);
    const glm::vec4 r = ScreenRectOf(*target);
    if (r.z > 0) keepClear(r, pointed);
  }
  // What the screen keeps in view whatever the step counts with the step's own.
  const std::vector<glm::vec4> always = AlwaysInViewOnScreen(canvas->node());
  for (glm::vec4 r : always) keepClear(r, false);
  wantedSeen_ = TouchableOnScreen(canvas->node());
  for (glm::vec4 r : wantedSeen_) clear.rather.push_back(ToCanvasBox(r));
  for (glm::vec4 r : CountersOnScreen(canvas->node())) {
    clear.counters.push_back(ToCanvasBox(r));
    wantedSeen_.push_back(r);
  }
  wantedSeen_.insert(wantedSeen_.end(), always.begin(), always.end());
  for (platform::Node* order : orders) wantedSeen_.push_back(ScreenRectOf(*order));
  for (glm::vec4 r : KeptInViewOnScreen(canvas->node())) clear.keep.push_back(ToCanvasBox(r));
  for (glm::vec4 r : ReadOnScreen(canvas->node())) clear.read.push_back(ToCanvasBox(r));
  for (glm::vec4 r : KitchenPiecesOnScreen(canvas->node())) clear.pieces.push_back(ToCanvasBox(r));

  // Right to left, the guide stands on the right and the bubble reads from there.
  const bool rtl = TitleLinks::ArabicShown();
  // The guide stands taller than the wide panel: her head counts in where it goes.
  const glm::vec2 wide = WidePanelSize(row);
  const float head = std::max(0.f, kFigureSize.y - wide.y);
  std::vector<PanelForm> forms;
  for (float width : kPanelWidths) {
    FillBubble(panel, row, BubbleForm::wide, rtl, width, rtl);
    forms.push_back({{width, wide.y + head}, SmallestLegibleScale(panel)});
  }
  const float bubbleHeight = wide.y - kBubbleInset;
  for (float width : kBareWidths) {
    FillBubble(panel, row, BubbleForm::bare, rtl, width, rtl);
    forms.push_back({{width, bubbleHeight}, SmallestLegibleScale(panel), true});
  }
  const PanelPlace place = ChoosePanelPlace(canvas->Size(), forms, UprightPanelSize(row), clear);
  const bool bare = !place.upright && forms[place.form].bare;
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->pivot = {0.5f, 0.5f};
  const float width = forms[place.form].size.x;
  rect->sizeDelta = place.upright ? UprightPanelSize(row) : glm::vec2{width, bare ? bubbleHeight : wide.y};
  rect->anchoredPosition = place.centre - glm::vec2{0, place.upright || bare ? 0 : head * place.scale / 2};
  panel.SetLocalScale({place.scale, place.scale, 1});

  platform::Node* girl = panel.Find("Girl Object_Left");
  if (girl) girl->SetActive(!bare);
  if (bare) {
    FillBubble(panel, row, BubbleForm::bare, rtl, width, rtl);
    return;
  }
  // The guide stands at the end the words begin from, unless she would hide more of what the player
  // reads there (a mission's lines beside the panel) than at the other end.
  bool right = rtl;
  if (!place.upright) {
    const auto here = HiddenUnder(GirlBox(rect->anchoredPosition, rect->sizeDelta, place.scale, rtl), clear);
    const auto there = HiddenUnder(GirlBox(rect->anchoredPosition, rect->sizeDelta, place.scale, !rtl), clear);
    if (there < here) right = !rtl;
  }
  if (girl) {
    auto* g = girl->GetComponent<platform::UiRect>();
    // Mirrored about her left foot, she stands inside the panel's right end.
    g->anchorMin = g->anchorMax = right ? glm::vec2{1, 0} : glm::vec2{0, 0};
    g->pivot = {0, 0};
    girl->SetLocalScale({right ? -1.f : 1.f, 1, 1});
  }
  FillBubble(panel, row, place.upright ? BubbleForm::upright : BubbleForm::wide, rtl, width, right);
}

void GuideFigure::Place(int id) {
  shownStep = id;
  const StepRow* row = StepTable::Find(id);
  if (platform::Node* panel = row ? EnsurePanel(id) : nullptr; panel && !row->text.empty()) {
    LayOut(*panel, *row);
    if (OnBoarding* guide = OnBoarding::Instance()) guide->ToggleGirlAnimation();
  }
  if (catcher) {
    catcher->SetActive(row && WaitsForAnyTap(row->advance) && !row->passTouches);
    if (auto* sheet = catcher->GetComponent<TapCatcher>())
      sheet->holes = row ? row->passThrough : std::vector<NodeFinder>{};
  }
  handStart_ = platform::Time::unscaledTime();
  poseCheckedAt_ = std::numeric_limits<double>::lowest();
  if (row)
    AimHand(*row);
  else {
    if (hand) hand->SetActive(false);
    if (ring) ring->SetActive(false);
  }
}

GuideAnimator* GuideFigure::Girl() const {
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide || shownStep < 0 || shownStep >= static_cast<int>(guide->inGameOnBoardingObjs.size())) return nullptr;
  platform::Node* panel = guide->inGameOnBoardingObjs[static_cast<std::size_t>(shownStep)].Get();
  platform::Node* girl = panel ? panel->Find("Girl Object_Left") : nullptr;
  return girl ? girl->GetComponent<GuideAnimator>() : nullptr;
}

void GuideFigure::Refit() {
  const StepRow* row = StepTable::Find(shownStep);
  if (!row) return;
  if (platform::Node* panel = EnsurePanel(shownStep); panel && !row->text.empty()) LayOut(*panel, *row);
  AimHand(*row);
}

void GuideFigure::Hidden(int id) {
  if (id != shownStep) return;
  shownStep = kSteps;
  if (catcher) catcher->SetActive(false);
  if (hand) hand->SetActive(false);
  if (ring) ring->SetActive(false);
}

std::optional<HandPointer> GuideFigure::Pointer() const {
  const StepRow* row = StepTable::Find(shownStep);
  if (!row || row->hand.kind == HandKind::none || !row->hand.from) return std::nullopt;
  platform::Node* target = row->hand.from();
  auto from = ScreenCentre(target);
  if (!from) return std::nullopt;
  if (row->hand.kind == HandKind::tap) from = BesideLabel(*target, *from);
  HandPointer p{row->hand.kind, *from, *from};
  if (row->hand.kind == HandKind::drag) {
    auto to = row->hand.to ? ScreenCentre(row->hand.to()) : std::nullopt;
    if (!to) return std::nullopt;
    p.to = *to;
  }
  return p;
}

std::optional<glm::vec2> GuideFigure::DragEnd() const {
  const std::optional<HandPointer> p = Pointer();
  if (!p || p->kind != HandKind::drag) return std::nullopt;
  const Kitchen* kitchen = Kitchen::Current();
  return p->to + glm::vec2{0, kitchen ? kitchen->Lift() : 0.f};
}

bool GuideFigure::WantsAnyTap() const {
  const StepRow* row = StepTable::Find(shownStep);
  return row && WaitsForAnyTap(row->advance) && catcher && catcher->ActiveSelf();
}

glm::vec2 GuideFigure::AnyTapPoint() const {
  auto* rect = catcher ? catcher->GetComponent<platform::UiRect>() : nullptr;
  return rect ? rect->ScreenCenter() : glm::vec2{0};
}

void GuideFigure::AimHand(const StepRow& row) {
  const std::optional<HandPointer> p = Pointer();
  const bool shown = row.hand.kind != HandKind::none && p.has_value();
  if (hand) hand->SetActive(shown);
  if (ring) ring->SetActive(shown);
  if (!shown) return;
  const glm::vec2 from = ToCanvas(p->from);
  const glm::vec2 to = ToCanvas(DragEnd().value_or(p->to));
  const double t = platform::Time::unscaledTime() - handStart_;
  // A button along the screen's foot: the hand points down at it from above, where below
  // it would hang off the screen.
  const bool fromAbove = p->kind == HandKind::tap && from.y < kHandReach;
  auto* handRect = hand->GetComponent<platform::UiRect>();
  const HandPose usual{0, {1, fromAbove ? -1.f : 1.f}};
  if (p->kind != HandKind::tap || !handRect || !canvas) {
    pose_ = usual;
  } else if (const double now = platform::Time::unscaledTime(); now - poseCheckedAt_ >= kWantedCheckSeconds) {
    // Checked a few times a second: a panel that slides in brings its words along.
    poseCheckedAt_ = now;
    // Where the hand lies over its whole bob, from the target to furthest back.
    const auto boxOf = [&](const HandPose& pose) {
      hand->SetLocalScale({pose.scale.x, pose.scale.y, 1});
      hand->SetLocalRotation(pose.Rotation());
      handRect->anchoredPosition = from;
      const Box near = ToCanvasBox(handRect->ScreenRect());
      handRect->anchoredPosition = from + BobBack(pose);
      const Box far = ToCanvasBox(handRect->ScreenRect());
      return Box{glm::min(near.min, far.min), glm::max(near.max, far.max)};
    };
    const platform::Node* target = row.hand.from ? row.hand.from() : nullptr;
    pose_ = ChooseHandPose(usual, boxOf, canvas->Size(), WordsInView(), OtherButtonsInView(target));
  }
  glm::vec2 at = from;
  if (p->kind == HandKind::drag) {
    const float f = static_cast<float>(std::fmod(t, kDragSeconds) / kDragSeconds);
    at = from + (to - from) * std::clamp((f - kDragPressShare) / kDragTravelShare, 0.f, 1.f);
  } else {
    // The tap bobs along the finger, towards the target and back.
    at += BobBack(pose_) * static_cast<float>(std::abs(std::sin(t * 4)));
  }
  hand->SetLocalScale({pose_.scale.x, pose_.scale.y, 1});
  hand->SetLocalRotation(pose_.Rotation());
  if (handRect) handRect->anchoredPosition = at;
  // The ring marks where the item goes.
  if (auto* r = ring->GetComponent<platform::UiRect>()) {
    r->anchoredPosition = p->kind == HandKind::drag ? ToCanvas(p->to) : from;
    platform::Node* target = p->kind == HandKind::tap && row.hand.from ? row.hand.from() : nullptr;
    const float size = target ? RingAround(*target, p->from) : kRingSize;
    r->sizeDelta = {size, size};
  }
}

// The shared message (a gift, a lost connection) is read first: the lesson waits under it and
// comes back, as it was, once the message is closed.
namespace {
bool MessageOpen() {
  const MainMenuState* title = MainMenuState::instance();
  return title && title->notificationPopUp && title->notificationPopUp->ActiveInHierarchy();
}
}  // namespace

void GuideFigure::LateUpdate() {
  // The pause screen covers the lesson; the step comes back with the level. The quests' lessons
  // belong to the pause screen, which shows their panel.
  if (platform::UiCanvas* c = canvas.Get()) {
    MenuSystem* menu = MenuSystem::instance();
    const bool quests = shownStep >= dailyQuestEnable && shownStep <= dailyQuestGrandRewardInstruction;
    const bool paused = menu && menu->CurrentStateID() == StateID::PauseMenuState && !quests;
    const bool waits = paused || MessageOpen();
    if (c->Enabled() == waits) c->SetEnabled(!waits);
  }
  const StepRow* row = StepTable::Find(shownStep);
  if (row && row->hand.kind != HandKind::none) AimHand(*row);
  if (row) MakeWayForNewButtons(*row);
}

// A popup that opens while the panel shows, a screen that puts up its
// counters, or a customer who comes to the counter with an order, moves the
// panel off them; checked a few times a second.
void GuideFigure::MakeWayForNewButtons(const StepRow& row) {
  const double now = platform::Time::unscaledTime();
  if (row.text.empty() || !canvas || !canvas->Enabled() || now - wantedCheckedAt_ < kWantedCheckSeconds) return;
  wantedCheckedAt_ = now;
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide || shownStep >= static_cast<int>(guide->inGameOnBoardingObjs.size())) return;
  platform::Node* panel = guide->inGameOnBoardingObjs[static_cast<std::size_t>(shownStep)].Get();
  if (!panel || !panel->ActiveSelf()) return;
  std::vector<glm::vec4> wanted = StillWantedOnScreen(canvas->node());
  for (platform::Node* order : aims::WaitingOrders()) wanted.push_back(ScreenRectOf(*order));
  if (wanted != wantedSeen_) LayOut(*panel, row);
}

void BuildTutorialInto(platform::Scene& scene) {
  RegisterTutorialSteps();
  BuildGuideTalksInto(scene);
  platform::Node& driverNode = scene.CreateNode("OnBoarding");
  OnBoarding& guide = driverNode.AddComponent<OnBoarding>();
  guide.inGameOnBoardingObjs.resize(kSteps);

  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_OnBoarding", kGuideSortOrder);
  platform::Node& root = canvas.node();
  GuideFigure& figure = root.AddComponent<GuideFigure>();
  figure.canvas = &canvas;

  platform::UiRect& catcher = kit::AddFill(root, "TapAnywhere");
  auto& clear = catcher.node().AddComponent<TapCatcher>();
  clear.color = platform::Color::Clear();
  clear.raycastTarget = true;
  catcher.node().AddComponent<platform::UiButton>().onClick.Add(figure, [] {
    const StepRow* row = StepTable::Find(GuideFigure::Instance() ? GuideFigure::Instance()->shownStep : kSteps);
    MainMenuState* title = MainMenuState::instance();
    DailyQuestUIHandler* quests = DailyQuestUIHandler::Instance();
    if (row && row->menuTap && title) {
      title->OnTapOnBoarding();
    } else if (row && row->advance == StepAdvance::timeoutClick && quests) {
      quests->OnBoardingClick();  // the quest panel's tour moves on at once
    } else {
      Global::isTapped = true;
    }
  });
  catcher.node().SetActive(false);
  figure.catcher = &catcher.node();

  // Panels for every id, so kitchens may switch any of them; the groups stay bare.
  for (int id = 0; id < kSteps; ++id) {
    if (!figure.EnsurePanel(id)) {
      platform::UiRect& bare = kit::AddRect(root, "Step" + std::to_string(id), kit::at::kCenter, {0, 0}, {0, 0});
      bare.node().SetActive(false);
      guide.inGameOnBoardingObjs[static_cast<std::size_t>(id)] = &bare.node();
    }
  }

  platform::UiRect& ring =
      kit::AddRect(root, "HandRing", kit::at::kBottomLeft, {0, 0}, {GuideFigure::kRingSize, GuideFigure::kRingSize});
  ring.pivot = {0.5f, 0.5f};
  kit::AddImage(ring.node(), "GuideRing");
  ring.node().SetActive(false);
  figure.ring = &ring.node();
  platform::UiRect& hand =
      kit::AddRect(root, "Tapping_Hand_Right", kit::at::kBottomLeft, {0, 0}, {90, GuideFigure::kHandHeight});
  hand.pivot = {0.3f, 0.97f};
  kit::AddImage(hand.node(), "GuideHand");
  hand.node().SetActive(false);
  figure.hand = &hand.node();

  // The hourglass stands in the kitchen, where the finger touched.
  platform::Node& glass = scene.CreateNode("HourGlass");
  auto& sprite = glass.AddComponent<platform::SpriteRenderer>();
  sprite.sprite = kit::FindSprite("GuideHourglass");
  sprite.sortingOrder = 500;
  glass.AddComponent<HourglassFade>();
  glass.SetActive(false);
  guide.hourGlassObject = &glass;
}

}  // namespace kalvette
