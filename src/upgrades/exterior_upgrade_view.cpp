#include "upgrades/exterior_upgrade_view.h"

#include <fmt/format.h>
#include <algorithm>

#include "level/game_manager.h"
#include "platform/ui_button.h"
#include "shell/localization.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/text_presentation.h"
#include "shell/widgets/kit.h"
#include "state/run_context.h"
#include "upgrades/exterior_upgrade_state.h"

namespace kalvette {

namespace {

using namespace kit::at;

constexpr int kSortOrder = 40;
constexpr int kMaxItems = 12;
constexpr float kStripHeight = 176;
constexpr float kNarrow = 88;
constexpr float kWide = 330;
constexpr float kGap = 5;

// Where an item stands in the street picture (reference pixels, y from the
// top), and the point of it placed there. Items are drawn in this order, so
// the table's order is also what stands in front.
struct Spot {
  const char* name;
  glm::vec2 at;
  glm::vec2 pivot{0.5f, 0};
};
constexpr Spot kSpots[] = {
    {"stringLights", {640, 150}, {0.5f, 0.5f}},
    {"awning", {1172, 336}},
    {"flowerBox", {156, 296}},
    {"umbrella", {100, 540}},
    {"bistroTable", {100, 546}},
    {"chalkBoard", {262, 546}},
    {"planter", {352, 546}},
    {"menuStand", {905, 536}},
    {"speakers", {985, 540}},
    {"lampPost", {1250, 536}},
    {"bench", {1122, 548}},
};

const Spot* SpotOf(const std::string& name) {
  for (const Spot& s : kSpots) {
    if (name == s.name) return &s;
  }
  return nullptr;
}

struct ItemNodes {
  platform::Node* card = nullptr;
  platform::UiRect* rect = nullptr;
  platform::UiImage* frame = nullptr;
  platform::UiImage* picture = nullptr;
  std::vector<platform::UiImage*> pips;
  platform::UiLabel* status = nullptr;
  platform::UiImage* statusIcon = nullptr;
  platform::Node* wide = nullptr;
  platform::UiLabel* name = nullptr;
  platform::UiLabel* effect = nullptr;
  kit::Button* buy = nullptr;
  kit::Button* finish = nullptr;
  platform::Node* install = nullptr;
  platform::UiImage* installFill = nullptr;
  platform::UiLabel* installTimer = nullptr;
  platform::Node* gemPart = nullptr;
  platform::UiLabel* gemPartLabel = nullptr;
  platform::UiImage* street = nullptr;  // the item on the street
  std::string streetName;
};

struct ViewState {
  std::vector<ItemNodes> items;
  std::vector<std::unique_ptr<kit::Button>> buttons;
  platform::Node* streetFrame = nullptr;
  ExteriorUpgradeState* screen = nullptr;
};

std::vector<InteriorUpgrade>* Rows() {
  const int city = Global::cityID;
  if (city < 0 || city >= static_cast<int>(UpgradeManager::exteriorUpgradePerCity.size())) return nullptr;
  return &UpgradeManager::exteriorUpgradePerCity[static_cast<std::size_t>(city)].interiorUpgrade;
}

template <typename T>
T At(const std::vector<T>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : T{};
}

std::string Number(float v) {
  return v == static_cast<int>(v) ? std::to_string(static_cast<int>(v)) : fmt::format("{:.1f}", v);
}

// What the next level adds, or what the last one gave, from the item's own figures.
std::string Effect(const InteriorUpgrade& row) {
  const int l = std::min(row.upgradeLevel + 1, row.maxUpgradeLevel);
  std::vector<std::string> lines;
  if (int n = At(row.extraCustomer, l) - At(row.extraCustomer, l - 1); n > 0 || At(row.extraCustomer, l) > 0) {
    lines.push_back(Localization::Format("upgExtCustomers", {std::to_string(At(row.extraCustomer, l))}));
  }
  if (float w = At(row.customerWaitTime, l); w > 0) lines.push_back(Localization::Format("upgExtWait", {Number(w)}));
  if (float t = At(row.tipTime, l); t > 0) lines.push_back(Localization::Format("upgExtTipTime", {Number(t)}));
  if (int tip = At(row.tipValue, l); tip > 0) lines.push_back(Localization::Format("upgExtTip", {std::to_string(tip)}));
  std::string text;
  for (const std::string& s : lines) text += (text.empty() ? "" : "\n") + s;
  return text;
}

std::string ItemTitleKey(const std::string& name) { return "ext_" + name; }

void LayOut(ViewState& v) {
  float x = 0;
  const int selected = v.screen ? v.screen->itemSelected : -1;
  float total = 0;
  int shown = 0;
  for (std::size_t i = 0; i < v.items.size(); ++i) {
    if (!v.items[i].card->ActiveSelf()) continue;
    total += (static_cast<int>(i) == selected ? kWide : kNarrow) + (shown ? kGap : 0);
    ++shown;
  }
  x = -total / 2;
  for (std::size_t i = 0; i < v.items.size(); ++i) {
    ItemNodes& n = v.items[i];
    if (!n.card->ActiveSelf()) continue;
    const float w = static_cast<int>(i) == selected ? kWide : kNarrow;
    n.rect->sizeDelta = {w, kStripHeight - 10};
    n.rect->anchoredPosition = {x + w / 2, 8};
    x += w + kGap;
  }
}

// The narrow card has room for minutes and seconds: an install under an hour drops its "00:".
std::string NarrowTime(const std::string& timer) { return timer.starts_with("00:") ? timer.substr(3) : timer; }

void Redraw(ViewState& v) {
  std::vector<InteriorUpgrade>* rows = Rows();
  const int selected = v.screen ? v.screen->itemSelected : -1;
  for (std::size_t i = 0; i < v.items.size(); ++i) {
    ItemNodes& n = v.items[i];
    const bool exists = rows && i < rows->size();
    n.card->SetActive(exists);
    if (n.street) n.street->node().SetActive(false);
    if (!exists) continue;
    const InteriorUpgrade& row = (*rows)[i];
    const int level = row.upgradeLevel;
    const bool maxed = level >= row.maxUpgradeLevel;
    const bool installing = row.isUpgradeStarted;
    const bool chosen = static_cast<int>(i) == selected;
    const auto price = UpgradeManager::NextExteriorPrice(Global::cityID, static_cast<int>(i));
    const bool affordable = price && GameManager::TC() >= price->coins && GameManager::TG() >= price->gems;
    kit::SetSprite(*n.frame, chosen ? "CardSelected" : "Card");
    kit::SetSprite(*n.picture, row.name + "_" + std::to_string(std::clamp(maxed ? level : level + 1, 1, 3)));
    for (int p = 0; p < static_cast<int>(n.pips.size()); ++p) {
      n.pips[static_cast<std::size_t>(p)]->node().SetActive(p < row.maxUpgradeLevel);
      kit::SetSprite(*n.pips[static_cast<std::size_t>(p)],
                     kit::IconSprite(p < level ? kit::Icon::kStar : kit::Icon::kStarUnlit));
    }
    // The narrow card says how it stands: its price, its install's time, or that it is finished.
    n.statusIcon->node().SetActive(!installing && !maxed);
    if (installing) {
      const auto state = UpgradeManager::InstallStatus(row);
      n.status->text = state ? NarrowTime(state->timerText) : "";
      n.installFill->fillAmount = state ? state->progress : 0;
      if (n.installTimer) n.installTimer->text = state ? state->timerText : "";
    } else if (maxed) {
      PresentText(*n.status, Localization::Get("upgMaxed"));
      n.statusIcon->node().SetActive(false);
    } else if (price) {
      const bool coins = price->coins > 0;
      kit::SetSprite(*n.statusIcon, kit::IconSprite(coins ? kit::Icon::kCoin : kit::Icon::kGem));
      n.statusIcon->node().SetActive(coins || price->gems > 0);
      PresentText(*n.status, coins             ? std::to_string(price->coins)
                             : price->gems > 0 ? std::to_string(price->gems)
                                               : Localization::Get("upgFree"));
    }
    if (auto* rect = n.status->node().GetComponent<platform::UiRect>()) {
      rect->Stretch(n.statusIcon->node().ActiveSelf() ? 24 : 0, 0, 0, 0);
    }
    n.wide->SetActive(chosen);
    n.status->node().Parent()->SetActive(!chosen);
    if (chosen) {
      PresentText(*n.name, Localization::Get(ItemTitleKey(row.name)));
      PresentText(*n.effect, Effect(row));
      n.effect->node().SetActive(!installing);  // the install bar takes its place
      n.buy->node.SetActive(!installing && !maxed);
      n.install->SetActive(installing);
      if (price) {
        const bool coins = price->coins > 0;
        if (n.buy->icon) {
          n.buy->icon->node().SetActive(coins || price->gems > 0);
          kit::SetSprite(*n.buy->icon, kit::IconSprite(coins ? kit::Icon::kCoin : kit::Icon::kGem));
        }
        PresentText(*n.buy->label, coins             ? std::to_string(price->coins)
                                   : price->gems > 0 ? std::to_string(price->gems)
                                                     : Localization::Get("upgFree"));
        n.gemPart->SetActive(coins && price->gems > 0);
        n.gemPartLabel->text = std::to_string(price->gems);
        kit::SetButtonKind(*n.buy, affordable ? kit::ButtonKind::kGo : kit::ButtonKind::kUnavailable);
      }
      if (const auto gems = UpgradeManager::InstantInstallGems(Global::cityID, static_cast<int>(i))) {
        n.finish->label->text = std::to_string(*gems);
        kit::SetButtonKind(*n.finish,
                           GameManager::TG() >= *gems ? kit::ButtonKind::kGo : kit::ButtonKind::kUnavailable);
      }
    }
    // On the street: the item in its level's look, a dashed spot before it is bought.
    if (const Spot* spot = SpotOf(row.name); spot && n.street) {
      n.street->node().SetActive(true);
      kit::SetSprite(*n.street, row.name + "_" + std::to_string(std::clamp(level, 0, 3)));
      n.street->SetNativeSize();
      n.street->color = level == 0 && !chosen ? platform::Color::Hex(0xffffff, 0.55f) : platform::Color::White();
    }
  }
  LayOut(v);
}

platform::UiLabel& Small(platform::Node& parent, std::string name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                         kit::TextRole role = kit::TextRole::kSmall) {
  return kit::AddLabel(kit::AddRect(parent, std::move(name), anchor, at, size).node(), "Label", "", role);
}

}  // namespace

void BuildExteriorUpgradeView(platform::Scene& scene, ExteriorUpgradeState& screen, MenuSystem& menu) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_ExteriorUpgrade", kSortOrder);
  menu.canvasScalerArray.emplace_back(&canvas);
  platform::Node& root = kit::AddFill(canvas.node(), "ExteriorScreen").node();
  auto view = std::make_shared<ViewState>();
  view->screen = &screen;
  platform::Ref<ExteriorUpgradeState> owner = &screen;

