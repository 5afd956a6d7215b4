#pragma once
// A street's level map: the only way into a level. Its levels stand along a
// winding road that scrolls sideways, each with the stars it earned; the
// truck stands at the next level to play and drives there when a new one
// opens; a marker over a level shows the item its win unlocks. The same board
// shows the weekly challenge's 15 levels while the player plays the challenge.
//
// Its view (level_map_view.cpp) builds the nodes and hands the references over.

#include <array>
#include <string>
#include <vector>

#include "analytics/player_fb_data.h"
#include "kitchen/kitchen_levels.h"
#include "map/city_progress.h"
#include "map/truck_puff.h"
#include "platform/dates.h"
#include "platform/node.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "platform/ui_rect.h"
#include "platform/ui_scroll_view.h"
#include "shell/menu_state.h"
#include "state/stored.h"

namespace kalvette {

class Street;

// One level slot of the board.
struct LevelDetails {
  platform::Ref<platform::Node> node;  // "Level_<n>"
  platform::Ref<platform::UiImage> face;
  platform::Ref<platform::UiLabel> number;
  std::array<platform::Ref<platform::UiImage>, 3> starsAchieved;
  platform::Ref<platform::Node> marker;  // the item this level's win unlocks
  platform::Ref<platform::UiImage> markerBubble;
  platform::Ref<platform::UiImage> markerItem;  // the item's picture inside the bubble
};

class LevelSelection : public MenuState {
 public:
  // The level map is entered coming back from a result screen.
  static inline bool fromLevelResultState = false;
  // The index of the level last chosen.
  static inline int ceshi = 0;
  // The highest level number the player went on from.
  static inline constexpr Stored<Int> Gate_number{"Gate_number", 0};
  static constexpr float kSlotSpacing = 170;
  // Where the truck stands over a stop, and where its puff rises above it.
  static constexpr glm::vec2 kTruckAboveStop{0, 60};
  static constexpr float kPuffRise = 26;
  static constexpr double kQuestPanelDelay = 0.25;  // the panel waits for the board to settle
  static constexpr float kBalloonPuffRise = 130;

  platform::Ref<platform::Node> menuHUD;
  platform::Ref<platform::Node> levelSelectScreen;
  platform::Ref<platform::Node> levelSelectChallangeScreen;  // the same board, in the challenge's colours
  // The notice that the party bus is back, once a trip.
  platform::Ref<platform::Node> partyBusBanner;
  void CheckForConverterTimerEnd();
  void HidePartyBusBanner();
  platform::Ref<platform::Node> starGoalTip;  // the stars toward a street's star goal
  platform::Ref<platform::UiLabel> starGoalText;
  platform::Ref<platform::Node> gems30;
  platform::Ref<platform::Node> dailyQuestSystemScreen;  // the daily-quest panel, when the scene has one
  platform::Ref<platform::UiRect> scrollGrid;
  platform::Ref<platform::UiScrollView> levelSelectionScrollRect;  // held still while a lesson points at a stop
  bool boardHeld_ = false;                                         // a lesson holds the board still
  platform::Ref<platform::UiLabel> heading;
  platform::Ref<platform::UiLabel> levelSelectChallangerTimer;
  platform::Ref<platform::Node> challengeBanner;
  platform::Ref<platform::UiRect> truckMarker;
  platform::Ref<platform::UiImage> truckImage;  // the marker's picture: the truck, or the balloon
  platform::Ref<TruckPuff> smokeEffect;         // exhaust, behind the truck
  platform::Ref<TruckPuff> teleportEffect;      // the puff the truck vanishes and arrives in
  platform::Ref<platform::UiRect> levelGlow;
  std::vector<platform::Ref<platform::UiImage>> boardGround;  // the ground tiles, tinted per street
  platform::Ref<platform::UiImage> boardBackdrop;
  std::vector<LevelDetails> levelDetails;
  platform::Ref<platform::Node> upgradeButton;
  platform::Ref<platform::Node> exteriorUpgradeButton;
  platform::Ref<platform::Node> exteriorUpgradeButtonHighlightObject;  // "!": an exterior item is affordable
  platform::Ref<platform::Node> kitchenUpgradeButtonHighlightObject;   // "!": a kitchen card is affordable
  platform::Ref<platform::Node> challengeRewardPopup;
  platform::Ref<platform::UiLabel> challengeRewardCoinText;
  platform::Ref<platform::UiLabel> challengeRewardGemText;
  // The seasonal series' reward, shown after its firework once the fifteenth level is won.
  platform::Ref<platform::Node> SeasonalEventRewardPopup;
  platform::Ref<platform::UiLabel> seasonalEventRewardCoinText;
  platform::Ref<platform::UiLabel> seasonalEventRewardGemText;
  platform::Ref<TruckPuff> challengeCompletedParticle;  // the firework of a series won whole
  bool playParticleOnce = false;
  // The chef challenge's tip, on the street's board and on the event board.
  platform::Ref<platform::Node> superChefToolTip;
  platform::Ref<platform::Node> superChefToolTipCarnival;
  // The celebrity-chef event's tip, and the one naming both events while both are open.
  platform::Ref<platform::Node> quilloEventToolTip;
  platform::Ref<platform::Node> quilloEventToolTipCarnival;
  platform::Ref<platform::Node> quilloEvent_SuperChefToolTip;
  platform::Ref<platform::Node> quilloEvent_SuperChefToolTipCarnival;
  platform::Ref<platform::Node> settingsButton;  // the row's; the head-up display's own hides meanwhile
  // The first street's notice of the sale street's half-price unlock, with the time it has left.
  platform::Ref<platform::Node> locationDiscountPopUp;
  platform::Ref<platform::UiLabel> locationDiscountPopUpTimer;

