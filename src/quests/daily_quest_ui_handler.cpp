/*
 * Runs the sliding panel with its daily-quest, achievement and mission pages, the grand-reward
 * popup, the notice of unclaimed quests and the badge on the panel's button. The button starts
 * Slide, which on opening picks a page and has SetSelectedPage refresh it; EndSlide then settles
 * the panel and frees its input. EnableQuestUI redraws from the manager's state, so changes to the
 * quests must come before it. Rewards are credited through the manager, and three notification
 * flags feed one badge that stays hidden while the panel is open.
 */
#include "quests/daily_quest_ui_handler.h"

#include "level/generate_collectable_coins.h"

#include <fmt/format.h>

#include <algorithm>

#include "analytics/analytics_manager.h"
#include "channel/plugin_halvorn.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "platform/ui_rect.h"
#include "platform/world.h"
#include "quests/achievements_state.h"
#include "quests/daily_quest_document.h"
#include "quests/daily_quest_manager.h"
#include "quests/daily_quest_row.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/sound_state.h"
#include "shell/widgets/sprites.h"
#include "state/analytics_context.h"
#include "state/remote_switches.h"
#include "state/stored_guides.h"
#include "state/stored_offers.h"
#include "state/vx_data.h"
#include "title/main_menu_state.h"
#include "tutorial/daily_quest_lessons.h"

