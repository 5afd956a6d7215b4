#pragma once
// The bubble tea street's kitchen. What is built so far: its six blenders,
// started by a tap on a flavour's tray, its pretzel oven, and its boba steamer:
// by hand the player presses and holds it, and while the finger stays down it
// steams, lighting its lamps, and makes a portion each time the steaming time
// is reached; lifting the finger (anywhere), or the window losing focus,
// stops it and loses the progress toward the next portion. The automatic
// steamer runs by itself until three portions are out and starts again when
// one is used; the chef challenge plays with the hand steamer.
//
// A tea is built in a cup set out on one of the counter's glass places: a
// jug of juice poured in, then boba, whipped cream and fruit garnish, and the
// cup handed over. Merchandise from its stands, pretzels from the oven and
// fortune cookies from their stand are handed over whole.

#include <string>
#include <vector>

#include "kitchen/kitchen.h"
#include "kitchen/kitchen_records.h"
#include "platform/routine.h"

namespace kalvette {

class BobaSteamer;
class ProductManager;

class BubbleTeaKitchenManager : public Kitchen {
 public:
  enum ApplianceRowNo { blendersRow = 0, glassesRow = 1, tableTopRow = 2, steamerRow = 3, pretzelOvenRow = 4 };
  // An ingredient's row is its id less 76.
  enum IngredientRowNo {
    whippedCreamRow = 0,
    limeMatchaRow = 1,
    taroLavenderRow = 2,
    coconutVanillaRow = 3,
    mangoPassionFruitRow = 4,
    fruitGarnishRow = 5,
    blueberryBlackberryRow = 6,
    strawberryRaspberryRow = 7
  };
  enum ProductRowNo { balloonRow = 0, cupsRow = 1, lollipopRow = 2, pretzelRow = 3, popcornRow = 4, cookiesRow = 5 };
  static constexpr int kLevels = 4;
  static constexpr double kTick = 0.5;     // seconds between two steps of the steamer
  static constexpr float kAutoTarget = 1;  // seconds a portion takes in the automatic steamer

  explicit BubbleTeaKitchenManager(const Street& street) : Kitchen(street) {}
  static BubbleTeaKitchenManager* instance();

  // --- the steamer's state, kept across scenes ---
  static inline bool istapOnBobaSteamer = false;
  static inline float bobaSteamerTimer = 0;
  static inline float targetBobaSteamer = 0;
  static inline float bobatimerForLight = 0;
  float bobaTimerCounter = 0;  // portions made without lifting the finger

  // Whether the automatic steamer plays: bought and switched on, and never in
  // the chef challenge, which is played by hand.
  static bool AutoSteamerOn();
  // The hand steamer's seconds per portion.
  float HandSteamerTarget() const;

  // --- the steamer ---
  void PressBobaSteamer();  // a press on the steamer, held until the kitchen ends it
  void StartBobaSteamer();  // one step of the hand steamer
  void StopAndresetSteamer();
  void StartAutomaticallyBobaSteamer();  // starts the automatic steamer when it is stopped
  void StartBobaSteamerAutocooker();     // one step of the automatic steamer
  void StopAndresetSteamerAutocooker();
  bool AutoSteaming() const { return autoSteaming_; }
  void Checktimerlight(float LightTime);
  // A portion put in a glass or thrown away.
  void BobaPortionUsed(int portion);
  // The portion a name picks by its first digit 1, 2 or 3; -1 for none.
  static int PortionOf(const std::string& name);
  // The portion in the hand, its copy in the steamer's carried look.
  void PickBobaPortion(platform::Node& portion);

  // --- the blenders ---
  // The trays' names at their ingredient rows' levels, as a tap finds them.
  std::string FlavourTray(int blender) const;
  // Starts blender id when it is idle; a tap while it starts, blends or holds a jug does nothing.
  void StartBlender(int id);
  // The jug of a blender holding a juice, in the hand; the blender stays taken until it is used.
  void PickJuice(platform::Node& jug);
  platform::Ref<platform::Node> ingredientobject;  // the jug a held juice came from
  platform::Routine AnimnateInregrdientPicker(platform::Ref<platform::Node> ingriedient, int id);

  // --- the pretzel oven ---
  platform::Ref<platform::Node> pretzelOvenMaker;  // shown once the pretzel is unlocked
  void StartPretzelOven();

  // --- the counter ---
  NodeList glass;                                              // the glass places; child 0 of each is its cup "Item"
  NodeList glassShadow;                                        // one a place, shown while it holds a cup
  NodeList glassChunk;                                         // the stack of cups, by the glasses row's level
  NodeList fruit_GarnishChunk, whippedCreameChunk;             // by their rows' levels; child "Portion" is taken
  NodeList baloonChunk, cupChunk, lolipopChunk, popcornChunk;  // the merchandise stands, by level
  NodeList ingredientlockobj;                                  // lock covers by blender, 6 for the garnish
  NodeList tableTopLockobj;                                    // lock covers over the glass places
  NodeList flavourTrays;                                       // every flavour tray at every level
  platform::Ref<platform::Node> refillSpecialItem;
  platform::Ref<platform::Node> cookieStand;  // the fortune-cookie stand, "SpecialItem Parent"
  platform::Ref<platform::Node> whipperedcreamSpoonOnIcecream;
  SpriteList glassEmptySprite, glassfilledSprite, fortuneCakeDeliverySprite;

  // The name a supply carries at its row's current level ("WhippedCream_2").
  std::string Supply(const char* prefix, Row row) const;
  // Whether a blender's flavour, the garnish or an item of merchandise is open.
  bool FlavourOpen(int blender) const;
  bool GarnishOpen() const;
  bool MerchandiseOpen(int productRow) const;
  // The cup of glass place `place`; null past the places.
  ProductManager* Cup(int place) const;
  // Sets an empty cup on the first free place in use; false when none is free.
  bool SetOutCup();

  // --- the street's tables and hooks ---
  void Awake() override;
  TapRules Taps() override;
  DropTargets Drops() override;
  void OnPlayStarted() override;
  void PrepareStations() override;
  void ResetStations() override;
  void AfterDrop(bool fromGlide) override;
  void ShowUnlocked(int levelNo) override;
  void PickUpScale(platform::Node& held) override;
  void HeldPicture(platform::Node& held) override;
  void HeldSortingOrder(platform::Node& held) override;
  void OnSourceReturned(platform::Node& source) override;
  void OnDessertRefilled() override;
  void LessonReturnSwap() override;
  std::optional<SoundState> PutDownSound(const platform::Node& held) const override;
  std::vector<SoundState> PutDownSounds(const platform::Node& held) const override;

 private:
  BobaSteamer* Steamer() const;
  DropTarget GlassTarget();
  void HoverGlass(platform::Node& place, const platform::Node& held);
  DropResult IntoCup(platform::Node& place);
  void HoldPortion(const NodeList& list, Row row);
  void HoldMerchandise(const NodeList& list, int productRow);
  void HoldPretzel(platform::Node& pretzel);
  void HoldCookie(platform::Node& stand);
  void TakeCup(platform::Node& place);
  void ShadowsFollowCups();
  TapRules CounterTaps();
  void PrepareCounter();
  void ResetCounter();
  bool autoSteaming_ = false;
};

}  // namespace kalvette
