/*
 * Builds the combo pack popup from kit widgets on a canvas of its own and ties it to the script
 * that runs it. The script component sits on the canvas root and has to exist before the pack
 * cards, because each card stores its amount labels in it and registers its buy tap with it. From
 * then on the widgets only call back into the script, for a purchase or to close.
 */
#include "store/mini_store_view.h"

#include "platform/ui_button.h"
#include "platform/ui_canvas.h"
#include "shell/main_menu_links.h"
#include "shell/widgets/kit.h"
#include "store/mini_store_script.h"

namespace kalvette {
namespace {

using kit::at::kCenter;
using kit::at::kTop;

// Over the level's booster popup it opens from.
constexpr int kSortOrder = 58;
constexpr glm::vec2 kCardSize{250, 236};

// What the two packs hold until the store's configuration names them.
struct PackLook {
  const char* coins;
  const char* gems;
};
// These texts show the same amounts as the script's starting numbers, 5000 and 50, then 12000 and
// 120. Change both places together, or the card promises something other than the grant.
constexpr PackLook kPacks[] = {{"5,000", "50"}, {"12,000", "120"}};

template <typename T>
platform::Ref<T> RefTo(T& t) {
  return platform::Ref<T>(&t);
}

platform::UiLabel& Amount(platform::Node& parent, std::string name, kit::Icon icon, const char* text, float y) {
  platform::UiRect& row = kit::AddRect(parent, std::move(name), kCenter, {0, y}, {200, 44});
  kit::AddIcon(row.node(), "Icon", icon, 40, kit::at::kLeft, {10, 0});
  platform::UiRect& box = kit::AddRect(row.node(), "Amount", kit::at::kLeft, {58, 0}, {140, 44});
  return kit::AddLabel(box.node(), "Text", text, kit::TextRole::kCounter);
}

// Pack 0 is centred at -140 and pack 1 at 140, so two cards 250 wide leave a gap of 30 between
// them. The same index picks the labels and is what the tap hands to OnPurchase.
void AddPack(platform::Node& content, MiniStoreScript& mini, int pack) {
  kit::Card card = kit::AddCard(content, pack == 0 ? "firstOffer" : "secondOffer", " ", kCenter,
                                {pack == 0 ? -140.f : 140.f, 6}, kCardSize);
  card.picture.node().SetActive(false);
  platform::UiLabel& coins = Amount(card.node, "Coins", kit::Icon::kCoin, kPacks[pack].coins, 48);
  platform::UiLabel& gems = Amount(card.node, "Gems", kit::Icon::kGem, kPacks[pack].gems, 0);
  (pack == 0 ? mini.coinOneText : mini.coinTwoText) = RefTo(coins);
  (pack == 0 ? mini.gemOneText : mini.gemTwoText) = RefTo(gems);
  kit::Button buy = kit::AddButton(card.footer, "Buy", {.kind = kit::ButtonKind::kGo, .text = " ", .size = {190, 64}},
                                   kCenter, {0, 0});
  if (buy.label) {
    buy.label->style.shrinkToFit = true;
    TitleLinks::LocalizeLabel(*buy.label, "storeBuy");
  }
  // The tap handler keeps a Ref by value and tests it, since a reference to the local would dangle
  // once this function returns.
  platform::Ref<MiniStoreScript> owner = &mini;
  buy.button.onClick.Add(mini, [owner, pack] {
    if (owner) owner->OnPurchase(pack);
  });
}

}  // namespace

MiniStoreScript& BuildMiniStoreView(platform::Scene& scene) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_MiniStore", kSortOrder);
  platform::Node& root = canvas.node();
  // The popup's panel is the first child; it brings its own dim.
  kit::Popup popup = kit::AddPopup(root, "MiniStore", {.title = " ", .size = {640, 520}});
  TitleLinks::LocalizeLabel(popup.title, "miniStoreTitle");
  // A little low, clear of the reward line under the wallet.
  if (auto* window = popup.window.GetComponent<platform::UiRect>()) window->anchoredPosition.y = -24;
  platform::UiRect& line = kit::AddRect(popup.content, "Description", kTop, {0, -10}, {560, 60});
  TitleLinks::LocalizeLabel(kit::AddLabel(line.node(), "Text", "", kit::TextRole::kBody), "miniStoreText");
  MiniStoreScript& mini = root.AddComponent<MiniStoreScript>();
  AddPack(popup.content, mini, 0);
  AddPack(popup.content, mini, 1);
  if (popup.close) {
    platform::Ref<MiniStoreScript> owner = &mini;
    // The overload without an argument is the one that plays the tap sound.
    popup.close->onClick.Add(mini, [owner] {
      if (owner) owner->DisableMiniStore();
    });
  }
  return mini;
}

}  // namespace kalvette
