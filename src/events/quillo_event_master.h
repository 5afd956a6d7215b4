#pragma once
// The celebrity-chef event: played in the bakery street in weekly versions
// counted from one start date. Tickets pay for the event's three levels,
// served customers give likes, and the likes climb a ladder of ten milestones
// that pay gems. A version closed with all ten reached unlocks the recipe of
// its four-week period in the recipe book. One controller lives in each menu
// and street scene; the run's values are stored and outlive the scenes.

#include <array>
#include <string>

#include "analytics/swrve_variants.h"
#include "events/chef_event_boosters.h"
#include "events/chef_event_ladder.h"
#include "events/chef_event_variant.h"
#include "events/recipe_book.h"
#include "platform/component.h"
#include "platform/dates.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"

namespace kalvette {

class QuilloEventMaster;

// The event's screens: the launcher with its countdown, the main, info,
// level-start, ticket shop, end and no-internet popups, and in an event level
// the HUD, the event's result and the pause screen's restart and quit. The
// view fills the references; an empty one is skipped.
class QuilloEventUIHandler : public ChefEventBoosterScreens {
 public:
  QuilloEventMaster* master = nullptr;
  bool tapped = false;  // a play was paid and its level is being opened
  bool audioPlayed = false;
  bool analyticsSent = false;
  bool isquilloEventFailed = false;  // the level was lost by lives

  platform::Ref<platform::Node> quilloEventIcon;
  platform::Ref<platform::UiLabel> CityMapScreenQuilloEventTimerText;
  platform::Ref<platform::Node> quilloEventMainPopup;
  platform::Ref<platform::UiLabel> quilloEventMainTimerText;
  platform::Ref<platform::UiLabel> quilloEventNextRewardInText;
  platform::Ref<platform::UiLabel> quilloEventNextRewardGemsText;
  platform::Ref<platform::UiImage> quilloEventLikesProgressBarImage;
  platform::Ref<platform::UiLabel> quilloEventMainTotalTicketsCountText;
  platform::Ref<platform::UiLabel> quilloRunningVersionInfo;
  platform::Ref<platform::UiLabel> quilloEventRoundInfoText;
  platform::Ref<platform::Node> quilloEventInfoPopUp;
  platform::Ref<platform::UiLabel> infoTicketsText;  // the rules' line on tickets, with the week's starting stock
  platform::Ref<platform::Node> quilloEventLevelStartPopUp;
  // The star chef beside the level-start popup's tickets; she steps aside while the guide reminds of her.
  platform::Ref<platform::Node> levelStartChef;
  std::array<platform::Ref<platform::Node>, 3> levelButtons;  // green while open, gray while locked
  std::array<platform::Ref<platform::UiLabel>, 3> levelTicketTexts;
  std::array<platform::Ref<platform::Node>, 3> levelLocks;
  platform::Ref<platform::Node> quilloEventLevelStartPopUpNoBurnPowerUpOffPanel;
  platform::Ref<platform::UiLabel> noBurnCostText;
  platform::Ref<platform::UiLabel> quilloEventLevelStartTotalTicketsCountText;
  platform::Ref<platform::Node> ButtonPopUp;
  platform::Ref<platform::UiLabel> InfoTextForQuillo;
  platform::Ref<platform::Node> quilloEventTicketBuyingPopUp;
  std::array<platform::Ref<platform::UiLabel>, 3> quilloEventTicketBuyingCosts;
  std::array<platform::Ref<platform::UiLabel>, 3> quilloEventTicketBuyingTicketsCount;
  platform::Ref<platform::UiLabel> ticketShopTotal;
  std::array<platform::Ref<platform::Node>, 3> collectionStartPos;  // the packs' buttons, where their tickets fly from
  platform::Ref<platform::Node> collectionEndPos;                   // the shop's ticket count, where they land
  platform::Ref<platform::Node> quilloEventEndPopUp;
  platform::Ref<platform::UiLabel> quilloEventEndPopUpLikeText;
  platform::Ref<platform::UiLabel> quilloEventEndPopUpGemText;
  platform::Ref<platform::Node> quilloEventNoInternetPopUp;
  // in an event level
  platform::Ref<platform::Node> inGameHud;
  platform::Ref<platform::UiLabel> inGame_LifeCount;
  platform::Ref<platform::UiLabel> inGame_Likes;
  platform::Ref<platform::UiLabel> inGame_Tickets;
  platform::Ref<platform::Node> inGame_HeartBreakAnim;  // the heart breaking when a life is lost
  platform::Ref<platform::Node> quilloEvent_ResultScreen;
  platform::Ref<platform::Node> quilloEvent_LevelCleared;
  platform::Ref<platform::Node> quilloEvent_LevelFailed;
  platform::Ref<platform::UiLabel> quilloEvent_LikesCollectedText;
  platform::Ref<platform::UiLabel> quilloEvent_BonusXText;
  platform::Ref<platform::UiLabel> quilloEvent_BonusValueText;
  platform::Ref<platform::UiLabel> quilloEvent_CustomersServedText;
  platform::Ref<platform::UiLabel> quilloEvent_TotalLikesCollectedText;
  // The bakery keeps its prices in the event: the bills and tips the level paid into the wallet.
  platform::Ref<platform::UiLabel> quilloEvent_CoinsEarnedText;
  platform::Ref<platform::UiLabel> quilloEvent_NextGemRewardText;
  platform::Ref<platform::UiLabel> quilloEvent_TotalLikesCollectedMilestone;
  platform::Ref<platform::UiLabel> quilloEvent_GemsEarned;
  platform::Ref<platform::UiLabel> resultRoundText;
  platform::Ref<platform::UiImage> quilloEvent_LevelResultFillImg;
  // A paid milestone's gems fly from the result's next reward to its count of the wallet's gems.
  platform::Ref<platform::Node> gemParticleStartPoint;
  platform::Ref<platform::Node> gemParticleEndPoint;
  platform::Ref<platform::Node> mapGemParticleStartPoint;  // the main popup's next reward, on the map
  platform::Ref<platform::UiLabel> resultGemCount;
  platform::Ref<platform::Node> quilloEvent_LevelRestartPopUp;
  platform::Ref<platform::UiLabel> quilloEvent_LevelRestartPopUp_TicketCount;
  platform::Ref<platform::UiLabel> quilloEvent_LevelRestartPopUp_Cost;
  platform::Ref<platform::UiLabel> quilloEvent_LevelRestartPopUp_Mode;
  platform::Ref<platform::Node> quilloEvent_LevelQuitPopUp;
  platform::Ref<platform::Node> quilloEvent_NormalLevelTicketPopUp;
  platform::Ref<platform::UiLabel> quilloEvent_NormalLevelTicketPopUp_TicketCount;

