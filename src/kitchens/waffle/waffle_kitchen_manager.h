#pragma once
// The waffle street's kitchen: waffles from the maker and scoops of ice cream
// are laid on the work board with a syrup, the stack goes onto a plate and
// takes fruit there, and the plate is handed over; hot chocolate, milkshakes
// and cupcakes come from their own stands. It tells the shared kitchen which
// object does what when touched and where a held item may go.

#include <string>
#include <vector>

#include "kitchen/kitchen.h"

namespace kalvette {

class ProductManager;
class WaffleMaker;

class WaffleKitchenManager : public Kitchen {
 public:
  // The street's rows by number; an ingredient's row is its id less 57.
  enum IngredientRowNo {
    waffleRow = 0,
    chocolateSyrupRow = 1,
    bananaRow = 2,
    strawberryRow = 3,
    blackberryRow = 4,
    strawberrySyrupRow = 5,
    mapleSyrupRow = 6,
    iceCreamRow = 7,
    blueberrySyrupRow = 8
  };
  enum ProductRowNo { hotChocolateRow = 0, vanillaShakeRow = 1, chocolateShakeRow = 2, cupCakeRow = 3 };
  enum ApplianceRowNo { drinkMachines = 0, waffleMakerRow = 1, platesRow = 2, platePlacesRow = 3, storageRow = 4 };
  static constexpr int kLevels = 4;

  explicit WaffleKitchenManager(const Street& street) : Kitchen(street) {}
  static WaffleKitchenManager* instance();

  // --- scene references ---
  platform::Ref<platform::Node> waffleSlab;  // the work board's stack; carries a ProductManager
  NodeList slabLock;                         // one lock cover per plate place
  NodeList plateChunk;                       // the stack of clean plates, by the plates row's level
  // Supplies, one per level of their row: syrup bottles, fruit bowls, the
  // ice-cream tub and the milkshake glasses.
  NodeList chocolateSyrup, strawberrySyrup, mapleSyrup, blueberrySyrup;
  NodeList banana, strawberry, blackberry, iceCream;
  NodeList vanillaShake, chocolateShake;
  platform::Ref<platform::Node> cupcakeStand;
  SpriteList hotChocolateDeliverySprite, cupCakeDeliverySprite;
  // The glass domes over the plates, "Storage0" to "Storage3": a finished
  // stack is kept under one until a plate is free. Child 0 of each is the
  // kept stack; each has a lock cover and a lid, drawn by the row's level.
  NodeList domes, domeLock, domeLid;
  SpriteList domeBaseSprite, domeLidSprite;

  // The first plate place a fruit went on, for the one-plate mission; -1 until then.
  int previousPlateID = -1;

  // The name a supply carries at its row's current level ("MapleSyrup_2").
  std::string Supply(const char* prefix, Row row) const;
  bool Available(int ingredientRow) const;
  bool ShakeAvailable(int productRow) const;

  // The board's stack, and whether a held item would go on it.
  ProductManager* Board() const;
  // The stack kept under dome `dome`; none past the domes.
  ProductManager* Kept(int dome) const;

  // --- the street's tables and hooks ---
  TapRules Taps() override;
  DropTargets Drops() override;
  void ShowUnlocked(int levelNo) override;
  void PrepareStations() override;
  void ResetStations() override;
  void OnDessertRefilled() override;
  void PickUpScale(platform::Node& held) override;
  void HeldPicture(platform::Node& held) override;
  void Awake() override;
  void StartPreparingMainBeverage() override;
  void OnSourceReturned(platform::Node& source) override;
  void LessonReturnSwap() override;
  void OnPlayStarted() override;
  std::vector<SoundState> PutDownSounds(const platform::Node& held) const override;

 private:
  void HoldSupply(const NodeList& list, Row row, SoundState sound);
  void HoldShake(const NodeList& list, Row row);
  void HoldWaffle(platform::Node& waffle);
  void HoldStack();
  void HoldKept(platform::Node& dome);
  void HoldCupcake(platform::Node& stand);
  void PutPlateBase(platform::Node& chunk);
  void AddIceCream();
  DropTarget BoardTarget();
  DropTarget PlateTarget();
  DropTarget DomeTarget();
  DropResult OntoBoard();
  DropResult OntoPlate(platform::Node& plate);
  DropResult UnderDome(platform::Node& dome);
  void ShowDomes();
  // The stack the held copy was lifted from: the board's or a dome's.
  ProductManager* HeldStack() const;
  // The held copy was used up: a waffle leaves its maker slot, a stack leaves
  // the board or the dome it came from.
  void UsedUp(platform::Node& held);
};

}  // namespace kalvette
