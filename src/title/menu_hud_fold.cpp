#include "title/menu_hud_fold.h"

#include <algorithm>
#include <string_view>

#include "platform/ui_label.h"
#include "platform/ui_layout.h"
#include "shell/menu_system.h"
#include "shell/text_language_store.h"

namespace kalvette {

namespace {

// The city map's left bar is 268 wide; the HUD keeps its edge's 14 from either side of it.
constexpr float kFoldedWidth = 240;
constexpr float kBarFromStar = 44;  // the bar starts under the star's right half
constexpr float kWordsLine = 34;    // Arabic's letters stand taller than the Latin ones
constexpr float kAmountsLine = 26;
constexpr float kIcon = 26;
constexpr float kUnderStar = 1;  // between the star's box and the words
constexpr float kGap = 6;

struct Piece {
  std::string_view name;
  float x, width;  // on the amounts' line, from its reading start
};
// The amounts' line, in reading order: the coin, its amount, the gem, its amount.
constexpr Piece kAmounts[] = {
    {"nextRewardCoin", 0, kIcon},
    {"nextLevelRewardCoinAmount", kIcon + kGap, 56},
    {"nextRewardGem", kIcon + kGap + 56 + kGap, kIcon},
    {"nextLevelRewardGemAmount", kIcon + kGap + 56 + kGap + kIcon + kGap, 40},
};

bool OnTheCityMap() {
  MenuSystem* menu = MenuSystem::instance();
  return menu && menu->CurrentStateID() == StateID::CitySelectionState;
}

// A piece of the row put at x across its line, from the left, or from the right when the row reads so.
void Put(platform::UiRect& rect, float x, float y, glm::vec2 size, float lineWidth, bool fromRight) {
  rect.anchorMin = rect.anchorMax = {0, 1};
  rect.pivot = {0, 1};
  rect.sizeDelta = size;
  rect.anchoredPosition = {fromRight ? lineWidth - x - size.x : x, y};
  rect.node().SetLocalPosition({rect.anchoredPosition, 0});
}

}  // namespace

void MenuHudFold::LateUpdate() {
  const bool fold = OnTheCityMap();
  // The screen machine re-places the row's pieces as it changes screens: a folded row is put back each frame.
  if (fold) {
    Fold();
  } else if (folded_.value_or(true)) {
    Unfold();
  }
  folded_ = fold;
}

void MenuHudFold::Keep(platform::UiRect& rect) {
  const bool known = std::any_of(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.rect.Get() == &rect; });
  if (!known)
    kept_.push_back({&rect, rect.anchorMin, rect.anchorMax, rect.pivot, rect.sizeDelta, rect.anchoredPosition});
}

void MenuHudFold::Fold() {
  platform::UiRect* star = xp.Get();
  platform::UiRect* line = bar.Get();
  platform::UiRect* reward = row.Get();
  if (!star || !line || !reward) return;
  for (platform::UiRect* r : {star, line, reward}) Keep(*r);
  star->sizeDelta.x = kFoldedWidth;
  line->sizeDelta.x = kFoldedWidth - kBarFromStar;
  // Under the star, from the bar's edge: the words over the amounts.
  reward->anchoredPosition.x = star->anchoredPosition.x;
  reward->anchoredPosition.y = star->anchoredPosition.y - star->sizeDelta.y - kUnderStar;
  reward->sizeDelta = {kFoldedWidth, kWordsLine + kAmountsLine};
  if (auto* layout = reward->node().GetComponent<platform::UiLayout>()) layout->SetEnabled(false);
  const bool fromRight = TextLanguageStore::Chosen() == "Arabic";
  for (const auto& child : reward->node().Children()) {
    auto* rect = child->GetComponent<platform::UiRect>();
    if (!rect) continue;
    Keep(*rect);
    if (child->name == "nextRewardText") {
      Put(*rect, 0, 0, {kFoldedWidth, kWordsLine}, kFoldedWidth, fromRight);
      // The words keep to the side the amounts start from.
      if (auto* words = child->GetComponentInChildren<platform::UiLabel>())
        words->style.alignment = fromRight ? platform::UiAlign::kRight : platform::UiAlign::kLeft;
      continue;
    }
    for (const Piece& p : kAmounts) {
      if (child->name == p.name) Put(*rect, p.x, -kWordsLine, {p.width, kAmountsLine}, kFoldedWidth, fromRight);
    }
  }
}

void MenuHudFold::Unfold() {
  for (const Kept& k : kept_) {
    platform::UiRect* rect = k.rect.Get();
    if (!rect) continue;
    rect->anchorMin = k.anchorMin;
    rect->anchorMax = k.anchorMax;
    rect->pivot = k.pivot;
    rect->sizeDelta = k.size;
    rect->anchoredPosition = k.position;
  }
  if (platform::UiRect* reward = row.Get()) {
    if (auto* layout = reward->node().GetComponent<platform::UiLayout>()) layout->SetEnabled(true);
  }
}

}  // namespace kalvette
