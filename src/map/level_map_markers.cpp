// The bubbles over the levels ahead that announce an item of the street's
// kitchen: each stands over the level that unlocks it and shows the item as
// its upgrade card first draws it. A bubble goes once the item is unlocked,
// and also when its level is the very next one, where the kitchen's own
// unlock lesson takes over.

#include <algorithm>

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
  std::vector<const UnlockRow*> marked(levelDetails.size(), nullptr);
  const Street* street = Street::Of(city);
  if (street && !challenge) {
    const int levels = CityProgress::LevelsOn(city, CityProgress::Board::kNormal);
    const int cleared = CityProgress::Count(city).levelsWithStars;
    for (const UnlockRow& row : street->Unlocks().rows) {
      const int at = street_rows::UnlockLevel(city, row.row) - 1;
      const bool ahead = at > cleared && at < levels && at < static_cast<int>(marked.size());
      // Two items of one level: the bubble shows the first of them.
      if (ahead && !row.unlocked() && !marked[static_cast<std::size_t>(at)])
        marked[static_cast<std::size_t>(at)] = &row;
    }
  }
  for (std::size_t i = 0; i < levelDetails.size(); ++i) {
    LevelDetails& slot = levelDetails[i];
    SetShown(slot.marker, marked[i] != nullptr);
    if (!marked[i]) continue;
    const std::string picture = ItemMarkerPicture(*street, marked[i]->row);
    if (platform::UiImage* bubble = slot.markerBubble.Get()) {
      kit::SetSprite(*bubble, picture.empty() ? kGiftBubble : kEmptyBubble);
    }
    if (platform::UiImage* item = slot.markerItem.Get()) {
      item->node().SetActive(!picture.empty());
      if (!picture.empty()) kit::SetSprite(*item, picture);
    }
  }
}

}  // namespace kalvette
