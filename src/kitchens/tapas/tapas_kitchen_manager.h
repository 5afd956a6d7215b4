#pragma once
// The tapas street's kitchen: twelve pans in four groups of three (calamari,
// patatas bravas, chorizo, padron peppers) fed from their raw trays, serving
// plates on the counter, the olive, lemon, aioli and bechamel bowls, four
// fresca dispensers each with its own fill time, a croquette fryer with its
// plates (or its automatic form) and the tres leches cake stand. It tells the
// shared kitchen which object does what when touched and where a held item
// may go.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "kitchen/plate_group_kitchen.h"
#include "kitchens/tapas/tapas_rows.h"

namespace kalvette {

class BeverageManager;
class PanCooking;
class PlateBatchCooker;
class TimedWindow;

class TapasKitchenManager : public PlateGroupKitchen {
 public:
  explicit TapasKitchenManager(const Street& street);
  static TapasKitchenManager* instance();

  // Fill time, in whole seconds, of the fresca dispenser last started; the
  // filling sound lasts as long. The chef challenge leaves it as it was.
  static inline int clipLength = 0;
  // The street's timed windows count this level's serves only: each starts
  // the level at 0 and starts over once its check has looked at it.
  static inline int customersIn8Seconds = 0;
  static inline int bechamelCroquettesIn5Seconds = 0;

  // --- scene references ---
  // The kitchen's slab list holds every serving place in plate id order: the
  // serving plates, then the croquette fryer's plates.
  NodeList servingPlates, slabLock;
  NodeList fryingPan;                      // all twelve pans
  std::array<NodeList, 4> pans, panLocks;  // by group
  std::array<NodeList, 4> rawTrays;        // by group, by level
  std::array<SpriteList, 4> rawSprites, cookedSprites, burntSprites;
  NodeList marinatedOlive, lemonSlice, chilliAioli, bechamelSauce;  // the bowls, by level
  std::array<platform::Ref<BeverageManager>, 4> frescas;
  platform::Ref<platform::Node> croquetteFryer, croquetteAutoFryer;
  platform::Ref<PlateBatchCooker> croquetteFyerManager;
  // The food warmer's case; its places are the kitchen's storage list. Its
  // picture follows how many places it has, not its level.
  platform::Ref<platform::Node> foodWarmer;
  platform::Ref<platform::SpriteRenderer> foodWarmerSpriteRendrer;
  SpriteList foodWarmerSprites;

  // Whether the owned automatic fryer cooks instead of the hand-worked one. The
  // chef challenge plays with the hand-worked fryer, which the player starts.
  static bool UsesAutoFryer();
  // A bowl's or raw tray's name at its row's level.
  std::string Bowl(const char* prefix, int ingredient) const;
  std::string RawTray(int group) const;
  // Whether a fresca's dispenser is in service this level.
  bool FrescaOpen(int fresca) const;
  // Whether the food warmer stands in the kitchen; never in the chef challenge.
  static bool WarmerOpen();

  // --- the street's tables and hooks ---
  TapRules Taps() override;
  DropTargets Drops() override;
  bool IsOwnItem(const platform::Node& held) const override;
  void ShowUnlocked(int levelNo) override;
  void PrepareStations() override;
  void ResetStations() override;
  void HeldPicture(platform::Node&) override {}
  void PickUpScale(platform::Node&) override {}
  void HeldSortingOrder(platform::Node& held) override;
  void OwnItemBack(platform::Node& held, bool atOnce) override;
  void StartPreparingMainBeverage() override;
  std::vector<SoundState> PutDownSounds(const platform::Node& held) const override;
  void Awake() override;
  void Update() override;
  const LayoutPreview* IconPreview() const override;

  // A tap on a raw tray: the first free pan of its group in use starts frying.
  void StartPan(int group);
  // A customer's order completed: it counts in the eight-second window.
  void CountCustomerServed();
  // A cooked tapa dropped on a free warmer place is kept there; anything else
  // goes back. `fromGlide` when it arrived there at the end of its glide home.
  DropResult KeepWarm(platform::Node& slot, platform::Node& held, bool fromGlide);

  int PansFilled() const { return PlateGroupKitchen::HowManyPansAreFilled(fryingPan); }

 protected:
  std::vector<PlateBatchCooker*> Cookers() override;

 private:
  const PanCooking* PanRules(int group);
  std::array<std::shared_ptr<PanCooking>, 4> panRules_;
  TimedWindow* customersIn8Seconds_ = nullptr;
  void HoldCake(platform::Node& stand);
  void ShowWarmer();
  void EmptyWarmer();
  DropTarget WarmerTarget();
  // A plate target that also frees the warmer place a tapa came from once the plate takes it.
  DropTarget FreeingSlot(DropTarget target);
};

}  // namespace kalvette
