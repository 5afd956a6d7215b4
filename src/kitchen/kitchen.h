#pragma once
// The kitchen every street shares. It owns the touch sequence (touch down,
// hold, drag, drop, glide home), the ends of a hold and the level reset; a
// street's controller derives from it, keeps its own name and supplies its
// tables (what a touch does, where an item may be dropped) and a few hooks.
// Serving, placing on a plate and the dust bin are members too, kept in files
// of their own.

#include <array>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kitchen/held_item.h"
#include "kitchen/kitchen_levels.h"
#include "kitchen/kitchen_records.h"
#include "kitchen/kitchen_timed_window.h"
#include "kitchen/press_hold.h"
#include "kitchen/touch_rules.h"
#include "platform/collider.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "shell/sound_id.h"

namespace platform {
class Animator;
class UiLabel;
}  // namespace platform

namespace kalvette {

class Street;
template <typename Kind>
class Stored;
struct LayoutPreview;
class ProductManager;
class SpecialItem2;

enum class InputType { None = 0, SelectAndPut = 1 };

// Drawing orders and sizes the shared sequence uses; a street may change them.
struct KitchenLook {
  int heldOrder = 10;     // a held item draws above the kitchen
  int slotItemOrder = 8;  // a sauce kept on a warmer slot
  float plateGrowth = 0.125f;
  // Whether a plate grown under a held item rests as soon as the item is over
  // anything but a plate; otherwise it stays grown until another plate or the drop.
  bool restPlatesOffTarget = true;
  float glideSpeed = 25;  // world units a second
  float glideArrival = 0.5f;
  // Coin piles left on the counters that start the collect-them-all lesson.
  int coinLessonPiles = 3;
  // Whether that lesson may start in the chef challenge too.
  bool coinLessonInChef = true;
  // How much a customer grows under an item it would take: at the first
  // three places, and further along the counter.
  float customerGrowthNear = 0.005f;
  float customerGrowthFar = 0.015f;
  // The share of the screen's height a held item rides above the finger, in
  // hundredths; most kitchens halve it on a tablet.
  int liftPercent = 7;
  bool tabletHalvesLift = true;
  std::string refillButtonName = "CheeseCakeRefillButton";
  // The sound of a plated dish lifted from its slab; none: the shared pick-up.
  std::optional<SoundState> platePick;
};

// A list of stations of one kind (plates, pans, dispensers, slots) with the
// appliance row whose capacity says how many of them are in use.
struct StationList {
  NodeList nodes;
  Row row = ApplianceRow(0);
  int first = 0;  // the list's first entry of this kind
  enum class Capacity { count, endIndex } capacity = Capacity::count;
};

class Kitchen : public platform::Component, public HeldItem {
 public:
  // The kitchen of the loaded scene, if it has one.
  static Kitchen* Current();

  explicit Kitchen(const Street& street) : street_(&street) {}
  const Street& street() const { return *street_; }

  // --- scene references every kitchen has ---
  InputType inputType = InputType::SelectAndPut;
  platform::Ref<platform::Node> resultScreen;  // while it shows, touches are ignored
  platform::Ref<platform::Node> dustbin;       // children "open" and "close"
  NodeList slab;                               // plates; child 0 of each is its dish
  NodeList plateParticleObject;                // one effect per plate
  NodeList storage;                            // warmer or shelf slots
  NodeList storageParticle;                    // one effect per slot
  NodeList dishReadyEffect;                    // the dish-ready effect of each plate
  platform::Ref<platform::Node> targetPosForCollectable;
  platform::Ref<platform::UiLabel> scoreDeduction;
  platform::Ref<platform::Animator> scoreDeductionAnimator;
  std::vector<ScaleCustomers> scaleCustomers;
  platform::Ref<platform::Node> customerScaledObj;
  platform::Ref<platform::Node> scaledPlatformPlate;
  ScaledDeliveryItems scaledObj;
  std::vector<float> deliveryItemOrignalScale;
  float maxScaledSizeOfDeliveryItem = 0.15f;
  float scaleOnDrag = 1.15f;
  float platesOrignalScale = 1.25f;
  float scaleOffset = 20;  // depth of touch points turned into world points
  float offsetY = 50;      // screen pixels a held item rides above the finger
  // The raise of a held item over the pointer now: a finger would hide it, a
  // mouse arrow does not, so with a mouse it is drawn and dropped at the tip.
  float Lift() const;
  std::optional<platform::RaycastHit> hit1;  // the last drop ray's hit
  KitchenLook look;
  static inline int selectedSlab = -1;
  // Seconds a customer's patience grows when one item of a multi-item order is served.
  static inline std::array<float, 3> increaseWaitingTime{0, 10, 15};

