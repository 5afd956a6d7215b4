#pragma once
// The one spawner of reward icons: when the player gains coins, gems,
// experience or event tickets, an icon flies from where the reward appeared
// to its counter, switching the counter's animation on when it lands and off
// again. One request makes one icon, whatever count the caller asks for.
//
// Most callers credit the reward themselves and use the icon as animation.
// A caller that wants the icon to carry the reward passes a credit: it is
// paid the moment the icon is made, exactly once, so a scene change or a quit
// while the icon is still flying cannot lose it; the landing only shows it
// (the counters' texts are refreshed then).
//
// Positions are in the space of parentObj, the holder the icons fly in.

#include <functional>

#include <glm/vec3.hpp>

#include "platform/animator.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/scene.h"

namespace kalvette {

enum class RewardIcon { kCoin, kCoinInGame, kGem, kXp, kTicket };

class GenerateCollectableCoins : public platform::Component {
 public:
  static GenerateCollectableCoins* instance() { return platform::Instance<GenerateCollectableCoins>::Get(); }

  platform::Ref<platform::Node> parentObj;  // the holder of the flying icons
  platform::Ref<platform::Node> coinObj;
  platform::Ref<platform::Node> coinObjInGame;
  platform::Ref<platform::Node> goldObj;
  platform::Ref<platform::Node> xpObj;
  platform::Ref<platform::Node> superChefTicketObject;
  platform::Ref<platform::Animator> inGameHUDCoinAnimator;  // "CoinAnim"
  platform::Ref<platform::Animator> inMenuHUDCoinAnimator;  // "CoinAnim"
  platform::Ref<platform::Animator> inMenuHUDGoldAnimator;  // "GoldAnim"
  platform::Ref<platform::Animator> inMenuHUDXPAnimator;    // "XPAnim"
  // Which HUD the icons in flight land on: true for the menu HUD, false for the level's.
  bool isMenuHUD = false;

  void GenerateCoins(int size, glm::vec3 start, glm::vec3 target) { Spawn(RewardIcon::kCoin, size, start, target); }
  void GenerateCoinsInGame(int size, glm::vec3 start, glm::vec3 target) {
    Spawn(RewardIcon::kCoinInGame, size, start, target);
  }
  void GenerateXP(int size, glm::vec3 start, glm::vec3 target) { Spawn(RewardIcon::kXp, size, start, target); }
  void GenerateGolds(int size, glm::vec3 start, glm::vec3 target) { Spawn(RewardIcon::kGem, size, start, target); }
  void GenerateTickets(int size, glm::vec3 start, glm::vec3 target) { Spawn(RewardIcon::kTicket, size, start, target); }
  // An icon that carries its reward: `credit` runs once, now, when the icon is made (not at all for size 0).
  // (Achievements and daily quests pay at their claim, with the claimed flag; their icons only show it.)
  platform::Node* Spawn(RewardIcon kind, int size, glm::vec3 start, glm::vec3 target,
                        const std::function<void()>& credit = {});

  // Called by an icon when it lands.
  void Landed(RewardIcon kind);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Node* Template(RewardIcon kind) const;
  platform::Routine FlagOffAtEndOfFrame(platform::Ref<platform::Animator> counter, const char* flag);
};

}  // namespace kalvette
