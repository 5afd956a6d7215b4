#include "upgrades/exterior_upgrade_view.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "kitchen/street.h"
#include "kitchen/street_exterior.h"
#include "level/game_manager.h"
#include "map/map_view_kit.h"
#include "platform/ui_button.h"
#include "shell/localization.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/text_presentation.h"
#include "shell/widgets/backdrop.h"
#include "shell/widgets/kit.h"
#include "startup/game_bundles.h"
#include "state/run_context.h"
#include "upgrades/card_picture.h"
#include "upgrades/exterior_upgrade_state.h"
#include "upgrades/street_edges.h"

namespace kalvette {

namespace {

using namespace kit::at;

constexpr int kSortOrder = 40;
constexpr int kMaxItems = UpgradeManager::kExteriorItems;
constexpr float kStripWidth = 1272;
constexpr float kStripHeight = 176;
constexpr float kNarrow = 88;
constexpr float kWide = 330;
// The effect's words keep a gap after the item's picture and end inside the card's drawn rim.
constexpr float kEffectInset = 8, kEffectRim = 22;
constexpr float kGap = 5;
constexpr float kTight = 76;  // narrower than this, a card's price is shortened
// The price row keeps off the card's outline, which closes in round the card's foot where the row stands.
constexpr float kStatusInset = 10;
constexpr float kBuyHeight = 84;
constexpr float kBuyWidth = 176;
constexpr float kNameTop = 4;
constexpr float kNameHeight = 42;  // an Arabic name's line, or a long Russian one's two
constexpr float kWordsGap = 2;
constexpr glm::vec2 kStreetSize{1280, 720};

// The street being dressed; none for a street whose exterior is not drawn yet.
const StreetExterior* Look() {
  const Street* street = Street::Of(Global::cityID);
  return street ? street->Exterior() : nullptr;
}

// A picture of the street's exterior: its downloaded art, its own bundle, then the interface's.
std::shared_ptr<platform::Sprite> Picture(const StreetExterior& look, const std::string& name) {
  if (Game::HasBundle(Global::cityID)) {
    if (const auto& bundle = Game::myBundle[static_cast<std::size_t>(Global::cityID)]) {
      if (auto sprite = bundle->Find(name)) return sprite;
    }
  }
  if (auto sheet = kit::BundleSheet(look.art)) {
    if (auto sprite = sheet->Find(name)) return sprite;
  }
  return kit::FindSprite(name);
}

void Show(platform::UiImage& image, std::shared_ptr<platform::Sprite> sprite) {
  image.sprite = std::move(sprite);
  image.type = platform::UiImageType::kSimple;
  image.preserveAspect = true;
  image.color = image.sprite ? platform::Color::White() : platform::Color::Clear();
}

// Narrow cards share the strip, less what the chosen one takes; a street with few items keeps the widest.
float NarrowWidth(int cards, bool chosen) {
  if (cards < 2) return kNarrow;
  const float room = kStripWidth - kGap * static_cast<float>(cards - 1) - (chosen ? kWide : 0);
  return std::min(kNarrow, room / static_cast<float>(chosen ? cards - 1 : cards));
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
};

struct ViewState {
  std::vector<ItemNodes> items;
  std::vector<std::unique_ptr<kit::Button>> buttons;
  platform::Node* streetFrame = nullptr;
  platform::UiRect* screenRect = nullptr;
  platform::UiRect* strip = nullptr;
  platform::UiImage* backdrop = nullptr;
  StreetEdges edges;
  platform::UiImage* truck = nullptr;
  // One picture per spot of the street's table, behind the truck and in front of it.
  std::vector<platform::UiImage*> behind, front;
  ExteriorUpgradeState* screen = nullptr;
  bool laidOut = false;
  int laidOutChoice = -1;  // the card chosen at the last layout
  float fingerX = 0;       // where the chosen card was tapped, along the strip
};

// A screen narrower than 16:9 has less room than the strip is drawn for: the strip shrinks as a whole,
// so that every card shows and keeps room for its price, rather than running off both sides. On a wider
// one it shrinks with the street, which is then fitted to the height: at its full size it stood over the
// truck's wheels.
void FitStrip(const ViewState& v) {
  if (!v.screenRect || !v.strip) return;
  const glm::vec2 screen = v.screenRect->Size();
  const float street = std::min(screen.x / kStreetSize.x, screen.y / kStreetSize.y);
  const float scale = std::clamp(std::min((screen.x - 2 * kGap) / kStripWidth, street), 0.5f, 1.f);
  v.strip->node().SetLocalScale(glm::vec3(scale, scale, 1));
}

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

// A narrow card's picture, pips and price fit its width.
void FitNarrow(ItemNodes& n, float narrow) {
  if (auto* pic = n.picture->node().GetComponent<platform::UiRect>()) pic->sizeDelta.x = narrow - 16;
  const float pip = std::min(22.f, (narrow - 20) / 3);
  for (std::size_t p = 0; p < n.pips.size(); ++p) {
    if (auto* rect = n.pips[p]->node().GetComponent<platform::UiRect>()) {
      rect->sizeDelta = {pip, pip};
      rect->anchoredPosition.x = 12 + pip * static_cast<float>(p);
    }
  }
  if (auto* status = n.status->node().Parent()->GetComponent<platform::UiRect>())
    status->sizeDelta.x = narrow - 2 * kStatusInset;
  // The chosen card's details take the room its narrow part leaves.
  if (auto* wide = n.wide->GetComponent<platform::UiRect>()) {
    wide->anchoredPosition.x = narrow - 8;
    wide->sizeDelta.x = kWide - narrow;
  }
  // The name leaves room for the info button; the effect stands clear of the picture and the card's rim.
  const std::pair<platform::UiLabel*, float> texts[] = {{n.name, 60}, {n.effect, kEffectInset + kEffectRim}};
  for (const auto& [text, margin] : texts) {
    if (auto* rect = text->node().Parent()->GetComponent<platform::UiRect>())
      rect->sizeDelta.x = kWide - narrow - margin;
  }
}

// The chosen card's words top down: the name as it wrapped and shrank, then the effect in all that is left
// above the buy button's face. Boxes of fixed height either cut the Arabic names, whose lines stand
// tallest, or let a second line of the effect run behind the button.
void StackWords(const ItemNodes& n) {
  auto* effect = n.effect->node().Parent()->GetComponent<platform::UiRect>();
  if (!n.wide->ActiveSelf() || !effect) return;
  const float words = std::min(n.name->TextSize().y, kNameHeight);
  const float top = kNameTop + (kNameHeight + words) / 2 + kWordsGap;  // the name stands centred in its box
  effect->anchoredPosition.y = -top;
  // The words end where the buy button's frame begins: its rim is drawn, and a second line let into
  // it ran onto the button.
  effect->sizeDelta.y = kStripHeight - 10 - kBuyHeight - kWordsGap - top;
}

// Where the chosen card's buy button stands from the card's left edge, for the width of its narrow part.
float BuyCentre(float narrow) { return (kWide + narrow) / 2 - 12; }

// The narrowest a card may be squeezed to so that the buy button of the card just opened lands under
// the finger that opened it: still wide enough for its whole price.
constexpr float kSqueezed = kTight;

// The cards' left edges and widths along the strip, its middle at 0.
struct Place {
  float left, width;
};

// With nothing chosen, or the chosen card opened some other way, the row stands centred.
std::vector<Place> CentredRow(const std::vector<int>& shown, int chosen, float narrow) {
  std::vector<Place> row;
  float total = shown.empty() ? 0 : -kGap;
  for (int i : shown) total += (i == chosen ? kWide : narrow) + kGap;
  float x = -total / 2;
  for (int i : shown) {
    const float w = i == chosen ? kWide : narrow;
    row.push_back({x, w});
    x += w + kGap;
  }
  return row;
}

// A card just opened stands so that its buy button is under the finger that tapped it: the cards on
// either side share what room is left, down to a squeezed width, and close up to it.
std::vector<Place> RowUnderFinger(const std::vector<int>& shown, std::size_t at, float fingerX, float narrow) {
  const float half = kStripWidth / 2;
  const auto before = static_cast<float>(at), after = static_cast<float>(shown.size() - 1 - at);
  const float lowest = -half + before * (kSqueezed + kGap);
  const float highest = half - kWide - after * (kSqueezed + kGap);
  const float left = std::clamp(fingerX - BuyCentre(narrow), lowest, std::max(lowest, highest));
  const float leftWidth = before > 0 ? std::min(narrow, (left + half) / before - kGap) : 0;
  const float rightWidth = after > 0 ? std::min(narrow, (half - left - kWide) / after - kGap) : 0;
  std::vector<Place> row(shown.size());
  row[at] = {left, kWide};
  for (std::size_t k = at; k-- > 0;) row[k] = {row[k + 1].left - kGap - leftWidth, leftWidth};
  for (std::size_t k = at + 1; k < shown.size(); ++k) row[k] = {row[k - 1].left + row[k - 1].width + kGap, rightWidth};
  return row;
}

void LayOut(ViewState& v) {
  const int selected = v.screen ? v.screen->itemSelected : -1;
  std::vector<int> shown;
  for (std::size_t i = 0; i < v.items.size(); ++i) {
    if (v.items[i].card->ActiveSelf()) shown.push_back(static_cast<int>(i));
  }
  const int cards = static_cast<int>(shown.size());
  const auto chosenAt = std::find(shown.begin(), shown.end(), selected);
  const bool chosen = chosenAt != shown.end();
  const float narrow = NarrowWidth(cards, chosen);
  FitStrip(v);
  std::vector<Place> row = CentredRow(shown, selected, narrow);
  if (chosen) {
    const auto at = static_cast<std::size_t>(chosenAt - shown.begin());
    // A card just tapped was under the finger where it stood before this layout; one chosen as the
    // screen opens stands where the centred row puts it. The row then holds still while it stays chosen.
    if (selected != v.laidOutChoice) {
      v.fingerX = v.laidOut ? v.items[static_cast<std::size_t>(selected)].rect->anchoredPosition.x
                            : row[at].left + BuyCentre(narrow);
    }
    row = RowUnderFinger(shown, at, v.fingerX, narrow);
  }
  v.laidOut = true;
  v.laidOutChoice = selected;
  for (std::size_t k = 0; k < shown.size(); ++k) {
    ItemNodes& n = v.items[static_cast<std::size_t>(shown[k])];
    const bool isChosen = shown[k] == selected;
    n.rect->sizeDelta = {row[k].width, kStripHeight - 10};
    FitNarrow(n, isChosen ? narrow : row[k].width);
    StackWords(n);
    n.rect->anchoredPosition = {row[k].left + row[k].width / 2, 8};
    if (!isChosen) continue;
    // What the row could not bring under the finger, the button makes up inside the card's details.
    if (auto* buy = n.buy->node.GetComponent<platform::UiRect>()) {
      const float room = (kWide - narrow - kBuyWidth) / 2 - 4;
      buy->anchoredPosition.x = -4 + std::clamp(v.fingerX - row[k].left - BuyCentre(narrow), -room, room);
    }
  }
}

// A tight card shows thousands shortened ("2.8K", "18K"); the chosen card the whole price.
std::string NarrowPrice(int amount, float narrow) {
  if (narrow >= kTight || amount < 1000) return std::to_string(amount);
  if (amount >= 10000) return std::to_string(amount / 1000) + "K";
  const int tenths = amount / 100;
  return std::to_string(tenths / 10) + (tenths % 10 ? "." + std::to_string(tenths % 10) : "") + "K";
}

// The narrow card has room for minutes and seconds: an install under an hour drops its "00:".
std::string NarrowTime(const std::string& timer) { return timer.starts_with("00:") ? timer.substr(3) : timer; }

// Each card's street picture is the spot of the item it shows (cards follow the rows, spots the names).
void AttachStreet(ViewState& v, const StreetExterior* look) {
  for (platform::UiImage* image : v.behind) image->node().SetActive(false);
  for (platform::UiImage* image : v.front) image->node().SetActive(false);
  for (ItemNodes& n : v.items) n.street = nullptr;
  if (v.backdrop) Show(*v.backdrop, look ? Picture(*look, look->backdrop) : nullptr);
  ShowStreetEdges(v.edges, v.backdrop ? v.backdrop->sprite : nullptr);
  if (v.truck) Show(*v.truck, look ? Picture(*look, look->truck) : nullptr);
  std::vector<InteriorUpgrade>* rows = Rows();
  if (!look || !rows) return;
  for (std::size_t k = 0; k < look->spots.size() && k < v.front.size(); ++k) {
    const ExteriorSpot& spot = look->spots[k];
    platform::UiImage* image = (spot.overhead ? v.behind : v.front)[k];
    image->node().name = "Street_" + spot.name;
    if (auto* rect = image->node().GetComponent<platform::UiRect>()) {
      rect->anchoredPosition = {spot.at.x, -spot.at.y};
      rect->pivot = spot.pivot;
    }
    for (std::size_t i = 0; i < v.items.size() && i < rows->size(); ++i) {
      if ((*rows)[i].name == spot.name) v.items[i].street = image;
    }
  }
}

void Redraw(ViewState& v) {
  std::vector<InteriorUpgrade>* rows = Rows();
  const StreetExterior* look = Look();
  // A street opened without passing the city map this run still finds the art it downloaded before.
  if (look && Game::HasBundle(Global::cityID)) Game::LoadCachedArt(Global::cityID);
  AttachStreet(v, look);
  const int cards = rows ? static_cast<int>(std::min(rows->size(), v.items.size())) : 0;
  const int selected = v.screen ? v.screen->itemSelected : -1;
  const float narrow = NarrowWidth(cards, selected >= 0 && selected < cards);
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
    Show(*n.picture,
         look ? CardPicture(Picture(*look, look->Picture(row.name, std::clamp(maxed ? level : level + 1, 1, 3))))
              : nullptr);
    for (int p = 0; p < static_cast<int>(n.pips.size()); ++p) {
      n.pips[static_cast<std::size_t>(p)]->node().SetActive(p < row.maxUpgradeLevel);
      kit::SetSprite(*n.pips[static_cast<std::size_t>(p)],
                     kit::IconSprite(p < level ? kit::Icon::kStar : kit::Icon::kStarUnlit));
    }
    // The narrow card says how it stands: its price, its install's time, or that it is finished.
    const float icon = narrow < kTight ? (maxed ? 24 : 16) : 24;
    if (auto* rect = n.statusIcon->node().GetComponent<platform::UiRect>()) rect->sizeDelta = {icon, icon};
    n.statusIcon->node().SetActive(!installing && !maxed);
    if (installing) {
      const auto state = UpgradeManager::InstallStatus(row);
      n.status->text = state ? NarrowTime(state->timerText) : "";
      n.installFill->fillAmount = state ? state->progress : 0;
      if (n.installTimer) n.installTimer->text = state ? state->timerText : "";
    } else if (maxed && narrow < kTight) {
      // A tight card has no room for the word in every language: a gold star says it.
      n.status->text.clear();
      kit::SetSprite(*n.statusIcon, kit::IconSprite(kit::Icon::kStar));
      n.statusIcon->node().SetActive(true);
    } else if (maxed) {
      PresentText(*n.status, Localization::Get("upgMaxed"));
      n.statusIcon->node().SetActive(false);
    } else if (price) {
      const bool coins = price->coins > 0;
      kit::SetSprite(*n.statusIcon, kit::IconSprite(coins ? kit::Icon::kCoin : kit::Icon::kGem));
      n.statusIcon->node().SetActive(coins || price->gems > 0);
      PresentText(*n.status, coins             ? NarrowPrice(price->coins, narrow)
                             : price->gems > 0 ? NarrowPrice(price->gems, narrow)
                                               : Localization::Get("upgFree"));
    }
    if (auto* rect = n.status->node().GetComponent<platform::UiRect>()) {
      // A little air between the coin and the digits, which otherwise touch it on a four-digit price.
      rect->Stretch(n.statusIcon->node().ActiveSelf() ? icon + 3 : 0, 0, 0, 0);
    }
    n.wide->SetActive(chosen);
    n.status->node().Parent()->SetActive(!chosen);
    if (chosen) {
      PresentText(*n.name, Localization::Get(look ? look->TitleKey(row.name) : row.name));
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
    if (look && n.street) {
      n.street->node().SetActive(true);
      Show(*n.street, Picture(*look, look->Picture(row.name, std::clamp(level, 0, 3))));
      n.street->SetNativeSize();
      n.street->color = level == 0 && !chosen ? platform::Color::Hex(0xffffff, 0.55f) : platform::Color::White();
    }
  }
  LayOut(v);
}

// The lesson's look along the street: the card under it, and its item on the street, stand a
// little larger, so the eye follows the look along the items and back.
void Toured(const ViewState& v, float at) {
  constexpr float kLift = 0.12f;
  int shown = 0;
  for (const ItemNodes& n : v.items) shown += n.card->ActiveSelf() ? 1 : 0;
  const float spot = at * static_cast<float>(std::max(shown - 1, 0));
  int i = 0;
  for (const ItemNodes& n : v.items) {
    if (!n.card->ActiveSelf()) continue;
    const float near = at < 0 ? 0 : std::max(0.f, 1 - std::abs(static_cast<float>(i++) - spot));
    const glm::vec3 scale(1 + kLift * near, 1 + kLift * near, 1);
    n.card->SetLocalScale(scale);
    if (n.street) n.street->node().SetLocalScale(scale);
  }
}

platform::UiLabel& Small(platform::Node& parent, std::string name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                         kit::TextRole role = kit::TextRole::kSmall) {
  return kit::AddLabel(kit::AddRect(parent, std::move(name), anchor, at, size).node(), "Label", "", role);
}

// --- the item's info popup ---

// A bar of one bonus: the street's figure now, and behind it in gold the figure after the next level.
struct BonusBar {
  platform::UiImage* now = nullptr;
  platform::UiImage* next = nullptr;
};

struct InfoNodes {
  platform::UiLabel* title = nullptr;
  platform::UiImage* picture = nullptr;
  std::vector<platform::UiImage*> pips;
  platform::Node* maxed = nullptr;  // the last level's marker
  platform::Node* price = nullptr;
  platform::UiLabel* coins = nullptr;
  platform::Node* coinPart = nullptr;
  platform::UiLabel* gems = nullptr;
  platform::Node* gemPart = nullptr;
  platform::UiLabel* xp = nullptr;
  std::array<BonusBar, 4> bars;
};

// A figure over nothing is not a number; such a share counts as complete.
float Fill(float share) { return std::isnan(share) ? 1.f : std::clamp(share, 0.f, 1.f); }

void FillItemInfo(InfoNodes& info) {
  const ExteriorUpgradeState* screen = ExteriorUpgradeState::instance();
  std::vector<InteriorUpgrade>* rows = Rows();
  if (!screen || !rows || screen->itemSelected < 0 || screen->itemSelected >= static_cast<int>(rows->size())) return;
  const InteriorUpgrade& row = (*rows)[static_cast<std::size_t>(screen->itemSelected)];
  const StreetExterior* look = Look();
  const int level = row.upgradeLevel;
  const bool maxed = level >= row.maxUpgradeLevel;
  PresentText(*info.title, Localization::Get(look ? look->TitleKey(row.name) : row.name));
  Show(*info.picture,
       look ? CardPicture(Picture(*look, look->Picture(row.name, std::clamp(maxed ? level : level + 1, 1, 3))))
            : nullptr);
  for (std::size_t p = 0; p < info.pips.size(); ++p) {
    info.pips[p]->node().SetActive(static_cast<int>(p) < row.maxUpgradeLevel);
    kit::SetSprite(*info.pips[p],
                   kit::IconSprite(static_cast<int>(p) < level ? kit::Icon::kStar : kit::Icon::kStarUnlit));
  }
  info.maxed->SetActive(maxed);
  info.xp->text = std::to_string(At(row.xpRewarded, maxed ? level : level + 1));
  // While the next level installs its price is paid: only the bars and the experience show.
  const auto price = UpgradeManager::NextExteriorPrice(Global::cityID, screen->itemSelected);
  info.price->SetActive(price.has_value());
  if (price) {
    info.coinPart->SetActive(price->coins != 0);
    info.gemPart->SetActive(price->gems != 0);
    info.coins->text = std::to_string(price->coins);
    info.gems->text = std::to_string(price->gems);
  }
  const float now[] = {UpgradeManager::currentExtraCustomerProgress, UpgradeManager::currentWaitTimeProgress,
                       UpgradeManager::currentTipTimeProgress, UpgradeManager::currentTipAmountProgress};
  const float next[] = {UpgradeManager::nextExtraCustomerProgress, UpgradeManager::nextWaitTimeProgress,
                        UpgradeManager::nextTipTimeProgress, UpgradeManager::nextTipAmountProgress};
  for (std::size_t b = 0; b < info.bars.size(); ++b) {
    info.bars[b].now->fillAmount = Fill(now[b]);
    info.bars[b].next->fillAmount = Fill(next[b]);
    info.bars[b].next->node().SetActive(!maxed);
  }
}

void AddItemInfoPopup(platform::Scene& scene, ExteriorUpgradeState& screen, ViewState& view) {
  // The page is 652 x 354: the item on the left, its four bonuses on the right.
  kit::Popup popup = mapview::PopupOn(scene, "ItemInfoPopUp", "", {720, 480}, kSortOrder + 5);
  // The popup springs in from nothing when its button opens it; the kit's own ease-in would fight it.
  if (auto* motion = popup.node.GetComponent<kit::PopupMotion>()) motion->SetEnabled(false);
  platform::Ref<ExteriorUpgradeState> owner = &screen;
  popup.close->onClick.Add(screen, [owner] {
    if (owner) owner->OnClickItemInfoClose();
  });
  auto info = std::make_shared<InfoNodes>();
  info->title = &popup.title;
  platform::Node& page = popup.content;

  platform::UiRect& pic = kit::AddRect(page, "Picture", kTopLeft, {20, -14}, {200, 160});
  info->picture = &pic.node().AddComponent<platform::UiImage>();
  info->picture->raycastTarget = false;
  for (int p = 0; p < 3; ++p) {
    info->pips.push_back(&kit::AddIcon(page, "Pip" + std::to_string(p), kit::Icon::kStarUnlit, 30, kTopLeft,
                                       {72 + 32.f * static_cast<float>(p), -184}));
  }
  platform::UiRect& maxed = kit::AddRect(page, "LastLevel", kTopLeft, {20, -224}, {200, 44});
  TitleLinks::LocalizeLabel(kit::AddLabel(maxed.node(), "Label", "", kit::TextRole::kHeading), "upgMaxed");
  info->maxed = &maxed.node();
  // The next level's price and experience.
  platform::UiRect& price = kit::AddRect(page, "Price", kTopLeft, {20, -224}, {200, 80});
  info->price = &price.node();
  auto amount = [&](std::string name, kit::Icon icon, float y) {
    platform::UiRect& part = kit::AddRect(price.node(), std::move(name), kTopLeft, {0, y}, {200, 36});
    kit::AddIcon(part.node(), "Icon", icon, 30, kLeft, {0, 0});
    platform::UiLabel& label = kit::AddLabel(part.node(), "Label", "", kit::TextRole::kCounter, {38, 0, 0, 0});
    label.style.alignment = platform::UiAlign::kLeft;
    return std::pair{&part.node(), &label};
  };
  std::tie(info->coinPart, info->coins) = amount("Coins", kit::Icon::kCoin, 0);
  std::tie(info->gemPart, info->gems) = amount("Gems", kit::Icon::kGem, -40);
  platform::UiRect& xp = kit::AddRect(page, "Xp", kBottomLeft, {20, 14}, {200, 40});
  kit::AddIcon(xp.node(), "Icon", kit::Icon::kXp, 34, kLeft, {0, 0});
  info->xp = &kit::AddLabel(xp.node(), "Label", "", kit::TextRole::kCounter, {42, 0, 0, 0});
  info->xp->style.alignment = platform::UiAlign::kLeft;

  constexpr const char* kBonusKeys[] = {"upgBarCustomers", "upgBarWait", "upgBarTipTime", "upgBarTip"};
  for (std::size_t b = 0; b < info->bars.size(); ++b) {
    const float y = -14 - 84.f * static_cast<float>(b);
    platform::UiRect& line =
        kit::AddRect(page, std::string("Bonus") + std::to_string(b), kTopRight, {-20, y}, {390, 80});
    platform::UiLabel& label = kit::AddLabel(kit::AddRect(line.node(), "Name", kTop, {0, 4}, {390, 44}).node(), "Label",
                                             "", kit::TextRole::kBody);
    label.style.alignment = platform::UiAlign::kLeft;
    label.style.shrinkToFit = true;
    TitleLinks::LocalizeLabel(label, kBonusKeys[b]);
    kit::ProgressBar bar = kit::AddProgressBar(line.node(), "Bar", kBottom, {0, 0}, {390, 36});
    bar.label.node().SetActive(false);
    // The next level's share sits behind the present one, in gold.
    platform::Node* area = bar.fill.node().Parent()->Parent();
    platform::UiRect& nextRect = kit::AddFill(*area, "NextFill");
    nextRect.node().SetSiblingIndex(0);
    platform::UiImage& next = kit::AddImage(nextRect.node(), "ProgressFillGold");
    next.fillAmount = 0;
    nextRect.node().AddComponent<kit::BarFill>().fill = platform::Ref<platform::UiImage>(&next);
    info->bars[b] = {&bar.fill, &next};
  }
  screen.itemInfoPopUp = mapview::RefTo(popup.node);
  screen.itemInfoPanel = mapview::RefTo(popup.window);
  screen.fillItemInfo = [info] { FillItemInfo(*info); };
  (void)view;
}

}  // namespace

void BuildExteriorUpgradeView(platform::Scene& scene, ExteriorUpgradeState& screen, MenuSystem& menu) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_ExteriorUpgrade", kSortOrder);
  menu.canvasScalerArray.emplace_back(&canvas);
  platform::UiRect& rootRect = kit::AddFill(canvas.node(), "ExteriorScreen");
  platform::Node& root = rootRect.node();
  auto view = std::make_shared<ViewState>();
  view->screenRect = &rootRect;
  view->screen = &screen;
  platform::Ref<ExteriorUpgradeState> owner = &screen;

