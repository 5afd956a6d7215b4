#include "upgrades/upgrade_menu_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "kitchen/street.h"
#include "level/game_manager.h"
#include "level/generate_collectable_coins.h"
#include "map/map_view_kit.h"
#include "platform/sprite.h"
#include "platform/world.h"
#include "shell/localization.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/text_presentation.h"
#include "shell/widgets/kit.h"
#include "state/run_context.h"
#include "title/main_menu_state.h"
#include "upgrades/cooker_offer.h"
#include "upgrades/upgrade_cards.h"
#include "upgrades/upgrade_menu_state.h"

namespace kalvette {

namespace {

using namespace kit::at;
using Kind = Global::KitchenUpgradeKind;

constexpr int kSortOrder = 40;  // over the title screen, under the menu HUD and the popups
// The tabs and the panel under them form one block that starts below the menu
// HUD; on narrow screens it drops below the truck and level-map buttons too, and it
// shrinks as a whole until it fits the screen.
constexpr glm::vec2 kPanelSize{1180, 570};
constexpr glm::vec2 kTabSize{170, 62};
constexpr glm::vec2 kBlockSize{kPanelSize.x, kPanelSize.y + kTabSize.y};
constexpr float kBlockTop = -82;         // under the counters' row
constexpr float kBlockTopNarrow = -172;  // under the truck and level-map buttons as well
constexpr float kWideEnough = 1240;      // canvas width where the tabs clear the buttons at the right
constexpr float kMargin = 10;            // kept free at the screen's sides and bottom
// The back button stands on the header's left end, raised into the tab row's empty left part so that
// its foot stays above the first card; its middle is this far in from the panel's side.
constexpr float kBackOverTop = 32;
constexpr float kBackFromSide = 40;
constexpr glm::vec2 kCardSize{216, 246};
constexpr int kPerRow = 5;  // cards a row where the screen has no room for more
constexpr int kMostPerRow = 8;
constexpr float kGap = 8;
constexpr glm::vec2 kButtonSize{188, 70};
constexpr float kFace = 18;
constexpr float kCoinIconAt = 20, kCoinIcon = 48;  // a small button's coin icon, from its left edge
// A price of both kinds: a smaller coin nearer the edge and a slimmer gem part leave four digits
// their full size between the two.
constexpr float kBothCoinIconAt = 10, kBothCoinIcon = 38;
constexpr float kGemPartGap = 6;    // air between a price's coin digits and its gem part
constexpr float kGemPartInset = 6;  // from the button's right edge
// The band between the effect and the price: the picture, with a column at each side.
constexpr float kBandTop = 103;
constexpr float kBandBottom = 160;  // where the price button's frame starts
constexpr float kBand = kBandBottom - kBandTop;
constexpr float kBandSide = 52;  // from the card's edge to the picture's box
// Air between the picture and the columns, so that a wide picture never touches the experience badge.
constexpr float kPictureAir = 6;
constexpr float kPip = kBand / 3;
constexpr float kFasterWidth = 112;
constexpr float kFasterHeight = 30;
constexpr int kXpIcons = 5;
constexpr int kCookerXpIcons = 20;  // the card art's border, which texts stay inside

// One card's nodes.
struct CardNodes {
  int index = -1;  // in the street's card table; -1 for the cooker's card
  kit::Card card;
  platform::UiLabel& xp;
  platform::UiLabel& effect;
  std::vector<platform::UiImage*> pips;
  platform::UiImage& lock;
  platform::UiLabel& note;  // the unlock level, or "Max"
  kit::Button buy;
  kit::Button unlock;
  kit::Button refill;
  platform::Node& extraGems;  // the gem part of a price of both kinds
  platform::UiLabel& extraGemsLabel;
  platform::Node& faster;  // the "Faster" note over the picture
  float effectSize = 0;    // the effect's size as built, before its grid shares one
};

// What a whole screen view keeps to redraw itself.
struct ViewState {
  std::vector<CardNodes> cards;
  CardNodes* cooker = nullptr;
  platform::Node* grids[2] = {nullptr, nullptr};
  platform::UiCanvas* canvas = nullptr;
  platform::UiRect* block = nullptr;  // the tabs and the panel
  platform::UiRect* panel = nullptr;
  platform::UiRect* back = nullptr;
  int perRow = kPerRow;
  platform::Node* badges[2] = {nullptr, nullptr};
  kit::TabGroup* tabs = nullptr;
  platform::UiLabel* cookerTimer = nullptr;
  platform::UiImage* cookerPopupPicture = nullptr;  // the offer's popup, drawn for the street shown
  platform::UiLabel* cookerPopupPrice = nullptr;
  int builtFor = -1;
};

std::string Key(std::string_view key) { return Localization::Get(key); }

void SetLabel(platform::UiLabel& label, const std::string& text) { PresentText(label, text); }

kit::Button SmallButton(platform::Node& parent, std::string name, kit::ButtonKind kind, std::string icon) {
  return kit::AddButton(parent, std::move(name),
                        {.kind = kind, .text = " ", .icon = std::move(icon), .size = kButtonSize}, kBottom, {0, 2});
}

CardNodes AddCardNodes(platform::Node& grid, std::string name, int index) {
  kit::Card card = kit::AddCard(grid, std::move(name), "", kTopLeft, {0, 0}, kCardSize);
  card.title.style.shrinkToFit = true;
  card.title.style.wrap = true;  // long names take two lines
  card.title.style.minSize = 14;
  if (auto* head = card.title.node().Parent()->GetComponent<platform::UiRect>())
    head->sizeDelta = {kCardSize.x - 2 * kFace, 46};
  // Top to bottom: name, effect, then the picture between the stars (a column at the left) and the
  // experience (one at the right), and the price. The pictures are mostly wide, so the band under
  // the effect goes to the picture's height and the columns take its sides.
  card.picture.node().GetComponent<platform::UiRect>()->Stretch(kBandSide + kPictureAir, kCardSize.y - kBandBottom,
                                                                kBandSide + kPictureAir, kBandTop);
  card.picture.fitDrawnPart = true;  // the art's frames keep wide margins around some pictures
  // The right column between the picture's box and the card's border, which the badge stays inside.
  platform::UiLabel& xp =
      kit::AddLabel(kit::AddRect(card.node, "Xp", kTopRight, {-kFace, -kBandTop}, {kBandSide - kFace, kBand}).node(),
                    "Label", "", kit::TextRole::kSmall, {}, true);
  xp.style.shrinkToFit = true;
  // "+24" over "XP", each on a line of its own: a long figure shrinks, it never breaks.
  xp.style.wrap = false;
  xp.style.minSize = 10;
  platform::UiLabel& effect =
      kit::AddLabel(kit::AddRect(card.node, "Effect", kTop, {0, -62}, {kCardSize.x - 2 * kFace, kBandTop - 62}).node(),
                    "Label", "", kit::TextRole::kSmall);
  effect.style.shrinkToFit = true;
  effect.style.wrap = true;  // two effects share two lines
  effect.style.minSize = 11;
  std::vector<platform::UiImage*> pips;
  pips.reserve(3);
  for (int i = 0; i < 3; ++i) {
    pips.push_back(&kit::AddIcon(card.node, "Pip" + std::to_string(i), kit::Icon::kStarUnlit, kPip, kTopLeft,
                                 {(kFace - 4 + kBandSide - kPip) / 2, -kBandTop - kPip * static_cast<float>(i)}));
  }
  // The padlock sits on the locked card's dimmed picture.
  platform::UiImage& lock = kit::AddIcon(card.node, "Lock", kit::Icon::kLock, kBand, kTop, {0, -kBandTop});
  platform::UiLabel& note =
      kit::AddLabel(kit::AddRect(card.node, "Note", kBottom, {0, 24}, {kCardSize.x - 2 * kFace, 60}).node(), "Label",
                    "", kit::TextRole::kHeading);
  note.style.shrinkToFit = true;
  kit::Button buy = SmallButton(card.node, "BuyButton", kit::ButtonKind::kGo, "IconCoin");
  kit::Button unlock = SmallButton(card.node, "UnlockButton", kit::ButtonKind::kGo, "IconGem");
  // On the cooker's card (index -1) this button is the free On/Off switch, so it shows no gem.
  kit::Button refill = SmallButton(card.node, "RefillButton", kit::ButtonKind::kOther, index < 0 ? "" : "IconGem");
  // A five-digit price beside the gem part shrinks to stay on its button.
  for (platform::UiLabel* price : {buy.label, unlock.label, refill.label}) {
    if (!price) continue;
    price->style.shrinkToFit = true;
    price->style.wrap = false;
    price->style.minSize = 14;
  }
  platform::UiRect& extra = kit::AddRect(buy.node, "GemPart", kRight, {-kGemPartInset, 8}, {62, 32});
  kit::AddImage(extra.node(), "BadgePill");
  kit::AddIcon(extra.node(), "Icon", kit::Icon::kGem, 28, kLeft, {2, 0});
  platform::UiLabel& extraLabel = kit::AddLabel(extra.node(), "Label", "", kit::TextRole::kSmall, {30, 2, 4, 2}, true);
  // A ribbon across the foot of the picture, on the cards that have one.
  platform::UiRect& faster = kit::AddRect(card.node, "Faster Text", kTop, {0, -kBandBottom + kFasterHeight + 2},
                                          {kFasterWidth, kFasterHeight});
  kit::AddImage(faster.node(), "BadgePill");
  platform::UiLabel& fasterLabel = kit::AddLabel(faster.node(), "Label", "", kit::TextRole::kSmall, {8, 1, 8, 1}, true);
  fasterLabel.style.shrinkToFit = true;
  fasterLabel.style.minSize = 10;
  TitleLinks::LocalizeLabel(fasterLabel, "upgFaster");
  faster.node().SetActive(false);
  return {index, card,   xp,     effect,       pips,       lock,          note,
          buy,   unlock, refill, extra.node(), extraLabel, faster.node(), effect.style.size};
}

std::string PriceText(const UpgradePrice& p) {
  if (p.coins > 0) return std::to_string(p.coins);
  if (p.gems > 0) return std::to_string(p.gems);
  return Key("upgFree");
}

void ShowPrice(CardNodes& n, const UpgradePrice& price) {
  const bool coins = price.coins > 0;
  if (n.buy.icon) {
    n.buy.icon->node().SetActive(coins || price.gems > 0);
    kit::SetSprite(*n.buy.icon, kit::IconSprite(coins ? kit::Icon::kCoin : kit::Icon::kGem));
  }
  SetLabel(*n.buy.label, PriceText(price));
  const bool both = coins && price.gems > 0;
  n.extraGems.SetActive(both);
  // The gem part is as wide as its digits; the coins make room for it, right up to the coin icon's
  // edge and never under it; only five digits shrink a little to fit between the two.
  const std::string gems = std::to_string(price.gems);
  const float gemWidth = gems.size() > 1 ? 62.f : 50.f;
  if (auto* part = n.extraGems.GetComponent<platform::UiRect>()) part->sizeDelta.x = gemWidth;
  const float iconAt = both ? kBothCoinIconAt : kCoinIconAt;
  const float icon = both ? kBothCoinIcon : kCoinIcon;
  if (auto* rect = n.buy.icon ? n.buy.icon->node().GetComponent<platform::UiRect>() : nullptr) {
    // The icon keeps its middle on the button's face.
    const float middle = rect->anchoredPosition.y - rect->sizeDelta.y / 2;
    rect->anchoredPosition = {iconAt, middle + icon / 2};
    rect->sizeDelta = {icon, icon};
  }
  if (auto* rect = n.buy.label->node().GetComponent<platform::UiRect>()) {
    rect->Stretch(both ? iconAt + icon + 2 : 72, 26, both ? kGemPartInset + gemWidth + kGemPartGap : 24, 10);
  }
  n.extraGemsLabel.text = gems;
}

void DrawPips(CardNodes& n, int level, int cap) {
  for (int i = 0; i < static_cast<int>(n.pips.size()); ++i) {
    n.pips[static_cast<std::size_t>(i)]->node().SetActive(i < cap);
    kit::SetSprite(*n.pips[static_cast<std::size_t>(i)],
                   kit::IconSprite(i < level ? kit::Icon::kStar : kit::Icon::kStarUnlit));
  }
}

// One effect with no-break spaces, so that a card's two effects wrap between
// each other and never inside one.
std::string Unbroken(std::string_view line) {
  std::string out;
  for (char ch : line) out += ch == ' ' ? std::string("\u00a0") : std::string(1, ch);
  return out;
}

void DrawCard(CardNodes& n, const UpgradeCard& card, const StreetCards& street) {
  const CardFace f = DescribeCard(card, street, Global::cityID);
  // An appliance the switched-on cooker works gives its place to the cooker's card.
  n.card.node.SetActive(!f.hidden && !f.autoCooked);
  if (f.hidden || f.autoCooked) return;
  SetLabel(n.card.title, Key(card.title));
  // A street's own art first: another street may use the same picture name.
  kit::SetSprite(n.card.picture, f.picture, Street::At(Global::cityID).KitchenArt());
  n.card.picture.color = f.locked ? platform::Color::Hex(0xffffff, 0.45f) : platform::Color::White();
  DrawPips(n, f.level, f.cap);
  n.lock.node().SetActive(f.locked);
  kit::SetCardSelected(n.card, f.affordable);
  // An empty stand is refilled before anything else is bought for it.
  const bool buying = !f.locked && !f.maxed && !f.refillOffer;
  n.buy.node.SetActive(buying);
  n.unlock.node.SetActive(f.unlockOffer);
  n.refill.node.SetActive(f.refillOffer);
  n.xp.node().SetActive(buying);
  // A locked dessert shows its gem unlock where the note goes, so its opening level takes the effect's line;
  // a finished one (the bruschetta has no level to buy) must not say "Max" or its level behind that button.
  n.effect.node().SetActive(!f.locked || f.unlockOffer);
  n.note.node().SetActive(f.locked ? !f.unlockOffer : f.maxed && !f.refillOffer);
  n.faster.SetActive(buying && f.faster);
  if (buying) {
    ShowPrice(n, f.price);
    n.xp.text = fmt::format("+{}\nXP", f.price.xp);
    kit::SetButtonKind(n.buy, f.affordable ? kit::ButtonKind::kGo : kit::ButtonKind::kUnavailable);
  }
  std::string effect;
  // One line each; wrapping rather than a line break keeps right-to-left texts in order.
  for (const std::string& line : f.effects) effect += (effect.empty() ? "" : "  ") + Unbroken(line);
  // A dessert stand that ran out says so, with its refill.
  if (f.refillOffer) effect = Localization::Get("upgStandEmpty");
  if (f.locked) effect = f.lockNote;
  SetLabel(n.effect, effect);
  if (f.locked) SetLabel(n.note, f.lockNote);
  if (f.maxed && !f.locked) SetLabel(n.note, Key("upgMaxed"));
  if (f.unlockOffer) {
    SetLabel(*n.unlock.label, std::to_string(f.unlockGems));
    kit::SetButtonKind(n.unlock, f.affordable ? kit::ButtonKind::kGo : kit::ButtonKind::kUnavailable);
  }
  if (f.refillOffer) {
    SetLabel(*n.refill.label, std::to_string(f.refillGems));
    kit::SetButtonKind(n.refill, f.affordable ? kit::ButtonKind::kGo : kit::ButtonKind::kUnavailable);
  }
}

// The cooker's card: on offer with its countdown and gem price, or owned with its switch.
void DrawCooker(ViewState& v, const StreetCooker& c) {
  CardNodes& n = *v.cooker;
  const bool shown = c.unlocked->Get();
  n.card.node.SetActive(shown);
  if (!shown) return;
  const bool owned = c.purchased->Get();
  SetLabel(n.card.title, Key("upgCooker"));
  kit::SetSprite(n.card.picture, c.picture, Street::At(Global::cityID).KitchenArt());
  for (auto* pip : n.pips) pip->node().SetActive(false);
  n.lock.node().SetActive(false);
  n.unlock.node.SetActive(false);
  n.xp.node().SetActive(!owned);
  n.note.node().SetActive(false);
  n.buy.node.SetActive(!owned);
  n.refill.node.SetActive(owned);
  const auto left = CookerTimeLeft(c);
  const std::string timer = left ? CookerLabel(*left) : "";
  SetLabel(n.effect, owned ? Key(c.enabled->Get() ? "upgCookerOnHint" : "upgCookerOffHint") : timer);
  if (v.cookerTimer) v.cookerTimer->text = timer;
  if (!owned) {
    ShowPrice(n, {0, c.gems, c.xp});
    n.xp.text = fmt::format("+{}\nXP", c.xp);
    const bool lit = GameManager::TG() >= c.gems;
    kit::SetButtonKind(n.buy, lit ? kit::ButtonKind::kGo : kit::ButtonKind::kUnavailable);
    kit::SetCardSelected(n.card, lit);
  } else {
    SetLabel(*n.refill.label, Key(c.enabled->Get() ? "upgOn" : "upgOff"));
    kit::SetButtonKind(n.refill, c.enabled->Get() ? kit::ButtonKind::kGo : kit::ButtonKind::kOther);
    kit::SetCardSelected(n.card, false);
  }
}

int ShownChildren(const platform::Node* grid) {
  int n = 0;
  if (grid)
    for (const auto& child : grid->Children()) n += child->ActiveSelf() ? 1 : 0;
  return n;
}

// The panel's size for so many cards a row and a scale that fits it on the
// screen; more cards a row where the screen is wide and a third row would shrink them more.
struct Shape {
  int perRow = kPerRow;
  glm::vec2 panel = kPanelSize;
  float scale = 1;
};

Shape ShapeFor(int cards, glm::vec2 room, float top) {
  Shape best{.scale = 0};
  for (int perRow = kPerRow; perRow <= kMostPerRow; ++perRow) {
    const int rows = std::max(2, (cards + perRow - 1) / perRow);
    const glm::vec2 panel{kPanelSize.x + static_cast<float>(perRow - kPerRow) * (kCardSize.x + kGap),
                          kPanelSize.y + static_cast<float>(rows - 2) * (kCardSize.y + kGap)};
    const float scale =
        std::min({1.f, (room.x - 2 * kMargin) / panel.x, (room.y + top - kMargin) / (panel.y + kTabSize.y)});
    if (scale > best.scale + 0.01f) best = {perRow, panel, scale};
  }
  return best;
}

// Sets the tabs and the panel below the buttons they would meet on a narrow
// screen, and shrinks them whole until they fit between the sides and above the bottom.
void FitBlock(ViewState& v) {
  if (!v.canvas || !v.block || !v.panel) return;
  const glm::vec2 room = v.canvas->Size();
  const float top = room.x >= kWideEnough ? kBlockTop : kBlockTopNarrow;
  const Shape shape = ShapeFor(std::max(ShownChildren(v.grids[0]), ShownChildren(v.grids[1])), room, top);
  v.perRow = shape.perRow;
  v.panel->sizeDelta = shape.panel;
  v.block->sizeDelta = {shape.panel.x, shape.panel.y + kTabSize.y};
  if (v.back) v.back->anchoredPosition.x = -shape.panel.x / 2 + kBackFromSide;
  v.block->anchoredPosition = {0, top};
  v.block->node().SetLocalScale({shape.scale, shape.scale, 1});
}

// Places a tab's shown cards in rows, the cooker's first.
void LayOut(platform::Node& grid, int perRow) {
  int i = 0;
  for (const auto& child : grid.Children()) {
    if (!child->ActiveSelf()) continue;
    auto* rect = child->GetComponent<platform::UiRect>();
    if (!rect) continue;
    const int row = i / perRow;  // whole rows: the cards sit on a grid
    const float x = static_cast<float>(i % perRow) * (kCardSize.x + kGap);
    const float y = -static_cast<float>(row) * (kCardSize.y + kGap);
    rect->anchoredPosition = {x, y};
    ++i;
  }
}

void Populate(ViewState& v, UpgradeMenuState& screen);

// The effects of a page's cards take one size, the largest at which every one of them fits, so that
// a card with two effects does not read in smaller type than its neighbours.
void ShareEffectSize(ViewState& v, const platform::Node& grid) {
  std::vector<CardNodes*> shown;
  auto collect = [&](CardNodes& n) {
    if (n.card.node.Parent() != &grid || !n.card.node.ActiveSelf() || !n.effect.node().ActiveSelf()) return;
    n.effect.style.size = n.effectSize;
    if (!n.effect.text.empty()) shown.push_back(&n);
  };
  for (CardNodes& n : v.cards) collect(n);
  float shared = 0;
  for (CardNodes* n : shown) {
    const float fits = n->effect.UsedSize();
    shared = shared == 0 ? fits : std::min(shared, fits);
  }
  for (CardNodes* n : shown) n->effect.style.size = shared;
}

void Redraw(ViewState& v) {
  const StreetCards* street = CardsOf(Global::cityID);
  for (CardNodes& n : v.cards) {
    if (street && n.index >= 0 && n.index < static_cast<int>(street->cards.size())) {
      DrawCard(n, street->cards[static_cast<std::size_t>(n.index)], *street);
    } else {
      n.card.node.SetActive(false);
    }
  }
  // The menu scene serves every street, so the offer's popup shows the cooker of the street at hand.
  if (street && street->cooker && v.cookerPopupPicture && v.cookerPopupPrice) {
    kit::SetSprite(*v.cookerPopupPicture, street->cooker->picture, Street::At(Global::cityID).KitchenArt());
    v.cookerPopupPrice->text = std::to_string(street->cooker->gems);
  }
  if (v.cooker) {
    if (street && street->cooker) {
      DrawCooker(v, *street->cooker);
    } else {
      v.cooker->card.node.SetActive(false);
    }
  }
  const int counts[2] = {UpgradeMenuState::availableKitchenItems, UpgradeMenuState::availableIngredients};
  FitBlock(v);
  for (int t = 0; t < 2; ++t) {
    if (v.badges[t]) v.badges[t]->SetActive(counts[t] > 0);
    if (v.grids[t]) LayOut(*v.grids[t], v.perRow);
    if (v.grids[t]) ShareEffectSize(v, *v.grids[t]);
  }
}

// Makes the cards of the street the screen shows; again when the player has
// moved to another street since (the menu scene serves every street).
void Populate(ViewState& v, UpgradeMenuState& screen) {
  for (CardNodes& n : v.cards) platform::DestroyImmediate(n.card.node);
  v.cards.clear();
  v.builtFor = Global::cityID;
  platform::Ref<UpgradeMenuState> owner = &screen;
  // The cooker's card stands first among the appliances.
  v.cards.reserve(24);
  CardNodes cooker = AddCardNodes(*v.grids[0], "CookerCard", -1);
  cooker.refill.node.name = "ToggleButton";
  cooker.buy.button.onClick.Add(screen, [owner] {
    if (owner) owner->OnBuyCooker();
  });
  cooker.refill.button.onClick.Add(screen, [owner] {
    if (owner) owner->ToggleAutoCooker();
  });
  v.cards.push_back(cooker);
  // Every street's cards are made from the table of the street the screen opens on.
  const StreetCards* street = CardsOf(Global::cityID);
  const std::size_t count = street ? street->cards.size() : 0;
  for (std::size_t i = 0; i < count; ++i) {
    const UpgradeCard& card = street->cards[i];
    static constexpr char kLetters[] = {'I', 'P', 'A'};
    const std::string name = fmt::format("UpgCard_{}{}", kLetters[static_cast<int>(card.kind)], card.row);
    CardNodes n = AddCardNodes(*v.grids[card.kind == Kind::kAppliance ? 0 : 1], name, static_cast<int>(i));
    const int index = static_cast<int>(i);
    n.buy.button.onClick.Add(screen, [owner, index] {
      if (owner) owner->OnBuyCard(index);
    });
    n.unlock.button.onClick.Add(screen, [owner, index] {
      if (owner) owner->OnUnlockDessert(index);
    });
    n.refill.button.onClick.Add(screen, [owner] {
      if (owner) owner->OnRefillDessert();
    });
    v.cards.push_back(n);
  }
  v.cooker = &v.cards.front();
}

}  // namespace

void BuildUpgradeMenuView(platform::Scene& scene, UpgradeMenuState& screen, MenuSystem& menu) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_UpgradeMenu", kSortOrder);
  menu.canvasScalerArray.emplace_back(&canvas);
  platform::Node& root = kit::AddFill(canvas.node(), "UpgradeScreen").node();
  kit::AddBackdrop(root, "Backdrop", {"TitleBackdropLeft", "TitleBackdropRight"});
  kit::AddFill(root, "Shade").node().AddComponent<platform::UiImage>().color = platform::Color::Hex(0x1a0f0a, 0.35f);

