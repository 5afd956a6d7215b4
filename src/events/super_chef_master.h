#pragma once
// The chef challenge: inside the server's window a player who has stars on
// the first street's ninth level gets a run of two days, plays the event's
// three levels for tickets, earns likes, and climbs a ladder of three
// milestones that pay gems. One controller lives in each menu and street
// scene; the run's values are stored and outlive the scenes.

#include <array>
#include <string>
#include <vector>

#include "analytics/swrve_variants.h"
#include "events/chef_challenge_gate.h"
#include "events/chef_event_boosters.h"
#include "events/chef_event_ladder.h"
#include "events/chef_event_variant.h"
#include "platform/animator.h"
#include "platform/component.h"
#include "platform/dates.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"

namespace kalvette {

class SuperChefMaster;

// The chef challenge's screens: the launcher on the city map with its
// countdown, the info, main, level-start, end and no-internet popups, and in
// an event level the HUD and the event's own result. The view fills the
// references; an empty one is skipped, so the controller runs without them.
class SuperChefUIHandler : public ChefEventBoosterScreens {
 public:
  SuperChefMaster* master = nullptr;
  bool tapped = false;  // a play was paid and its level is being opened
  bool audioPlayed = false;
  bool analyticsSent = false;
  bool isSuperChefFailed = false;          // the level was lost by lives
  bool ticketCollectForSuperChef = false;  // tickets were just bought: their counter counts up

  platform::Ref<platform::Node> superChefIcon;
  platform::Ref<platform::UiLabel> CityMapScreenSuperChefTimerText;
  platform::Ref<platform::Node> superChefInfoPopUp;
  platform::Ref<platform::Node> superChefNoInternetPopUp;
  platform::Ref<platform::Node> superChefMainPopup;
  platform::Ref<platform::UiLabel> superChefMainTimerText;
  platform::Ref<platform::UiLabel> superChefMainCityNameText;
  platform::Ref<platform::UiLabel> superChefMainTotalTicketsCountText;
  platform::Ref<platform::UiLabel> superChefNextRewardInText;
  platform::Ref<platform::UiLabel> superChefNextRewardGemsText;
  platform::Ref<platform::UiLabel> superChefGemsRewardText;
  platform::Ref<platform::UiImage> superChefLikesProgressBarImage;
  std::array<platform::Ref<platform::UiImage>, 3> superChefMainDots;
  platform::Ref<platform::Node> superChefLevelStartPopUp;
  std::array<platform::Ref<platform::UiLabel>, 3> modeTicketTexts;
  std::array<platform::Ref<platform::UiImage>, 3> superChefLevelStartGreenDotImage;
  platform::Ref<platform::Node> superChefLevelStartPopUpNoBurnPowerUpOffPanel;
  platform::Ref<platform::UiLabel> noBurnCostText;
  platform::Ref<platform::UiLabel> superChefLevelStartTotalTicketsCountText;
  platform::Ref<platform::Node> superChefEndPopUp;
  platform::Ref<platform::UiLabel> superChefEndPopUpLikeText;
  platform::Ref<platform::UiLabel> superChefEndPopUpGemText;
  // in an event level
  platform::Ref<platform::Node> inGameHud;
  platform::Ref<platform::UiLabel> inGame_LifeCount;
  platform::Ref<platform::UiLabel> inGame_Likes;
  platform::Ref<platform::UiLabel> inGame_Tickets;
  platform::Ref<platform::Node> inGame_HeartBreakAnim;  // the heart breaking when a life is lost
  // The "-1" that drops off the likes when something goes into the bin.
  platform::Ref<platform::Animator> inGame_minusLikesAnim;
  platform::Ref<platform::Node> superChef_ResultScreen;
  platform::Ref<platform::Node> superChef_LevelCleared;
  platform::Ref<platform::Node> superChef_LevelFailed;
  platform::Ref<platform::UiLabel> superChef_LikesCollectedText;
  platform::Ref<platform::UiLabel> superChef_BonusXText;
  platform::Ref<platform::UiLabel> superChef_BonusValueText;
  platform::Ref<platform::UiLabel> superChef_TotalLikesCollectedText;
  platform::Ref<platform::UiLabel> superChef_NextGemRewardText;
  platform::Ref<platform::UiLabel> superChef_TotalLikesCollectedMilestone;
  platform::Ref<platform::UiLabel> superChef_GemsEarned;
  platform::Ref<platform::UiImage> superChef_LevelResultFillImg;
  std::array<platform::Ref<platform::UiImage>, 3> superChef_LevelResultGreenDotImage;
  // A paid milestone's gems fly from the result's next reward to its count of the wallet's gems.
  platform::Ref<platform::Node> gemParticleStartPoint;
  platform::Ref<platform::Node> gemParticleEndPoint;
  platform::Ref<platform::Node> mapGemParticleStartPoint;  // the main popup's next reward, on the map
  platform::Ref<platform::UiLabel> resultGemCount;