  platform::Node& frame = kit::AddBackdrop(root, "Street", {"exteriorStreet"});
  view->streetFrame = &frame;
  // A tap on the street (not on a card) puts the chosen card back.
  auto& background = frame.AddComponent<platform::UiButton>();
  if (auto* image = frame.GetComponent<platform::UiImage>())
    background.targetGraphic = platform::Ref<platform::UiGraphic>(image);
  background.onClick.Add(screen, [owner] {
    if (owner) owner->OnClickBackground();
  });

  // The street's items stand behind the truck when they are far, in front when near.
  std::vector<platform::UiImage*> streetImages(std::size(kSpots), nullptr);
  auto addSpot = [&](std::size_t k) {
    const Spot& s = kSpots[k];
    platform::UiRect& r = kit::AddRect(frame, std::string("Street_") + s.name, kTopLeft, {s.at.x, -s.at.y}, {10, 10});
    r.pivot = s.pivot;
    platform::UiImage& image = r.node().AddComponent<platform::UiImage>();
    image.raycastTarget = false;
    r.node().AddComponent<kit::PopIn>().delay = 0;
    streetImages[k] = &image;
  };
  for (std::size_t k = 0; k < 3; ++k) addSpot(k);  // lights, awning and window box hang above
  platform::UiRect& truck = kit::AddRect(frame, "Truck", kTopLeft, {640, -566}, {448, 320});
  truck.pivot = {0.5f, 0};
  kit::SetSprite(truck.node().AddComponent<platform::UiImage>(), "KitchenTruck0");
  for (std::size_t k = 3; k < std::size(kSpots); ++k) addSpot(k);

