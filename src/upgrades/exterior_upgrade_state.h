#pragma once
// The exterior upgrade screen: the truck parked on its street, and a row of
// the street's exterior items under it. Buying an item's next level starts
// its install, which runs on the device's clock (across restarts) and can be
// finished at once for gems; once installed the item stands on the street in
// its new look, and its bonus reaches every level of the street.
//
// Other screens open it with MenuSystem::changeState(StateID::ExteriorUpgradeState,
// true) (Open() does exactly that).

#include <functional>

#include "platform/node.h"
#include "shell/menu_state.h"
#include "shell/sound_state.h"
#include "startup/upgrade_manager.h"
#include "upgrades/upgrade_purchase.h"

namespace kalvette {

class ExteriorUpgradeState : public MenuState {
 public:
  // The shortage message's way to the store, beside its OK; opens the store on the map's storeID tab.
  platform::Ref<platform::Node> storeOkButton;
  void OnStoreClick();
  static ExteriorUpgradeState* instance();
  static void Open();
  // Counts the speaker items owned over all streets, for their achievement.
  static void CheckForSpeakersUnlocked();
  static constexpr double kPurchaseGuardSeconds = 0.4;

  int itemSelected = -1;  // kept across visits, so the player comes back to the same item
  // The screen's first opening in this scene was reported.
  bool isExteriorScreenShownFired = false;
  static constexpr float kInfoPopInSeconds = 0.25f;

  // --- set by the view ---
  platform::Ref<platform::Node> exteriorUpgradeScreen;
  std::function<void()> redraw;
  std::function<void(int, const InstallState&)> ticked;  // item, where its install stands
  std::function<void(int)> installed;                    // item: its burst on the street
  // The chosen item's info popup: what it and its next level add to the street's four bonuses.
  platform::Ref<platform::Node> itemInfoPopUp;
  platform::Ref<platform::Node> itemInfoPanel;  // pops in from nothing
  std::function<void()> fillItemInfo;
  // The lesson's look along the street, between its welcome and its first item: the screen's
  // buttons wait while it goes along the items and back, half of tourTime each way.
  float tourTime = 3.0f;
  std::function<void(float)> toured;  // where the look stands, 0 to 1 along the cards; below 0 it is over
  bool Touring() const { return touring_; }

  // --- taps ---
  void OnClickItemSelect(int item);
  void OnClickBuyItem();
  void OnClickInstantInstall();
  void OnClickBackground();
  void OnClickNextButton();
  void OnClickKitchenButton();
  void OnClickInfoButton();
  void OnClickItemInfoClose();
  // Fills the info popup for the chosen item, after the street's figures are worked out afresh.
  void UpdateItemInfo();
  bool InfoShown() const;

  // --- the machine ---
  void Awake() override;
  void OnEnter() override;
  void OnExit() override;
  void OnBack() override;
  void Update() override;

 private:
  // The watcher this screen made where the scene's own only watches (a street):
  // made once, it reloads the stored levels and city details as it comes.
  platform::Ref<UpgradeManager> loader_;
  // Whether this tap repeats the last purchase of the same item too soon to be a new one.
  bool Guarded() const;
  void Answer(Spend spend, SoundState done);
  void ShortOf(Spend spend);
  platform::Routine ScreenTour();
  void EndTour();

  double lastPurchaseAt_ = -1;
  int lastPurchased_ = -1;
  bool touring_ = false;
};

}  // namespace kalvette
