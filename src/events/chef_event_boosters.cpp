/*
 * Runs two boosters of the cooking events during a level, the pastry and the extra life, with
 * their HUD and particle effects. A ChefBoosterConfig points at one event's counters, running flag
 * and report, so the same ChefEventBoosters code serves either event. LevelStarted clears what the
 * last level left; a pastry press then spends one pastry, raises the running flag, delays the
 * customers' schedule, restores patience and starts the timer that lowers the flag. Buying the
 * extra life goes through that same press before it takes the tickets and adds lives.
 */
#include "events/chef_event_boosters.h"

#include <algorithm>
#include <string>

#include "analytics/analytics_manager.h"
#include "customers/customer_handler.h"
#include "customers/move_customer.h"
#include "events/chef_event_view.h"
#include "events/quillo_event_master.h"
#include "events/super_chef_master.h"
#include "events/trail_movement.h"
#include "level/clock_bonus.h"
#include "level/game_manager.h"
#include "platform/camera.h"
#include "platform/particle_system.h"
#include "platform/scene.h"
#include "platform/ui_rect.h"
#include "platform/world.h"
#include "save/cloud_data_manager.h"
#include "state/session_state.h"
#include "state/stored_desserts.h"
#include "state/stored_events.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

namespace {

using chef_view::SetLabel;
using chef_view::ShowPopup;
using chef_view::Tap;

// The pastry also holds back the customers still to come by this much.
constexpr float kPastryScheduleSeconds = 5;
// A blast plays for a second (real time) before its place in the pool is free again.
constexpr double kBlastSeconds = 1.0;
// The button's burst shows for a second (real time).
constexpr double kBurstSeconds = 1.0;
constexpr float kTrailSpeed = 1.5f;

bool Shown(const platform::Ref<platform::Node>& node) { return node && node->ActiveInHierarchy(); }

void SaveNow() {
  if (CloudDataManager* save = CloudDataManager::Instance()) save->SaveAllDataToCloud();
}

// The send call is handed only the event's name, so the details go into the globals first. The
// mode counts from 0 and the label from 1: mode 0 is sent as "SuperChefModeType_1x".
void ReportChefChallenge(int tickets, std::string_view booster) {
  const int mode = static_cast<int>(SuperChefMaster::e_superChefModeType);
  Global::superChef_Analytics_TicketsSpentOnBooster = tickets;
  Global::superChef_Analytics_DifficultyLevel = "SuperChefModeType_" + std::to_string(mode + 1) + "x";
  Global::superChef_Analytics_NoBurnStatus = Global::isNoBurnBoosterOn ? "NoBurn_True" : "NoBurn_False";
  Global::superChef_Analytics_BoosterName = std::string(booster);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::superchef_ingame_booster_used);
}

// The celebrity-chef twin of ReportChefChallenge, with its own globals and its own no-burn flag; a
// detail added to one report does not reach the other.
void ReportCelebrityChef(int tickets, std::string_view booster) {
  const int mode = static_cast<int>(QuilloEventMaster::e_quilloEventModeType);
  Global::quilloEvent_Analytics_TicketsSpentOnBooster = tickets;
  Global::quilloEvent_Analytics_DifficultyLevel = "quilloEventModeType_" + std::to_string(mode + 1) + "x";
  Global::quilloEvent_Analytics_NoBurnStatus =
      std::string(Global::isNoBurnBoosterOnForQuillo ? "NoBurn_True" : "NoBurn_False");
  Global::quilloEvent_Analytics_BoosterName = std::string(booster);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::quillo_ingame_booster_used);
}

// Whether the customer stands at the counter with an order placed.
bool WaitingWithOrder(const MoveCustomer& customer) {
  // The empty test must stay ahead of front(), which is undefined on an empty list.
  return !customer.isComing && !customer.isGoing && !customer.customerDetail.empty() &&
         customer.customerDetail.front()->isOrdered;
}

platform::Routine FreeBlast(platform::Ref<platform::Node> blast) {
  co_await platform::RealSeconds(kBlastSeconds);
  // The node is looked up again after the wait, since it may have gone in that second. Switching
  // it off is what returns it to the pool.
  if (platform::Node* b = blast.Get()) b->SetActive(false);
}

