#include "store/store_menu_view.h"

#include "platform/ui_button.h"
#include "platform/ui_canvas.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/widgets/kit.h"
#include "store/menu_pay.h"
#include "store/store_menu_state.h"

namespace kalvette {
namespace {

using kit::at::kCenter;
using kit::at::kLeft;
using kit::at::kRight;
using kit::at::kTop;
using kit::at::kTopRight;

// Over the upgrade screens it can be opened from, under the menu HUD and the popups.
constexpr int kSortOrder = 42;
constexpr glm::vec2 kPanelSize{1080, 500};
constexpr glm::vec2 kTabSize{220, 72};
constexpr glm::vec2 kCardSize{290, 206};
constexpr glm::vec2 kCardStep{320, 222};
constexpr glm::vec2 kRowSize{980, 120};

template <typename T>
platform::Ref<T> RefTo(T& t) {
  return platform::Ref<T>(&t);
}

platform::UiLabel& Text(platform::Node& parent, std::string name, std::string key, kit::TextRole role, glm::vec2 anchor,
                        glm::vec2 position, glm::vec2 size) {
  platform::UiRect& box = kit::AddRect(parent, std::move(name), anchor, position, size);
  platform::UiLabel& label = kit::AddLabel(box.node(), "Text", "", role);
  if (!key.empty()) TitleLinks::LocalizeLabel(label, key);
  return label;
}

// One pack: its picture, the amount it pays, and the button that buys it.
void AddPackCard(platform::Node& grid, StoreMenuState& store, bool gems, int slot) {
  const int column = slot % 3;
  const int row = slot / 3;
  const glm::vec2 at{(static_cast<float>(column) - 1) * kCardStep.x,
                     kCardStep.y / 2 - static_cast<float>(row) * kCardStep.y - 6};
  const std::string name = std::string(gems ? "GemPack" : "CoinPack") + std::to_string(slot + 1);
  kit::Card card = kit::AddCard(grid, name, " ", kCenter, at, kCardSize);
  kit::SetSprite(card.picture, gems ? "IconGem" : "IconCoin");
  card.picture.preserveAspect = true;
  platform::UiLabel& amount = card.title;
  (gems ? store.gemValueText : store.coinValueText).push_back(RefTo(amount));
  kit::AddIcon(card.node, "Icon", gems ? kit::Icon::kGem : kit::Icon::kCoin, 40, kit::at::kTopLeft, {14, -12});
  kit::Button buy = kit::AddButton(card.footer, "Buy", {.kind = kit::ButtonKind::kGo, .text = " ", .size = {200, 64}},
                                   kCenter, {0, 0});
  if (platform::UiLabel* label = buy.node.GetComponentInChildren<platform::UiLabel>()) {
    label->style.shrinkToFit = true;
    TitleLinks::LocalizeLabel(*label, "storeBuy");
  }
  platform::Ref<StoreMenuState> owner = &store;
  const int button = StoreMenuState::kPackButtons[static_cast<std::size_t>(slot)];
  buy.button.onClick.Add(store, [owner, gems, button] {
    if (!owner) return;
    gems ? owner->OnClickGemPack(button) : owner->OnClickCoinPack(button);
  });
}

platform::Node& AddPackGrid(platform::Node& content, StoreMenuState& store, bool gems) {
  platform::Node& grid = kit::AddFill(content, gems ? "GemPackMenu" : "CoinPackMenu").node();
  for (int slot = 0; slot < static_cast<int>(StoreMenuState::kPackButtons.size()); ++slot) {
    AddPackCard(grid, store, gems, slot);
  }
  return grid;
}

// A row of the free tab: what to do, what it pays, its button and the tick once done.
FreePacks AddFreeRow(platform::Node& menu, StoreMenuState& store, int row, const char* textKey, const char* buttonKey,
                     float y) {
  FreePacks pack;
  platform::UiRect& box = kit::AddRect(menu, "FreeRow" + std::to_string(row), kCenter, {0, y}, kRowSize);
  kit::AddImage(box.node(), "PriceTag");
  Text(box.node(), "Task", textKey, kit::TextRole::kHeading, kLeft, {40, 0}, {380, 90});
  kit::AddIcon(box.node(), "Coin", kit::Icon::kCoin, 40, kCenter, {-20, 0});
  pack.freePackCoinRewardText =
      RefTo(Text(box.node(), "Coins", "", kit::TextRole::kCounter, kCenter, {50, 0}, {90, 48}));
  kit::AddIcon(box.node(), "Gem", kit::Icon::kGem, 40, kCenter, {120, 0});
  pack.freePackGemRewardText =
      RefTo(Text(box.node(), "Gems", "", kit::TextRole::kCounter, kCenter, {180, 0}, {70, 48}));
  kit::Button go = kit::AddButton(box.node(), "Button", {.kind = kit::ButtonKind::kGo, .text = " ", .size = {190, 70}},
                                  kRight, {-110, 0});
  if (platform::UiLabel* label = go.node.GetComponentInChildren<platform::UiLabel>()) {
    label->style.shrinkToFit = true;
    TitleLinks::LocalizeLabel(*label, buttonKey);
  }
  platform::Ref<StoreMenuState> owner = &store;
  go.button.onClick.Add(store, [owner, row] {
    if (owner) owner->FreeRewardSelector(row);
  });
  pack.freePackButton = RefTo(go.node);
  kit::Button done = kit::AddButton(
      box.node(), "Done", {.kind = kit::ButtonKind::kUnavailable, .text = " ", .size = {190, 70}}, kRight, {-110, 0});
  if (platform::UiLabel* label = done.node.GetComponentInChildren<platform::UiLabel>()) {
    label->style.shrinkToFit = true;
    TitleLinks::LocalizeLabel(*label, "storeDone");
  }
  done.node.SetActive(false);
  pack.inactiveButton = RefTo(done.node);
  platform::UiImage& tick = kit::AddIcon(box.node(), "Tick", kit::Icon::kStar, 44, kRight, {-20, 0});
  tick.node().SetActive(false);
  pack.freePackTaskTick = RefTo(tick.node());
  return pack;
}

platform::Node& AddFreeMenu(platform::Node& content, StoreMenuState& store) {
  platform::Node& menu = kit::AddFill(content, "FreePackMenu").node();
  // Rows 0 to 2 and 5 belong to the social and platform services, which are not in this
  // edition; they keep their places in the row list, without a view.
  store.freePacks.resize(6);
  store.freePacks[StoreMenuState::kFollowRow] =
      AddFreeRow(menu, store, StoreMenuState::kFollowRow, "storeFollowTask", "storeFollow", 110);
  store.freePacks[StoreMenuState::kLikeRow] =
      AddFreeRow(menu, store, StoreMenuState::kLikeRow, "storeLikeTask", "storeLike", -40);
  // The way to an order whose goods did not arrive.
  platform::UiRect& pay = kit::AddRect(menu, "MissingGoods", kCenter, {0, -165}, {kRowSize.x, 80});
  Text(pay.node(), "Task", "payTitle", kit::TextRole::kBody, kLeft, {40, 0}, {560, 70});
  kit::Button open = kit::AddButton(
      pay.node(), "Button", {.kind = kit::ButtonKind::kOther, .text = " ", .size = {220, 70}}, kRight, {-30, 0});
  if (open.label) {
    open.label->style.shrinkToFit = true;
    TitleLinks::LocalizeLabel(*open.label, "payCheck");
  }
  open.button.onClick.Add(store, [] {
    if (MenuPay* pay = MenuPay::instance()) pay->OpenInputIDLayer();
  });
  return menu;
}

}  // namespace

void BuildStoreMenuView(platform::Scene& scene, StoreMenuState& store, MenuSystem& menu) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_Store", kSortOrder);
  menu.canvasScalerArray.emplace_back(&canvas);
  platform::Node& root = kit::AddFill(canvas.node(), "StoreScreen").node();
  // The title backdrop, as behind the upgrade screens the store also opens from.
  kit::AddBackdrop(root, "Backdrop", {"TitleBackdropLeft", "TitleBackdropRight"});
  kit::AddFill(root, "Shade").node().AddComponent<platform::UiImage>().color = platform::Color::Hex(0x1a0f0a, 0.35f);
  kit::Panel panel = kit::AddPanel(root, "StorePanel", " ", kPanelSize, kCenter, {0, -84});
  // The tabs take the middle of the header; the name stands at its left.
  Text(panel.node, "StoreName", "storeTitle", kit::TextRole::kTitle, kit::at::kTopLeft, {30, -6}, {250, 56});
  kit::Tabs tabs = kit::AddTabs(panel.node, "StoreTabs", {"", "", ""}, kTop, {90, 8}, kTabSize);
  static constexpr const char* kTabKeys[] = {"storeCoinsTab", "storeGemsTab", "storeFreeTab"};
  for (std::size_t t = 0; t < tabs.labels.size(); ++t) TitleLinks::LocalizeLabel(*tabs.labels[t], kTabKeys[t]);
  platform::Ref<StoreMenuState> owner = &store;
  tabs.group.onSelect.Add(store, [owner](int t) {
    if (owner) owner->OnClickChooseInApp(t);
  });
  store.tabGroup = RefTo(tabs.group);
  store.tabMenus[0] = RefTo(AddPackGrid(panel.content, store, false));
  store.tabMenus[1] = RefTo(AddPackGrid(panel.content, store, true));
  store.tabMenus[2] = RefTo(AddFreeMenu(panel.content, store));
  // TODO(offers): the offers tab, with the offer stacks; until they exist it has no button.

  kit::Button close = kit::AddCloseButton(panel.node, "CloseButton", kTopRight, {10, 10});
  close.button.onClick.Add(store, [owner] {
    if (owner) owner->OnStoreClose();
  });
  store.iapScreen = RefTo(root);
  store.SetFreePackValues();
  canvas.node().SetActive(false);
}

}  // namespace kalvette
