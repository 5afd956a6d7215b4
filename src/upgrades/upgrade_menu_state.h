#pragma once
// The kitchen upgrade screen: the current street's appliances on one tab and
// its ingredients and products on the other, one card each, where the player
// buys the next level of an item, unlocks or refills the street's dessert and
// buys and switches the automatic cooker. The cards come from the street's
// descriptor; this class decides what happens on a tap and asks the view to
// redraw every card after anything changed.
//
// Other screens open it with MenuSystem::changeState(StateID::UpgradeMenuState,
// true) (Open() does exactly that), so its back button returns to them.

#include <functional>
#include <vector>

#include "platform/node.h"
#include "platform/routine.h"
#include "platform/ui_label.h"
#include "shell/menu_state.h"
#include "upgrades/upgrade_purchase.h"

namespace kalvette {

struct StreetCards;
struct UpgradeCard;

class UpgradeMenuState : public MenuState {
 public:
  // The shortage message's way to the store, beside its OK; opens the store on the map's storeID tab.
  platform::Ref<platform::Node> storeOkButton;
  void OnStoreClick();
  static UpgradeMenuState* instance();
  // Opens the screen from the current one, which the back button returns to.
  static void Open();

  static inline int categoryID = 0;  // the tab last chosen: 0 appliances, 1 ingredients and products
  static inline int availableKitchenItems = 0;
  static inline int availableIngredients = 0;
  // A second tap this soon after a purchase is the same tap bouncing, not a second purchase.
  static constexpr double kPurchaseGuardSeconds = 0.4;

  // --- set by the view ---
  platform::Ref<platform::Node> upgradeScreen;  // shown with its parent while current
  platform::Ref<platform::Node> cookerPopup;    // the cooker's offer, shown once when it opens
  platform::Ref<platform::UiLabel> cookerPopupTimer;
  platform::Ref<platform::Node> cookerPopupClock;  // the timer's holder in the popup
  std::function<void()> redraw;                    // redraws every card, tab and badge from the rules
  std::function<void(int)> showTab;                // lays out one tab's grid
  std::function<void(int)> playBought;             // the bought card's burst, by card index
  std::function<void(bool)> playCookerBought;      // the cooker's burst, from its popup or its card

  // --- reading ---
  const StreetCards* Cards() const;
  int Tab() const { return categoryID; }

  // --- taps ---
  void OnClickUpgradeType(int tab);
  void OnBuyCard(int cardIndex);
  // The unlock on a dessert card; without a card, the street's refillable dessert.
  void OnUnlockDessert(int cardIndex = -1);
  void OnRefillDessert();
  // During a level: opens the refill offer of the street's dessert with its price.
  void EnableRefillPopupForSpecialItem2();
  void OnBuyCooker();
  void ToggleAutoCooker();
  void CloseCookerPopup();
  // Closes the cooker's popup, silently once a purchase closed it in this visit.
  void DisableAutoCookerUnlockInfoPopup();
  static constexpr double kCookerPopupCloseDelay = 0.5;
  void OnClickBackButton();
  void OnClickNextButton();
  void OnClickTruckButton();

  // --- the machine ---
  void Awake() override;
  void OnEnter() override;
  void OnExit() override;
  void OnBack() override;
  void Update() override;

  // Redraws every card (after a purchase, and when the level map counts its badges).
  void UpdateUpgradeItems();

 private:
  // Whether this tap repeats the last purchase of the same item too soon to be a new one.
  bool Guarded(int item);
  // `storeButton`: a shortage also offers the way to the store beside the message
  // (the dessert's unlock and refill point the store at gems without it).
  void Answer(Spend spend, bool storeButton = true);
  void ShortOf(Spend spend, bool storeButton);
  platform::Routine CookerCountdown();
  void Leave(StateID to);

  void CloseButtonSoundPlayOnce();

  // A purchase from the popup closes it a moment later, and closes are silent from then on.
  bool isOnceAutocookerCloseSoundPlayed = false;
  double lastPurchaseAt_ = -1;
  int lastPurchased_ = -100;
  int tapped_ = -100;
  platform::RoutineId countdown_;
};

}  // namespace kalvette