  // The strip of cards.
  platform::UiRect& strip = kit::AddRect(root, "ItemStrip", kBottom, {0, 0}, {1280, kStripHeight});
  strip.node().AddComponent<platform::UiImage>().color = platform::Color::Hex(0x4a2a1c, 0.55f);
  for (int i = 0; i < kMaxItems; ++i) {
    ItemNodes n;
    platform::UiRect& rect =
        kit::AddRect(strip.node(), "ExtCard_" + std::to_string(i), kBottom, {0, 8}, {kNarrow, kStripHeight - 10});
    rect.pivot = {0.5f, 0};
    n.rect = &rect;
    n.card = &rect.node();
    n.frame = &kit::AddImage(rect.node(), "Card", true);
    auto& select = rect.node().AddComponent<platform::UiButton>();
    select.targetGraphic = platform::Ref<platform::UiGraphic>(n.frame);
    select.onClick.Add(screen, [owner, i] {
      if (owner) owner->OnClickItemSelect(i);
    });
    platform::UiRect& pic = kit::AddRect(rect.node(), "Picture", kTopLeft, {8, -12}, {kNarrow - 16, 66});
    n.picture = &pic.node().AddComponent<platform::UiImage>();
    n.picture->preserveAspect = true;
    n.picture->raycastTarget = false;
    for (int p = 0; p < 3; ++p) {
      n.pips.push_back(&kit::AddIcon(rect.node(), "Pip" + std::to_string(p), kit::Icon::kStarUnlit, 22, kTopLeft,
                                     {12 + 22.f * static_cast<float>(p), -80}));
    }
    platform::UiRect& status = kit::AddRect(rect.node(), "Status", kBottomLeft, {6, 24}, {kNarrow - 12, 40});
    n.statusIcon = &kit::AddIcon(status.node(), "Icon", kit::Icon::kCoin, 24, kLeft, {0, 0});
    n.status = &kit::AddLabel(status.node(), "Label", "", kit::TextRole::kSmall, {24, 0, 0, 0});
    n.status->style.shrinkToFit = true;

    // The wide part, shown on the chosen card.
    platform::Node& wide =
        kit::AddRect(rect.node(), "Detail", kTopLeft, {kNarrow - 8, 0}, {kWide - kNarrow, kStripHeight - 10}).node();
    n.wide = &wide;
    n.name = &Small(wide, "Name", kTopLeft, {0, -6}, {kWide - kNarrow - 12, 40}, kit::TextRole::kHeading);
    n.name->style.size = 22;
    n.name->style.shrinkToFit = true;
    n.effect = &Small(wide, "Effect", kTopLeft, {0, -46}, {kWide - kNarrow - 8, 46});
    n.effect->style.lineSpacing = 0.9f;
    n.effect->style.shrinkToFit = true;
    auto buy = std::make_unique<kit::Button>(kit::AddButton(
        wide, "BuyButton", {.kind = kit::ButtonKind::kGo, .text = " ", .icon = "IconCoin", .size = {176, 84}}, kBottom,
        {-4, 0}));
    platform::UiRect& gem = kit::AddRect(buy->node, "GemPart", kTopRight, {6, 10}, {70, 32});
    kit::AddImage(gem.node(), "BadgePill");
    kit::AddIcon(gem.node(), "Icon", kit::Icon::kGem, 26, kLeft, {2, 0});
    n.gemPart = &gem.node();
    n.gemPartLabel = &kit::AddLabel(gem.node(), "Label", "", kit::TextRole::kSmall, {28, 2, 4, 2}, true);
    buy->button.onClick.Add(screen, [owner] {
      if (owner) owner->OnClickBuyItem();
    });
    platform::Node& install = kit::AddRect(wide, "Install", kBottom, {0, 0}, {kWide - kNarrow - 8, 100}).node();
    kit::ProgressBar bar = kit::AddProgressBar(install, "Bar", kTop, {0, -2}, {kWide - kNarrow - 12, 34});
    n.install = &install;
    n.installFill = &bar.fill;
    n.installTimer = &bar.label;
    auto finish = std::make_unique<kit::Button>(kit::AddButton(
        install, "FinishButton", {.kind = kit::ButtonKind::kGo, .text = " ", .icon = "IconGem", .size = {176, 84}},
        kBottom, {0, -18}));
    finish->button.onClick.Add(screen, [owner] {
      if (owner) owner->OnClickInstantInstall();
    });
    n.buy = buy.get();
    n.finish = finish.get();
    view->buttons.push_back(std::move(buy));
    view->buttons.push_back(std::move(finish));
    wide.SetActive(false);
    view->items.push_back(n);
  }