namespace kalvette {

namespace {

// The stored count of refreshes used, kept under this key so that it outlives the panel.
constexpr std::string_view kFluesKey = "Number";
constexpr double kSlideSeconds = 0.3;

void Show(const platform::Ref<platform::Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

bool Shown(const platform::Ref<platform::Node>& node) { return node && node->ActiveSelf(); }

// Calling an empty std::function throws, so hooks that were not set are skipped.
void Call(const std::function<void()>& f) {
  if (f) f();
}

void SetText(const platform::Ref<platform::Node>& node, const std::string& text) {
  if (!node) return;
  if (auto* label = node->GetComponentInChildren<platform::UiLabel>(true)) TitleLinks::Present(*label, text);
}

}  // namespace

DailyQuestUIHandler* DailyQuestUIHandler::Instance() { return platform::Instance<DailyQuestUIHandler>::Get(); }

// Falls back to the copy in memory when nothing has been stored yet.
int DailyQuestUIHandler::Flues() { return VX_Data::GetInt(kFluesKey, number); }

void DailyQuestUIHandler::SetFlues(int value) {
  VX_Data::SetInt(kFluesKey, value);
  number = value;
  platform::LogInfo("daily quests: {} refreshes used today", value);
}

void DailyQuestUIHandler::Awake() {
  platform::Instance<DailyQuestUIHandler>::Set(this);
  number = Flues();
}

void DailyQuestUIHandler::OnEnable() {
  // OnDisable gives up the registration and Awake runs just once, so a panel that is enabled again
  // must register itself here.
  if (!platform::Instance<DailyQuestUIHandler>::Get()) platform::Instance<DailyQuestUIHandler>::Set(this);
  if (DailyQuestManager::b_isShowUnlockedPopUp) ShowUnclaimedQuestUI();
}

void DailyQuestUIHandler::OnDisable() {
  // The screen going away (the pause left, the level map's screen hidden) stops the slide's routine: it ends
  // here instead, or the backdrop stayed over the screen and the panel refused every tap and back for good.
  if (sliding_ && isDailyQuestAnimationPlaying) EndSlide(isUIActive);
  sliding_ = {};
  // Cleared only if it still names this panel, so that another one registered meanwhile is not
  // dropped.
  if (platform::Instance<DailyQuestUIHandler>::Get() == this) platform::Instance<DailyQuestUIHandler>::Set(nullptr);
}

void DailyQuestUIHandler::Start() {
  // The quests are loaded first, because the button and the badge below are worked out from them.
  DailyQuestServerHandler::EnsureLoaded();
  EnableDailyQuest();
  checkForEnablingNotificationBasedOnQuest();
  EnableAchievementsUI();
  EnableMissions();
  SetMissionGrayImage();
}

void DailyQuestUIHandler::Update() {
  // On the level map, back is taken while the panel or the notice is up and that map is the
  // current screen, so a press meant for another screen is left alone.
  if (onLevelMap && (isUIActive || Shown(go_UnClaimedQuestUI)) && MenuSystem::BackPressed() &&
      TitleLinks::CurrentScreen() == StateID::LevelSelectionState)
    OnBack();
}

void DailyQuestUIHandler::EnableDailyQuest() {
  // The button shows only to players who have the quests; the rest see nothing of them.
  Show(go_DailyQuestSystem, Global::isDailyQuestEnabledFromServer && DailyQuestManager::isDailyQuestEnabled());
}

void DailyQuestUIHandler::OnClickShowUIButton() {
  // Taps are refused during a slide and under the grand-reward popup, which has to be closed by
  // its own button or by back.
  if (isDailyQuestAnimationPlaying || !isInputEnabled || Shown(go_GrandRewardPopUp)) return;
  if (sliding_) StopRoutine(sliding_);
  sliding_ = StartRoutine(Slide(!isUIActive));
}

// Moves the panel in or out over several frames. What must be seen during the move is shown before
// it, and what must vanish is hidden by EndSlide after it.
platform::Routine DailyQuestUIHandler::Slide(bool open) {
  isDailyQuestAnimationPlaying = true;
  isInputEnabled = false;
  DailyQuestManager::isShowDailyQuestUIOnRefresh = false;
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP);
  // Set before the first frame of movement: the badge reads it, and OnDisable uses it to finish a
  // slide that is cut short.
  isUIActive = open;
  if (open) {
    if (coverScreen) coverScreen(true);
    Show(questBGScreen, true);
    Show(panelRoot, true);
    SetGeneralNotification(false);
    // The page is chosen before SetSelectedPage reads it; players without daily quests land on the
    // achievements.
    mCurrentPage = DailyQuestManager::isDailyQuestEnabled() ? eQuestPage::DailyQuest : eQuestPage::Achievements;
    // Opening the panel is the player's first look at the quests.
    lessons::DailyQuestPanelOpened();
    SetSelectedPage();
  }
  platform::UiRect* rect = panelRoot ? panelRoot->GetComponent<platform::UiRect>() : nullptr;
  const float from = open ? closedX : openX, to = open ? openX : closedX;
  // Unscaled time keeps the slide moving while the game's time is stopped. The move is linear: at
  // 0.15 of 0.3 seconds the panel is halfway. The loop ends before it sets the exact end position,
  // so EndSlide does that.
  for (double t = 0; t < kSlideSeconds; t += platform::Time::unscaledDeltaTime()) {
    if (rect) rect->anchoredPosition.x = from + (to - from) * static_cast<float>(t / kSlideSeconds);
    co_await platform::NextFrame();
  }
  // Cleared before EndSlide, so a disable that follows does not end the same slide a second time.
  sliding_ = {};
  EndSlide(open);
}

// Shared by a finished slide and one cut off by OnDisable, so whatever a slide changes for its
// duration has to be undone here.
void DailyQuestUIHandler::EndSlide(bool open) {
  platform::UiRect* rect = panelRoot ? panelRoot->GetComponent<platform::UiRect>() : nullptr;
  if (rect) rect->anchoredPosition.x = open ? openX : closedX;
  if (!open) {
    lessons::DailyQuestPanelClosed();
    Show(panelRoot, false);
    Show(questBGScreen, false);
    // isUIActive is already false here, so the badge can come back if something is waiting.
    SetGeneralNotification(true);
    if (coverScreen) coverScreen(false);
  }
  isDailyQuestAnimationPlaying = false;
  // The slide is over: the panel takes taps again.
  enableInput();
}

void DailyQuestUIHandler::OnBack() {
  // The order decides what one press closes: the notice, then the popup, then the panel itself.
  if (Shown(go_UnClaimedQuestUI)) {
    CloseUnlockedQuestUI();
  } else if (Shown(go_GrandRewardPopUp)) {
    OnGrandRewardOkClick();
  } else if (isUIActive) {
    OnClickShowUIButton();
  }
}

// Hides the views first and then shows those of the first case that applies, so one left from an
// earlier draw cannot stay beside the new one. The tests run from the switches through missing
// data to the count of claims.
void DailyQuestUIHandler::EnableQuestUI() {
  for (const auto* view :
       {&go_QuestDisabled, &go_NoInternet, &go_AllQuestCompleted, &go_QuestABTesting_Disabled, &go_QuestUI, &Refresh})
    Show(*view, false);
  Show(grandRewardBar, true);
  Show(timerParent, true);
  const auto& list = DailyQuestManager::list_DailyQuest;
  // Entries of type none are empty places, so a list made of them counts as having no quests.
  const bool anyQuest = std::any_of(list.begin(), list.end(),
                                    [](const DailyQuest& q) { return q.mDailyQuestType != e_QUEST_TYPE::none; });
  if (!Global::isDailyQuestEnabledFromSwrve) {
    Show(grandRewardBar, false);
    Show(go_QuestABTesting_Disabled, true);
  } else if (!DailyQuestManager::isDailyQuestEnabled()) {
    Show(grandRewardBar, false);
    Show(go_QuestDisabled, true);
  } else if (!anyQuest ||
             (DailyQuestManager::isQuestPickedAfterRefresh.Get() == 0 && !MenuSystem::CheckInternetConnection())) {
    Show(go_NoInternet, true);
  } else if (DailyQuestManager::iTotalQuestClaimedPerDay.Get() < static_cast<int>(list.size())) {
    PluginHalvorn* channel = PluginHalvorn::Instance();
    // The refresh button needs a refresh left for the day and, where a channel exists, one that
    // can play ads. Without a channel the count alone decides.
    Show(Refresh, Flues() < kRefreshesPerDay && (!channel || channel->IsPlayAd));
    Show(go_QuestUI, true);
    for (const auto& row : questUIObjects)
      if (row) row->SetDailyQuestDatas();
  } else {
    Show(timerParent, false);
    Show(go_AllQuestCompleted, true);
  }
}

void DailyQuestUIHandler::ResetTopProgressBar() {
  const int c = DailyQuestManager::iTotalQuestClaimedOverAll.Get();
  // At least 1, as the fill below divides by it.
  const int t = std::max(1, DailyQuestManager::iTotalDailyQuesForMilestone.Get());
  // Claims may run past the milestone: 7 claims with a milestone of 5 read 5/5 with a full bar,
  // while the uncapped 7 still chooses the green button.
  const int shown = std::min(c, t);
  if (img_HUDProgressBar)
    if (auto* fill = img_HUDProgressBar->GetComponent<platform::UiImage>())
      fill->fillAmount = static_cast<float>(shown) / t;
  SetText(txt_TopRewardProgression, fmt::format("{}/{}", shown, t));
  std::string description = TitleLinks::Localize("questRewardText1");
  if (auto at = description.find("[N]"); at != std::string::npos) description.replace(at, 3, std::to_string(t));
  SetText(txt_HudDescription, description);
  Show(go_HUDClaimButton_Gray, c < t);
  Show(go_HUDClaimButton_Green, c >= t);
  checkForEnablingNotificationBasedOnQuest();
}

void DailyQuestUIHandler::OnHUDClaim() {
  // The popup check stops a second claim under an open popup when the count is already enough for
  // another reward.
  if (!DailyQuestManager::IsGrandRewardDue() || Shown(go_GrandRewardPopUp)) return;
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP);
  // Read ahead of the claim, so the popup shows the amounts that stood at the tap.
  const auto [coins, gems] = DailyQuestManager::GrandReward();
  // Paid on the tap, together with the count, so that closing the game on the popup loses nothing.
  if (!DailyQuestManager::ClaimGrandReward()) return;
  Global::isDailyQuestClaimProgressReward.Set(true);
  lessons::DailyQuestGrandRewardClaimed();
  SetText(txt_grandRewardCoin, std::to_string(coins));
  SetText(txt_grandRewardGem, std::to_string(gems));
  // The label's parent is hidden along with it, so a reward without coins shows no empty coin
  // entry.
  if (txt_grandRewardCoin && txt_grandRewardCoin->Parent()) txt_grandRewardCoin->Parent()->SetActive(coins > 0);
  if (txt_grandRewardGem && txt_grandRewardGem->Parent()) txt_grandRewardGem->Parent()->SetActive(gems > 0);
  Show(go_GrandRewardPopUp, true);
  // Kept for the OK tap, whose icons need the amounts after the claim is over.
  grandRewardShown_ = {coins, gems};
  isGradnRewardCollectClicked = false;
  // An earlier popup's routine may still be running and would play its sounds over this one.
  StopRoutine(grandReward_);
  grandReward_ = StartRoutine(GrandRewardOpening());
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
  ResetTopProgressBar();
}

