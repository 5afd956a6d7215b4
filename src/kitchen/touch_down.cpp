// A touch begins on a kitchen object: what lies under the finger decides,
// through the street's ordered tap rules.

#include "kitchen/kitchen.h"
#include "kitchen/product_manager.h"
#include "kitchen/still_cooking_touch.h"
#include "level/game_manager.h"
#include "level/play_mode.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/world.h"
#include "state/run_context.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_table.h"

namespace kalvette {

namespace {

bool CanGoInside() { return !GameManager::instance() || GameManager::canGoInside; }

// Words shown while the level runs on (they let touches through) leave the kitchen's touches to the kitchen;
// words that stop the clock, by the time scale or by holding the level's timer, keep them.
bool StepHoldsTheKitchen(const OnBoarding* lesson) {
  if (!lesson || !lesson->onBoardingPlaying) return false;
  const StepRow* row = StepTable::Find(lesson->currentBoardingID);
  const bool clockRuns = platform::Time::timeScale() > 0 && !lesson->disableTimer;
  return !(row && row->passTouches && clockRuns);
}

bool Shown(const platform::Ref<platform::Node>& node) {
  platform::Node* n = node.Get();
  return n && n->ActiveInHierarchy();
}

// The tutorial's hourglass appears where the player touched while a step waits.
void MoveHourglass(glm::vec3 world) {
  OnBoarding* lesson = OnBoarding::Instance();
  if (!lesson || !lesson->onBoardingPlaying) return;
  platform::Node* glass = lesson->hourGlassObject.Get();
  if (glass && !glass->ActiveSelf()) glass->SetPosition({world.x, world.y + 0.8f, 0});
}

}  // namespace

void Kitchen::OnMouseDownCustom() {
  shouldPlaySFX = false;
  if (Shown(resultScreen)) return;
  const glm::vec2 touch = platform::Input::PointerPosition();
  MoveHourglass(ScreenToWorld({touch.x, touch.y, scaleOffset}));
  Global::isTapped = true;

  if (platform::Node* hit = TouchHit()) {
    const std::string name = hit->name;
    if (name == look.refillButtonName) isRefillButtonPressed = true;
    if (name == "BG Overlay") return;
    PlayMode::Current().KitchenTouched();
    if (!CanGoInside() && name != "Coin_Gold") return;
    // What slides home after a refused drop must not take the player's next touch.
    SettleGlideFor(*hit);
    OnTouchDown(*hit);
    if (!Holding()) {
      mousePositionPressed = {touch.x, touch.y, scaleOffset};
      const bool wasCooking = StillCookingAt(*hit);
      // A batch still cooking takes no tap: the touch is only answered.
      const TapRules rules = wasCooking && TapWaitsForTheFoodAt(*hit) ? TapRules{} : Taps();
      const TapRule* rule = FirstTap(rules, name);
      OnBoarding* lesson = OnBoarding::Instance();
      const bool stepShowing = StepHoldsTheKitchen(lesson);
      const int step = lesson ? lesson->currentBoardingID : 0;
      if (rule && (rule->anyInput || inputType == InputType::SelectAndPut) && rule->during.Allows(stepShowing, step) &&
          (!rule->when || rule->when())) {
        if (rule->action) rule->action(*hit);
        if (rule->lesson && stepShowing) rule->lesson(*hit);
      }
      if (wasCooking && !Holding()) AnswerTouchOnFoodStillCooking(*hit);
    }
  }

  // The tail: every touch that got this far.
  if (platform::Node* held = selectedObject.Get()) {
    if (!held->GetComponent<ProductManager>()) HeldPicture(*held);
    ChangeSortingOrder();
  }
  wrongDelivery = true;
  if (platform::Node* held = selectedObject.Get()) destinationPos = {held->Position().x, held->Position().y};
  DisablePlateParticle();
}

void Kitchen::ChangeSortingOrder() {
  if (platform::Node* held = selectedObject.Get()) HeldSortingOrder(*held);
}

void Kitchen::HeldSortingOrder(platform::Node& held) {
  if (auto* renderer = held.GetComponent<platform::SpriteRenderer>()) renderer->sortingOrder = look.heldOrder;
  for (const auto& child : held.Children()) {
    if (auto* renderer = child->GetComponent<platform::SpriteRenderer>()) renderer->sortingOrder = look.heldOrder + 1;
  }
}

void Kitchen::DisablePlateParticle() {
  for (std::size_t i = 0; i < slab.size() && i < plateParticleObject.size(); ++i) {
    platform::Node* plate = slab[i].Get();
    platform::Node* effect = plateParticleObject[i].Get();
    if (plate && effect && plate->ChildCount() > 0 && !plate->Child(0)->ActiveSelf()) effect->SetActive(false);
  }
}

}  // namespace kalvette
