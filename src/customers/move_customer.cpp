#include "customers/move_customer.h"

#include <algorithm>
#include <cstdio>

#include "customers/customer_handler.h"
#include "customers/customer_id.h"
#include "customers/customer_spawn_handler.h"
#include "customers/customer_street.h"
#include "events/super_chef_master.h"
#include "kitchen/kitchen.h"
#include "kitchen/street.h"
#include "level/boost_ui_handler.h"
#include "level/coin_value.h"
#include "level/play_mode.h"
#include "missions/mission_system_manager.h"
#include "platform/random.h"
#include "platform/tween_move_towards.h"
#include "platform/world.h"
#include "quests/achievement_hooks.h"
#include "quests/daily_quest_manager.h"
#include "shell/menu_system.h"
#include "shell/sound_state.h"
#include "startup/upgrade_manager.h"
#include "state/analytics_context.h"
#include "state/global_tables.h"
#include "state/level_counters.h"
#include "state/player_prefs_x.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_counters.h"
#include "state/stored_guides.h"
#include "tutorial/on_boarding.h"

namespace kalvette {
namespace {

float Now() { return static_cast<float>(platform::Time::time()); }

// Whether a tick of that length has passed since the last; frames that add up
// to the tick within rounding count, so ticks keep to their length.
bool TickDue(float since, float tick) { return Now() - since >= tick - 1e-3f; }

bool TimerHeld() {
  OnBoarding* lesson = OnBoarding::Instance();
  return lesson && lesson->disableTimer;
}

}  // namespace

bool MoveCustomer::OpenDemoBoot() { return PlayerPrefsX::GetBool("OpenDemoBoot", false); }
void MoveCustomer::SetOpenDemoBoot(bool shown) { PlayerPrefsX::SetBool("OpenDemoBoot", shown); }

void MoveCustomer::SetCustomerMood(CustomerMoods mood) {
  customerMoodStatus = mood;
  ChangeCustomerMood(mood);
}

void MoveCustomer::OnEnable() {
  isSuperChefRelatedCallbackEnabled = isQuilloEventRelatedCallbackEnabled = true;
  isSuperChefLikeCallbackEnabled = isQuilloEventLikeCallbackEnabled = true;
  isWomenServedCheckOnce = false;
  SetCustomerMood(CustomerMoods::NULL_MOOD);
  MenuSystem::OnUpdate.Add(*this, &MoveCustomer::MoveCustomerUpdate);
}

void MoveCustomer::OnDisable() { MenuSystem::OnUpdate.Remove(*this, &MoveCustomer::MoveCustomerUpdate); }

void MoveCustomer::Start() {
  if (seasonalEventCustomerAnimatorController && customerAnimator)
    customerAnimator->SetController(CustomerAnimatorController);
  startTime = startTimeSpecialItem = Now();
  if (auto* bubble = node().Find("ItemPlace")) itemBG = platform::Ref(bubble->GetComponent<platform::SpriteRenderer>());
  customerCollider = platform::Ref(node().GetComponent<platform::Collider>());
  if (auto* bar = node().Find("WaitingBar"); bar && bar->ChildCount() > 0) waitingBar = platform::Ref(bar->Child(0));
  if (auto* bar = node().Find("SpecialItemWaitingBar"); bar && bar->ChildCount() > 0) {
    specialItemWaitingBar = platform::Ref(bar->Child(0));
    specialWaitingBarSpriteRenderer = platform::Ref(bar->Child(0)->GetComponent<platform::SpriteRenderer>());
  }
  isStarted = false;
}

float MoveCustomer::BarHeight() const { return waitingBar ? waitingBar->LocalScale().y : 0; }

const CustomerDetail* MoveCustomer::AsLoaded() const {
  CustomerHandler* handler = CustomerHandler::instance();
  if (!handler || customerID < 0 || customerID >= static_cast<int>(handler->customerDetailsForTotal.size()))
    return nullptr;
  return handler->customerDetailsForTotal[static_cast<size_t>(customerID)].get();
}

void MoveCustomer::MoveCustomerUpdate() {
  ShowLikeMarkers();
  BoostUIHandler* booster = BoostUIHandler::instance();
  if (!target || !booster || (booster->BoostPopUp && booster->BoostPopUp->ActiveInHierarchy())) return;
  Walk();
  if (isComing || customerDetail.empty()) {
    if (target && node().Position() == target->Position()) ReachTarget();
    return;
  }
  LeavePlace();
  RunDessertClock();
  if (RunOutOfPatience()) return;
  CountWomanServed();
  PatienceTick();
  if (target && node().Position() == target->Position()) ReachTarget();
}

void MoveCustomer::ShowLikeMarkers() {
  const bool content = BarHeight() > kLikeThreshold;
  auto show = [&](bool mode, const platform::Ref<platform::Node>& marker) {
    if (!mode || !marker) return;
    if (!isComing && !isGoing) marker->SetActive(content);
    if (isGoing && content) marker->SetActive(false);
  };
  const PlayMode mode = PlayMode::Current();
  show(mode.Is(PlayModeKind::kChefChallenge), LikeObjForSuperChef);
  show(mode.Is(PlayModeKind::kCelebrityChef), LikeObjForQuilloEvent);
}

void MoveCustomer::Walk() {
  if (isGoing) {
    const float h = BarHeight();
    constexpr std::array<std::pair<float, CustomerMoods>, 4> kBands = {{{kFurious, CustomerMoods::FURIOUS},
                                                                        {kAngry, CustomerMoods::ANGRY},
                                                                        {kDisappointed, CustomerMoods::DISAPPOINTED},
                                                                        {kNoExpression, CustomerMoods::NOEXPRESSION}}};
    CustomerMoods mood = CustomerMoods::NORMAL;
    for (auto [below, face] : kBands)
      if (h < below) {
        mood = face;
        break;
      }
    if (!customerDetail.empty() && Live().isWaitingTimeOver) mood = CustomerMoods::ANGRY;
    SetCustomerMood(mood);
  }
  if (isComing || isGoing) {
    if (friendsFace) friendsFace->sortingOrder = -1;
    if (customerCollider) customerCollider->SetEnabled(false);
    node().SetPosition(
        platform::MoveTowards(node().Position(), target->Position(), kWalkSpeed * platform::Time::deltaTime()));
    if (BubbleShown()) {
      if (waitingBar && waitingBar->Parent()) waitingBar->Parent()->SetActive(false);
      SetBubbleShown(false);
    }
    return;
  }
  if (friendsFace) friendsFace->sortingOrder = 0;
  if (customerCollider) customerCollider->SetEnabled(true);
  if (customerDetail.empty()) return;
  if (Live().numberOfItemOrdered <= 0) {
    if (waitingBar && waitingBar->Parent()) waitingBar->Parent()->SetActive(false);
    SetBubbleShown(false);
  } else if (!BubbleShown()) {
    SetBubbleShown(true);
    StartRoutine(ScaleItemBG());
  }
}

bool MoveCustomer::BubbleShown() const { return itemBG && itemBG->Enabled(); }
void MoveCustomer::SetBubbleShown(bool shown) {
  if (itemBG) itemBG->SetEnabled(shown);
}

// The bill and tip go into the place's pile as the customer turns to leave.
void MoveCustomer::LeavePlace() {
  CustomerSpawnHandler* places = CustomerSpawnHandler::instance();
  if (!isGoing || !places || placeID < 0 || placeID >= static_cast<int>(places->coinObj.size())) return;
  platform::Node* pile = places->coinObj[static_cast<size_t>(placeID)].Get();
  if (!pile || pile->ActiveSelf()) return;
  DropOrderIcons();
  DestroySpecialItem();
  CustomerDetail& live = Live();
  // In a chef event a customer served in full and still patient gives its likes,
  // once. The celebrity-chef week keeps the street's prices, so this cannot wait
  // for a bill of nothing as the chef challenge's free dishes would allow.
  if (PlayMode::Current().IsChefEvent() && isSuperChefLikeCallbackEnabled && live.numberOfItemOrdered == 0 &&
      BarHeight() > 0.5f) {
    isSuperChefLikeCallbackEnabled = false;
    PlayMode::Current().CustomerGaveLikes();
  }
  if (live.billAmount != 0 && !live.isCoinCollected) {
    pile->SetActive(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(SoundState::SFX_COIN_DROP);
    if (auto* coins = pile->GetComponent<CoinValue>()) {
      coins->amount = live.billAmount + live.tipAmount + (live.tipAmount > 0 ? UpgradeManager::extraTipAmount : 0);
      // A pile put on an empty place counts for the daily coin quest.
      DailyQuestManager::OnEventForQuest(QuestType::CoinsCollect, QuestSubType::None, coins->amount, -1);
      coins->placeID = placeID;
      coins->XP = live.xp;
    }
    if (live.tipAmount > 0 && placeID < static_cast<int>(places->tipObj.size()) &&
        places->tipObj[static_cast<size_t>(placeID)]) {
      platform::Node& tip = *places->tipObj[static_cast<size_t>(placeID)];
      if (!tip.ActiveSelf()) Global::noOfHappyCustomer.Set(Global::noOfHappyCustomer.Get() + 1);
      tip.SetActive(true);
    }
  } else if (live.billAmount == 0) {
    // Nothing to pay: the place is free once the character is out of sight.
    doFree = true;
  }
}

void MoveCustomer::RunDessertClock() { UpdateDessertOrder(); }

// A customer who has had every dish is never lost, however long it then waits
// for its dessert or its walk out: it has paid, and losing it would cost the
// player the streaks of levels without a lost customer.
bool MoveCustomer::RunOutOfPatience() {
  CustomerDetail& live = Live();
  if (live.isServed || live.isWaitingTimeOver) return false;
  if (!(live.waitingTime < 0 || BarHeight() <= 0)) return false;
  live.isWaitingTimeOver = true;
  Global::totalNoCustomersLost.Set(Global::totalNoCustomersLost.Get() + 1);
  Global::isCustomerLost = true;
  for (auto* streak : {&Global::noOfLevelsClearedWithoutLosingCustomerConsecutively,
                       &Global::noOfLevelsClearedWithoutLosingCustomerConsecutivelyBBQ,
                       &Global::noOfLevelsClearedWithoutLosingCustomerConsecutivelyRamenStreet,
                       &Global::noOfLevelsClearedWithoutLosingCustomerConsecutivelyTacoStreet,
                       &Global::noOfLevelsClearedWithoutLosingCustomerTapas})
    streak->Set(0);
  ++Global::noOfCustomersLostInALevel;
  auto* traits = node().GetComponent<CustomerCharacterstics>();
  if (traits && traits->isWoman) Global::noOfWomenServedInALevelBreakFast = 0;
  SendAway();
  live.id = -1;
  AchievementHooks::CustomerLost();
  return true;
}

void MoveCustomer::BackToOwnLayer() {
  const size_t layer = static_cast<size_t>(std::clamp(customerNumber, 0, 9));
  SetSpriteLayer(Global::defaultCharacterLayer[layer]);
}

void MoveCustomer::SendAway() {
  isGoing = true;
  if (!customerDetail.empty() && Live().numberOfItemOrdered > 0) {
    if (const CustomerDetail* loaded = AsLoaded()) {
      Global::delayInDelivery = loaded->waitingTime - Live().waitingTime;
      Global::totalItemsOrdered = loaded->numberOfItemOrdered;
      Global::totalItemsServed = loaded->numberOfItemOrdered - Live().numberOfItemOrdered;
    }
  }
  BackToOwnLayer();
  target = customerGoingTarget[static_cast<size_t>(platform::GameRandom().Range(0, 2))];
  DropOrderIcons();
}

// Counted once, as the customer starts to leave: a served woman adds one to
// the run; anyone else (a man, or a woman who gave up waiting) breaks it.
// Counting once also keeps a man still walking out from breaking the run of
// a woman served after him.
void MoveCustomer::CountWomanServed() {
  if (isWomenServedCheckOnce || !isGoing || !Street::Here().Customers().countsWomenServed) return;
  isWomenServedCheckOnce = true;
  auto* traits = node().GetComponent<CustomerCharacterstics>();
  const CustomerDetail& live = Live();
  if (traits && traits->isWoman && live.isServed && !live.isWaitingTimeOver) {
    ++Global::noOfWomenServedInALevelBreakFast;
    MissionSystemManager::CheckMissions();
  } else {
    Global::noOfWomenServedInALevelBreakFast = 0;
  }
}

void MoveCustomer::PatienceTick() {
  if (TimerHeld() || Global::isTastryPastryEnabled) {
    startTime = Now();
    if (waitingBar) HealthBarColor(*waitingBar);
    return;
  }
  CustomerDetail& live = Live();
  if (!(live.waitingTime > 0 && TickDue(startTime, decreaseTimeBy))) return;
  startTime = Now();
  if (customerOrderedSpecialItem && !customerOrderedSpecialItem->empty() &&
      !customerOrderedSpecialItem->front().isOrdered) {
    // The dessert is asked for once the customer has waited a few seconds.
    const CustomerDetail* loaded = AsLoaded();
    if (loaded && live.waitingTime < loaded->waitingTime - 3) ShowDessertIcon();
  }
  if (!live.isServed && waitingBar) {
    glm::vec3 s = waitingBar->LocalScale();
    s.y = std::clamp(s.y - decreamentAmount + increaseBy, 0.0f, 1.0f);
    waitingBar->SetLocalScale(s);
  }
  if (waitingBar && waitingBar->Parent() && waitingBar->Parent()->ActiveSelf()) HealthBarColor(*waitingBar);
  increaseBy = 0;
  live.waitingTime -= decreaseTimeBy;
}

void MoveCustomer::ReachTarget() {
  if (isComing && !customerDetail.empty())
    Arrive();
  else if (isGoing && !isComing)
    Exit();
}

void MoveCustomer::Arrive() {
  isComing = false;
  isWomenServedCheckOnce = false;
  SetSpriteLayer(Global::characterFrontLayer);
  if (customerOrderedSpecialItem && !customerOrderedSpecialItem->empty()) {
    customerOrderedSpecialItem->front().spawnTime = Now() + 3;
    customerOrderedSpecialItem->front().waitingTime = 8;
  }
  OnBoarding* lesson = OnBoarding::Instance();
  if (lesson && Street::Here().Customers().lessonsDone()) lesson->disableTimer = false;
  ExplainLikesAndLives(lesson);
  // The rate is this customer's own even while a lesson holds the bar: once the
  // lesson lets go, the bar and the waiting time run out together.
  if (Live().waitingTime > 0) decreamentAmount = decreaseTimeBy / Live().waitingTime;
  for (const auto& bar : {waitingBar, specialItemWaitingBar}) {
    if (!bar) continue;
    glm::vec3 s = bar->LocalScale();
    s.y = 1;
    bar->SetLocalScale(s);
  }
  SetCustomerMood(CustomerMoods::NORMAL);
  if (waitingBar) HealthBarColor(*waitingBar);
}

// The first customer at the counter of a chef challenge's level, or the first
// after the celebrity-chef event's first cake, starts the lesson of what a
// customer gives and what an unhappy one costs.
void MoveCustomer::ExplainLikesAndLives(OnBoarding* lesson) {
  if (!lesson || lesson->currentBoardingID != defaultID) return;
  const PlayMode mode = PlayMode::Current();
  const bool challenge = mode.Is(PlayModeKind::kChefChallenge) && !Global::SuperChefHeartLossBoardingDone.Get();
  const bool celebrity = mode.Is(PlayModeKind::kCelebrityChef) && Global::isQuilloFirstOrderOnBoardingDone.Get() &&
                         !Global::QuilloEventHeartLossBoardingDone.Get();
  if (!challenge && !celebrity) return;
  if (celebrity) Global::disableTapForQuillo = false;
  lesson->DisplayInGameOnBoarding(superChefLikeGainFtue1);
}

void MoveCustomer::Exit() {
  CustomerHandler* handler = CustomerHandler::instance();
  if (handler && PlayMode::Current().IsChefEvent()) handler->AppendReplacementCustomer();
  node().SetActive(false);
  // A street may count the customers who leave (a run served in their order).
  if (Kitchen* kitchen = Kitchen::Current())
    kitchen->OnCustomerLeft(customerID, !customerDetail.empty() && Live().isServed);
  CustomerSpawnHandler* places = CustomerSpawnHandler::instance();
  if (doFree) {
    doFree = false;
    if (places && placeID >= 0 && placeID < static_cast<int>(places->placeDetails.size()))
      places->placeDetails[static_cast<size_t>(placeID)].isBusy = false;
  }
  target = {};
  customerID = placeID = -1;
  isComing = isGoing = false;
  SetEnabled(false);
}

void MoveCustomer::DropOrderIcons() {
  const int keep = CustomerHandler::customerDefaultChildCount;
  for (int i = node().ChildCount() - 1; i >= keep; --i) platform::Destroy(*node().Child(i));
}

void MoveCustomer::SetSpriteLayer(std::string_view layer) {
  for (auto* sprite : node().GetComponentsInChildren<platform::SpriteRenderer>(true)) sprite->sortingLayer = layer;
}

}  // namespace kalvette
