#pragma once
// The sandwich street's kitchen: bread, cheese and the toppings' trays, the
// plates a sandwich is built on, the grills that toast a whole sandwich, the
// cola machine, the soup pot with its bowls and the cookie stand. A sandwich
// goes from its plate to a grill and, once toasted, to a customer or back to
// a free plate. It tells the shared kitchen which object does what when
// touched and where a held item may go.

#include <memory>
#include <string>

#include "kitchen/plate_group_kitchen.h"
#include "kitchens/sandwich/sandwich_grill.h"
#include "platform/color.h"

namespace kalvette {

class FryingPanDetails;
class PotatoWedgesManager;

class SandwichKitchenManager : public PlateGroupKitchen {
 public:
  explicit SandwichKitchenManager(const Street& street);
  static SandwichKitchenManager* instance();

  // --- scene references ---
  NodeList plates;     // plate ids 0 to 3; child 0 is the sandwich "Item"
  NodeList fryingPan;  // the grills, each named for its slot ("Pan_0 ...")
  NodeList slabLock, fryingPanLock;
  // The trays by level: bread, cheese and the five toppings.
  NodeList bread, cheese, avocado, tomato, lettuce, ham, onion;
  platform::Ref<platform::Node> fryingPanParentObj;  // the grill body
  platform::Ref<platform::Node> soupPot;
  platform::Ref<PotatoWedgesManager> soupManager;
  NodeList soupLadles;  // the pot's touch target, by level
  NodeList soupBowls;   // the bowls' places in front of the pot
  SandwichLooks looks;
  platform::Color normalColor = platform::Color::White();
  std::shared_ptr<platform::Sprite> basePlateSprite;
  SpriteList colaDeliverySprite, cookiesDeliverySprite;

  // Seconds every grill stood empty in a row, and the run of coin piles.
  int counterForEmptyGrill = 0;
  int coinIndex = 0;
  double coinPickStartTime = 0;

  // The tray of an ingredient at its row's level, as the touch table names it.
  std::string Tray(const char* prefix, int ingredient) const;
  const NodeList* TrayList(int ingredient) const;

  // --- the street's tables and hooks ---
  TapRules Taps() override;
  DropTargets Drops() override;
  bool IsOwnItem(const platform::Node&) const override { return false; }
  void ShowUnlocked(int levelNo) override;
  void PrepareStations() override;
  void ResetStations() override;
  void PickUpScale(platform::Node& held) override;
  void HeldSortingOrder(platform::Node& held) override;
  void HeldPicture(platform::Node& held) override;
  void StartPreparingMainBeverage() override;
  void OnLevelStart() override;
  std::optional<SoundState> PutDownSound(const platform::Node& held) const override;
  void Awake() override;
  void Update() override;

  // A tap on the bread tray: a bottom slice on the first free plate in use.
  bool PutBread();
  // The grills' one-second look: all empty for long enough raises the flag.
  void CheckItemGrill();
  // True when every plate holds a sandwich and no two are alike.
  bool CheckTableTopForDifferentDishes() const;
  // A tapped coin pile: four within a second of the first meet the coins mission.
  void CountCoinPile();
  // The rules the grills cook by.
  const PanCooking* GrillRules();

 private:
  std::shared_ptr<SandwichGrilling> grillRules_;
  void SelectItemFromGrill(platform::Node& item);
  void HoldCookie(platform::Node& stand);
  // A held sandwich dropped on a grill, or a toasted one on a plate.
  DropResult OntoGrill(platform::Node& hit, platform::Node& held);
  DropResult OntoPlate(platform::Node& plate, platform::Node& held, bool fromGlide);
  platform::Routine CheckEmptyGrill();
  // A grill whose sandwich came back unused is free to burn it again.
  void SettleGrills();
};

}  // namespace kalvette