  // The street picture, shown whole at every window shape and standing on the screen's foot. Covering
  // the screen as other backdrops do, a 21:9 window cut its top away, putting the hanging items under
  // the buttons, and a 4:3 one cut its sides, hiding the items at either end; no cut holds both. What
  // the picture leaves of the screen, the street's own edges carry on.
  platform::UiRect& frameRect = kit::AddRect(root, "Street", kBottom, {0, 0}, kStreetSize);
  auto& fit = frameRect.node().AddComponent<kit::CoverParent>();
  fit.artSize = kStreetSize;
  fit.anchor = {0.5f, 0};
  fit.fit = true;
  platform::Node& frame = frameRect.node();
  view->streetFrame = &frame;
  platform::UiImage& backdrop = frame.AddComponent<platform::UiImage>();
  view->backdrop = &backdrop;
  view->edges = AddStreetEdges(frame, kStreetSize);
  // A tap on the street (not on a card) puts the chosen card back.
  auto& background = frame.AddComponent<platform::UiButton>();
  background.targetGraphic = platform::Ref<platform::UiGraphic>(&backdrop);
  background.onClick.Add(screen, [owner] {
    if (owner) owner->OnClickBackground();
  });

  // The street's items stand behind the truck when they hang above it, in front when they stand.
  auto addSpots = [&](std::vector<platform::UiImage*>& into) {
    for (int k = 0; k < kMaxItems; ++k) {
      platform::UiRect& r = kit::AddRect(frame, "Street_", kTopLeft, {0, 0}, {10, 10});
      platform::UiImage& image = r.node().AddComponent<platform::UiImage>();
      image.raycastTarget = false;
      r.node().AddComponent<kit::PopIn>().delay = 0;
      r.node().SetActive(false);
      into.push_back(&image);
    }
  };
  addSpots(view->behind);
  platform::UiRect& truck = kit::AddRect(frame, "Truck", kTopLeft, {640, -566}, {448, 320});
  truck.pivot = {0.5f, 0};
  view->truck = &truck.node().AddComponent<platform::UiImage>();
  view->truck->raycastTarget = false;
  addSpots(view->front);