platform::Routine Burst(ChefEventParticleHandler* handler, platform::Ref<platform::Node> burst) {
  co_await platform::RealSeconds(0);
  if (platform::Node* b = burst.Get()) {
    b->SetActive(true);
    if (auto* particles = b->GetComponent<platform::ParticleSystem>()) particles->Play();
  }
  co_await platform::RealSeconds(kBurstSeconds);
  if (platform::Node* b = burst.Get()) b->SetActive(false);
  // The customer list taken at the press is dropped once the burst is over.
  handler->moveCustomer.clear();
}

// A trail's look: a short stream of warm sparkles.
void DressTrail(platform::Node& trail) {
  // At 40 sparkles a second, each living 0.35 seconds, about 14 are alive at once. Looping keeps
  // the stream going past its one-second duration, and unscaled time lets it play while the game's
  // time scale is 0.
  auto& particles = trail.AddComponent<platform::ParticleSystem>();
  particles.startLifetime = {0.35f};
  particles.startSpeed = {0.2f};
  particles.startSize = {0.22f};
  particles.duration = 1.f;
  particles.looping = true;
  particles.unscaledTime = true;
  particles.rateOverTime = 40;
  particles.spread = 180;
  particles.startColor = {platform::Color{1.f, 0.86f, 0.45f, 1.f}};
  particles.colorOverLifetime = {{0.f, platform::Color::White()}, {1.f, platform::Color{1, 1, 1, 0}}};
}

// Where a trail starts: under the pastry's button on the screen, in the level's space.
glm::vec3 TrailStart(const ChefEventParticleHandler& handler, const platform::Node* button) {
  // A start position set on the handler wins over the button. With neither that nor a button
  // rectangle and a main camera, trails start at the world's origin.
  if (handler.trailStartPosition) return handler.trailStartPosition->Position();
  const platform::UiRect* rect = button ? button->GetComponent<platform::UiRect>() : nullptr;
  platform::Camera* camera = platform::Camera::Main();
  if (rect && camera) return camera->ScreenToWorldPoint(rect->ScreenCenter());
  return glm::vec3(0);
}

}  // namespace

const ChefBoosterConfig& ChefChallengeBoosters() {
  // Built once, at the first call. It holds addresses and not values, so later reads through it
  // see the counters as they are then.
  static const ChefBoosterConfig kConfig{
      .tickets = &Global::SuperChefEventTicketsCollected,
      .pastries = &Global::SuperChefTastyPastryCount,
      .likesInLevel = &Global::SuperChefLikesCollectedInLevel,
      .pastryRunning = &Global::isTastryPastryEnabled,
      .report = &ReportChefChallenge,
  };
  return kConfig;
}

const ChefBoosterConfig& CelebrityChefBoosters() {
  static const ChefBoosterConfig kConfig{
      .tickets = &Global::QuilloEventTicketsCollected,
      .pastries = &Global::QuilloEventTastyPastryCount,
      .likesInLevel = &Global::quilloEventLikesCollectedInLevel,
      .pastryRunning = &Global::isTastryPastryEnabledForQuillo,
      .report = &ReportCelebrityChef,
  };
  return kConfig;
}

// --- the effects ---

void ChefEventParticleHandler::SetTastyPastryButtonClickParticle() {
  const glm::vec3 start = TrailStart(*this, buttonWidget.Get());
  if (owner && tastryPastryButtonClickParticle) {
    tastryPastryButtonClickParticle->SetPosition(start);
    owner->StartRoutine(Burst(this, tastryPastryButtonClickParticle));
  }
  CustomerHandler* customers = CustomerHandler::instance();
  // The button's burst above needs no customers, so it has already been started when this returns.
  if (!customers || !owner) return;
  platform::Scene* scene = owner->node().GetScene();
  // This replaces the list from an earlier press; the loop below walks this copy, not the
  // handler's own list.
  moveCustomer = customers->Customers;
  for (const platform::Ref<platform::Node>& ref : moveCustomer) {
    platform::Node* customer = ref.Get();
    MoveCustomer* move = customer ? customer->GetComponent<MoveCustomer>() : nullptr;
    // Customers still walking in, leaving or without an order get no trail, by the same conditions
    // under which GiveCustomersPatienceBack refills patience.
    if (!move || !customer->ActiveInHierarchy() || !WaitingWithOrder(*move) || !scene) continue;
    platform::Node& trail = scene->CreateNode("PastryTrail");
    trail.SetPosition(start);
    DressTrail(trail);
    auto& mover = trail.AddComponent<TrailMovement>();
    mover.targetTransform = ref;
    mover.speed = kTrailSpeed;
    ++trailsMade;
  }
}