  // The interstitial check may still run for this screen object.
  bool canShow = true;
  // The quests opened by themselves once since the game started.
  static inline bool isQuestShownOnce = false;

  // Off until entered, so a level reached without the level map (the next level, a tool)
  // does not also hear the back key.
  void Awake() override {
    stateID = StateID::LevelSelectionState;
    SetEnabled(false);
  }
  void Start() override { SetToolTipValue(); }
  void OnEnter() override;
  void ShowEventToolTips();
  void OnExit() override;
  void OnBack() override;
  void Update() override;

  // The board the screen shows now.
  static CityProgress::Board CurrentBoard();
  // Starts a level of the current street and board; false when it refused.
  bool SelectLevel(int levelNo);
  void OnClickTruck();
  // The result screen's next-level button: the level after the one last chosen, straight into the scene.
  void SelectLevel_1();
  void CheckLevelProgression();
  void WriteHeading();
  // The bubbles over the levels ahead whose win unlocks an item; none on the challenge's board.
  void SetItemUnlockUI(int city, bool challenge);
  // The sprite of the item a row unlocks, as its upgrade card first shows it; empty when it has none.
  static std::string ItemMarkerPicture(const Street& street, Row row);
  // Each street's board in its own colours.
  void DressBoard(int city);
  void CheckChallengeCompleted();
  void ClaimChallangeReward();
  platform::Routine EnableSeasonalEventCompletedParticle();
  platform::Routine EnableChallengeCompletedParticle();
  // The firework over a series won whole plays for this long before the series' reward shows.
  static constexpr double kFireworkSeconds = 3.0;
  void StartFirework();
  void StopFirework();
  void EnableSeasonalEventRewardPopup();
  void ClaimSeasonalReward();
  void DisableSeasonalRewardPopup();
  // The event board's ribbon with its series' time left.
  void ShowBoardTimer();
  // The row of buttons under the board, by index: 0 settings, 1 kitchen upgrades,
  // 2 nothing, 3 city map, 4 goals, 5 exterior upgrades.
  static constexpr int kRowSettings = 0, kRowKitchen = 1, kRowCityMap = 3, kRowGoals = 4, kRowExterior = 5;
  void OnClickLevelSelectionEvents(int index);
  void BackToCityMap();
  void OpenKitchenUpgrades();
  void OpenExteriorUpgrades();
  void OpenGoals();
  void OpenSettings();

  // Where a level's stop stands on the board, in the board's pixels from its bottom left.
  static glm::vec2 SlotPosition(int index);
  // Where the truck stands at a level, and where its puff rises there.
  static glm::vec2 TruckPosition(int index);
  static glm::vec2 PuffPosition(int index, int city);
  static glm::vec2 ArrivalPuffPosition(int index, int city, CityProgress::Board board);
  // The marker's picture on a street: its truck's paint, or the balloon.
  static std::string TruckPicture(int city);

  // The truck vanishes at the level it stood at and shows up at the next one to play.
  platform::Routine TruckTeleportEffect();

  // Stars won on a street, every level of its board counted.
  static int StarsOn(int city);
  void SetToolTipValue();
  void ShowToolTip();
  void SetUpgradeButtonIndicators();
  void CheckForOnBoarding();
  void ShowQuestUIOnRefresh();
  // Whether an interstitial may show now; it answers once per screen object.
  bool CanShowInterstitial();

  // The sale street's notice, at most once per player, on the first street's level map.
  void ShowLocationDiscountPopUp(int locationIndex);
  void DisableLocationDiscountPopUp();
  platform::Routine LocationDiscountTimer();
  // "0d:7h:59m": what is left of the sale.
  static std::string DiscountTimeLeftText(platform::TimeSpan remaining);

  // The street's friends filed by the level they reached, for the career screen's lists;
  // once per level map, at its first entry with a connection.
  bool isFriendSet = false;
  void SetFriendUI();
  static void SortPlayerListAccordingToLevelReached(int levelReached, const FriendRef& player);
  void SetFriendPictures() {}  // the level map shows no friend pictures

  // The level map keeps no offer button of its own: the starter pack's floating button shows and hides itself.
  void EnableOfferButton() {}

 private:
  bool enteredOnce_ = false;
  bool hudSettingsWasShown_ = false;
  void LoadBoardProgress();
  void ShowUpgradeButtons();
  void HoldBoardForLesson();
  void ShowRowSettings(bool onLevelMap);
  void LeaveToCityMap();
  void OpenGoalsFromRow();
  static bool RowOpenDuringLesson();
  bool StartLevel(int levelNo, bool viaCurtain);
  void PlaceTruck();
  void ShowTruckAt(int index, int city);
  void HideTruck();
  void ParkTeleportEffect();
  void ScrollTo(int index);
  void DisableChallangeRewardPopup();
};

}  // namespace kalvette
