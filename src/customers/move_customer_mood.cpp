// A customer's face follows its patience bar, and the walk follows its face.

#include <array>
#include <string_view>

#include "customers/move_customer.h"
#include "events/quillo_event_master.h"
#include "events/super_chef_master.h"
#include "level/play_mode.h"
#include "platform/world.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "tutorial/on_boarding.h"
#include "tutorial/talks.h"

namespace kalvette {
namespace {

struct MoodTriggers {
  CustomerMoods mood;
  std::string_view walk;   // while walking
  bool walkOnlyGoing;      // the walk plays only on the way out
  std::string_view stand;  // standing at the counter, also the state's name
};

constexpr std::array<MoodTriggers, 5> kMoods = {{
    {CustomerMoods::NORMAL, "Walk", false, "Normal"},
    {CustomerMoods::NOEXPRESSION, "NoExpressionWalk", true, "NoExpression"},
    {CustomerMoods::DISAPPOINTED, "DisappointedWalk", true, "Disappointed"},
    {CustomerMoods::ANGRY, "AngryWalk", true, "Angry"},
    {CustomerMoods::FURIOUS, "AngryWalk", true, "Furious"},
}};

struct BarBand {
  float below;
  CustomerMoods mood;
  int colour;  // -1 keeps the bar's colour
};

constexpr std::array<BarBand, 4> kBands = {{
    {MoveCustomer::kFurious, CustomerMoods::FURIOUS, -1},
    {MoveCustomer::kAngry, CustomerMoods::ANGRY, 2},
    {MoveCustomer::kDisappointed, CustomerMoods::DISAPPOINTED, 1},
    {MoveCustomer::kNoExpression, CustomerMoods::NOEXPRESSION, 0},
}};

// The first disappointed customer of an event level stops the game and points at the HUD's pastry,
// once per event; the pastry button ends the lesson. It waits while another lesson is on screen, and
// while the button takes no touch (in the clock's last second): the stopped game could never go on.
void PastryLesson() {
  const PlayMode mode = PlayMode::Current();
  const Stored<Flag>* done = mode.Is(PlayModeKind::kChefChallenge)   ? &Global::SuperChefTastryPastryOnBoardingDone
                             : mode.Is(PlayModeKind::kCelebrityChef) ? &Global::QuilloEventTastryPastryOnBoardingDone
                                                                     : nullptr;
  OnBoarding* guide = OnBoarding::Instance();
  if (!done || done->Get() || !guide || TutorialStepRunning() || !mode.PastryButtonWorks()) return;
  done->Set(true);
  platform::Time::SetTimeScale(0);
  guide->DisplayInGameOnBoarding(superChefTastryPastryIntro);
}

}  // namespace

void MoveCustomer::HealthBarColor(platform::Node& bar) {
  if (isGoing) return;
  const float h = bar.LocalScale().y;
  BarBand band{2, CustomerMoods::NORMAL, 0};
  for (const BarBand& b : kBands)
    if (h < b.below) {
      band = b;
      break;
    }
  SetCustomerMood(band.mood);
  if (band.colour >= 0)
    if (auto* fill = bar.GetComponent<platform::SpriteRenderer>())
      fill->color = color[static_cast<size_t>(band.colour)];
  if (band.mood == CustomerMoods::DISAPPOINTED) {
    Global::isCustomerWentSad = true;
    // The pastry's lesson goes first: the guide's talk waits while it shows.
    PastryLesson();
    lessons::FirstDisappointedCustomer(h, isGoing);
  } else if (band.mood == CustomerMoods::NOEXPRESSION) {
    PlayMode::Current().PatienceLow();
  }
}

void MoveCustomer::ChangeCustomerMood(CustomerMoods mood) {
  if (!customerAnimator) return;
  if (mood == CustomerMoods::WALK) {
    if (!isComing && !isGoing) {
      ResetAnimatorTriggerValues();
      customerAnimator->SetTrigger("Walk");
    }
    return;
  }
  for (const MoodTriggers& m : kMoods) {
    if (m.mood != mood) continue;
    const bool walking = m.walkOnlyGoing ? isGoing : (isComing || isGoing);
    if (walking) {
      if (customerAnimator->CurrentStateName() == m.walk) return;
      if (PlayMode::Current().Is(PlayModeKind::kCelebrityChef))
        QuilloEventStrikeSystem();
      else
        SuperChefStrikeSystem();
      customerAnimator->SetTrigger(m.walk);
    } else {
      ResetAnimatorTriggerValues();
      customerAnimator->SetTrigger(m.stand);
    }
    return;
  }
}

void MoveCustomer::ResetAnimatorTriggerValues() {
  if (!customerAnimator || !customerAnimator->Controller()) return;
  for (const platform::AnimatorParameter& p : customerAnimator->Controller()->parameters)
    if (p.type == platform::ParameterType::kTrigger) customerAnimator->ResetTrigger(p.name);
}

namespace {

// One life less when a customer leaves with less than half its patience, having
// run out or having had everything; once a visit.
template <typename Master>
void Strike(bool mode, bool isGoing, bool& armed, float bar, const CustomerDetail* live, Master* master,
            platform::Ref<platform::Node> heartBreak) {
  if (!mode || !isGoing || !master || !armed || !(bar < 0.5f)) return;
  if (!live || !(live->isWaitingTimeOver || live->numberOfItemOrdered == 0)) return;
  armed = false;
  master->onCustomerMovedWithoutGivingLikes();
  if (heartBreak) heartBreak->SetActive(true);
}

}  // namespace

void MoveCustomer::SuperChefStrikeSystem() {
  SuperChefMaster* master = SuperChefMaster::Instance();
  Strike(PlayMode::Current().Is(PlayModeKind::kChefChallenge), isGoing, isSuperChefRelatedCallbackEnabled, BarHeight(),
         customerDetail.empty() ? nullptr : customerDetail.front().get(), master,
         master ? master->superChefUIHandler.inGame_HeartBreakAnim : platform::Ref<platform::Node>{});
}

void MoveCustomer::QuilloEventStrikeSystem() {
  QuilloEventMaster* master = QuilloEventMaster::Instance();
  Strike(PlayMode::Current().Is(PlayModeKind::kCelebrityChef), isGoing, isQuilloEventRelatedCallbackEnabled,
         BarHeight(), customerDetail.empty() ? nullptr : customerDetail.front().get(), master,
         master ? master->quilloEventUIHandler.inGame_HeartBreakAnim : platform::Ref<platform::Node>{});
}

}  // namespace kalvette