// Takes the first idle node of the pool and returns false when none is free, so a customer beyond
// the pool's size gets no blast.
bool ChefEventParticleHandler::PlayCustomerBlastParticle(platform::Node& customer) {
  for (platform::Ref<platform::Node>& entry : tastryPastryPlayerParticle) {
    platform::Node* blast = entry.Get();
    // Being active is the pool's only mark of a blast in use; switching one on elsewhere would
    // take it out of the pool.
    if (!blast || blast->ActiveSelf()) continue;
    blast->SetPosition(customer.Position());
    blast->SetActive(true);
    if (auto* particles = blast->GetComponent<platform::ParticleSystem>()) particles->Play();
    // Without an owner no routine frees this blast, and it stays taken until ResetPool.
    if (owner) owner->StartRoutine(FreeBlast(entry));
    return true;
  }
  return false;
}

void ChefEventParticleHandler::ResetPool() {
  for (platform::Ref<platform::Node>& entry : tastryPastryPlayerParticle) {
    if (platform::Node* blast = entry.Get()) blast->SetActive(false);
  }
}

// --- the HUD ---

int ChefEventBoosters::Tickets() const { return config ? config->tickets->Get() : 0; }

void ChefEventBoosters::LevelStarted() {
  tastryPartyClickable = false;  // until the goal panel has gone and the level runs
  iPrograssBarTimer = 0;
  // Stopping the timer below also skips the line in it that clears this flag, so the flag is
  // cleared here.
  if (config) *config->pastryRunning = false;
  if (owner && timer_) owner->StopRoutine(timer_);
  timer_ = {};
  PlayTastryPastryAnimation(false);
  ShowTastryPastryRefillPopUp(false);
  UpdateTastryPastryCountInHUD();
}

void ChefEventBoosters::UpdateTimeInHUD(const std::string& text) {
  SetLabel(levelTimer, text);
  // The end of the level is recognised by the clock's exact text, so a change to that format must
  // be made here too.
  if (text == "00:00") tastryPartyClickable = false;
  if (refreshHud) refreshHud();
}

void ChefEventBoosters::UpdateTastryPastryCountInHUD() const {
  const int count = config ? config->pastries->Get() : 0;
  const std::string text = std::to_string(count);
  if (!pastryCount || pastryCount->text != text) SetLabel(pastryCount, text);
  // One of the two shows at a time: the count from 1 pastry up, the plus button at 0.
  if (countObject) countObject->SetActive(count >= 1);
  if (plusButton) plusButton->SetActive(count < 1);
}

// --- the extra life ---

bool ChefEventBoosters::ExtraLifeShown() const { return Shown(extraLifePopUp); }

void ChefEventBoosters::ShowExtraLifePurchasePopUp() {
  // A second request while the offer is up would only repeat the setup, so it is ignored.
  if (ExtraLifeShown()) return;
  SetLabel(extraLife_Count, "+" + std::to_string(iExtraLifeRefillValue));
  SetLabel(extraLife_TicketCost, std::to_string(iExtraLifeTicketCost));
  SetLabel(extraLife_LikesCount, std::to_string(config ? *config->likesInLevel : 0));
  SetLabel(extraLife_TicketsCount, std::to_string(Tickets()));
  // This flag and the stopped time last until CloseExtraLifePurchasePopUp, which undoes both
  // whether or not the player buys.
  if (GameManager* level = GameManager::instance()) level->isInterruptable = false;
  ShowPopup(extraLifePopUp, true);
  platform::Time::SetTimeScale(0);
}