  // --- upgrade levels of this street's rows ---
  int StoredLevel(Row row) const;
  int EffectiveLevel(Row row) const;  // the top level while the street lifts levels
  int Capacity(Row row) const;        // at the effective level
  int UnlockLevel(Row row) const;
  // Whether an item of the street's unlock table is open in this level: its
  // stored flag, or in the chef challenge whether the reference level reaches it.
  template <typename Kind>
  bool ItemUnlocked(const Stored<Kind>& flag) const {
    return ItemUnlocked(&flag, static_cast<bool>(flag.Get()));
  }
  bool ItemUnlocked(const void* flag, bool stored) const;
  // The usable entries [begin, end) of a station list, never past its end.
  std::pair<int, int> InUse(const StationList& list) const;

  // --- lifecycle ---
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnApplicationFocus(bool focused) override;

  // --- set-up for a level ---
  void CheckForItemUnlocking(int levelNo);
  void StartGameplay();
  virtual void StartPreparingMainBeverage() {}
  // The per-frame step, while enabled: the held item's pick-up enlargement.
  void KitchenUpdate();

  // --- the touch sequence; the touch forwarding calls the three handlers ---
  void OnMouseDownCustom();
  void OnMouseDragCustom();
  void OnMouseUpCustom();
  platform::Routine TraverseBack();
  void OnMouseUpCustom1();  // the end of the glide
  // A touch on anything but the gliding item ends its glide at once, so the touch is the player's.
  void SettleGlideFor(const platform::Node& hit);
  void ChangeSortingOrder();
  // The drag ended: the held item meets what lies under it.
  void DropHeld();
  // Dragged again during the glide, the item arrived over something; false
  // when that stops the settle step (a popup's overlay).
  bool ArriveHeld();
  // Ends a glide home with the level stopped: the item is released where it belongs, nothing served.
  void PutBackQuietly();

  // --- ends of a hold ---
  void resetSelected();   // back by the glide, or used up when a plate just took it
  void resetSelected1();  // back at once
  void DestroySelected();
  void EnableItem();  // shows the hidden source again

  // --- level ---
  void ResetProgress();
  void DisableAllParticles();
  void EnablePlateParticle();
  void DisablePlateParticle();
  void EnableDustBinCollider();
  void DisableDustBinCollider();
  // Stops and hides plate id's dish-ready effect a second after a pour; the
  // caller starts it as a routine of the kitchen, once per pour.
  platform::Routine StopParticle(int id);
  // A counting window of this kitchen; every window is closed at level start.
  TimedWindow& Window(int& counter, double delay, std::function<void()> report);
  void CloseWindows();

  // --- serving, placing and the bin (kitchen_serving.cpp) ---
  void CheckProduct(platform::Node& customer, platform::Node& item);
  ScaledDeliveryItems CheckProductDelivery(platform::Node& customer, platform::Node& held);
  void ResetCustomerOrderScale();
  void ResetCustomerOrderScale(int customerSlot);
  void PutSelectedToTarget(platform::Node& plate);
  void PutSelectedToTarget1(platform::Node& plate);
  void HandleDustBin();
  void CheckAllCoinsCollected();
  // A tapped coin pile: its coins fly to the HUD and join the level's; false
  // when the pile was already paid out.
  bool CollectCoinPile(platform::Node& pile);

  // --- hooks a street may answer (lessons, missions) ---
  virtual void OnItemServed(int productId) {}
  // A customer walked out of the street: served, or not (lost for patience).
  virtual void OnCustomerLeft(int customerId, bool served) {}
  virtual void OnCoinCollected(int amount) {}
  virtual void OnPlateChanged(int plate) {}
  virtual void OnReleased(platform::Node* hit) {}  // a touch ended with nothing held
  // A touch reached the kitchen (not an overlay, and the level runs), held item or not.
  virtual void OnTouchDown(const platform::Node& hit) {}
  virtual void OnLevelStart() {}
  virtual void OnPlayStarted() {}  // the goals panel closed and the customers start coming
  virtual void OnLevelOver() {}    // the level ended, before its missions are looked at
  virtual void OnReset() {}
  virtual void OnDessertRefilled() {}  // the dessert stand was filled for gems during the level

