#pragma once
// The store screen: coin packs, gem packs, the free rewards and the offers,
// in a panel over the screen the player came from, which it returns to when
// closed. The coin and gem cards pay through the purchase controller; the
// free tab pays the follow reward once; the offers tab shows the offer
// cascade's tiles and is offered only while it has some. While open the
// store runs the offers' countdowns, from real time when the game is paused.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/dates.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/ui_button.h"
#include "platform/ui_label.h"
#include "shell/menu_state.h"
#include "shell/widgets/tabs.h"

namespace kalvette {

// One row of the free tab.
struct FreePacks {
  platform::Ref<platform::Node> freePackTaskTick;
  platform::Ref<platform::Node> freePackButton;
  platform::Ref<platform::Node> inactiveButton;
  platform::Ref<platform::UiLabel> freePackCoinRewardText;
  platform::Ref<platform::UiLabel> freePackGemRewardText;
  platform::Ref<platform::UiLabel> freePackXpRewardText;
};

class IAPMenuUIElements;

// A countdown as the store shows it: days, hours and minutes ("2d:5h:7m"),
// negative once the end has passed.
std::string CountdownText(platform::TimeSpan span);

class StoreMenuState : public MenuState {
 public:
  static constexpr int kTabs = 4;
  // The coin and gem cards, in order, pass these pack indexes (5 is the mini store's combo pack).
  static constexpr std::array<int, 6> kPackButtons{0, 1, 2, 3, 4, 6};
  static constexpr int kLoginRow = 0;
  static constexpr int kLikeRow = 3;
  static constexpr int kFollowRow = 4;

  static StoreMenuState* instance();

  void Awake() override;
  void Update() override;
  void OnEnter() override;
  void OnExit() override;
  void OnBack() override;

  // Opens the store over the current screen, which it records as the screen to go back to.
  void OnClickStoreState();
  // Chooses tab 0 (coins), 1 (gems), 2 (free) or 3 (offers).
  void OnClickChooseInApp(int buttonIndex);
  void OnStoreClose();
  // Hides or shows the invite popup of the free tab.
  void SetInvitePopUp(bool isShow);
  void OnClickCoinPack(int button);
  void OnClickGemPack(int button);

  // --- the free tab ---
  void FreeRewardSelector(int buttonIndex);
  void CheckFreePacksAvailibility();
  void SetFreePackValues();
  // Thanks the player for the follow, once.
  static void CheckTwitterFollowed();

  // The free tab's rows: what each pays in coins and gems. Row 0 is the social
  // login, 1 inviting friends (the career screen shows it), 3 the page like, 4 the follow.
  std::array<int, 6> freePackCoinValues{1000, 500, 0, 500, 500, 0};
  std::array<int, 6> freePackGemValues{10, 5, 0, 5, 5, 0};
  std::vector<FreePacks> freePacks;

  // --- the offer countdowns ---
  bool isTimerRunning = false;
  int tick = 0;
  int preTick = -1;
  double unscaleTime = 0;
  platform::Routine StartOfferTimer();
  platform::Routine StartAllOfferTimer();
  platform::Routine StartOfferStackTimer();
  // The summer offer's end, counted down on every stack of the store list.
  platform::Routine StartSummerOfferTimer();
  // Writes each cascade tile's countdown, as the store does once a real second while paused.
  void WriteStackTimers(bool paused);

  // --- scene references ---
  platform::Ref<platform::Node> iapScreen;  // the panel
  platform::Ref<platform::Node> menuHUD;
  std::array<platform::Ref<platform::Node>, kTabs> tabMenus;  // the contents of each tab
  platform::Ref<kit::TabGroup> tabGroup;                      // shows which tab is chosen
  platform::Ref<platform::Node> offersTab;                    // the offers tab's button
  platform::Ref<platform::Node> invitePopUp;
  platform::Ref<IAPMenuUIElements> iAPMenuUIElements;
  std::vector<platform::Ref<platform::UiLabel>> coinValueText;
  std::vector<platform::Ref<platform::UiLabel>> gemValueText;
  bool isHudTapped = false;
  // The packs' amounts, as the purchase catalogue holds them now.
  void WritePackAmounts();

 private:
  platform::Routine FreeReward(int buttonIndex);
  void PayFollowReward();
  void ShowTab(int tab);
  void ShowHolidayBadges(IAPMenuUIElements& elements);
  void StopCountdowns();
  void LayOutCalendarUnder();
  std::optional<platform::RoutineId> allOfferTimer_;
  std::optional<platform::RoutineId> offerStackTimer_;
  std::optional<platform::RoutineId> summerTimer_;
};

}  // namespace kalvette