platform::Routine DailyQuestUIHandler::GrandRewardOpening() {
  constexpr double kBeat = 0.15;  // real seconds between the popup's three beats
  // The counter picks the sound for each beat, so it starts from 0 for each popup.
  iSoundPlayForAnimation = 0;
  for (int beat = 0; beat < 3; ++beat) {
    co_await platform::RealSeconds(kBeat);
    PlaySoundOnGrandRewardAnimation();
  }
  grandReward_ = {};
}

void DailyQuestUIHandler::PlaySoundOnGrandRewardAnimation() {
  constexpr SoundState kBeats[] = {SoundState::SFX_STAR_IN_GAME_2, SoundState::SFX_STAR_IN_GAME_3,
                                   SoundState::SFX_GAME_START};
  // A beat past the third plays nothing but is still counted, so the table is not read out of
  // range.
  if (iSoundPlayForAnimation >= 0 && iSoundPlayForAnimation < static_cast<int>(std::size(kBeats)))
    TitleLinks::PlaySFX(kBeats[iSoundPlayForAnimation]);
  ++iSoundPlayForAnimation;
}

void DailyQuestUIHandler::OnGrandRewardOkClick() {
  // The flag blocks a second OK during the second in which the icons fly; GrandRewardCollecting
  // clears it at the end.
  if (!Shown(go_GrandRewardPopUp) || isGradnRewardCollectClicked) return;
  isGradnRewardCollectClicked = true;
  // An early OK ends the opening beats here, before the handle is reused for the collecting
  // routine.
  StopRoutine(grandReward_);
  grandReward_ = StartRoutine(GrandRewardCollecting(grandRewardShown_.first, grandRewardShown_.second));
}

