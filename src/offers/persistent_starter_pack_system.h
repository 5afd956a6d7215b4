#pragma once
// The cycling starter pack: for a player who never paid, runs of three days
// (on the server's clock) of a coin, a gem and a combo pack, with a day's gap
// between runs. A run shows a floating button with a countdown, a popup with
// the three packs and one store tile per pack. Which packs are shown depends
// on the day of the run, on whether it is the first run, and on the pack set
// the live values give the player. Once a pack of this kind is granted the
// offer never returns; a progress reset keeps that mark.
//
// A run only starts once the server's time has been taken, and a tap on a
// pack goes to the platform store, which waits for its time-out.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "offers/persistent_starter_pack.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/ui_button.h"
#include "platform/ui_label.h"
#include "state/stored.h"
#include "store/offer_stack.h"

namespace kalvette {

class PersistentStarterPackSystem : public platform::Component {
 public:
  static PersistentStarterPackSystem* instance();

  // --- stored per account; none travels in the save document ---
  static constexpr Stored<Flag> IsPersistentOfferAvailable{"IsPersistentOfferAvailable", false};
  static constexpr Stored<Flag> IsPurchasedPersistentStarterPack{"IsPurchasedPersistentStarterPack", false};
  static constexpr Stored<Text> PersistentStarterPackStartTime{"PersistentStarterPackStartTime", "-1"};
  static constexpr Stored<Text> PersistentStarterPackEndTime{"PersistentStarterPackEndTime", "-1"};
  static constexpr Stored<Text> NextPersistentStarterOfferDate{"NextPersistentStarterOfferDate", "-1"};
  static constexpr Stored<Int> PersistentStarterPackCycleNumber{"PersistentStarterPackCycleNumber", 0};
  static constexpr Stored<Flag> IsPersistentStarterPackTimerStarted{"IsPersistentStarterPackTimerStarted", false};
  static constexpr Stored<Flag> IsPersistentStarterPackTimerEnded{"IsPersistentStarterPackTimerEnded", false};
  static constexpr Stored<Flag> IsPersistentStarterPackShownOnce{"IsPersistentStarterPackShownOnce", false};
  static constexpr Stored<Text> StarterPackDailySurfacingShownDate{"StarterPackDailySurfacingShownDate", "-1"};
  static constexpr Stored<Flag> IsStarterPackShownAfterSixthLevel{"IsStarterPackShownAfterSixthLevel", false};

  // Days between the end of a run and the earliest start of the next.
  static constexpr int persistentStarterPackGapDay = 1;

  // The pack document, read at start from the device copy or the shipped text.
  static inline std::optional<PersistentStarterPack> psp;
  static void ReadPersistentStarterPackData();

  // Set by the level result after an ordinary level; the second after level 6 only.
  static inline bool shouldShowDailySurfacingPopup = false;
  static inline bool checkAfterSixthLevel = false;
  static inline bool fromAutoPopup = false;
  static inline bool calledFromPopup = false;
  // The product waiting for the platform store; its time-out clears it.
  static inline std::string skuToBuy;

  PersistentPackCycle persistentStarterPackCycle = PersistentPackCycle::EscalateCycle1Day1;
  bool isTimerRunning = false;
  bool callingFromOfferStack = false;
  std::vector<platform::Ref<OfferStack>> offerStackElements;
  std::vector<OfferStackElement> offerStackElementData;

  // The popup and its parts.
  platform::Ref<platform::Node> starterPack;
  platform::Ref<platform::UiButton> btnCoinPack, btnGemPack, btnComboPack;
  platform::Ref<platform::UiLabel> starterCoinPackValue, starterGemPackValue, starterComboCoinPackValue,
      starterComboGemPackValue, starterCoinPackPrice, starterGemPackPrice, starterComboPackPrice, starterPackTimerText;
  // The floating button, shown through the object two levels above it.
  platform::Ref<platform::Node> persistentStarterPackOfferButton;
  platform::Ref<platform::UiLabel> persistentStarterPackOfferButtonLabel;
  platform::Ref<platform::UiLabel> starterPackTimerTextFloatyButton;
  // The store's grid of special offers, and one template per tile kind.
  platform::Ref<platform::Node> gridSpecialOfferPack;
  platform::Ref<platform::Node> specialOfferCoinObject, specialOfferGemObject, specialOfferComboObject,
      specialOfferBonusObject;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // Runs StartPackTimer after `timeToInvoke` seconds of game time.
  void CheckPersistentOfferTrigger(float timeToInvoke);
  void StartPackTimer();
  void EnableOfferPopup();
  void CloseOfferPopup();
  void BuyConsumable(const std::string& sku);
  // The packs of the current table; nothing for a table outside the twelve.
  const std::vector<PersistentPackCycleData>* GetCycleDataBySku(const std::string& sku) const;
  void DisableOffer();
  void DestroyAllPersistentOfferStacks();
  void LocalizeBestDealOfferLabel();
  void SetLocalizedPrices() {}

  // The grant of a confirmed pack: adds what the pack of `sku` gives and ends
  // the offer for good. False when the current table has no such pack.
  bool GrantPack(const std::string& sku);

  bool PopupShown() const;
  bool FloatingButtonShown() const;

 private:
  void SetPersistentPackCycle();
  void SetStarterPackData();
  void StartStarterPackTimer();
  void Tick();
  void InstantiatePersistentOfferObjects();
  void SetPersistentStarterStackValues(OfferStack& tile, const PersistentPackCycleData& pack);
  void CheckOnlineOffline();
  void AutomaticPopups();
  bool ScreenAllowsButton() const;
  bool ScreenClear() const;
  void SetPitchIdByScreen() const;
  void ShowFloatingButton(bool shown);

  double pendingCheckAt_ = -1;   // game time of a delayed check; -1: none
  double nextTickAt_ = -1;       // unscaled time of the next countdown tick
  std::optional<int> lastDays_;  // whole days left at the previous tick
};

}  // namespace kalvette
