#include "tutorial/level_reselection.h"

#include <array>

#include "level/result_popup_line.h"
#include "platform/ui_button.h"
#include "platform/ui_canvas.h"
#include "platform/ui_image.h"
#include "platform/ui_rect.h"
#include "platform/world.h"
#include "shell/localization.h"
#include "shell/main_menu_links.h"
#include "shell/text_presentation.h"
#include "shell/widgets/kit.h"
#include "startup/level_data.h"
#include "tutorial/panel_place.h"
#include "tutorial/screen_clearance.h"

namespace kalvette {

namespace {

constexpr int kTalkSortOrder = 88;  // over the guide's steps and the result screen
constexpr glm::vec2 kPageSize{760, 290};
constexpr glm::vec2 kPageAt{0, -40};
constexpr float kGirlOut = 40;  // how far the guide stands out of the page
constexpr glm::vec2 kBubbleSize{560, 270};

// The patience talk's five pages, in the order its buttons show them.
constexpr std::array<const char*, 5> kPatiencePages = {"guidePatience1", "guidePatience2", "guidePatience3",
                                                       "guidePatience4", "guidePatience5"};

}  // namespace

bool LevelReselection::IsOpen() const { return overlay && overlay->ActiveSelf(); }

platform::Node* LevelReselection::OpenButton() const { return IsOpen() ? button.Get() : nullptr; }

// A popup's title and a result's stars stay in view beside the page where
// there is room; with nothing to keep clear the page stands in the middle.
void LevelReselection::PlacePage() {
  auto* rect = page ? page->GetComponent<platform::UiRect>() : nullptr;
  const platform::UiCanvas* canvas = rect ? rect->Canvas() : nullptr;
  if (!canvas) return;
  PanelClearance clear;
  const float scale = canvas->Scale();
  const glm::vec2 size = canvas->Size();
  for (glm::vec4 r : KeptInViewOnScreen(canvas->node())) {
    clear.keep.push_back({{r.x / scale, size.y - (r.y + r.w) / scale}, {(r.x + r.z) / scale, size.y - r.y / scale}});
  }
  rect->anchoredPosition = kPageAt;
  if (clear.keep.empty()) return;
  const glm::vec2 room = kPageSize + glm::vec2{2 * kGirlOut, 0};
  rect->anchoredPosition = ChoosePanelCentre(size, room, clear) - size / 2.f;
}

void LevelReselection::WaitForLevelUp(bool waiting) {
  waiting_ = waiting;
  Present();
}

void LevelReselection::WaitBehind(platform::Node& popup) {
  for (const platform::Ref<platform::Node>& known : behind_)
    if (known.Get() == &popup) return;
  behind_.emplace_back(&popup);
  Update();
}

bool LevelReselection::PopupAbove() const {
  // Between two popups of a result the next one is on its way.
  bool covered = result_popups::Busy();
  for (const platform::Ref<platform::Node>& popup : behind_) covered = covered || (popup && popup->ActiveInHierarchy());
  return covered;
}

void LevelReselection::Update() {
  const bool covered = PopupAbove();
  if (covered == covered_) return;
  covered_ = covered;
  Present();
}

// The open talk's page shows unless it waits; it is placed as it appears, round what is on screen then.
void LevelReselection::Present() {
  const bool shown = open_ && !waiting_ && !covered_;
  if (overlay) overlay->SetActive(shown);
  if (page) page->SetActive(shown);
  if (shown) PlacePage();
}

void LevelReselection::ShowPage(const std::string& text, bool figureRight, int pageNo, int pages) {
  open_ = true;
  Present();
  if (message) PresentText(*message, text);
  if (buttonLabel) TitleLinks::LocalizeLabel(*buttonLabel, pageNo < pages ? "continue" : "ok");
  if (pageCount) pageCount->text = std::to_string(pageNo) + "/" + std::to_string(pages);
  if (platform::Node* g = girl.Get()) {
    auto* rect = g->GetComponent<platform::UiRect>();
    rect->anchorMin = rect->anchorMax = rect->pivot = figureRight ? glm::vec2{1, 0} : glm::vec2{0, 0};
    g->SetLocalScale({figureRight ? -1.f : 1.f, 1, 1});
    g->SetActive(true);
  }
}

void LevelReselection::Close() {
  open_ = false;
  Present();
  platform::Time::SetTimeScale(1);
}

void LevelReselection::Press() {
  switch (talk_) {
    case Talk::patience:
      return GuideTheOptimization(next_);
    case Talk::threeStars:
      return DuvazezTarget(next_);
    case Talk::experience:
      return ExperienceToGuide(next_);
  }
}

// The guide changes sides from page to page, so she never stands on her words.
void LevelReselection::GuideTheOptimization(int buttonNo) {
  if (buttonNo < 0 || buttonNo > 5) return;
  if (buttonNo == 5) return Close();
  talk_ = Talk::patience;
  next_ = buttonNo + 1;
  ShowPage(Localization::Get(kPatiencePages[static_cast<std::size_t>(buttonNo)]), buttonNo % 2 == 1, buttonNo + 1,
           static_cast<int>(kPatiencePages.size()));
}

void LevelReselection::DuvazezTarget(int buttonNo) {
  talk_ = Talk::threeStars;
  next_ = buttonNo + 1;
  switch (buttonNo) {
    case 0:
      platform::Time::SetTimeScale(0);
      ShowPage(Localization::Get("Waiting_6") + std::to_string(LevelData::levelTarget[2]) + "\n" +
                   Localization::Get("Waiting_7"),
               false, 1, 2);
      break;
    case 1:
      // The first page names the three-star figure; this one says what it takes just to pass.
      ShowPage(Localization::Format("guideThreeStars2", {std::to_string(LevelData::levelTarget[0])}), true, 2, 2);
      break;
    case 2:
      Close();
      break;
    default:
      break;
  }
}

void LevelReselection::ExperienceToGuide(int buttonNo) {
  talk_ = Talk::experience;
  next_ = buttonNo + 1;
  switch (buttonNo) {
    case 0:
      platform::Time::SetTimeScale(0);
      ShowPage(Localization::Get("guideXp1"), false, 1, 2);
      break;
    case 1:
      ShowPage(Localization::Get("guideXp2"), true, 2, 2);
      break;
    case 2:
      Close();
      break;
    default:
      break;
  }
}

void BuildGuideTalksInto(platform::Scene& scene) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_GuideTalks", kTalkSortOrder);
  platform::Node& root = canvas.node();
  LevelReselection& talks = root.AddComponent<LevelReselection>();