void ChefEventBoosters::RefillExtraLife() {
  if (!ExtraLifeShown() || !config) return;
  // With too few tickets nothing is charged and the offer stays open, so the player can try again
  // after the shop. Passing this test also keeps the charge below from taking the balance under
  // zero.
  if (Tickets() < iExtraLifeTicketCost) {
    if (openTicketShop) openTicketShop();
    return;
  }
  // The customers' schedule gives the cook a few seconds' breath.
  if (CustomerHandler* customers = CustomerHandler::instance()) {
    customers->startTime += iExtraLifeIncreaseInTimer;
    if (customers->startTime <= 0) customers->startTime = 0;
    ClockBonus::Show(static_cast<int>(iExtraLifeIncreaseInTimer));  // the level's clock counts the customers' time
  }
  SaveNow();
  // The offer comes with one pastry, used at once while the button works.
  config->pastries->Set(SaturatingAdd(config->pastries->Get(), 1));
  // The pastry just added keeps this press from ending in the refill popup: a stock of 0 goes to 1
  // and back to 0. The press moves the schedule too, so 5 seconds come on top of
  // iExtraLifeIncreaseInTimer. If the button is off, the press returns at once and the pastry
  // stays in stock.
  OnTastryPastryButtonClick();
  config->tickets->Set(Tickets() - iExtraLifeTicketCost);
  if (addLives) addLives(iExtraLifeRefillValue);
  SaveNow();
  CloseExtraLifePurchasePopUp(true);
  Tap();
}

void ChefEventBoosters::CloseExtraLifePurchasePopUp(bool purchaseSuccessful) {
  platform::Time::SetTimeScale(1);
  if (GameManager* level = GameManager::instance()) level->isInterruptable = true;
  ShowPopup(extraLifePopUp, false);
  // Runs for a purchase and a refusal alike, before a refusal goes on to lose the level.
  if (offerClosed) offerClosed();
  if (purchaseSuccessful) {
    if (config) config->report(iExtraLifeTicketCost, "Extra Life Booster");
  } else {
    tastryPartyClickable = false;
    if (levelLost) levelLost();
  }
  Tap();
}

// --- the pastry ---

void ChefEventBoosters::OnTastryPastryButtonClick() {
  if (!tastryPartyClickable || !config) return;
  PlayTastryPastryAnimation(false);
  const bool lesson = TutorialStepRunning();
  if (config->pastries->Get() < 1 && !lesson) {
    // Pressing again with no pastry closes the popup, as this toggles it.
    ShowTastryPastryRefillPopUp(!Shown(pastryRefillPopUp));
    Tap();
    return;
  }
  if (effects) effects->SetTastyPastryButtonClickParticle();
  if (lesson) {
    // The first pastry, in its lesson, is free.
    config->pastries->Set(SaturatingAdd(config->pastries->Get(), 1));
    if (OnBoarding* guide = OnBoarding::Instance()) {
      guide->HideInGameOnBoarding(InGameBoardingIDs::superChefTastryPastryIntro);
      guide->onBoardingPlaying = false;
    }
    platform::Time::SetTimeScale(1);
    if (pastryButton) pastryButton->SetActive(true);
  }
  SaveNow();
  config->pastries->Set(config->pastries->Get() - 1);
  iPrograssBarTimer = pastrySeconds;
  *config->pastryRunning = true;
  UpdateTastryPastryCountInHUD();
  if (CustomerHandler* customers = CustomerHandler::instance()) {
    customers->startTime += kPastryScheduleSeconds;
    ClockBonus::Show(static_cast<int>(kPastryScheduleSeconds));  // the level's clock counts the customers' time
  }
  Tap();
  if (owner) {
    // A press during a running pastry starts again from the full pastrySeconds and adds nothing to
    // what was left. The old timer has to stop, or it would clear the flag in the middle of the
    // new pastry.
    if (timer_) owner->StopRoutine(timer_);
    timer_ = owner->StartRoutine(StartTimerForTastryPastry(iPrograssBarTimer));
  }
  GiveCustomersPatienceBack();
}

