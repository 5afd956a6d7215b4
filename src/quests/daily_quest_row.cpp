/*
 * Draws one quest from the manager's list and carries out the taps on it. The row keeps no pointer
 * to the quest: its methods look it up again through slot, so a refilled list is picked up on the
 * next draw. Claiming takes two steps: the tap marks the quest and hands the reward to the panel,
 * and OnClaimAfterAddingCoins later counts the claim and redraws. Drawing also stores the street's
 * name, which the progress popup reuses.
 */
#include "quests/daily_quest_row.h"

#include "channel/plugin_halvorn.h"
#include "kitchen/street.h"
#include "map/city_selection_state.h"
#include "map/map_tables.h"
#include "quests/daily_quest_manager.h"
#include "quests/daily_quest_ui_handler.h"
#include "shell/localization.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/sound_state.h"
#include "shell/widgets/icons.h"
#include "shell/widgets/sprites.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "title/main_menu_state.h"
#include "tutorial/daily_quest_lessons.h"

namespace kalvette {

namespace {

using T = e_QUEST_TYPE;
using S = e_QUEST_SUB_TYPE;

// The search resumes after the inserted text, so a replacement that contains the searched text
// cannot make the loop run forever.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

void Show(platform::Ref<platform::Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

int UIForDailyQuest::IconFor(T type, S sub) {
  const int s = static_cast<int>(sub);
  switch (type) {
    case T::Dishes:
      return 0;
    case T::Beverages:
      return 1;
    case T::SpecialItems:
      return 2;
    case T::ServeCustomers:
      // Subtypes 5 to 10 have pictures under their own numbers; other customer quests share
      // picture 4.
      return s >= 5 && s <= 10 ? s : 4;
    case T::CoinsCollect:
      return 11;
    case T::TipsCollect:
      return 12;
    case T::StarsCollect:
      return 13;
    case T::CityLevels:
      return 14;
    case T::UniqueLevels:
      return 15;
    case T::Upgrades:
      // Subtypes 12 to 15 take pictures 16 to 19, the last of the set. Another subtype gives -1,
      // and the row then hides its picture.
      return s >= 12 && s <= 15 ? s + 4 : -1;
    default:
      return 3;
  }
}

std::string UIForDailyQuest::IconSprite(int icon) { return "QuestIcon" + std::to_string(icon); }

std::string UIForDailyQuest::Describe(const DailyQuest& q, std::string_view location) {
  const std::string key(Street::At(q.m_cityID).QuestTextKey(q.m_strDescriptionKey));
  std::string text = TitleLinks::Localize(key);
  const std::string target = std::to_string(q.m_iTarget);
  ReplaceAll(text, "[N]", target);
  // Texts may write the marker as [N] or []N, so both forms are replaced. Neither form occurs
  // inside [CN] or []CN, so filling in the target first leaves the street's markers whole.
  ReplaceAll(text, "[]N", target);
  ReplaceAll(text, "[CN]", location);
  ReplaceAll(text, "[]CN", location);
  return text;
}

bool UIForDailyQuest::OffersGoTo(const DailyQuest& q) {
  // Changing the street under a running level would leave the level on the wrong street.
  MenuSystem* menu = MenuSystem::instance();
  const bool onCityMap = CitySelectionState::instance() && menu &&
                         menu->CurrentStateID() == StateID::CitySelectionState && !Global::isGamePlayState;
  return onCityMap && (q.m_bIsCitySpecific || q.mDailyQuestType == T::CityLevels) && !q.m_bIsCompleted &&
         q.m_cityID >= 0;
}

// Null when slot lies outside the list, so callers check the result before using it.
DailyQuest* UIForDailyQuest::Quest() const {
  auto& list = DailyQuestManager::list_DailyQuest;
  return slot >= 0 && slot < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(slot)] : nullptr;
}

void UIForDailyQuest::SetLocationName(int city) {
  // The street's own name, as the city map writes it.
  if (!MapTables::IsStreet(city)) return;
  locationName = TitleLinks::Localize(MapTables::NameKey(city));
}

void UIForDailyQuest::SetDailyQuestDatas() {
  DailyQuest* q = Quest();
  node().SetActive(q != nullptr);
  if (!q) return;
  Show(claimedButton, q->m_bIsClaimed);
  Show(claimButton, q->m_bIsCompleted && !q->m_bIsClaimed);
  // An open quest of one street offers the way there in the claim button's place.
  const bool goTo = OffersGoTo(*q) && !q->m_bIsLocked;
  Show(claimButton_gray, !q->m_bIsCompleted && !q->m_bIsLocked && !goTo);
  Show(go_LockSection, q->m_bIsLocked);
  const int icon = IconFor(q->mDailyQuestType, q->mDailyQuestSubType);
  if (questIcon) {
    questIcon->node().SetActive(icon >= 0);
    if (icon >= 0) kit::SetSprite(*questIcon, IconSprite(icon));
  }
  // These pictures carry the target as a number: 3 is the default picture, 14 a city level and 15
  // unique levels.
  const bool numbered = icon == 3 || icon == 14 || icon == 15;
  if (iconNumber) {
    iconNumber->node().SetActive(numbered);
    iconNumber->text = std::to_string(q->m_iTarget);
  }
  const bool cityLevel = q->mDailyQuestType == T::CityLevels;
  // A city-level quest's target is a level number, so the row shows progress out of 1: level 12
  // reads 0/1, not 0/12.
  const int target = cityLevel ? 1 : q->m_iTarget;
  if (questProgressValue) questProgressValue->text = std::to_string(q->m_iProgression) + "/" + std::to_string(target);
  // A target of 0 would divide by zero, so it shows a full bar. Otherwise 5 of 20 fills 0.25, and
  // progress past the target stays at 1.
  if (questProgressBar)
    questProgressBar->fillAmount = target > 0 ? std::min(1.f, static_cast<float>(q->m_iProgression) / target) : 1.f;
  const bool coins = q->m_iCoinRewards != 0;
  // One reward is shown: gems appear when the coin reward is 0.
  if (questRewardAmount) questRewardAmount->text = "x " + std::to_string(coins ? q->m_iCoinRewards : q->m_iGemRewards);
  if (questRewardImageType)
    kit::SetSprite(*questRewardImageType, kit::IconSprite(coins ? kit::Icon::kCoin : kit::Icon::kGem));
  // This must come before the description, which puts locationName into its text.
  SetLocationName(q->m_cityID);
  if (questTitle) TitleLinks::Present(*questTitle, TitleLinks::Localize(q->m_strTitleKey));
  if (questDescription) {
    TitleLinks::Present(*questDescription, Describe(*q, locationName));
    questDescription->node().SetActive(!q->m_bIsLocked);  // the lock's note stands in its place
  }
  Show(goToButton, goTo);
}

void UIForDailyQuest::OnUnfinishedClaimTap() {
  const DailyQuest* q = Quest();
  MainMenuState* title = MainMenuState::instance();
  if (!q || !title || q->m_bIsCompleted || q->m_bIsLocked) return;
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE);
  const int target = q->mDailyQuestType == T::CityLevels ? 1 : q->m_iTarget;
  const std::string progress =
      Localization::Format("dqNotDone", {std::to_string(q->m_iProgression), std::to_string(target)});
  title->DisplayNotificationPopUp(true, TitleLinks::Localize(q->m_strTitleKey),
                                  Describe(*q, locationName) + "\n" + progress);
}

void UIForDailyQuest::OnClaimQuestButtonClick() {
  // The tap is reported before the checks, so it is counted even when the claim is refused.
  if (PluginHalvorn* channel = PluginHalvorn::Instance()) channel->Data_Event("fc_dailytask");
  DailyQuest* q = Quest();
  if (!q || q->m_bIsClaimed || !q->m_bIsCompleted) return;
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP);
  lessons::DailyQuestClaimTapped();
  // The mark comes before the reward, and a refused mark ends the claim with nothing paid. A
  // second tap then stops at the claimed check above.
  if (!DailyQuestManager::MarkClaimed(*q)) return;
  TitleLinks::PlaySFX(SoundState::SFX_ITEM_PURCHASE_SUCCESS);
  // The icons pay the reward as they are made, in this same frame as the mark, so a scene
  // change or a kill cannot lose or repeat it.
  if (DailyQuestUIHandler* panel = DailyQuestUIHandler::Instance()) {
    panel->FlyReward(*this, q->m_iCoinRewards, q->m_iGemRewards);
    panel->ResetTopProgressBar();
  }
}

void UIForDailyQuest::OnClaimAfterAddingCoins() {
  DailyQuest* q = Quest();
  if (!q) return;
  lessons::DailyQuestClaimPaid();
  DailyQuestManager::ClaimQuest(*q);
  SetDailyQuestDatas();
}

void UIForDailyQuest::OnGoToButtonClick() {
  DailyQuest* q = Quest();
  // Checked again at the tap, as the screen or the quest may have changed since the row was drawn.
  if (!q || !OffersGoTo(*q)) return;
  lessons::DailyQuestGoToTapped();
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP);
  Global::cityID = q->m_cityID;
  if (CitySelectionState* map = CitySelectionState::instance()) {
    // The panel's button toggles, so it is pressed only while the panel is open; otherwise this
    // would open it.
    if (DailyQuestUIHandler* panel = DailyQuestUIHandler::Instance(); panel && panel->isUIActive)
      panel->OnClickShowUIButton();
    // Quest counting reads this flag too: without it, star and city-level events are ignored and
    // levels are stored as negatives.
    CitySelectionState::isPlayButtonClicked = true;
    map->SetStatScreen(q->m_cityID);
  }
}

}  // namespace kalvette
