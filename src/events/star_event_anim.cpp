/*
 * Flies copies of the template stars into the haul's jar, with one routine per star.
 * InstantiateStarsForAnim stores the total to be reached, clears an earlier flight, opens the jar
 * and creates hidden copies; MoveStars then shows, moves and removes its star and adds one to the
 * haul. The last star's routine clears the stored total and closes the jar, so a flight that is
 * cut short leaves the total stored.
 */
#include "events/star_event_anim.h"

#include <glm/gtc/quaternion.hpp>

#include "events/star_collect_event_system.h"
#include "events/star_collect_stored.h"
#include "platform/scene.h"
#include "platform/ui_rect.h"
#include "platform/world.h"
#include "save/pending_feature_values.h"

namespace kalvette {

StarEventAnim* StarEventAnim::live_ = nullptr;

StarEventAnim* StarEventAnim::Instance() { return live_; }

void StarEventAnim::Awake() {
  if (!live_) live_ = this;
}

void StarEventAnim::OnDestroy() {
  DestroyAllObjects();
  if (live_ == this) live_ = nullptr;
}

void StarEventAnim::DestroyAllObjects() {
  bool cutShort = false;
  // A star that has landed is already destroyed, so its reference gives null and does not count as
  // cut short.
  for (platform::Ref<platform::Node>& star : starsObjectList) {
    if (platform::Node* n = star.Get()) {
      platform::Destroy(*n);
      cutShort = true;
    }
  }
  starsObjectList.clear();
  // Stars that will not land leave the jar open no longer.
  StarCollectEventSystem* haul = StarCollectEventSystem::Instance();
  if (cutShort && haul) haul->CloseLevelResultJarAnimation(true);
}

void StarEventAnim::InstantiateStarsForAnim(int stars) {
  Global::TempTotalStarsCollected.Set(StarCollectEventSystem::EventStarsCollected() + stars);
  Global::LastCollectedNumOfStars.Set(stars);
  Global::StarAddAnimationDisplayed.Set(false);
  // Clearing comes before the jar is opened, because removing stars of an earlier flight closes
  // it.
  DestroyAllObjects();
  if (StarCollectEventSystem* haul = StarCollectEventSystem::Instance()) haul->OpenLevelResultJarAnimation();
  // Star 2 (the middle one) first, then star 1 and star 3, each a little later.
  constexpr std::array<std::size_t, 3> kOrder = {1, 0, 2};
  constexpr std::array<double, 3> kDelay = {0, 0.3, 0.6};
  if (stars < 1 || stars > 3) return;
  for (int i = 0; i < stars; ++i) {
    platform::Node* templ = starObjects[kOrder[static_cast<std::size_t>(i)]].Get();
    if (!templ) continue;
    platform::Node& copy = platform::Instantiate(*templ, templ->Parent(), false);
    copy.SetActive(false);
    starsObjectList.emplace_back(&copy);
  }
  // Delays go by place in the list: with two stars the middle one sets off after 2.0 seconds and
  // star 1 after 2.3, and the latter is marked last.
  for (std::size_t i = 0; i < starsObjectList.size(); ++i) {
    StartRoutine(MoveStars(starsObjectList[i], kDelay[i], i + 1 == starsObjectList.size()));
  }
}

platform::Routine StarEventAnim::MoveStars(platform::Ref<platform::Node> star, double delay, bool last) {
  co_await platform::RealSeconds(2.0);
  if (delay > 0) co_await platform::RealSeconds(delay);
  platform::Node* node = star.Get();
  platform::Node* target = starDestinationPos.Get();
  if (!node) co_return;
  node->SetActive(true);
  auto* rect = node->GetComponent<platform::UiRect>();
  auto* goal = target ? target->GetComponent<platform::UiRect>() : nullptr;
  const glm::vec2 from = rect ? rect->anchoredPosition : glm::vec2(0);
  // With no jar to aim at, the star shrinks where it stands and still counts.
  const glm::vec2 to = goal ? goal->anchoredPosition : from;
  const glm::vec3 scale = node->LocalScale();
  float turned = 0;
  // The star can be removed while the routine waits for a frame, so the reference is asked again
  // before the raw node and rect pointers are used.
  for (double t = 0; t < 1.0 && star.Get(); t += platform::Time::deltaTime()) {
    const float f = static_cast<float>(t);
    if (rect) rect->anchoredPosition = from + (to - from) * f;
    node->SetLocalScale(scale + (glm::vec3(0.1f) - scale) * f);
    turned -= 3.f;
    node->SetLocalRotation(glm::angleAxis(glm::radians(turned), glm::vec3(0, 0, 1)));
    co_await platform::NextFrame();
  }
  if (!star.Get()) co_return;
  platform::Destroy(*star.Get());
  StarCollectEventSystem::UpdateStars(1);
  if (!last) co_return;
  Global::TempTotalStarsCollected.Set(0);
  if (StarCollectEventSystem* haul = StarCollectEventSystem::Instance()) haul->CloseLevelResultJarAnimation();
}

}  // namespace kalvette