  // Each card's street picture is the spot of the item it shows (cards follow the rows, spots the names).
  auto attachStreet = [view, streetImages] {
    std::vector<InteriorUpgrade>* rows = Rows();
    for (std::size_t i = 0; i < view->items.size(); ++i) {
      view->items[i].street = nullptr;
      if (!rows || i >= rows->size()) continue;
      for (std::size_t k = 0; k < std::size(kSpots); ++k) {
        if ((*rows)[i].name == kSpots[k].name) view->items[i].street = streetImages[k];
      }
    }
    for (platform::UiImage* image : streetImages) image->node().SetActive(false);
  };

  // Back at the top left under the counters; the kitchen and the level map at the top right.
  kit::Button back = kit::AddButton(root, "ExteriorBack", {.kind = kit::ButtonKind::kOther, .icon = "GlyphBack"},
                                    kTopLeft, {14, -136});
  back.button.onClick.Add(screen, [owner] {
    if (owner) owner->OnBack();
  });
  kit::Button kitchen =
      kit::AddButton(root, "ExteriorKitchen", {.kind = kit::ButtonKind::kOther, .text = " ", .size = {200, 84}},
                     kTopRight, {-230, -84});
  TitleLinks::LocalizeLabel(*kitchen.label, "upgKitchenButton");
  kitchen.button.onClick.Add(screen, [owner] {
    if (owner) owner->OnClickKitchenButton();
  });
  kit::Button play = kit::AddButton(
      root, "ExteriorPlay", {.kind = kit::ButtonKind::kGo, .text = " ", .size = {200, 84}}, kTopRight, {-14, -84});
  TitleLinks::LocalizeLabel(*play.label, "upgPlayButton");
  play.button.onClick.Add(screen, [owner] {
    if (owner) owner->OnClickNextButton();
  });

  screen.exteriorUpgradeScreen = &root;
  screen.redraw = [view, attachStreet] {
    attachStreet();
    Redraw(*view);
  };
  screen.ticked = [view](int item, const InstallState& state) {
    if (item < 0 || item >= static_cast<int>(view->items.size())) return;
    ItemNodes& n = view->items[static_cast<std::size_t>(item)];
    n.status->text = NarrowTime(state.timerText);
    n.installTimer->text = state.timerText;
    n.installFill->fillAmount = state.progress;
  };
  screen.installed = [view](int item) {
    if (item < 0 || item >= static_cast<int>(view->items.size())) return;
    // Shown again, the item pops onto the street in its new look.
    if (platform::UiImage* s = view->items[static_cast<std::size_t>(item)].street) s->node().SetActive(false);
  };
  kit::ShowWithParent(root, false);
}

}  // namespace kalvette