void ChefEventBoosters::GiveCustomersPatienceBack() const {
  CustomerHandler* customers = CustomerHandler::instance();
  if (!customers) return;
  for (const platform::Ref<platform::Node>& ref : customers->Customers) {
    platform::Node* node = ref.Get();
    MoveCustomer* customer = node ? node->GetComponent<MoveCustomer>() : nullptr;
    if (!customer || customer->isComing || customer->isGoing || customer->customerDetail.empty()) continue;
    CustomerDetail& live = *customer->customerDetail.front();
    if (!live.isOrdered) continue;
    customer->ChangeCustomerMood(CustomerMoods::WALK);
    customer->increaseBy = 1;
    const int id = customer->customerID;
    // A customer number outside the list keeps its present waiting time, while its mood, bar and
    // like are still reset.
    if (id >= 0 && id < static_cast<int>(customers->customerDetailsForTotal.size()))
      live.waitingTime = customers->customerDetailsForTotal[static_cast<std::size_t>(id)]->waitingTime;
    if (platform::Node* bar = customer->waitingBar.Get()) {
      glm::vec3 s = bar->LocalScale();
      s.y = 1;
      bar->SetLocalScale(s);
    }
    // The like over the customer pops again.
    for (const platform::Ref<platform::Node>* like :
         {&customer->LikeObjForSuperChef, &customer->LikeObjForQuilloEvent}) {
      // Only a like already showing is switched off and on, so the pastry hands out no new ones.
      if (platform::Node* l = like->Get(); l && l->ActiveSelf()) {
        l->SetActive(false);
        l->SetActive(true);
      }
    }
  }
}

platform::Routine ChefEventBoosters::StartTimerForTastryPastry(float seconds) {
  co_await platform::Seconds(seconds);
  iPrograssBarTimer = 0;
  if (config) *config->pastryRunning = false;
}

platform::Routine ChefEventBoosters::Pulse() {
  // A gentle beat while the customers grow impatient.
  double t = 0;
  // PlayTastryPastryAnimation sets pulsing_ before it starts this routine; otherwise the loop
  // would end at once.
  while (pulsing_) {
    t += platform::Time::unscaledDeltaTime();
    // The size swings between 0.92 and 1.08, one beat in about 1.05 seconds (2π / 6). Unscaled
    // time keeps it beating while the game is paused.
    const float s = 1.f + 0.08f * static_cast<float>(std::sin(t * 6.0));
    if (platform::Node* b = pastryButton.Get()) b->SetLocalScale({s, s, 1});
    co_await platform::NextFrame();
  }
}

void ChefEventBoosters::PlayTastryPastryAnimation(bool play) {
  // Only starting is refused while the refill popup is up; a call to stop still goes through.
  if (play && Shown(pastryRefillPopUp)) return;
  // Repeated calls with the same value change nothing, so a second pulse routine is not started
  // over the first.
  if (play == pulsing_) return;
  pulsing_ = play;
  if (play) {
    if (owner) pulse_ = owner->StartRoutine(Pulse());
    return;
  }
  if (owner && pulse_) owner->StopRoutine(pulse_);
  pulse_ = {};
  // The routine can be stopped at any point of a beat, so the button's plain size is put back by
  // hand.
  if (platform::Node* b = pastryButton.Get()) b->SetLocalScale({1, 1, 1});
}

void ChefEventBoosters::ShowTastryPastryRefillPopUp(bool show) {
  ShowPopup(pastryRefillPopUp, show);
  if (show) SetLabel(pastryRefillCost, std::to_string(iTastryPastryRefillTicketCost));
}

void ChefEventBoosters::DisableTastryPartyBuyPopUp() {
  if (Shown(pastryRefillPopUp)) ShowTastryPastryRefillPopUp(false);
}

void ChefEventBoosters::RefillTastryPastry() {
  if (!config) return;
  if (Tickets() < iTastryPastryRefillTicketCost) {
    platform::Time::SetTimeScale(0);
    if (openTicketShop) openTicketShop();
    return;
  }
  config->tickets->Set(Tickets() - iTastryPastryRefillTicketCost);
  // One payment buys three pastries, which go into stock; none is used until the button is
  // pressed.
  config->pastries->Set(SaturatingAdd(config->pastries->Get(), 3));
  UpdateTastryPastryCountInHUD();
  if (refreshHud) refreshHud();
  ShowTastryPastryRefillPopUp(false);
  SaveNow();
  Tap();
  config->report(iTastryPastryRefillTicketCost, "Tasty Pastry Booster");
}

}  // namespace kalvette
