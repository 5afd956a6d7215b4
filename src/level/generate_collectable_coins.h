#pragma once
// The one spawner of reward icons: when the player gains coins, gems,
// experience or event tickets, an icon flies from where the reward appeared
// to its counter, switching the counter's animation on when it lands and off
// again. One request makes one icon, whatever count the caller asks for.
//
// Most callers credit the reward themselves and use the icon as animation.
// An achievement's or a mission's icon carries the reward and pays it when it
// lands (held meanwhile so that it is paid once even if the icon never lands,
// see rewards_in_flight.h); a daily quest's icon pays the quest as it is made.
//
// Positions are in the space of parentObj, the holder the icons fly in
// (reference pixels).

#include <optional>

#include <glm/vec3.hpp>

#include "level/rewards_in_flight.h"

#include "platform/animator.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/scene.h"

namespace kalvette {

class MoveCollectable;

class GenerateCollectableCoins : public platform::Component {
 public:
  static GenerateCollectableCoins* instance() { return platform::Instance<GenerateCollectableCoins>::Get(); }

  platform::Ref<platform::Node> parentObj;  // the holder of the flying icons
  platform::Ref<platform::Node> coinObj;
  platform::Ref<platform::Node> coinObjInGame;
  platform::Ref<platform::Node> goldObj;
  platform::Ref<platform::Node> xpObj;
  platform::Ref<platform::Node> superChefTicketObject;
  platform::Ref<platform::Node> gemObjStarCollect;          // a star haul milestone's gem
  platform::Ref<platform::Animator> inGameHUDCoinAnimator;  // "CoinAnim"
  platform::Ref<platform::Animator> inMenuHUDCoinAnimator;  // "CoinAnim"
  platform::Ref<platform::Animator> inMenuHUDGoldAnimator;  // "GoldAnim"
  platform::Ref<platform::Animator> inMenuHUDXPAnimator;    // "XPAnim"
  // Which HUD the icons in flight land on: true for the menu HUD, false for the level's.
  bool isMenuHUD = false;

  // Animation only: the caller has credited the reward.
  platform::Node* GenerateCoins(int size, glm::vec3 startPos, glm::vec3 targetPos);
  platform::Node* GenerateCoinsInGame(int size, glm::vec3 startPos, glm::vec3 targetPos);
  platform::Node* GenerateXP(int size, glm::vec3 startPos, glm::vec3 targetPos);
  platform::Node* GenerateGolds(int size, glm::vec3 startPos, glm::vec3 targetPos);
  // As above, landing on a gem counter of the caller's screen (a node with a pulse on "GoldAnim",
  // see counter_pulse.h), where the menu's counters are out of sight; it swells as they land.
  platform::Node* GenerateGolds(int size, glm::vec3 startPos, glm::vec3 targetPos, const platform::Node* counter);
  // Animation only: an event's tickets fly with their own picture; the counter they land on (a node
  // with a pulse on "TicketAnim", see counter_pulse.h) swells as they land.
  platform::Node* GenerateTickets(int size, glm::vec3 startPos, glm::vec3 targetPos,
                                  const platform::Node* counter = nullptr);
  // The icon lands and pays the achievement's coins, or its experience.
  platform::Node* GenerateCoinsForAchievement(int size, glm::vec3 startPos, glm::vec3 targetPos, int id);
  platform::Node* GenerateXPForAchievement(int size, glm::vec3 startPos, glm::vec3 targetPos, int id);
  // The icon lands and pays the current street's mission missionid: its coins, or its experience.
  platform::Node* GenerateCoinsForMission(int size, glm::vec3 startPos, glm::vec3 targetPos, int missionSetId,
                                          int missionid);
  platform::Node* GenerateXPForMission(int size, glm::vec3 startPos, glm::vec3 targetPos, int missionSetId,
                                       int missionid);
  // The daily quest questId (from 1; above the day's quests: the grand reward) pays its coins, or its gems,
  // as the icon is made.
  platform::Node* GenerateCoinsForQuest(int size, glm::vec3 startPos, glm::vec3 targetPos, int questId);
  platform::Node* GenerateGoldForQuest(int size, glm::vec3 startPos, glm::vec3 targetPos, int questId);

  // Makes the one icon of a request (none for a size of 0 or less) and returns it.
  platform::Node* IntializeObjs(int size, glm::vec3 startPos, glm::vec3 targetPos, bool isGold, bool isXP,
                                bool isInGameCoin, bool isAchievement, int id, bool isMission, int setID, int missionId,
                                bool isQuest = false, int questId = -1);

  // Called by an icon as it lands, before it is removed.
  void Arrived(MoveCollectable& icon);

  // Where a widget of any canvas sits in the icons' holder: the start or the end of a flight.
  static glm::vec3 HolderPosition(const platform::Node* widget);
  // Pays a goal's reward with no icon to carry it (a scene without the icons' layer).
  static void PayWithoutIcon(bool isXP, int achievementId, int setID, int missionID);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool flyingTicket_ = false;  // the request in hand is a ticket's
  platform::Routine FlagOffAtEndOfFrame(platform::Ref<platform::Animator> counter, const char* flag);
  static std::optional<RewardsInFlight::Held> RewardOf(bool isXP, int achievementId, int setID, int missionID,
                                                       bool physics);
};

}  // namespace kalvette
