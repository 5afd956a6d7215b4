// The bubbles over the levels ahead that announce an item of the street's
// kitchen: each stands over the level that unlocks it and shows the item as
// its upgrade card first draws it; a golden one stands where the automatic
// cooker's offer opens. A bubble goes once the item is unlocked,
// and also when its level is the very next one, where the kitchen's own
// unlock lesson takes over.

#include <algorithm>
#include <optional>

#include "kitchen/kitchen_levels.h"
#include "kitchen/street.h"
#include "map/level_selection.h"
#include "shell/menu_system_nodes.h"
#include "shell/widgets/sprites.h"
#include "upgrades/street_cards.h"

namespace kalvette {
namespace {

using Kind = Global::KitchenUpgradeKind;

constexpr std::string_view kGiftBubble = "ItemMarker";  // a gift: an item without a picture of its own
constexpr std::string_view kEmptyBubble = "ItemMarkerBubble";
constexpr std::string_view kCookerBubble = "ItemMarkerCooker";

// What one bubble announces.
struct Marked {
  std::string picture;
  std::string_view bubble;
};

Kind KindOf(RowKind kind) {
  switch (kind) {
    case RowKind::ingredient:
      return Kind::kIngredient;
    case RowKind::product:
      return Kind::kProduct;
    case RowKind::appliance:
      break;
  }
  return Kind::kAppliance;
}

// The automatic cooker is offered after an unbroken run of won levels: its
// bubble stands on the level after the run until the offer has opened.
void MarkCooker(const StreetCards* cards, int cleared, int levels, std::vector<std::optional<Marked>>& marked) {
  if (!cards || !cards->cooker) return;
  const StreetCooker& cooker = *cards->cooker;
  if (cooker.unlocked->Get() || cooker.purchased->Get() || cooker.offerEnded->Get()) return;
  const int at = cooker.starredLevelsNeeded;
  if (at <= cleared || at >= levels || marked[static_cast<std::size_t>(at)]) return;
  if (kit::FindSprite(cooker.picture)) marked[static_cast<std::size_t>(at)] = Marked{cooker.picture, kCookerBubble};
}

}  // namespace

// The picture the row's card shows before its first level is bought.
std::string LevelSelection::ItemMarkerPicture(const Street& street, Row row) {
  const StreetCards* cards = street.Cards();
  if (!cards) return {};
  for (const UpgradeCard& card : cards->cards) {
    if (card.kind != KindOf(row.kind) || card.row != row.index || card.picture.empty()) continue;
    const int first = std::min(1, std::max(card.drawnLevels - 1, 0));
    std::string name = card.picture + std::to_string(first);
    if (kit::FindSprite(name)) return name;
  }
  return {};
}

void LevelSelection::SetItemUnlockUI(int city, bool challenge) {
  std::vector<std::optional<Marked>> marked(levelDetails.size());
  const Street* street = Street::Of(city);
  if (street && !challenge) {
    const int levels =
        std::min(CityProgress::LevelsOn(city, CityProgress::Board::kNormal), static_cast<int>(marked.size()));
    const int cleared = CityProgress::Count(city).levelsWithStars;
    MarkCooker(street->Cards(), cleared, levels, marked);
    for (const UnlockRow& row : street->Unlocks().rows) {
      if (row.fromStart) continue;  // nothing to wait for
      const int at = street_rows::UnlockLevel(city, row.row) - 1;
      // Two items of one level: the bubble shows the cooker, or else the first of them.
      if (at <= cleared || at >= levels || row.unlocked() || marked[static_cast<std::size_t>(at)]) continue;
      std::string picture = ItemMarkerPicture(*street, row.row);
      const std::string_view bubble = picture.empty() ? kGiftBubble : kEmptyBubble;
      marked[static_cast<std::size_t>(at)] = Marked{std::move(picture), bubble};
    }
  }
  for (std::size_t i = 0; i < levelDetails.size(); ++i) {
    LevelDetails& slot = levelDetails[i];
    SetShown(slot.marker, marked[i].has_value());
    if (!marked[i]) continue;
    if (platform::UiImage* bubble = slot.markerBubble.Get()) kit::SetSprite(*bubble, marked[i]->bubble);
    if (platform::UiImage* item = slot.markerItem.Get()) {
      item->node().SetActive(!marked[i]->picture.empty());
      if (!marked[i]->picture.empty()) kit::SetSprite(*item, marked[i]->picture);
    }
  }
}

}  // namespace kalvette
