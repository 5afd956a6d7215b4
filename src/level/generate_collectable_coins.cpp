#include "level/generate_collectable_coins.h"

#include "level/player_experience.h"
#include "level/reward_icons.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_account.h"
#include "state/stored_cookers.h"
#include "state/stored_counters.h"
#include "state/stored_ftue.h"
#include "state/stored_guides.h"
#include "state/stored_offers.h"
#include "state/stored_progress.h"
#include "state/stored_settings.h"
#include "title/main_menu_state.h"
#include "tutorial/on_boarding.h"

namespace kalvette {
namespace {

void SetFlag(const platform::Ref<platform::Animator>& animator, const char* name, bool on) {
  if (platform::Animator* a = animator.Get()) a->SetBool(name, on);
}

}  // namespace

void GenerateCollectableCoins::Awake() {
  if (!instance()) platform::Instance<GenerateCollectableCoins>::Set(this);
}

void GenerateCollectableCoins::Start() {
  if (!instance()) platform::Instance<GenerateCollectableCoins>::Set(this);
  isMenuHUD = false;
}

void GenerateCollectableCoins::OnDestroy() {
  if (instance() == this) platform::Instance<GenerateCollectableCoins>::Set(nullptr);
}

platform::Node* GenerateCollectableCoins::Template(RewardIcon kind) const {
  switch (kind) {
    case RewardIcon::kCoinInGame:
      return coinObjInGame.Get();
    case RewardIcon::kGem:
      return goldObj.Get();
    case RewardIcon::kXp:
      return xpObj.Get();
    case RewardIcon::kTicket:
      return superChefTicketObject ? superChefTicketObject.Get() : goldObj.Get();
    default:
      return coinObj.Get();
  }
}

platform::Node* GenerateCollectableCoins::Spawn(RewardIcon kind, int size, glm::vec3 start, glm::vec3 target,
                                                const std::function<void()>& credit) {
  if (size <= 0) return nullptr;
  isMenuHUD = kind != RewardIcon::kCoinInGame;
  // Paid before anything can go wrong with the icon: it is only the picture of the reward.
  if (credit) credit();
  platform::Node* source = Template(kind);
  if (!source || !parentObj) {
    Landed(kind);  // nothing to fly: the counters still show the reward
    return nullptr;
  }
  platform::Node& icon = platform::Instantiate(*source, parentObj.Get());
  MoveCollectable::Place(icon, start);
  icon.SetActive(true);
  MoveCollectable* move = icon.GetComponent<MoveCollectable>();
  if (!move) move = &icon.AddComponent<MoveCollectable>();
  move->kind = kind;
  move->targetPos = target;
  move->originalPos = start;
  return &icon;
}

// The counters' animators advance after the updates, so a flag switched off by
// the end of the frame has been seen once: the counter swells once per landing.
platform::Routine GenerateCollectableCoins::FlagOffAtEndOfFrame(platform::Ref<platform::Animator> counter,
                                                                const char* flag) {
  co_await platform::EndOfFrame();
  SetFlag(counter, flag, false);
}

void GenerateCollectableCoins::Landed(RewardIcon kind) {
  // One icon per request: it switches its counter's animation on and, by the end of the frame, off.
  const bool xp = kind == RewardIcon::kXp;
  const platform::Ref<platform::Animator>& counter =
      !isMenuHUD ? inGameHUDCoinAnimator : (xp ? inMenuHUDXPAnimator : inMenuHUDCoinAnimator);
  const char* flag = xp && isMenuHUD ? "XPAnim" : "CoinAnim";
  SetFlag(counter, flag, true);
  StartRoutine(FlagOffAtEndOfFrame(counter, flag));
  MainMenuState* title = MainMenuState::instance();
  if (title) title->UpdateTreasury();
  if (xp && title && Global::isPlayerLevelUp.Get() && !TutorialStepRunning()) {
    title->StartRoutine(title->ShowPlayerLevelUp());
  }
}

}  // namespace kalvette
