#pragma once
// The store screen: coin packs, gem packs and the free rewards, in a panel
// over the screen the player came from, which it returns to when closed.
// The coin and gem cards pay through the purchase controller; the free tab
// pays the follow reward once.

#include <array>
#include <vector>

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
};

class StoreMenuState : public MenuState {
 public:
  static constexpr int kTabs = 4;
  // The coin and gem cards, in order, pass these pack indexes (5 is the mini store's combo pack).
  static constexpr std::array<int, 6> kPackButtons{0, 1, 2, 3, 4, 6};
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

  // --- scene references ---
  platform::Ref<platform::Node> iapScreen;  // the panel
  platform::Ref<platform::Node> menuHUD;
  std::array<platform::Ref<platform::Node>, kTabs> tabMenus;  // the contents of each tab
  platform::Ref<kit::TabGroup> tabGroup;                      // shows which tab is chosen
  std::vector<platform::Ref<platform::UiLabel>> coinValueText;
  std::vector<platform::Ref<platform::UiLabel>> gemValueText;
  bool isHudTapped = false;

 private:
  platform::Routine FreeReward(int buttonIndex);
  void PayFollowReward();
  void ShowTab(int tab);
  void WritePackAmounts();
  double timeScaleBefore_ = 1;
};

}  // namespace kalvette