  auto view = std::make_shared<ViewState>();
  platform::Ref<UpgradeMenuState> owner = &screen;

  platform::UiRect& block = kit::AddRect(root, "UpgradeBlock", kTop, {0, kBlockTop}, kBlockSize);
  view->canvas = &canvas;
  view->block = &block;
  kit::Panel panel = kit::AddPanel(block.node(), "UpgradePanel", "", kPanelSize, kTop, {0, -kTabSize.y});
  TitleLinks::LocalizeLabel(panel.title, "upgKitchenTitle");
  view->panel = panel.node.GetComponent<platform::UiRect>();
  // The tabs stand right of the counters' reward row.
  kit::Tabs tabs = kit::AddTabs(block.node(), "UpgradeTabs", {"", ""}, kTop, {-160, -kTabSize.y}, kTabSize);
  tabs.node.GetComponent<platform::UiRect>()->pivot = {0, 0};
  TitleLinks::LocalizeLabel(*tabs.labels[0], "upgTabAppliances");
  TitleLinks::LocalizeLabel(*tabs.labels[1], "upgTabIngredients");
  view->tabs = &tabs.group;
  for (int t = 0; t < 2; ++t) {
    platform::Node& tab = tabs.group.tabs[static_cast<std::size_t>(t)]->node();
    tab.name = "UpgradeTab" + std::to_string(t);
    // The dot straddles the tab's corner, above the label's end rather than on it.
    view->badges[t] = &kit::AddBadge(tab, "Badge", 0, kTopRight, {10, 10}).node;
    view->grids[t] = &kit::AddRect(panel.content, t == 0 ? "AppliancesGrid" : "IngredientsGrid", kTopLeft, {6, -4},
                                   {kPanelSize.x - 56, kCardSize.y * 2 + kGap})
                          .node();
  }
  tabs.group.onSelect.Add(screen, [owner](int t) {
    if (owner) owner->OnClickUpgradeType(t);
  });