  void ShowIcon(bool shown) const;
  void ShowTimer(const std::string& text) const;
  void ShowEndPopUp(int likes, int gems) const;
  void UpdateLifeCountInHUD(int lives) const;

  void TapOnGetStart();
  void TapOnInfoButton();
  void SetCityImageOnSuperChefMainPopUp();
  void UpdateUI();
  void UpdateTicketCount();
  void TapOnGOTOLevelSelectionButton();
  void SetBurningPowerUp();
  void PlayOneX_Button() { Play(0); }
  void PlayTwoX_Button() { Play(1); }
  void PlayThreeX_Button() { Play(2); }
  void SuperChefStartLevel();
  void ShowLevelResultScreen(bool failed);
  void SuperChefLevelResultNextButton();
  void SuperChefLevelResultHomeButton();
  bool CheckForEventEnd();
  void DisablePopUp(int number);
  // The mode's tickets, with the no-burn booster's when it is on.
  int ModeCost(int mode) const;

  // The event's restart and quit popups over the pause screen: a restart pays again.
  void SetLevelRestartPopUp();
  void LevelRestartWithMode();
  void SetGotoMainMenuPopUp();
  void GoingToMainMenu();
  // The pause screen's back key closes an open restart or quit popup as its close button does.
  bool CloseRestartOrQuitPopUp();
  // The back key over the event's popups off the city map, whose own key answers them there (the
  // pause screen's answers the restart and quit popups): true when it answered one.
  bool OnBackSuperChef();
  platform::Ref<platform::Node> superChef_LevelRestartPopUp;
  platform::Ref<platform::UiLabel> superChef_LevelRestartPopUp_TicketCount;
  platform::Ref<platform::UiLabel> superChef_LevelRestartPopUp_Cost;
  platform::Ref<platform::UiLabel> superChef_LevelRestartPopUp_Mode;
  platform::Ref<platform::Node> superChef_LevelQuitPopUp;
  // The ticket shop: opened when a play, a restart or the extra life is short of tickets.
  void TapOnTicketsBuyButton();
  platform::Ref<platform::Node> superChefTicketBuyingPopUp;
  void ShowLevelResultPopUp();
  void ShowNormalLevelTicketPopUp();
  // A milestone was paid: the wallet's counters show its gems, which fly to them.
  void ShowMilestoneGems();
  platform::Ref<platform::Node> superChef_NormalLevelTicketPopUp;
  platform::Ref<platform::UiLabel> superChef_NormalLevelTicketPopUp_TicketCount;

 private:
  void GuardPause();
  void Play(int mode);
  void FillMilestones(const platform::Ref<platform::UiLabel>& next, const platform::Ref<platform::UiLabel>& progress,
                      const platform::Ref<platform::UiLabel>& gems, const platform::Ref<platform::UiImage>& bar,
                      const std::array<platform::Ref<platform::UiImage>, 3>& dots) const;
};

using SuperChefParticleHandler = ChefEventParticleHandler;

// The ticket shop's three packs, each a number of tickets for a number of gems.
class SuperChefTicketsBuying {
 public:
  std::array<int, 3> costForBuyingOption{10, 25, 50};
  std::array<int, 3> ticketsForBuyingOption{20, 60, 150};
  std::array<platform::Ref<platform::UiLabel>, 3> costTexts;
  std::array<platform::Ref<platform::UiLabel>, 3> ticketTexts;
  std::array<platform::Ref<platform::Node>, 3> collectionStartPos;  // the packs' buttons
  platform::Ref<platform::Node> collectionEndPos;                   // the ticket counter
  platform::Ref<platform::UiLabel> totalTickets;

  // The packs' prices and sizes from the player's variant (a pack the variant leaves at 0 keeps its own).
  void TakeValues(const ChefChallengeValues& values);
  void UpdateUI();
  void BuyTicketForSuperChef(int option) { GiveTicketAccToTicketPackByGem(option); }
  // Pays the pack's gems and adds its tickets; false when the option is not a pack or gems are short.
  bool GiveTicketAccToTicketPackByGem(int option);
  // Adds the pack's tickets without taking gems.
  bool GiveTicketAccToTicketPack(int option);