  void ShowIcon(bool shown) const;
  void ShowTimer(const std::string& text) const;
  void ShowEndPopUp(int likes, int gems) const;
  void UpdateLifeCountInHUD(int lives) const;

  void TapOnGetStart();
  void TapOnQuilloInfoButton();
  void UpdateUI();
  void UpdateUI1();
  bool CheckForQuilloEventEnd();
  void UpdateTicketCount();
  void TapOnGOTOLevelSelectionButton();
  void SetBurningPowerUp();
  void PlayOneX_Button() { Play(0); }
  void PlayTwoX_Button() { Play(1); }
  void PlayThreeX_Button() { Play(2); }
  void QuilloEventStartLevel();
  void ShowLevelResultScreen(bool failed);
  void QuilloEventLevelResultNextButton();
  void QuilloEventLevelResultHomeButton();
  void DisablePopUp(int number);
  // The mode's tickets, with the no-burn booster's when it is on.
  int ModeCost(int mode) const;

  void TapOnTicketsBuyButton();
  // A ticket pack bought with gems; short of gems nothing changes hands.
  void GiveTicketAccToTicketPackByGem(int pack);
  // The store has sold ticket pack `pack` (1 to 3): its tickets land.
  void GiveTicketAccToTicketPack(int pack);

  void SetLevelRestartPopUp();
  void LevelRestartWithMode();
  void SetGotoMainMenuPopUp();
  void GoingToMainMenu();
  // The pause screen's back key closes an open restart or quit popup as its close button does.
  bool CloseRestartOrQuitPopUp();
  // The back key over the event's popups off the city map, whose own key answers them there (the
  // pause screen's answers the restart and quit popups): true when it answered one.
  bool OnBackQuilloEvent();
  void ShowLevelResultPopUp();
  void ShowNormalLevelTicketPopUp();
  // A milestone was paid: the wallet's counters show its gems, which fly to them.
  void ShowMilestoneGems();