  Populate(*view, screen);

  // Along the tab row: back at the left, the truck and the level map at the right.
  kit::Button back = kit::AddButton(block.node(), "UpgradeBack", {.kind = kit::ButtonKind::kOther, .icon = "GlyphBack"},
                                    kTop, {-kPanelSize.x / 2 + kBackFromSide, -kTabSize.y + kBackOverTop});
  view->back = back.node.GetComponent<platform::UiRect>();
  back.button.onClick.Add(screen, [owner] {
    if (owner) owner->OnClickBackButton();
  });
  kit::Button truck = kit::AddButton(
      root, "UpgradeTruck", {.kind = kit::ButtonKind::kOther, .text = " ", .size = {184, 84}}, kTopRight, {-234, -78});
  TitleLinks::LocalizeLabel(*truck.label, "upgTruckButton");
  truck.button.onClick.Add(screen, [owner] {
    if (owner) owner->OnClickTruckButton();
  });
  kit::Button levels = kit::AddButton(
      root, "UpgradeLevels", {.kind = kit::ButtonKind::kGo, .text = " ", .size = {184, 84}}, kTopRight, {-40, -78});
  TitleLinks::LocalizeLabel(*levels.label, "upgLevelsButton");
  levels.button.onClick.Add(screen, [owner] {
    if (owner) owner->OnClickNextButton();
  });