 private:
  void Grant(std::size_t pack);
};

class SuperChefMaster : public platform::Component {
 public:
  enum class superChefModeType { SuperChefModeType_1x, SuperChefModeType_2x, SuperChefModeType_3x };
  enum class superChef_MilestoneRunning { Milestone_1, Milestone_2, Milestone_3, None };

  static SuperChefMaster* Instance();

  // --- run-wide ---
  // The player's variant of the challenge, from the remote switches.
  static inline PlayerSuperChefVarient enum_PlayerSuperchefVarient = PlayerSuperChefVarient::varient_a;
  static inline std::array<int, 3> ticketsCostForPlaying = {1, 2, 3};
  static inline bool SuperChefEventAutoPopup = false;  // the event opened by itself once in this run
  static inline bool eventRunning = false;             // the countdown runs
  static inline superChefModeType e_superChefModeType = superChefModeType::SuperChefModeType_1x;
  static inline superChef_MilestoneRunning e_superChef_MilestoneRunning = superChef_MilestoneRunning::Milestone_1;
  // The file storage the two documents come from.
  static inline std::string storageHost;
  static constexpr std::string_view kLevelFile = "SuperChef.txt";
  static constexpr std::string_view kVariantFile = "SuperChefVarientData.txt";

  // --- this scene's ---
  SuperChefUIHandler superChefUIHandler;
  SuperChefTicketsBuying superChefTicketsBuying;
  SuperChefParticleHandler superchefparticlehandler;
  ChefChallengeValues values;  // the variant's numbers, or their defaults before a first read
  std::string filepath = "/Kalvette/Game+Config+Sheets/SuperChef/QA/SuperChef.txt";
  std::string filepath2 = "/Kalvette/Game+Config+Sheets/SuperChef/QA/SuperChefVarientData.txt";
  bool localCheck = false;
  bool serverCheck = false;
  bool file1Downloaded = false;
  bool file2Downloaded = false;
  std::string timeRemainingSmall;
  platform::TimeSpan remaingTime;
  bool shoudShowPause = true;  // cleared for a short while after one of its popups closes
  int iTotalLivesForSuperChef = 10;
  int iLivesAvalaibleForSuperChefLevel = 2;
  bool m_bIsExtraLifePopUpSeen = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The gate the city map's launcher runs: closes a run that is over, or
  // opens one and fetches what it needs.
  void CheckForSuperChefEvent();
  void DownloadFilesForSuperChef();
  void ReadMileStoneData();
  void ReadVarientData();
  void StartSuperChefEvent();
  bool IsSuperchefActivatedForplayer() const { return localCheck && serverCheck; }
  // Whether the event is open for the player now: inside the window with a
  // new run possible, or with the player's own run still ahead.
  static bool IsSuperChefEventActive();

  // Ends the run: pays what is due, shows what it earned, and starts the values afresh.
  void ShowSuperChefEventEndPopUp();
  void ResetAllSuperChefVariables();
  // Pays every milestone the run's likes have reached.
  void CheckForReward();

  void IncreaseLikeForFoodItemsServed(int count);
  void DecreaseLikeForFoodItemsThrown(int count);
  void IncreaseTicketsForLevelsCleared(int count);
  // A street level was cleared: while the event is open it earns tickets, and says so.
  void TicketsForClearedLevel();
  void ResetStrikeSystem();
  void RefillStrikeSystemAfterPurchase(int lives);
  void onCustomerMovedWithoutGivingLikes();

  ChefEventLadder Ladder() const;
  // Holds the pause screen's back key for a moment after a popup closed.
  void GuardPause();
  // The countdown's text for what is left of the player's run.
  static std::string CountdownText(platform::TimeSpan left);

 private:
  platform::Routine ResetVariableToShowPause();
  platform::Routine CheckForFilesDownloaded();
  platform::Routine OpenMainPopupWhenMapClear();
  platform::Routine SuperChefTimer();
  void StartTimer();
  void StartSuperChefOnBoarding();
  void Save() const;

  platform::RoutineId timer_{};
  platform::RoutineId waitForFiles_{};
  platform::RoutineId autoPopup_{};  // the main popup waiting for a clear map
};

// The gate's view of the stored values and the server's clock.
ChefChallengeState ChefChallengeStateNow();

}  // namespace kalvette