  // --- what a street supplies ---
  // What a touch-down on a named object does, in order; built per touch, as
  // names carry the current upgrade levels.
  virtual TapRules Taps() = 0;
  // Where a dragged item may land, in order.
  virtual DropTargets Drops() = 0;
  // A station's own item (a sauce in a pan or on a slot) rather than a copy.
  virtual bool IsOwnItem(const platform::Node& held) const { return holdKind == HoldKind::itself; }
  // Unlocked trays and slots shown, after the unlock table ran.
  virtual void ShowUnlocked(int levelNo) {}
  // Plates, pans, trays and dispensers made ready at their levels.
  virtual void PrepareStations() {}
  // The street's own part of the level reset.
  virtual void ResetStations() {}
  // The pick-up enlargement of a held item.
  virtual void PickUpScale(platform::Node& held);
  // Drawing orders of a held item and its layers.
  virtual void HeldSortingOrder(platform::Node& held);
  // The sound when a released item settles back home; none for no sound.
  virtual std::optional<SoundState> PutDownSound(const platform::Node& held) const { return std::nullopt; }
  // Every sound of that settle, in order; most kinds make one, given above.
  virtual std::vector<SoundState> PutDownSounds(const platform::Node& held) const {
    if (std::optional<SoundState> one = PutDownSound(held)) return {*one};
    return {};
  }
  // The lesson's swap back to "ready to serve" when a copy returns unserved.
  virtual void LessonReturnSwap() {}
  // The held item's picture for its kind, set when a touch-down ends.
  virtual void HeldPicture(platform::Node& held) {}
  // A station's own item goes back: at once (true) or by the glide (false).
  virtual void OwnItemBack(platform::Node& held, bool atOnce) {}
  // A touch ended over this object: a touch that began and ended on the dessert
  // refill button opens the refill offer; ending anywhere else closes an open offer.
  virtual void OnRefillHit(platform::Node& hit);
  // After every drop and every glide home (the dessert stock's refill button).
  virtual void AfterDrop(bool fromGlide) {}
  // Whether a plate's glow shows for the dish on it at the end of a drop;
  // by default a plate with its base on it (pasta under either sauce).
  virtual bool PlateGlows(const ProductManager& dish) const;
  // The hidden source of a copy is shown again.
  virtual void OnSourceReturned(platform::Node& source) {}
  // A street whose bubbles take their sizes from its order icon layout grows
  // and rests their icons by these rules; null: the kitchen's own (the first street's) rules.
  virtual const LayoutPreview* IconPreview() const { return nullptr; }

  // --- holding, for the streets' tap rules ---
  // A button pressed and held (a steamer); the kitchen ends it with the
  // finger's lift anywhere, a focus loss, its level reset or its switching off.
  PressHold press;
  // The touched object itself; it goes back to where it is now.
  void HoldItself(platform::Node& item, bool toFinger);
  // A copy of source; with hideSource its source stays hidden until the hold
  // ends and the copy may be served. An empty name keeps the copy's own.
  platform::Node& HoldCopy(platform::Node& source, const std::string& name, bool toFinger, bool hideSource);
  // A copy of a dessert stand's piece in the hand: the stand remembers the
  // piece and the place marker at `mark` leaves (none below 0).
  void HoldStandPiece(platform::Node& piece, SpecialItem2* stand, int mark);
  // The same for the stand's next piece, the first one it shows.
  void HoldNextStandPiece(platform::Node& stand);
  // A copy of a plate's dish.
  void SelectItemFromSlab(platform::Node& dish);
  // The held copy of `dish` starts from the dish's drawn size, so the lift shows it a fifth larger
  // than where it lay, whatever the scale of the plate or oven it came from.
  void SizeHeldLikeItsDish(const platform::Node& dish);
  // A tap on a customer while a picked item's copy is gone offers the item to them.
  TapRule CustomerTap();
  // The drop targets every kitchen has: customers, the dust bin.
  DropTarget CustomerTarget();
  DropTarget DustBinTarget();
  // Every plate back to its resting scale.
  void RestPlates();
  // A customer under the dragged item grows when it would take it.
  void HoverCustomer(platform::Node& over, platform::Node& held);
  // A renderer's switch, when the node has one.
  static void SetPicture(platform::Node& node, bool on);
  // Plays a kitchen sound, when the scene has a sound player.
  static void Play(SoundState id);

 protected:
  // After every release and every glide home: a stand whose last piece went
  // (served or binned) shows the level screen's plus at once.
  void OfferEmptyStandsRefill();
  // A stand piece's copy went home unserved: the piece's place shows it again.
  void StandPieceReturned(platform::Node& source);
  // What a touch ray or a drop ray hit.
  platform::Node* TouchHit() const;
  platform::Node* DropHit(platform::Node& held);
  glm::vec3 ScreenToWorld(glm::vec3 screen) const;

 private:
  const Street* street_;
  std::list<TimedWindow> windows_;  // a list, so that a window stays where its report looks for it
};

}  // namespace kalvette