  // The cooker's offer, when it opens.
  const StreetCards* street = CardsOf(Global::cityID);
  platform::UiCanvas& popupCanvas = kit::AddCanvas(scene, "Canvas_CookerOffer", kSortOrder + 5);
  menu.canvasScalerArray.emplace_back(&popupCanvas);
  kit::Popup popup = kit::AddPopup(popupCanvas.node(), "CookerPopup", {.title = "", .size = {620, 430}});
  TitleLinks::LocalizeLabel(popup.title, "upgCookerPopupTitle");
  platform::UiRect& picture = kit::AddRect(popup.content, "Picture", kTopLeft, {16, -10}, {160, 160});
  platform::UiImage& cookerImage = picture.node().AddComponent<platform::UiImage>();
  cookerImage.preserveAspect = true;
  if (street && street->cooker) kit::SetSprite(cookerImage, street->cooker->picture);
  platform::UiLabel& body = kit::AddLabel(kit::AddRect(popup.content, "Body", kTopRight, {-12, -8}, {360, 180}).node(),
                                          "Label", "", kit::TextRole::kBody);
  body.style.shrinkToFit = true;
  TitleLinks::LocalizeLabel(body, "upgCookerPopupBody");
  kit::CountdownWidget clock = kit::AddCountdown(popup.content, "Timer", kBottomLeft, {20, 24}, {220, 56});
  clock.countdown.SetEnabled(false);  // the offer's own clock writes it
  view->cookerTimer = &clock.label;
  kit::Button popupBuy = kit::AddButton(
      popup.content, "BuyButton", {.kind = kit::ButtonKind::kGo, .text = " ", .icon = "IconGem", .size = {220, 88}},
      kBottomRight, {-16, 8});
  if (street && street->cooker) popupBuy.label->text = std::to_string(street->cooker->gems);
  view->cookerPopupPicture = &cookerImage;
  view->cookerPopupPrice = popupBuy.label;
  popupBuy.button.onClick.Add(screen, [owner] {
    if (owner) owner->OnBuyCooker();
  });
  if (popup.close) {
    popup.close->node().name = "CloseButton";
    popup.close->onClick.Add(screen, [owner] {
      if (owner) owner->CloseCookerPopup();
    });
  }
  kit::ShowWithParent(popup.node, false);