  platform::UiRect& overlay = kit::AddFill(root, "Dialogue_mask");
  auto& dim = overlay.node().AddComponent<platform::UiImage>();
  dim.color = kit::ink::kDim;
  dim.raycastTarget = true;
  overlay.node().SetActive(false);
  talks.overlay = &overlay.node();

  platform::UiRect& page = kit::AddRect(root, "GuideTalk", kit::at::kCenter, kPageAt, kPageSize);
  platform::UiRect& girl = kit::AddRect(page.node(), "GirlNpc", kit::at::kBottomLeft, {-kGirlOut, 0}, {170, 264});
  girl.pivot = {0, 0};
  kit::AddImage(girl.node(), "GuideHello");
  platform::UiRect& bubble = kit::AddRect(page.node(), "Bubble", kit::at::kCenter, {0, 0}, kBubbleSize);
  kit::AddImage(bubble.node(), "GuideBubble");
  // The text keeps above the button (18 up, 76 tall) and shrinks to fit the longer languages.
  platform::UiLabel& text = kit::AddLabel(bubble.node(), "Text", "", kit::TextRole::kBody, {30, 104, 30, 24});
  text.style.color = kit::ink::kOutline;
  text.style.shrinkToFit = true;
  kit::Button next =
      kit::AddButton(bubble.node(), "TalkNext", {.kind = kit::ButtonKind::kGo, .text = " ", .size = {200, 76}},
                     kit::at::kBottom, {0, 18});
  TitleLinks::LocalizeLabel(*next.label, "ok");
  platform::UiRect& corner = kit::AddRect(bubble.node(), "PageCount", kit::at::kBottomRight, {-80, 56}, {90, 36});
  platform::UiLabel& count = kit::AddLabel(corner.node(), "Text", "", kit::TextRole::kSmall);
  count.style.color = kit::ink::kOutline;
  count.style.alignment = platform::UiAlign::kRight;
  platform::Ref<LevelReselection> owner = &talks;
  next.button.onClick.Add(talks, [owner] {
    if (owner) owner->PressFromButton();
  });
  // A talk can open as the player taps on: its first page waits to be seen.
  kit::SettleButtons(page.node());
  page.node().SetActive(false);
  talks.page = &page.node();
  talks.message = &text;
  talks.girl = &girl.node();
  talks.button = &next.node;
  talks.buttonLabel = next.label;
  talks.pageCount = &count;
}

}  // namespace kalvette
