#pragma once
// The level loop of a street scene and the player's wallet. Each frame of a
// running level it counts the time down, drives the customers' arrival clock,
// keeps the HUD's labels, takes off the coins lost to the dustbin, fills the
// coin bar and lights the stars, and notices the end of the level: every
// customer gone or the time up. The end hands over to the time booster or to
// the result sequence, which pays the level into the wallet and opens the
// result screen. The wallet (coins, gems, time boosters) lives here because
// every screen spends and grants through it.

#include <array>
#include <string>
#include <vector>

#include "customers/customer_handler.h"
#include "level/coin_value.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"

namespace kalvette {

class LevelResultState;

// The level clock as the HUD shows it: "01:30".
std::string LevelClockText(int seconds);
// The coins that fill the bar: the three-star target, or a fixed 29 in the
// first-run demo (whose targets are kept for the goal panel); the space street
// always fills to its target.
int CoinBarGoal(int threeStarTarget, bool demo, int city);
// How much the bar grows each frame while it catches up with the coins.
inline constexpr float kBarStep = 0.005f;

class GameManager : public platform::Component {
 public:
  static GameManager* instance() { return platform::Instance<GameManager>::Get(); }

  // --- the level being played, shared with kitchens and screens ---
  static inline int coinsCollected = 0;   // earned this level; kitchens add tapped piles
  static inline int coinsLost = 0;        // to take off next frame; kitchens add discards
  static inline bool canGoInside = true;  // the level runs: time, arrivals, end test
  static inline int levelNumber = 0;      // index among the stored star counts (city × 40 + level − 1)
  static inline int challangeLevelNumber = 0;
  static inline int seasonalEventLevelNumber = 0;
  static inline int score = 0;  // the coins last shown on the bar

  // --- the wallet, stored scrambled ---
  static int TC();
  static int TG();
  static int TB();
  static void SetTC(int coins);
  static void SetTG(int gems);
  static void SetTB(int boosters);
  // Pays into the wallet (or takes out, when negative) and returns what it
  // holds; a sum past the stored integer's top stays at the top.
  static int AddTC(int coins);
  static int AddTG(int gems);

  // --- scene references ---
  platform::Ref<platform::UiImage> progressBar;         // fill 0..1 toward the bar's goal
  std::vector<platform::Ref<platform::Node>> goldStar;  // stars one to three; child 0: their sparkle
  platform::Ref<platform::Node> goldTicketEnable;       // the lit ticket of the ticket modes
  std::vector<platform::Ref<CoinValue>> coins;          // the counter places' piles
  platform::Ref<platform::UiLabel> totalCustomerRemainingLabel;
  platform::Ref<platform::UiLabel> remainingTimeLabel;
  platform::Ref<platform::UiLabel> currentEarnLabel;

  // --- per level ---
  std::vector<CustomerRecord>* currentCustomerDetails = nullptr;  // the handler's arrivals, once asked
  int bonusAmount = 0;
  bool isInterruptable = true;  // a focus loss or the back key may pause the level
  int totalCustomerRemaining = 0;
  std::array<bool, 3> isStarSoundPlayed{};
  float timeRemaining = 0;
  int preCoinsCollected = 0;
  int customersWentForShowResult = 0;
  int preSec = 0;  // the remembered seconds digit of the arrival clock; 0: none
  int noOfGoldAchieved = 0;
  bool allCustDone = false;  // demo level: the level would have ended

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  static void UpdateTextOnLevelLoad();
  void ResetCoinLabel();
  static void SetBoosterStatusOnStart();
  void GameManagerUpdate();
  void UpdateCoins(int coinsAmount);
  void UpdateChallengeCoins(int coinsAmount);
  static bool RandomBoolean();

  // --- the level's end ---
  void ShowResultSreen(int customersWent);
  platform::Routine PickUpDemoPiles();
  platform::Routine EnableResultScreen();
  platform::Routine EnableChallangeResultScreen();
  void DoubleReward();
  void GoToMenu();

  // Whether the level is played for one ticket (weekly challenge, seasonal event) rather than three stars.
  static bool TicketMode();
  static bool WeeklyChallenge();
  // Customers of the live list whose visit is over.
  bool PileLeft() const;  // a coin pile still lies on a counter
  int CustomersGone() const;

 private:
  void TicketOff();
  void CountDown();
  void CountCustomers();
  void TakeOffLostCoins();
  bool StarLit(int star) const;
  void LightStar(int star);
  void CollectLeftoverPiles(bool withSound, bool refreshTicket);
  int BarGoal(bool ticket) const;
  void FillBar(int coinsAmount, int goal);
  void WriteScore(int coinsAmount);
  void HandOverToResult(bool won);

  int shownCoins_ = 0;  // the coins the stars were last set for
};

}  // namespace kalvette
