#include "level/generate_collectable_coins.h"

#include "store/in_app_purchase_script.h"

#include "events/star_collect_event_system.h"
#include "level/counter_pulse.h"
#include "level/result_popup_line.h"
#include "level/reward_icons.h"
#include "level/rewards_in_flight.h"
#include "missions/new_mission_manager.h"
#include "offers/daily_reward_system.h"
#include "platform/log.h"
#include "platform/sprite.h"
#include "platform/ui_canvas.h"
#include "platform/ui_rect.h"
#include "quests/custom_achievements_manager.h"
#include "quests/daily_quest_manager.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_progress.h"
#include "store/in_app_purchase_script.h"
#include "title/main_menu_state.h"
#include "tutorial/on_boarding.h"

namespace kalvette {
namespace {

void SetFlag(const platform::Ref<platform::Animator>& animator, const char* name, bool on) {
  if (platform::Animator* a = animator.Get()) a->SetBool(name, on);
}

const NewMissionManager::MissionUI* MissionOf(int missionID) {
  const auto& cities = NewMissionManager::_newMissionLIst;
  if (Global::cityID < 0 || Global::cityID >= static_cast<int>(cities.size())) return nullptr;
  const auto& list = cities[static_cast<std::size_t>(Global::cityID)];
  if (missionID < 0 || missionID >= static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<std::size_t>(missionID)];
}

}  // namespace

void GenerateCollectableCoins::Awake() {
  if (!instance()) platform::Instance<GenerateCollectableCoins>::Set(this);
}

void GenerateCollectableCoins::Start() {
  if (!instance()) platform::Instance<GenerateCollectableCoins>::Set(this);
  isMenuHUD = false;
  // A reward held by an icon of a run that was killed before it landed.
  RewardsInFlight::PayLeftOver();
}

void GenerateCollectableCoins::OnDestroy() {
  if (instance() == this) platform::Instance<GenerateCollectableCoins>::Set(nullptr);
}

platform::Node* GenerateCollectableCoins::GenerateCoins(int size, glm::vec3 startPos, glm::vec3 targetPos) {
  isMenuHUD = true;
  return IntializeObjs(size, startPos, targetPos, false, false, false, false, -1, false, -1, -1);
}

platform::Node* GenerateCollectableCoins::GenerateCoinsInGame(int size, glm::vec3 startPos, glm::vec3 targetPos) {
  isMenuHUD = false;
  return IntializeObjs(size, startPos, targetPos, false, false, true, false, -1, false, -1, -1);
}

platform::Node* GenerateCollectableCoins::GenerateXP(int size, glm::vec3 startPos, glm::vec3 targetPos) {
  isMenuHUD = true;
  return IntializeObjs(size, startPos, targetPos, false, true, false, false, -1, false, -1, -1);
}

platform::Node* GenerateCollectableCoins::GenerateGolds(int size, glm::vec3 startPos, glm::vec3 targetPos) {
  isMenuHUD = true;
  return IntializeObjs(size, startPos, targetPos, true, false, false, false, -1, false, -1, -1);
}

platform::Node* GenerateCollectableCoins::GenerateGolds(int size, glm::vec3 startPos, glm::vec3 targetPos,
                                                        const platform::Node* counter) {
  platform::Node* icon = GenerateGolds(size, startPos, targetPos);
  MoveCollectable* move = icon ? icon->GetComponent<MoveCollectable>() : nullptr;
  if (move && counter) move->landsOn = counter->GetComponent<platform::Animator>();
  return icon;
}

platform::Node* GenerateCollectableCoins::GenerateTickets(int size, glm::vec3 startPos, glm::vec3 targetPos,
                                                          const platform::Node* counter) {
  flyingTicket_ = superChefTicketObject.Get() != nullptr;
  platform::Node* icon = GenerateGolds(size, startPos, targetPos);
  flyingTicket_ = false;
  MoveCollectable* move = icon ? icon->GetComponent<MoveCollectable>() : nullptr;
  if (move && move->isTicket && counter) move->landsOn = counter->GetComponent<platform::Animator>();
  return icon;
}

platform::Node* GenerateCollectableCoins::GenerateCoinsForAchievement(int size, glm::vec3 startPos, glm::vec3 targetPos,
                                                                      int id) {
  isMenuHUD = true;
  return IntializeObjs(size, startPos, targetPos, false, false, false, true, id, false, -1, -1);
}

platform::Node* GenerateCollectableCoins::GenerateXPForAchievement(int size, glm::vec3 startPos, glm::vec3 targetPos,
                                                                   int id) {
  isMenuHUD = true;
  return IntializeObjs(size, startPos, targetPos, false, true, false, true, id, false, -1, -1);
}

platform::Node* GenerateCollectableCoins::GenerateCoinsForMission(int size, glm::vec3 startPos, glm::vec3 targetPos,
                                                                  int missionSetId, int missionid) {
  isMenuHUD = true;
  return IntializeObjs(size, startPos, targetPos, false, false, false, false, -1, true, missionSetId, missionid);
}

platform::Node* GenerateCollectableCoins::GenerateXPForMission(int size, glm::vec3 startPos, glm::vec3 targetPos,
                                                               int missionSetId, int missionid) {
  isMenuHUD = true;
  return IntializeObjs(size, startPos, targetPos, false, true, false, false, -1, true, missionSetId, missionid);
}

platform::Node* GenerateCollectableCoins::GenerateCoinsForQuest(int size, glm::vec3 startPos, glm::vec3 targetPos,
                                                                int questId) {
  isMenuHUD = true;
  return IntializeObjs(size, startPos, targetPos, false, false, false, false, -1, false, -1, -1, true, questId);
}

platform::Node* GenerateCollectableCoins::GenerateGoldForQuest(int size, glm::vec3 startPos, glm::vec3 targetPos,
                                                               int questId) {
  isMenuHUD = true;
  return IntializeObjs(size, startPos, targetPos, true, false, false, false, -1, false, -1, -1, true, questId);
}

platform::Node* GenerateCollectableCoins::IntializeObjs(int size, glm::vec3 startPos, glm::vec3 targetPos, bool isGold,
                                                        bool isXP, bool isInGameCoin, bool isAchievement, int id,
                                                        bool isMission, int setID, int missionId, bool isQuest,
                                                        int questId) {
  // One icon flies whatever count the caller asks for.
  if (size <= 0) return nullptr;
  size = 1;
  // A quest's reward is paid as its icon is made (an experience or level coin icon carries none).
  const bool questIcon = isQuest && questId >= 0 && !isXP && !isInGameCoin;
  if (questIcon) DailyQuestManager::CreditFromIcon(questId, isGold);
  // A star haul milestone's gem flies with the haul's own picture, once.
  const bool hauledGem = isGold && !flyingTicket_ && StarCollectEventSystem::gemForStarCollect;
  if (isGold) StarCollectEventSystem::gemForStarCollect = false;
  platform::Node* source = flyingTicket_  ? superChefTicketObject.Get()
                           : isXP         ? xpObj.Get()
                           : hauledGem    ? (gemObjStarCollect ? gemObjStarCollect.Get() : goldObj.Get())
                           : isGold       ? goldObj.Get()
                           : isInGameCoin ? coinObjInGame.Get()
                                          : coinObj.Get();
  if (!source || !parentObj) {
    // Nothing to fly: a goal's reward is paid at once.
    PayWithoutIcon(isXP, isAchievement ? id : -1, isMission ? setID : -1, isMission ? missionId : -1);
    return nullptr;
  }
  platform::Node& icon = platform::Instantiate(*source, parentObj.Get());
  MoveCollectable::Place(icon, startPos);
  MoveCollectable* move = icon.GetComponent<MoveCollectable>();
  if (!move) move = &icon.AddComponent<MoveCollectable>();
  icon.SetActive(true);
  move->isXP = isXP;
  move->isGold = isGold && !flyingTicket_;
  move->isTicket = flyingTicket_;
  // The gem icon carries no goal's reward.
  if (!isGold && !isInGameCoin) {
    if (isAchievement && id >= 0) move->achievementId = id;
    if (isMission && setID >= 0 && missionId >= 0) {
      move->missionSetID = setID;
      move->missionID = missionId;
    }
    if (questIcon) move->questId = questId;
  }
  move->ChooseFlight();
  move->targetPos = targetPos;
  move->isFirstCoinAdded = true;      // index 0
  move->isLastCoinAdded = size == 1;  // index size - 1
  if (auto reward = RewardOf(isXP, move->achievementId, move->missionSetID, move->missionID, move->enableFixedUpdate))
    move->heldReward = RewardsInFlight::Hold(*reward);
  return &icon;
}

// What a goal's icon pays on landing; none for an icon that only shows a reward.
std::optional<RewardsInFlight::Held> GenerateCollectableCoins::RewardOf(bool isXP, int achievementId, int setID,
                                                                        int missionID, bool physics) {
  RewardsInFlight::Held reward;
  if (achievementId >= 0) {
    const CustomAchievements* a = CustomAchievementsManager::Find(achievementId);
    if (!a) return std::nullopt;
    if (isXP) {
      reward.xp = a->xp;
    } else {
      reward.coins = a->coins;
      reward.sourceType = "Achievement Reward";
      reward.sourceName = a->title;
      if (physics) reward.xpSourced = a->xp;
    }
    return reward;
  }
  if (missionID < 0 || setID < 0) return std::nullopt;
  const NewMissionManager::MissionUI* m = MissionOf(missionID);
  if (!m) return std::nullopt;
  if (isXP) {
    reward.xp = m->xp;
  } else {
    reward.coins = m->coins;
    reward.sourceType = "Mission Reward";
    reward.sourceName = m->title;
    reward.xpSourced = m->xp;
  }
  return reward;
}

glm::vec3 GenerateCollectableCoins::HolderPosition(const platform::Node* widget) {
  // The holder is centred on its canvas, and canvases share the screen: the offset of the
  // widget's centre from the screen's centre, in layout pixels, y up.
  const platform::UiRect* rect = widget ? widget->GetComponent<platform::UiRect>() : nullptr;
  const platform::UiCanvas* canvas = rect ? rect->Canvas() : nullptr;
  if (!canvas || canvas->Scale() <= 0)
    return widget ? widget->Position() * platform::kReferencePixelsPerUnit : glm::vec3(0);
  const glm::vec2 d = rect->ScreenCenter() / canvas->Scale() - canvas->Size() / 2.f;
  return {d.x, -d.y, 0};
}

void GenerateCollectableCoins::PayWithoutIcon(bool isXP, int achievementId, int setID, int missionID) {
  if (auto reward = RewardOf(isXP, achievementId, setID, missionID, false))
    RewardsInFlight::Pay(RewardsInFlight::Hold(*reward));
}

// The counters' animators advance after the updates, so a flag switched off by
// the end of the frame has been seen once: the counter swells once per landing.
platform::Routine GenerateCollectableCoins::FlagOffAtEndOfFrame(platform::Ref<platform::Animator> counter,
                                                                const char* flag) {
  co_await platform::EndOfFrame();
  SetFlag(counter, flag, false);
}

void GenerateCollectableCoins::Arrived(MoveCollectable& icon) {
  // Each icon swells the counter of what it carries: a gem landing on the gem
  // counter must not swell the coins beside it.
  // A ticket lands on its event's own counter, which is none of the HUD's, and so
  // does a gem sent to a counter of the caller's screen.
  const bool ownCounter = icon.isTicket || icon.landsOn;
  const bool gem = icon.isGold && (isMenuHUD || ownCounter);
  const platform::Ref<platform::Animator>& counter = ownCounter   ? icon.landsOn
                                                     : !isMenuHUD ? inGameHUDCoinAnimator
                                                     : icon.isXP  ? inMenuHUDXPAnimator
                                                     : gem        ? inMenuHUDGoldAnimator
                                                                  : inMenuHUDCoinAnimator;
  const char* flag = icon.isTicket            ? kTicketPulseFlag
                     : isMenuHUD && icon.isXP ? "XPAnim"
                     : gem                    ? "GoldAnim"
                                              : "CoinAnim";
  if (icon.isFirstCoinAdded) SetFlag(counter, flag, true);
  if (!icon.isLastCoinAdded) return;
  StartRoutine(FlagOffAtEndOfFrame(counter, flag));
  if (icon.isTicket) return;  // a ticket pays nothing and leaves the wallet alone
  // The reward is paid whichever HUD a later request has switched the spawner to.
  if (icon.heldReward > 0) RewardsInFlight::Pay(icon.heldReward);
  icon.heldReward = 0;
  // A purchase's flight hands over to its grant as its first flight lands; the grant then ends the purchase.
  if (InAppPurchaseScript* store = InAppPurchaseScript::instance(); store && store->isInApp && isMenuHUD) {
    try {
      store->UpdateCoinsAndGoldAfterAnim(store->packRequested);
    } catch (const std::exception& error) {
      platform::LogWarning("the grant of pack {} failed: {}", PackName(store->packRequested), error.what());
    }
  }
  MainMenuState* title = MainMenuState::instance();
  if (title) title->UpdateTreasury();
  // Over a result, a level-up waits for the popups before it; the result brings it up after them.
  if (icon.isXP && title && Global::isPlayerLevelUp.Get() && !TutorialStepRunning() && !result_popups::Busy()) {
    title->StartRoutine(title->ShowPlayerLevelUp());
  }
  // The daily reward's calendar keeps the menu HUD's counters of its own; a
  // flight to the kitchen's counter leaves them alone, and asking for a
  // calendar that a street's scene never has walks every node of the scene.
  DailyRewardSystem* calendar = isMenuHUD ? DailyRewardSystem::instance() : nullptr;
  if (calendar) {
    calendar->UpdateDailyRewardRecieved();
    calendar->DisablePopup();
  }
}

}  // namespace kalvette
