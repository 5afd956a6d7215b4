#include "store/store_menu_view.h"

#include <algorithm>
#include <array>

#include "analytics/facebook_manager.h"
#include "platform/component.h"
#include "platform/ui_button.h"
#include "platform/ui_canvas.h"
#include "platform/ui_layout.h"
#include "platform/ui_rect.h"
#include "platform/ui_scroll_view.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/widgets/kit.h"
#include "store/iap_menu_ui_elements.h"
#include "store/menu_pay.h"
#include "store/store_menu_state.h"

namespace kalvette {
namespace {

using kit::at::kBottom;
using kit::at::kBottomLeft;
using kit::at::kCenter;
using kit::at::kLeft;
using kit::at::kRight;
using kit::at::kTop;
using kit::at::kTopLeft;
using kit::at::kTopRight;

// Over the upgrade screens it can be opened from, under the menu HUD and the popups.
constexpr int kSortOrder = 42;
constexpr glm::vec2 kPanelSize{1100, 510};
constexpr glm::vec2 kTabSize{178, 72};
constexpr glm::vec2 kCardSize{162, 392};
constexpr glm::vec2 kCardGap{16, 0};
// The card art's face starts this far inside its frame; the rest is its shadow.
constexpr float kCardFaceInset = 14;
constexpr float kCardFaceWidth = kCardSize.x - 2 * kCardFaceInset;
// Every pack's art shares one frame, drawn at this size where its picture fits on the card's face.
constexpr glm::vec2 kPackFrame{180, 120};
constexpr float kPictureMargin = 2;  // between the widest pictures and the face's sides
// What stands out past the panel's sides (the close button, the first ribbon), for fitting it on the screen.
constexpr float kPanelOverhang = 40;
constexpr glm::vec2 kRowSize{980, 120};
// The offers grid: slots of a tile's own size, drawn larger.
constexpr glm::vec2 kSlotSize{158, 281};
constexpr float kSlotScale = 1.36f;
constexpr int kOfferSlots = 6;

// What the packs cost, as the platform store would name it; the buttons show these.
constexpr std::array<const char*, 6> kPrices{"$0.99", "$2.99", "$4.99", "$9.99", "$14.99", "$49.99"};
// The third pack is the one most bought; the last gives the most for the money.
constexpr int kPopularSlot = 2;
constexpr int kBestValueSlot = 5;

// Shrinks the panel where the window is too narrow for its six cards (a 4:3 window), so that it stands whole
// between the screen's sides; it is never drawn larger than made.
class FitBetweenSides : public platform::Component {
 public:
  float width = 0;  // the panel with what stands out past its sides
  void LateUpdate() override {
    const platform::Node* parent = node().Parent();
    if (!parent || width <= 0) return;
    const float scale = std::min(1.0f, platform::FrameOf(*parent).box.size.x / width);
    node().SetLocalScale(glm::vec3(scale, scale, 1));
  }
};

// The size a pack's frame is drawn at: its own, unless its picture would then stand out past the card's face,
// in which case just small enough for the picture to fit (only the dearest packs' do).
glm::vec2 PackFrameSize(std::string_view art) {
  std::shared_ptr<platform::Sprite> sprite = kit::FindSprite(art);
  if (!sprite || sprite->size.x <= 0) return kPackFrame;
  // The frame stands centred on the card: its picture's farther side from the centre is the one that counts.
  const float centre = sprite->size.x / 2;
  const float reach = std::max(centre - sprite->trimOffset.x, sprite->trimOffset.x + sprite->trimSize.x - centre);
  const float drawn = 2 * reach / sprite->size.x;
  const float room = kCardFaceWidth - 2 * kPictureMargin;
  const float scale = drawn * kPackFrame.x > room ? room / (drawn * kPackFrame.x) : 1;
  return kPackFrame * scale;
}

template <typename T>
platform::Ref<T> RefTo(T& t) {
  return platform::Ref<T>(&t);
}

platform::UiLabel& Text(platform::Node& parent, std::string name, std::string key, kit::TextRole role, glm::vec2 anchor,
                        glm::vec2 position, glm::vec2 size) {
  platform::UiRect& box = kit::AddRect(parent, std::move(name), anchor, position, size);
  platform::UiLabel& label = kit::AddLabel(box.node(), "Text", "", role);
  label.style.shrinkToFit = true;
  if (!key.empty()) TitleLinks::LocalizeLabel(label, key);
  return label;
}

platform::UiImage& Picture(platform::Node& parent, std::string name, std::string_view sprite, glm::vec2 anchor,
                           glm::vec2 position, glm::vec2 size) {
  platform::UiRect& box = kit::AddRect(parent, std::move(name), anchor, position, size);
  platform::UiImage& image = kit::AddImage(box.node(), sprite);
  image.raycastTarget = false;
  return image;
}

// A ribbon across a card's top corner, with its word.
platform::Node& AddRibbon(platform::Node& card, std::string name, const char* key, std::string_view sprite) {
  platform::UiRect& box = kit::AddRect(card, std::move(name), kit::at::kTopLeft, {-12, 2}, {178, 52});
  kit::AddImage(box.node(), sprite).raycastTarget = false;
  platform::UiLabel& word = kit::AddLabel(box.node(), "Text", "", kit::TextRole::kSmall, {14, 6, 22, 4}, true);
  word.style.size = 20;
  word.style.shrinkToFit = true;
  word.style.wrap = false;
  TitleLinks::LocalizeLabel(word, key);
  return box.node();
}

// One pack, standing tall: the amount it pays, its picture (growing with the
// price) on a glow, and the button that buys it for its price.
void AddPackCard(platform::Node& row, StoreMenuState& store, IAPMenuUIElements& elements, bool gems, int slot) {
  const std::string name = std::string(gems ? "GemPack" : "CoinPack") + std::to_string(slot + 1);
  platform::UiRect& rect = kit::AddRect(row, name, kCenter, {0, 0}, kCardSize);
  platform::Node& card = rect.node();
  platform::UiImage& cardImage = kit::AddImage(card, gems ? "StoreCardGem" : "StoreCardCoin");
  cardImage.raycastTarget = false;
  platform::UiRect& head = kit::AddRect(card, "Header", kTop, {0, -62}, {kCardSize.x - 24, 44});
  kit::AddIcon(head.node(), "Icon", gems ? kit::Icon::kGem : kit::Icon::kCoin, 32, kLeft, {0, 0});
  platform::UiLabel& amount = kit::AddLabel(head.node(), "Title", " ", kit::TextRole::kHeading, {34, 0, 0, 0});
  amount.style.size = 28;
  amount.style.wrap = false;
  amount.style.shrinkToFit = true;
  (gems ? elements.gemValueText : elements.coinValueText).push_back(RefTo(amount));
  (gems ? store.gemValueText : store.coinValueText).push_back(RefTo(amount));
  Picture(card, "Glow", gems ? "StoreGlowGem" : "StoreGlowCoin", kCenter, {0, 14}, {kCardFaceWidth, 150});
  // The art of every pack shares one frame, so the bigger packs fill more of it.
  const std::string art = (gems ? "StoreGemPack" : "StoreCoinPack") + std::to_string(slot + 1);
  platform::UiImage& picture = Picture(card, "Picture", art, kCenter, {0, 18}, PackFrameSize(art));
  picture.preserveAspect = true;
  platform::UiRect& footer = kit::AddRect(card, "Footer", kBottom, {0, 26}, {kCardSize.x - 20, 64});
  kit::Button buy =
      kit::AddButton(footer.node(), "Buy", {.kind = kit::ButtonKind::kGo, .text = " ", .size = {kCardSize.x - 26, 62}},
                     kCenter, {0, 0});
  if (buy.label) {
    buy.label->style.shrinkToFit = true;
    buy.label->text = kPrices[static_cast<std::size_t>(slot)];
    elements.priceLabel.push_back(RefTo(*buy.label));
  }
  IAPElement item;
  item.element = RefTo(card);
  item.coinOrGemImage = RefTo(picture);
  item.bg = RefTo(cardImage);
  if (slot == kPopularSlot) item.popularLabel = RefTo(AddRibbon(card, "Popular", "storePopular", "StoreRibbonRed"));
  if (slot == kBestValueSlot) {
    item.offerReward = RefTo(AddRibbon(card, "BestValue", "storeBestValue", "StoreRibbonGreen"));
  }
  (gems ? elements.gemElements : elements.coinElements).push_back(item);
  platform::Ref<StoreMenuState> owner = &store;
  const int button = StoreMenuState::kPackButtons[static_cast<std::size_t>(slot)];
  buy.button.onClick.Add(store, [owner, gems, button] {
    if (!owner) return;
    gems ? owner->OnClickGemPack(button) : owner->OnClickCoinPack(button);
  });
}

// The packs stand in one row, cheapest first; a pack the store layout hides leaves no hole.
platform::Node& AddPackGrid(platform::Node& content, StoreMenuState& store, IAPMenuUIElements& elements, bool gems) {
  const float width = 6 * kCardSize.x + 5 * kCardGap.x;
  platform::UiRect& grid =
      kit::AddRect(content, gems ? "GemPackMenu" : "CoinPackMenu", kCenter, {0, -4}, {width, kCardSize.y});
  auto& layout = grid.node().AddComponent<platform::UiLayout>();
  layout.kind = platform::UiLayoutKind::kHorizontal;
  layout.spacing = kCardGap.x;
  layout.childAlignment = platform::UiAlign::kCenter;
  for (int slot = 0; slot < static_cast<int>(StoreMenuState::kPackButtons.size()); ++slot) {
    AddPackCard(grid.node(), store, elements, gems, slot);
  }
  return grid.node();
}

// --- the offers tab ---

// A tile of one kind of offer: what it pays and its bonus, its badges, countdown,
// purchases left and price. The cascade copies it into a slot for each offer.
platform::Node& AddOfferTile(platform::Node& templates, std::string name, bool coins, bool gems, bool bonus) {
  platform::UiRect& rect = kit::AddRect(templates, std::move(name), kit::at::kBottomLeft, {0, 0}, kSlotSize);
  rect.pivot = {0.5f, 0.5f};
  platform::Node& tile = rect.node();
  kit::AddImage(tile, bonus ? "StoreOfferTileBonus" : "StoreOfferTile");
  OfferStack& stack = tile.AddComponent<OfferStack>();
  // The countdown strip along the top.
  platform::UiRect& timer = kit::AddRect(tile, "Timer", kTop, {0, -10}, {138, 30});
  kit::AddImage(timer.node(), "StoreTimerStrip").raycastTarget = false;
  kit::AddIcon(timer.node(), "Clock", kit::Icon::kClock, 24, kLeft, {2, 0});
  platform::UiLabel& left = kit::AddLabel(timer.node(), "Text", "0d:0h:0m", kit::TextRole::kSmall, {26, 2, 6, 2}, true);
  left.style.shrinkToFit = true;
  left.style.wrap = false;
  stack.timerText = RefTo(left);
  stack.timerGroup = RefTo(timer.node());
  // The picture of what it pays.
  std::string_view art = coins && gems ? "StoreOfferCombo" : gems ? "StoreGemPack4" : "StoreCoinPack4";
  Picture(tile, "Picture", art, kTop, {0, -40}, {124, 64});
  // One row per currency: the usual amount struck through, what the offer pays, and its badge.
  float y = gems && coins ? 124 : 98;
  auto amountRow = [&](const char* rowName, bool gem, platform::Ref<platform::UiLabel>& amount,
                       platform::Ref<platform::UiLabel>& bonusAmount,
                       std::array<platform::Ref<platform::Node>, 2>& badges) {
    platform::UiRect& row = kit::AddRect(tile, rowName, kBottom, {0, y}, {146, 40});
    kit::AddIcon(row.node(), "Icon", gem ? kit::Icon::kGem : kit::Icon::kCoin, 28, kLeft, {2, 0});
    platform::UiRect& was = kit::AddRect(row.node(), "Amount", kTopLeft, {32, 2}, {66, 20});
    platform::UiLabel& plain = kit::AddLabel(was.node(), "Text", "", kit::TextRole::kSmall, {}, true);
    plain.style.size = 14;
    plain.style.shrinkToFit = true;
    plain.style.wrap = false;
    Picture(was.node(), "Struck", "StoreStrike", kCenter, {0, 0}, {60, 6});
    amount = RefTo(plain);
    platform::UiRect& now = kit::AddRect(row.node(), "Bonus", kBottomLeft, {32, -2}, {76, 26});
    platform::UiLabel& big = kit::AddLabel(now.node(), "Text", "", kit::TextRole::kCounter, {}, true);
    big.style.size = 22;
    big.style.shrinkToFit = true;
    big.style.wrap = false;
    bonusAmount = RefTo(big);
    for (int b = 0; b < 2; ++b) {
      platform::UiRect& badge = kit::AddRect(row.node(), b == 0 ? "Double" : "Triple", kRight, {4, 0}, {40, 30});
      kit::AddImage(badge.node(), b == 0 ? "StoreBadgeDouble" : "StoreBadgeTriple").raycastTarget = false;
      badge.node().SetActive(false);
      badges[static_cast<std::size_t>(b)] = RefTo(badge.node());
    }
    y -= 40;
  };
  if (coins) {
    amountRow("Coins", false, stack.coinAmountText, stack.coinBonusAmountText, stack.coinMultiplierObjects);
  }
  if (gems) amountRow("Gems", true, stack.gemAmountText, stack.gemBonusAmountText, stack.gemMultiplierObjects);
  // The extra share of a percent offer, on a ribbon across the picture's foot,
  // ending above a combo's coin row so the usual amount stays readable.
  // The ribbon and its words are one node, shown and hidden together.
  platform::UiRect& extra = kit::AddRect(tile, "Extra", kTop, {0, -84}, {150, 30});
  kit::AddImage(extra.node(), "StoreRibbonRed").raycastTarget = false;
  platform::UiLabel& extraText = extra.node().AddComponent<platform::UiLabel>();
  extraText.style = kit::TextStyle(kit::TextRole::kSmall, true);
  extraText.style.size = 16;
  extraText.style.shrinkToFit = true;
  extraText.style.minSize = 12;  // the thin ribbon: Arabic's taller lines shrink below the usual floor
  extraText.style.wrap = false;
  stack.bonusText = RefTo(extraText);
  extra.node().SetActive(false);
  // Purchases left, as "3/5", on a dark pill.
  platform::UiRect& limit = kit::AddRect(tile, "Limit", kBottom, {0, 62}, {84, 22});
  kit::AddImage(limit.node(), "StoreTimerStrip").raycastTarget = false;
  platform::UiRect& count = kit::AddRect(limit.node(), "Left", kLeft, {4, 0}, {38, 22});
  platform::UiLabel& countText = kit::AddLabel(count.node(), "Text", "", kit::TextRole::kSmall, {}, true);
  countText.style.size = 16;
  countText.style.alignment = platform::UiAlign::kRight;
  stack.offerLimit = RefTo(countText);
  platform::UiRect& most = kit::AddRect(limit.node(), "Max", kRight, {-4, 0}, {38, 22});
  platform::UiLabel& maxText = kit::AddLabel(most.node(), "Text", "", kit::TextRole::kSmall, {}, true);
  maxText.style.size = 16;
  maxText.style.alignment = platform::UiAlign::kLeft;
  stack.offerLimitMax = RefTo(maxText);
  limit.node().SetActive(false);
  stack.limit = RefTo(limit.node());
  // A full-sized button, drawn at three quarters: the tile itself is drawn larger.
  kit::Button buy =
      kit::AddButton(tile, "Buy", {.kind = kit::ButtonKind::kGo, .text = " ", .size = {160, 64}}, kBottom, {0, 4});
  buy.node.SetLocalScale(glm::vec3(0.75f, 0.75f, 1));
  if (buy.label) {
    buy.label->style.shrinkToFit = true;
    stack.buyPrice = RefTo(*buy.label);
  }
  stack.buyButton = RefTo(buy.button);
  return tile;
}

platform::Node& AddOffersMenu(platform::Node& content, IAPMenuUIElements& elements) {
  platform::Node& menu = kit::AddFill(content, "SpecialOfferMenu").node();
  platform::UiRect& viewport = kit::AddFill(menu, "Viewport", {8, 0, 8, 0});
  viewport.clipsChildren = true;
  const float slotWidth = kSlotSize.x * kSlotScale;
  platform::UiRect& grid = kit::AddRect(viewport.node(), "Grid", kLeft, {0, 0},
                                        {kOfferSlots * (slotWidth + 20) + 20, kSlotSize.y * kSlotScale});
  for (int slot = 0; slot < kOfferSlots; ++slot) {
    platform::UiRect& place = kit::AddRect(grid.node(), "Slot" + std::to_string(slot), kLeft,
                                           {20 + static_cast<float>(slot) * (slotWidth + 20), 0}, kSlotSize);
    place.pivot = {0, 0.5f};
    place.node().SetLocalScale(glm::vec3(kSlotScale, kSlotScale, 1));
    place.node().SetActive(false);
  }
  auto& scroll = viewport.node().AddComponent<platform::UiScrollView>();
  scroll.content = RefTo(grid);
  scroll.horizontal = true;
  scroll.vertical = false;
  scroll.SetEnabled(false);
  elements.gridSpecialOfferPack = RefTo(grid.node());
  elements.specialOfferScrollRect = RefTo(scroll);
  platform::Node& templates = kit::AddFill(menu, "Templates").node();
  elements.specialOfferCoinObject = RefTo(AddOfferTile(templates, "CoinOffer", true, false, false));
  elements.specialOfferGemObject = RefTo(AddOfferTile(templates, "GemOffer", false, true, false));
  elements.specialOfferComboObject = RefTo(AddOfferTile(templates, "ComboOffer", true, true, false));
  elements.specialOfferBonusObject = RefTo(AddOfferTile(templates, "BonusOffer", true, true, true));
  templates.SetActive(false);
  return menu;
}

// A row of the free tab: what to do, what it pays, its button and the tick once done.
FreePacks AddFreeRow(platform::Node& menu, StoreMenuState& store, int row, const char* textKey, const char* buttonKey,
                     float y, float height = kRowSize.y) {
  FreePacks pack;
  platform::UiRect& box = kit::AddRect(menu, "FreeRow" + std::to_string(row), kCenter, {0, y}, {kRowSize.x, height});
  kit::AddImage(box.node(), "PriceTag");
  Picture(box.node(), "Picture",
          row == StoreMenuState::kFollowRow  ? "StoreIconNews"
          : row == StoreMenuState::kLoginRow ? "StoreIconFriends"
                                             : "StoreIconLike",
          kLeft, {44, 0}, {64, 64});
  Text(box.node(), "Task", textKey, kit::TextRole::kHeading, kLeft, {116, 0}, {318, 90});
  // What the row pays: its coins, gems and experience side by side on one pill.
  platform::UiRect& reward = kit::AddRect(box.node(), "Reward", kCenter, {90, 0}, {272, 56});
  kit::AddImage(reward.node(), "StoreTimerStrip").raycastTarget = false;
  kit::AddIcon(reward.node(), "Coin", kit::Icon::kCoin, 36, kLeft, {6, 0});
  pack.freePackCoinRewardText =
      RefTo(Text(reward.node(), "Coins", "", kit::TextRole::kCounter, kLeft, {44, 0}, {74, 44}));
  kit::AddIcon(reward.node(), "Gem", kit::Icon::kGem, 36, kLeft, {120, 0});
  pack.freePackGemRewardText =
      RefTo(Text(reward.node(), "Gems", "", kit::TextRole::kCounter, kLeft, {158, 0}, {40, 44}));
  kit::AddIcon(reward.node(), "Xp", kit::Icon::kXp, 36, kLeft, {200, 0});
  pack.freePackXpRewardText =
      RefTo(Text(reward.node(), "XpAmount", "", kit::TextRole::kCounter, kLeft, {238, 0}, {30, 44}));
  for (platform::UiLabel* amount :
       {pack.freePackCoinRewardText.Get(), pack.freePackGemRewardText.Get(), pack.freePackXpRewardText.Get()}) {
    amount->style = kit::TextStyle(kit::TextRole::kCounter, true);
    amount->style.alignment = platform::UiAlign::kLeft;
    amount->style.shrinkToFit = true;
  }
  kit::Button go = kit::AddButton(box.node(), "Button", {.kind = kit::ButtonKind::kGo, .text = " ", .size = {190, 70}},
                                  kRight, {-64, 0});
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
      box.node(), "Done", {.kind = kit::ButtonKind::kUnavailable, .text = " ", .size = {190, 70}}, kRight, {-64, 0});
  if (platform::UiLabel* label = done.node.GetComponentInChildren<platform::UiLabel>()) {
    label->style.shrinkToFit = true;
    TitleLinks::LocalizeLabel(*label, "storeDone");
  }
  done.node.SetActive(false);
  pack.inactiveButton = RefTo(done.node);
  platform::UiImage& tick = kit::AddIcon(box.node(), "Tick", kit::Icon::kStar, 44, kRight, {-12, 0});
  tick.node().SetActive(false);
  pack.freePackTaskTick = RefTo(tick.node());
  return pack;
}

platform::Node& AddFreeMenu(platform::Node& content, StoreMenuState& store) {
  platform::Node& menu = kit::AddFill(content, "FreePackMenu").node();
  // Rows 1, 2 and 5 belong to the social and platform services, which are not in this edition;
  // they keep their places in the row list, without a view. So does the page like (row 3): the
  // network's like is not carried out here, and a button that pays nothing would only mislead.
  store.freePacks.resize(6);
  // With the social login's row the rows stand a little closer.
  const bool login = FacebookManager::Available();
  const float height = login ? 108.0f : kRowSize.y;
  if (login) {
    store.freePacks[StoreMenuState::kLoginRow] =
        AddFreeRow(menu, store, StoreMenuState::kLoginRow, "storeLoginTask", "storeLogin", 90, height);
  }
  store.freePacks[StoreMenuState::kFollowRow] =
      AddFreeRow(menu, store, StoreMenuState::kFollowRow, "storeFollowTask", "storeFollow", login ? -25 : 60, height);
  // The way to an order whose goods did not arrive: the row says what the check is for, as the
  // panel's title alone read as a heading over nothing.
  platform::UiRect& pay =
      kit::AddRect(menu, "MissingGoods", kCenter, {0, login ? -140.0f : -70.0f}, {kRowSize.x, login ? 66.0f : 80.0f});
  Text(pay.node(), "Task", "payRow", kit::TextRole::kBody, kLeft, {40, 0}, {560, 70});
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
  kit::Panel panel = kit::AddPanel(root, "StorePanel", " ", kPanelSize, kCenter, {0, -80});
  IAPMenuUIElements& elements = panel.node.AddComponent<IAPMenuUIElements>();
  panel.node.AddComponent<FitBetweenSides>().width = kPanelSize.x + 2 * kPanelOverhang;
  // The awning over the panel carries the store's name; the tabs take the header.
  platform::UiRect& sign = kit::AddRect(panel.node, "StoreSign", kit::at::kTopLeft, {18, 40}, {250, 74});
  kit::AddImage(sign.node(), "StoreSign").raycastTarget = false;
  platform::UiLabel& title = kit::AddLabel(sign.node(), "Text", "", kit::TextRole::kTitle, {18, 14, 18, 10});
  title.style.shrinkToFit = true;
  title.style.wrap = false;
  TitleLinks::LocalizeLabel(title, "storeTitle");
  kit::Tabs tabs =
      kit::AddTabs(panel.node, "StoreTabs", {"", "", "", ""}, kTop, {96, 8}, kTabSize, kit::TabSeat::kOnPanel);
  static constexpr const char* kTabKeys[] = {"storeCoinsTab", "storeGemsTab", "storeFreeTab", "storeOffersTab"};
  static constexpr const char* kTabIcons[] = {"IconCoin", "IconGem", "StoreIconGift", "StoreIconTag"};
  for (std::size_t t = 0; t < tabs.labels.size(); ++t) {
    platform::UiLabel& label = *tabs.labels[t];
    TitleLinks::LocalizeLabel(label, kTabKeys[t]);
    label.style.shrinkToFit = true;
    label.style.wrap = false;
    if (auto* box = label.node().GetComponent<platform::UiRect>()) box->Stretch(46, 6, 12, 16);
    if (platform::Node* tab = label.node().Parent()) Picture(*tab, "Icon", kTabIcons[t], kLeft, {10, 2}, {34, 34});
  }
  platform::Ref<StoreMenuState> owner = &store;
  tabs.group.onSelect.Add(store, [owner](int t) {
    if (owner) owner->OnClickChooseInApp(t);
  });
  store.tabGroup = RefTo(tabs.group);
  if (tabs.group.tabs.size() > 3 && tabs.group.tabs[3]) store.offersTab = RefTo(tabs.group.tabs[3]->node());
  store.tabMenus[0] = RefTo(AddPackGrid(panel.content, store, elements, false));
  store.tabMenus[1] = RefTo(AddPackGrid(panel.content, store, elements, true));
  store.tabMenus[2] = RefTo(AddFreeMenu(panel.content, store));
  store.tabMenus[3] = RefTo(AddOffersMenu(panel.content, elements));

  kit::Button close = kit::AddCloseButton(panel.node, "CloseButton", kTopRight, {10, 10});
  close.button.onClick.Add(store, [owner] {
    if (owner) owner->OnStoreClose();
  });
  store.iapScreen = RefTo(root);
  store.iAPMenuUIElements = RefTo(elements);
  store.SetFreePackValues();
  canvas.node().SetActive(false);
}

}  // namespace kalvette
