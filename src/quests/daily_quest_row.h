#pragma once
// One row of the daily-quest panel: the quest's picture, title, description,
// progress and reward, and its two actions, claiming a finished quest and
// going to the street it names.

#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "quests/daily_quest.h"

namespace kalvette {

class UIForDailyQuest : public platform::Component {
 public:
  static constexpr int kIcons = 20;

  platform::Ref<platform::Node> claimButton, claimedButton, claimButton_gray, goToButton;
  platform::Ref<platform::UiLabel> questTitle, questDescription, questRewardAmount, questProgressValue, iconNumber;
  platform::Ref<platform::UiImage> questIcon, questRewardImageType, questProgressBar;
  platform::Ref<platform::Node> go_LockSection;
  int slot = 0;              // the quest's place in the day's list
  std::string locationName;  // the quest's street, as shown

  // The quest shown, or none when the day has fewer.
  DailyQuest* Quest() const;
  void SetDailyQuestDatas();
  void OnClaimQuestButtonClick();
  // The grey claim button of a quest not done yet: it says how far the quest has come.
  void OnUnfinishedClaimTap();
  // The quest's reward has been paid by its icon: the claim is counted and the row shows it.
  void OnClaimAfterAddingCoins();
  void OnGoToButtonClick();
  void SetLocationName(int city);

  // The picture of a kind of quest (0 to 19), or -1 for none.
  static int IconFor(e_QUEST_TYPE type, e_QUEST_SUB_TYPE subType);
  static std::string IconSprite(int icon);
  // The description as shown: the target and the street put in.
  static std::string Describe(const DailyQuest& quest, std::string_view location);
  // Whether the go-to action is offered: a quest of one street, seen from the city map.
  static bool OffersGoTo(const DailyQuest& quest);
};

}  // namespace kalvette