// The reward was paid on the claim; its icons only show it, flying from the
// popup to the menu's counters before the popup closes.
platform::Routine DailyQuestUIHandler::GrandRewardCollecting(int coins, int gems) {
  constexpr int kIcons = 50;
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP);
  TitleLinks::PlaySFX(SoundState::SFX_ITEM_PURCHASE_SUCCESS);
  GenerateCollectableCoins* icons = GenerateCollectableCoins::instance();
  MainMenuState* title = MainMenuState::instance();
  const auto fly = [&](const platform::Ref<platform::Node>& group, const platform::Ref<platform::UiLabel>& counter,
                       bool gem) {
    // Without the icon layer, the title state or the group there is nothing to fly. The popup
    // still closes, and the reward is not affected.
    if (!icons || !title || !group) return;
    const glm::vec3 from = GenerateCollectableCoins::HolderPosition(group.Get());
    // The icons head for the menu's counter, or for flightTarget when that counter is not set.
    const glm::vec3 to = GenerateCollectableCoins::HolderPosition(counter ? &counter->node() : flightTarget.Get());
    if (gem) {
      icons->GenerateGolds(kIcons, from, to);
    } else {
      icons->GenerateCoins(kIcons, from, to);
    }
  };
  if (coins > 0) fly(txt_grandRewardCoin, title ? title->menuHudTotalCoins : platform::Ref<platform::UiLabel>{}, false);
  if (gems > 0) fly(txt_grandRewardGem, title ? title->menuHudTotalGolds : platform::Ref<platform::UiLabel>{}, true);
  co_await platform::RealSeconds(1.0);
  grandReward_ = {};
  isGradnRewardCollectClicked = false;
  Show(go_GrandRewardPopUp, false);
  // Redrawn after the popup has closed, so the page behind it shows the state after the claim.
  EnableQuestUI();
  lessons::DailyQuestGrandRewardClosed();
}

void DailyQuestUIHandler::UpdateRefreshTimer(const std::string& text) {
  SetText(txt_QuestRefreshTimer, text);
  SetText(txt_TimerAllQuestComplete, text);
}

// Asks for the rewarded video and changes no quests itself; the refresh is counted and carried out
// in RefreshedDailyAdvertising.
void DailyQuestUIHandler::RefreshedDaily() {
  if (Flues() >= kRefreshesPerDay) return;
  daily = true;
  if (PluginHalvorn* channel = PluginHalvorn::Instance()) {
    channel->Data_Event("fc_adbutton");
    channel->Data_Event("fc_refresh");
    channel->ActiveRewardVideo(PluginHalvorn::RewardVideo::kDailyRefresh);
  }
}

