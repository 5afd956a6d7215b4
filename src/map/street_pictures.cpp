#include "map/street_pictures.h"

#include <algorithm>
#include <string>

#include "kitchen/street.h"
#include "map/map_tables.h"
#include "shell/widgets/sprites.h"
#include "startup/game_bundles.h"
#include "upgrades/street_cards.h"

namespace kalvette {

namespace {

// The upgrade screen shows a card still at level 0 with the look of its first upgrade.
std::string StartingLook(const UpgradeCard& card) {
  return card.picture + std::to_string(std::min(1, card.drawnLevels - 1));
}

}  // namespace

std::vector<std::shared_ptr<platform::Sprite>> FirstIngredientPictures(int city, std::size_t count) {
  std::vector<std::shared_ptr<platform::Sprite>> pictures;
  const Street* street = MapTables::IsStreet(city) ? Street::Of(city) : nullptr;
  const StreetCards* cards = street ? street->Cards() : nullptr;
  if (!cards) return pictures;
  // Shipped art is always here; fetched art only once its bundle has been loaded from the device.
  const bool shipped = !MapTables::Look(city).artDownloaded;
  const std::shared_ptr<platform::SpriteSheet>& fetched = Game::myBundle[static_cast<std::size_t>(city)];
  if (!shipped && !fetched) return pictures;
  for (const UpgradeCard& card : cards->cards) {
    if (pictures.size() >= count) break;
    if (card.kind != Global::KitchenUpgradeKind::kIngredient || card.unlocked || card.dessert) continue;
    const std::string name = StartingLook(card);
    if (auto sprite = shipped ? kit::FindSprite(name) : fetched->Find(name)) pictures.push_back(std::move(sprite));
  }
  return pictures;
}

}  // namespace kalvette
