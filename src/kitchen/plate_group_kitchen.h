#pragma once
// A kitchen whose serving places come in kinds (plate_groups.h): main plates
// set out from a stack, side trays that stand ready, the plates of batch
// appliances. It holds what such kitchens do alike: pans started from a raw
// tray, places set out, sides and merchandise copied into the hand, a place's
// dish picked up, drops judged by the places' rule table, places tidied after
// a serve, timed serve challenges and the level reset of its stations. A
// street derives from it and keeps its own tables, names and lessons.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kitchen/kitchen.h"
#include "kitchen/plate_groups.h"

namespace kalvette {

class PanCooking;
class PlateBatchCooker;
class ProductManager;

class PlateGroupKitchen : public Kitchen {
 public:
  PlateGroupKitchen(const Street& street, const GroupRules& places) : Kitchen(street), places_(&places) {}
  const GroupRules& Places() const { return *places_; }

  // Pictures that follow a row's level: a station's body, a plate, a tray.
  struct LevelLook {
    platform::Ref<platform::SpriteRenderer> picture;
    Row row;
    SpriteList sprites;
  };
  std::vector<LevelLook> levelLooks;

  // The number of pans in the list cooking or holding an item.
  static int HowManyPansAreFilled(const NodeList& pans);
  // A serve counts for the street's timed challenges.
  void CountChallenges(int productId);

 protected:
  // --- set-up and reset ---
  // A serve of one of the products opens or counts in a window; when it
  // closes, the mission check named `check` looks at the count.
  void AddChallenge(std::vector<int> products, int& counter, double seconds, std::string check);
  void ApplyLevelLooks();
  // The places (or pans) in use shown, white, and their locks on the rest.
  void OpenPlaces(NodeList& places, NodeList& locks, Row row);
  // The pans of a list cook by `rules` unless they have rules already, and
  // take items only while `unlocked`.
  static void ArmPans(NodeList& pans, const PanCooking* rules, bool unlocked = true);
  // The dishes of places that always stand ready (trays, serving plates)
  // shown, taking ingredients, at their base price.
  void StandReady(NodeList& places);
  // The dessert stand, shown and filled when unlocked; never in the chef challenge.
  void ShowDessertStand(bool unlocked);
  // Every place emptied, the pans, batch appliances and drink cups cleared.
  void ResetPlaces(NodeList& pans);
  // Served or binned places tidied: a restocking place ready again at its
  // base price, another back on its stack; an emptied batch plate hidden and
  // an automatic appliance started again.
  void TidyPlaces();

  // --- pieces of the street's tap table ---
  // Cooks on the first free pan in use, its item named `cookingName` with the
  // raw picture of `pictureRow`'s level; false when no pan was free.
  bool StartPan(NodeList& pans, Row capacityRow, const std::string& cookingName, const SpriteList& rawSprites,
                Row pictureRow, const PanCooking* rules);
  // Sets out the first empty place in use at its base price; its dish, or none.
  ProductManager* SetOutFirst(NodeList& places, Row capacityRow);
  // A tapped coin pile pays out; its coins fly only from the named places.
  void CollectCoins(platform::Node& pile, std::span<const char* const> flyingPlaces);
  // A copy of a side's tub in the hand.
  void HoldSide(platform::Node& source, SoundState sound);
  // A copy of a merchandise display in the hand; the display stays on its shelf.
  void HoldMerch(platform::Node& display, SoundState sound);
  // A copy of a batch appliance's dish in the hand; the dish leaves its plate.
  // No sound: the street sounded the touch already.
  void HoldAppliancePlate(platform::Node& dish, const char* name, std::optional<SoundState> sound);
  // A touch on a place picks up the dish on it, if any.
  void PickPlace(platform::Node& place, SoundState sound);
  // The same, but a bare place does nothing and says nothing; the dish lifted
  // makes `sound`, if given, before the lift's own.
  void PickDish(platform::Node& place, std::optional<SoundState> sound = std::nullopt);

  // --- drops ---
  // A drop on a serving place: its dish takes the held ingredient, or it goes home.
  DropTarget PlaceTarget(NameTest name, bool viaParent);
  // The place a hit stands for; by default the hit or, via parent, its holder.
  virtual platform::Node& PlaceFor(platform::Node& hit, platform::Node& held, bool viaParent);
  // How much a place that would take the held item grows under it.
  virtual float HoverGrowth(int plateId) const { return look.plateGrowth; }
  // The held item was taken by a place: the station's own item, or a copy.
  virtual void OnLanded(int ingredient, bool ownItem) {}
  // The street's batch appliances, for the reset and the tidying.
  virtual std::vector<PlateBatchCooker*> Cookers() { return {}; }

  void HoverPlace(platform::Node& place, platform::Node& held);
  DropResult PutOn(platform::Node& place, platform::Node& held, bool fromGlide);

 private:
  const GroupRules* places_;
  struct Challenge {
    std::vector<int> products;
    TimedWindow* window;
  };
  std::vector<Challenge> challenges_;
};

}  // namespace kalvette