void DailyQuestUIHandler::RefreshedDailyAdvertising() {
  daily = false;
  // The limit is tested again because the count may have changed since the video was asked for.
  // This is the same test as in RefreshedDaily: both stop once the count reaches kRefreshesPerDay.
  if (Flues() > kRefreshesPerDay - 1) return;
  number += 1;
  SetFlues(number);
  // New quests and a new timer come before the redraw, or the rows would still show the old day's
  // quests.
  DailyQuestManager::ResetQuestData();
  DailyQuestManager::SetResetTimerValue();
  EnableQuestUI();
}

// A player new to the quests is shown the button, then the panel's parts;
// the quests count once that tour is over. Later the first claim and the
// grand reward's claim are shown the same way, when asked for.
void DailyQuestUIHandler::ShowOnBoardingForDailyQuest() {
  if (!DailyQuestManager::isDailyQuestEnabled() || !Global::isDailyQuestEnabledFromSwrve ||
      DailyQuestManager::isDisableOnboardingAfterDataConflict)
    return;
  // The notice of quests claimed at the day's end answers the request by itself.
  if (Shown(go_UnClaimedQuestUI)) Global::showOnBoardingForDailyQuest.Set(false);
  EnableDailyQuest();  // the button the lesson points at, even before the panel's first frame
  if (Shown(go_DailyQuestSystem)) lessons::OfferDailyQuestLesson(isUIActive);
}

void DailyQuestUIHandler::OnBoardingClick() { lessons::DailyQuestTourClick(); }

void DailyQuestUIHandler::ShowUnclaimedQuestUI() {
  // Cleared on showing, so the next enable does not bring the same notice back.
  DailyQuestManager::b_isShowUnlockedPopUp = false;
  Show(go_UnClaimedQuestUI, true);
  // An open panel has already covered the screen, so the cover is left to it here and when the
  // notice closes.
  if (coverScreen && !isUIActive) coverScreen(true);
}

void DailyQuestUIHandler::CloseUnlockedQuestUI() {
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP);
  Show(go_UnClaimedQuestUI, false);
  if (coverScreen && !isUIActive) coverScreen(false);
  // The day's end may have filled the grand reward's bar: its lesson is due.
  if (!Global::isDailyQuestClaimProgressReward.Get() && DailyQuestManager::IsGrandRewardDue()) {
    Global::showOnBoardingForDailyQuest.Set(true);
    ShowOnBoardingForDailyQuest();
  }
}

void DailyQuestUIHandler::checkForEnablingNotificationBasedOnQuest() {
  const auto& list = DailyQuestManager::list_DailyQuest;
  SetNotificationVisibility(
      std::any_of(list.begin(), list.end(), [](const DailyQuest& q) { return q.m_bIsCompleted && !q.m_bIsClaimed; }) ||
      DailyQuestManager::IsGrandRewardDue());
}

void DailyQuestUIHandler::SetNotificationVisibility(bool visible) {
  isQuestNotify = visible;
  // Passing true only asks for the badge; SetGeneralNotification still keeps it hidden while the
  // panel is open or no flag is set.
  SetGeneralNotification(true);
}

void DailyQuestUIHandler::SetGeneralNotification(bool on) {
  Show(go_NotificationMain, on && !isUIActive && (isQuestNotify || isAchievementNotify || isMissionNotifiy));
}

void DailyQuestUIHandler::OnRetryInternetConnection() {
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP);
  // Quests are fetched only when online, but the redraw runs either way, so a failed retry puts
  // the notice back.
  if (MenuSystem::CheckInternetConnection()) DailyQuestManager::SetQuestDataOnGameStart();
  EnableQuestUI();
}

// Sends the reward of a claimed quest to the counters. The icons carry the quest's id because the
// payment is tied to them, unlike those of the grand reward, which was paid before they flew.
void DailyQuestUIHandler::FlyReward(UIForDailyQuest& row, int coins, int gems) {
  constexpr int kIcons = 10;
  const DailyQuest* quest = row.Quest();
  if (!quest) return;
  GenerateCollectableCoins* icons = GenerateCollectableCoins::instance();
  const glm::vec3 from =
      GenerateCollectableCoins::HolderPosition(row.questRewardImageType ? &row.questRewardImageType->node() : nullptr);
  // Without a target the icons end where they start, so the flight and its payment still take
  // place.
  const glm::vec3 to = flightTarget ? GenerateCollectableCoins::HolderPosition(flightTarget.Get()) : from;
  const auto fly = [&](bool gem) {
    if (!icons) {
      DailyQuestManager::CreditFromIcon(quest->m_iQuestID, gem);  // no icons' layer: paid all the same
    } else if (gem) {
      icons->GenerateGoldForQuest(kIcons, from, to, quest->m_iQuestID);
    } else {
      icons->GenerateCoinsForQuest(kIcons, from, to, quest->m_iQuestID);
    }
  };
  // Coins and gems are sent separately, so a quest that gives both starts two flights.
  if (coins > 0) fly(false);
  if (gems > 0) fly(true);
}