 private:
  void Play(int mode);
  void GuardPause();
  void ShowInfoPopUp();
  void FillLadder(const platform::Ref<platform::UiLabel>& next, const platform::Ref<platform::UiLabel>& progress,
                  const platform::Ref<platform::UiLabel>& round, const platform::Ref<platform::UiImage>& bar) const;
};

using QuilloEventParticleHandler = ChefEventParticleHandler;

class QuilloEventMaster : public platform::Component {
 public:
  enum class quilloEventModeType { quilloEventModeType_1x, quilloEventModeType_2x, quilloEventModeType_3x };
  enum class quilloEventNoBurnPowerUp { OFF, ON };
  static constexpr int kMilestones = 10;
  static constexpr int kEventCity = 3;  // the bakery street
  static constexpr std::string_view kVariantResource = "data/QuilloVariantData.json";

  static QuilloEventMaster* Instance();

  // --- run-wide ---
  // The player's variant of the event, from the remote switches.
  static inline PlayerQuilloEventVarient enum_PlayerQuilloEventVarient = PlayerQuilloEventVarient::variant_a;
  static inline std::array<int, 3> ticketsCostForPlaying = {1, 2, 3};
  static inline bool quilloEventAutoPopup = false;  // the main popup opened by itself once in this run
  static inline bool eventRunning = false;          // the countdown runs
  static inline quilloEventModeType e_quilloEventModeType = quilloEventModeType::quilloEventModeType_1x;
  static inline quilloEventNoBurnPowerUp e_quilloEventNoBurnPowerUp = quilloEventNoBurnPowerUp::OFF;
  // The milestone being filled, from 1; one past the last once all are collected.
  static inline int e_quilloEvent_MilestoneRunning = 1;

  // --- this scene's ---
  QuilloEventUIHandler quilloEventUIHandler;
  QuilloEventParticleHandler quilloEventparticlehandler;
  CookBookHandler cookBook;
  CelebrityChefValues values;  // the variant's numbers, or their defaults before a first read
  bool valuesRead = false;     // the rows read whole: the ladder can be trusted
  bool localCheck = false;
  bool serverCheck = false;
  std::string timeRemainingSmall;
  platform::TimeSpan remaingTime;
  bool shoudShowPause = true;  // cleared for a short while after one of its popups closes
  int iTotalLivesForQuilloEvent = 10;
  int iLivesAvalaibleForQuilloEventLevel = 2;
  bool m_bIsExtraLifePopUpSeen = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The gate the city map's launcher runs.
  void CheckForQuilloEvent();
  // On the city map, while this week's countdown runs and the player may still play it, the launcher
  // shows at once, counting down, without waiting for the gate a few seconds into the visit.
  void ShowLauncherWhileOpen();
  static bool IsQuilloEventActivatedForplayer();
  void StartQuilloEvent();
  void StartQuilloEventOnBoarding();
  void ReadVarientData();

  // Ends the running version: pays what is due, settles the recipe when all
  // ten were reached, shows what it earned and starts the values afresh.
  void ShowQuilloEventEndPopUp();
  // Pays every milestone the version's likes have reached.
  void CheckForReward();

  void IncreaseLikeForFoodItemsServedQuillo(int count);
  void DecreaseLikeForFoodItemsThrownQuillo(int count);
  void IncreaseQuilloTicketsForLevelsCleared(int count);
  // A street level was cleared: while the event runs it earns tickets, and says so.
  void TicketsForClearedLevel();
  void ResetStrikeSystem();
  void RefillStrikeSystemAfterPurchase(int lives);
  void onCustomerMovedWithoutGivingLikes();

  ChefEventLadder Ladder() const;
  void GuardPause();
  // Hides the hint over a locked event level.
  void ClosePopUp() { quilloEventUIHandler.ButtonPopUp ? quilloEventUIHandler.ButtonPopUp->SetActive(false) : void(); }
  static std::string CountdownText(platform::TimeSpan left);

 private:
  platform::Routine ResetVariableToShowPause();
  platform::Routine QuilloEventTimer();
  platform::Routine OpenMainPopupWhenMapClear();
  void StartTimer();
  void Save() const;

  platform::RoutineId timer_{};
  platform::RoutineId autoPopup_{};  // the main popup waiting for a clear map
};

}  // namespace kalvette