  // The strip of cards.
  platform::UiRect& strip = kit::AddRect(root, "ItemStrip", kBottom, {0, 0}, {1280, kStripHeight});
  view->strip = &strip;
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
    platform::UiRect& status =
        kit::AddRect(rect.node(), "Status", kBottomLeft, {kStatusInset, 24}, {kNarrow - 2 * kStatusInset, 40});
    n.statusIcon = &kit::AddIcon(status.node(), "Icon", kit::Icon::kCoin, 24, kLeft, {0, 0});
    n.status = &kit::AddLabel(status.node(), "Label", "", kit::TextRole::kSmall, {24, 0, 0, 0});
    n.status->style.shrinkToFit = true;
    n.status->style.minSize = 11;  // a narrow card holds a five-digit price beside its coin
    // One line: a price that cannot wrap shrinks to the card's width rather than run onto its edge.
    n.status->style.wrap = false;

    // The wide part, shown on the chosen card.
    platform::Node& wide =
        kit::AddRect(rect.node(), "Detail", kTopLeft, {kNarrow - 8, 0}, {kWide - kNarrow, kStripHeight - 10}).node();
    n.wide = &wide;
    n.name =
        &Small(wide, "Name", kTopLeft, {0, -kNameTop}, {kWide - kNarrow - 60, kNameHeight}, kit::TextRole::kHeading);
    n.name->style.size = 22;
    n.name->style.shrinkToFit = true;
    n.name->style.minSize = 15;  // the info button beside it leaves the longest names less room
    // Placed under the name as it is drawn (StackWords).
    n.effect = &Small(wide, "Effect", kTopLeft, {kEffectInset, -48}, {kWide - kNarrow - kEffectInset - kEffectRim, 46});
    n.effect->style.lineSpacing = 0.9f;
    n.effect->style.shrinkToFit = true;
    n.effect->style.minSize = 12;  // two lines of a long effect stay above the buy button
    auto buy = std::make_unique<kit::Button>(
        kit::AddButton(wide, "BuyButton",
                       {.kind = kit::ButtonKind::kGo, .text = " ", .icon = "IconCoin", .size = {kBuyWidth, kBuyHeight}},
                       kBottom, {-4, 0}));
    // The gem price beside the button, under the stars: on the button's corner it stood in the effect's way.
    platform::UiRect& gem = kit::AddRect(buy->node, "GemPart", kLeft, {-6, 4}, {70, 32});
    gem.pivot = {1, 0.5f};
    kit::AddImage(gem.node(), "BadgePill");
    kit::AddIcon(gem.node(), "Icon", kit::Icon::kGem, 26, kLeft, {2, 0});
    n.gemPart = &gem.node();
    n.gemPartLabel = &kit::AddLabel(gem.node(), "Label", "", kit::TextRole::kSmall, {28, 2, 4, 2}, true);
    buy->button.onClick.Add(screen, [owner] {
      if (owner) owner->OnClickBuyItem();
    });
    // The bar over the finish button, both inside the card: a button hung below it went off the screen's bottom.
    platform::Node& install = kit::AddRect(wide, "Install", kBottom, {0, 0}, {kWide - kNarrow - 8, 118}).node();
    kit::ProgressBar bar = kit::AddProgressBar(install, "Bar", kTop, {0, -2}, {kWide - kNarrow - 12, 34});
    n.install = &install;
    n.installFill = &bar.fill;
    n.installTimer = &bar.label;
    auto finish = std::make_unique<kit::Button>(kit::AddButton(
        install, "FinishButton", {.kind = kit::ButtonKind::kGo, .text = " ", .icon = "IconGem", .size = {176, 84}},
        kBottom, {0, 0}));
    finish->button.onClick.Add(screen, [owner] {
      if (owner) owner->OnClickInstantInstall();
    });
    // Beside the name, small as the stat screen's help: what the item does to the street's bonuses.
    platform::UiRect& infoSpot = kit::AddRect(wide, "InfoButton", kTopRight, {-4, -4}, {44, 44});
    kit::AddImage(infoSpot.node(), "RoundButtonInfo", true);
    kit::AddImage(kit::AddRect(infoSpot.node(), "Icon", kCenter, {0, 2}, {28, 28}).node(), "GlyphInfo").raycastTarget =
        false;
    infoSpot.node().AddComponent<platform::UiButton>().onClick.Add(screen, [owner] {
      if (owner) owner->OnClickInfoButton();
    });
    n.buy = buy.get();
    n.finish = finish.get();
    view->buttons.push_back(std::move(buy));
    view->buttons.push_back(std::move(finish));
    wide.SetActive(false);
    view->items.push_back(n);
  }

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
  kit::Button levels = kit::AddButton(
      root, "ExteriorLevels", {.kind = kit::ButtonKind::kGo, .text = " ", .size = {200, 84}}, kTopRight, {-14, -84});
  TitleLinks::LocalizeLabel(*levels.label, "upgLevelsButton");
  levels.button.onClick.Add(screen, [owner] {
    if (owner) owner->OnClickNextButton();
  });

  // The screen opens as a level's result or the map is left, often under a busy finger.
  kit::SettleButtons(root);
  screen.exteriorUpgradeScreen = &root;
  screen.redraw = [view] { Redraw(*view); };
  screen.toured = [view](float at) { Toured(*view, at); };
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
  AddItemInfoPopup(scene, screen, *view);
  // The shortage message's way to the store.
  if (platform::UiButton* store =
          mapview::AddShortageStoreButton(screen.node(), "ExteriorStoreOkButton", screen.storeOkButton)) {
    mapview::Bind(screen, *store, &ExteriorUpgradeState::OnStoreClick);
  }
  kit::ShowWithParent(root, false);
}

}  // namespace kalvette