  // The screen opens as a level's result or the map is left, often under a busy finger.
  kit::SettleButtons(root);
  screen.upgradeScreen = &root;
  screen.cookerPopup = &popup.node;
  screen.cookerPopupTimer = &clock.label;
  screen.cookerPopupClock = &clock.node;
  UpgradeMenuState* self = &screen;
  screen.redraw = [view, self, screenRoot = &root] {
    if (view->builtFor != Global::cityID) {
      Populate(*view, *self);
      kit::SettleButtons(*screenRoot);
    }
    Redraw(*view);
  };
  screen.showTab = [view, self, screenRoot = &root](int t) {
    if (view->builtFor != Global::cityID) {
      Populate(*view, *self);
      kit::SettleButtons(*screenRoot);
    }
    view->tabs->Select(t, false);
    for (int i = 0; i < 2; ++i) view->grids[i]->SetActive(i == t);
    Redraw(*view);
  };
  // The experience a level pays flies from the card to the player's bar (it is credited already).
  // The cooker's experience flies from the popup it was bought in, else from its card.
  platform::Ref<platform::Node> popupXp = &popupBuy.node;
  screen.playCookerBought = [view, popupXp](bool fromPopup) {
    GenerateCollectableCoins* icons = GenerateCollectableCoins::instance();
    MainMenuState* title = MainMenuState::instance();
    if (!icons || !title || !title->menuHudPlayerXpLevel || !view->cooker) return;
    const platform::Node* from = fromPopup && popupXp ? popupXp.Get() : &view->cooker->xp.node();
    icons->GenerateXP(kCookerXpIcons, GenerateCollectableCoins::HolderPosition(from),
                      GenerateCollectableCoins::HolderPosition(&title->menuHudPlayerXpLevel->node()));
  };
  screen.playBought = [view](int index) {
    GenerateCollectableCoins* icons = GenerateCollectableCoins::instance();
    MainMenuState* title = MainMenuState::instance();
    const auto card = std::find_if(view->cards.begin(), view->cards.end(), [&](auto& c) { return c.index == index; });
    if (!icons || !title || !title->menuHudPlayerXpLevel || card == view->cards.end()) return;
    icons->GenerateXP(kXpIcons, GenerateCollectableCoins::HolderPosition(&card->xp.node()),
                      GenerateCollectableCoins::HolderPosition(&title->menuHudPlayerXpLevel->node()));
  };
  // The shortage message's way to the store.
  if (platform::UiButton* store =
          mapview::AddShortageStoreButton(screen.node(), "UpgradeStoreOkButton", screen.storeOkButton)) {
    mapview::Bind(screen, *store, &UpgradeMenuState::OnStoreClick);
  }
  kit::ShowWithParent(root, false);
}

}  // namespace kalvette