void DailyQuestUIHandler::OnClickQuest() { OnClickPage(eQuestPage::DailyQuest); }
void DailyQuestUIHandler::OnClickAchievements() { OnClickPage(eQuestPage::Achievements); }
void DailyQuestUIHandler::OnClickMissions() { OnClickPage(eQuestPage::Missions); }

void DailyQuestUIHandler::OnClickPage(eQuestPage page) {
  // Tapping the open page's tab just marks the tab again, with no sound, redraw or second
  // analytics event.
  if (page == mCurrentPage) {
    if (showTab) showTab(static_cast<int>(page));
    return;
  }
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP);
  mCurrentPage = page;
  SetSelectedPage();
}

// Shows the chosen page and refreshes its content. Slide and OnClickPage both come through here,
// so opening the panel and changing tabs give the same result, and each visit sends one event.
void DailyQuestUIHandler::SetSelectedPage() {
  Show(go_DailyQuest, mCurrentPage == eQuestPage::DailyQuest);
  Show(go_Achievements, mCurrentPage == eQuestPage::Achievements);
  Show(go_Missions, mCurrentPage == eQuestPage::Missions);
  if (showTab) showTab(static_cast<int>(mCurrentPage));
  switch (mCurrentPage) {
    case eQuestPage::DailyQuest:
      ResetTopProgressBar();
      // The quests are prepared before EnableQuestUI draws them.
      DailyQuestManager::SetQuestDataOnGameStart();
      EnableQuestUI();
      // The tab's name is set before the event is sent, so that the event can report it; the other
      // two pages keep the same order.
      Global::newScreenTab = "False";
      AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::quest_ui_list_opened);
      break;
    case eQuestPage::Achievements:
      Global::newScreenTab = "AchievementsTab";
      EnableAchievementsUI();
      AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::missions_and_achievements_shown);
      break;
    case eQuestPage::Missions:
      Global::newScreenTab = "MissionsTab";
      EnableMissions();
      AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::missions_and_achievements_shown);
      break;
  }
}

// Both goal pages share one set of rows' redraw; each page then starts at its top.
void DailyQuestUIHandler::EnableAchievementsUI() {
  Call(redrawGoals);
  SetAchievementsNotification(AchievementsState::ClaimableAchievements() > 0);
  Call(resetGoalsScroll);
}

void DailyQuestUIHandler::EnableMissions() {
  // The note stands in for the rows when missions are switched off or there are none.
  Show(go_MissionsNote, !isEnableMissionPage || AchievementsState::MissionCount() == 0);
  // With missions off, the flag is cleared too, or an old one could keep the shared badge lit.
  if (!isEnableMissionPage) return SetMissionsNotification(false);
  Call(redrawGoals);
  SetMissionsNotification(AchievementsState::ClaimableMissions() > 0);
  Call(resetGoalsScroll);
}

// Updates the badge alone, without redrawing the rows or moving the scroll as EnableMissions does.
void DailyQuestUIHandler::RefreshMissionsNotification() {
  SetMissionsNotification(isEnableMissionPage && AchievementsState::ClaimableMissions() > 0);
}

void DailyQuestUIHandler::SetMissionGrayImage() {
  for (const auto& cover : go_MissionsGrayButton) Show(cover, !isEnableMissionPage);
}

// Sets the tab's own mark and then has the shared badge worked out again, as it depends on this
// flag too.
void DailyQuestUIHandler::SetAchievementsNotification(bool visible) {
  isAchievementNotify = visible;
  Show(go_AchievementsNotification, visible);
  SetGeneralNotification(true);
}

void DailyQuestUIHandler::SetMissionsNotification(bool visible) {
  isMissionNotifiy = visible;
  Show(go_MissionsNotification, visible);
  SetGeneralNotification(true);
}

}  // namespace kalvette
