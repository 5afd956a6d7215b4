/*
 * Runs one oven as a state machine that goes from empty to baking, baked and burnt, and back to
 * empty through ResetAfterPuttingInRightPlace. StartNow fills the oven and enables the component,
 * whose enable hooks put PizzaOvenUpdate on the menu system's per-frame event; that update counts
 * the seconds and calls MarkBaked and MarkBurnt. Baking and waiting share counter and startTime_,
 * so a new phase must restart the count. The watcher is told last in each change of state, when
 * the oven's own fields and pictures are already set.
 */
#include "appliances/pizza_oven.h"

#include "appliances/appliance_steps.h"
#include "kitchen/product_manager.h"
#include "level/game_manager.h"
#include "level/play_mode.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "quests/gp_achievement_manager.h"
#include "shell/menu_system.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "state/global_tables.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_counters.h"
#include "tutorial/on_boarding.h"

namespace kalvette {
namespace {

using appliance_steps::LevelScreenShowing;
using appliance_steps::Now;
using appliance_steps::ShowAndPlay;
using appliance_steps::StopAndHide;
using appliance_steps::TimersHeld;

void PlaySound(SoundState id) {
  if (!LevelScreenShowing()) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(id);
}

void Show(const platform::Ref<platform::Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

void SetCollider(platform::Node& node, bool on) {
  if (auto* box = node.GetComponent<platform::BoxCollider>()) box->SetEnabled(on);
}

// Every layer under the item, at any depth.
template <typename F>
void EachLayer(platform::Node& node, F&& f) {
  for (const auto& child : node.Children()) {
    f(*child);
    EachLayer(*child, f);
  }
}

}  // namespace

// Needs at least one child, so callers test ChildCount first; Dish does that test itself and gives
// null for an oven without an item holder.
platform::Node& PizzaOven::Item() const { return *node().Child(0); }

ProductManager* PizzaOven::Dish() const {
  return node().ChildCount() > 0 ? Item().GetComponent<ProductManager>() : nullptr;
}

OvenWatcher* PizzaOven::Watcher() const { return dynamic_cast<OvenWatcher*>(watcher.Get()); }

void PizzaOven::OnEnable() { MenuSystem::OnUpdate.Add(*this, &PizzaOven::PizzaOvenUpdate); }
void PizzaOven::OnDisable() { MenuSystem::OnUpdate.Remove(*this, &PizzaOven::PizzaOvenUpdate); }

int PizzaOven::BakeSeconds() const {
  // Each street bakes fast in its own event: pizzas in the chef challenge, cakes in the recipe-book event.
  const bool shortBake = mode == OvenMode::bakery ? PlayMode::Current().Is(PlayModeKind::kCelebrityChef)
                                                  : PlayMode::Current().ChefKitchen();
  // Read again at each baking step, so a change of play mode or of preparationSeconds also affects
  // a bake already running.
  return shortBake ? Global::superChefModeCookingTime : preparationSeconds;
}

bool PizzaOven::StartNow(std::shared_ptr<platform::Sprite> picture, const std::string& key) {
  if (!Takes() || node().ChildCount() == 0) return false;
  // The state changes first because the glow routine started below runs only while isBaking holds.
  state_ = OvenState::baking;
  isInHand = false;
  counter = 0;
  startTime_ = Now();
  spriteKeyForBackedPizza = key;
  platform::Node& item = Item();
  item.SetActive(true);
  if (auto* r = item.GetComponent<platform::SpriteRenderer>()) {
    r->sprite = std::move(picture);
    r->SetEnabled(true);
  }
  if (ProductManager* dish = Dish()) {
    dish->spriteName = key;
    dish->isItemPrepared = false;
  }
  Doors(true);
  StopAndHide(burntParticle);
  ShowAndPlay(bakingParticle);
  SetItemColliders(true);
  SetEnabled(true);
  resumeBakingParticle_ = resumeBurntParticle_ = false;
  PlaySound(SoundState::SFX_OVEN_LID_CLOSE);
  PlaySound(SoundState::SFX_OVEN);
  if (glowRender) StartRoutine(PizzaBakingGlowEffect());
  if (OvenWatcher* w = Watcher()) w->BakingStarted(*this);
  return true;
}

// Each tick moves the alpha by kGlowStep, from 0.2 towards 0.8 and then back towards 0.3. The tick
// that finds a bound reached only turns the direction and leaves the alpha alone, so the glow
// rests there for one extra tick.
platform::Routine PizzaOven::PizzaBakingGlowEffect() {
  platform::SpriteRenderer* glow = glowRender.Get();
  if (!glow) co_return;
  glow->node().SetActive(true);
  float alpha = kGlowStart;
  bool brighten = true;
  glow->color = platform::Color{1, 1, 1, alpha};
  while (isBaking()) {
    co_await platform::Seconds(kGlowTick);
    if (!glowRender || !isBaking()) break;
    const float now = glow->color.a;
    if (brighten && now >= kGlowHigh)
      brighten = false;
    else if (!brighten && now <= kGlowLow)
      brighten = true;
    else
      alpha += brighten ? kGlowStep : -kGlowStep;
    glow->color = platform::Color{1, 1, 1, alpha};
  }
  if (glowRender) glow->node().SetActive(false);
}

void PizzaOven::StopDoorOpenParticle() { StopAndHide(doorOpenParticle); }

// The flag remembers that the hold, and not a change of state, stopped the smoke: only smoke that
// was playing when the item was taken out is started again. Code that ends an effect for good must
// clear its flag too, or the effect would come back on a later frame.
void PizzaOven::HoldSmoke() {
  auto hold = [this](platform::Ref<platform::ParticleSystem>& smoke, bool& resume) {
    platform::ParticleSystem* fx = smoke.Get();
    if (!fx) return;
    if (isInHand && fx->node().ActiveSelf() && fx->IsPlaying()) {
      StopAndHide(smoke);
      resume = true;
    } else if (!isInHand && resume && !fx->IsPlaying()) {
      resume = false;
      ShowAndPlay(smoke);
    }
  };
  hold(bakingParticle, resumeBakingParticle_);
  hold(burntParticle, resumeBurntParticle_);
}

bool PizzaOven::StepDue() const { return Now() >= startTime_ + 1; }

// A baked item in the hand, a lesson holding the clocks or another screen
// over the level stop the count towards burning. A pizza never burns in the
// chef challenge or under the no-burn booster; a cake burns in the challenge
// too and heeds only the recipe-book event's own booster.
bool PizzaOven::BurnCounts() const {
  if (isInHand || TimersHeld() || !LevelScreenShowing()) return false;
  if (mode == OvenMode::bakery) return !Global::isNoBurnBoosterOnForQuillo;
  return !PlayMode::Current().ChefKitchen() && !Global::isNoBurnBoosterOn;
}

void PizzaOven::PizzaOvenUpdate() {
  HoldSmoke();
  switch (state_) {
    case OvenState::baking:
      if (!StepDue()) return;
      // Restarting from now keeps the delay of a late frame: a step due at 1.00 but seen at 1.03
      // puts the next one at 2.03.
      startTime_ = Now();
      ++counter;
      if (mode == OvenMode::bakery) {
        if (OvenWatcher* w = Watcher()) w->BakingStep(*this);
      }
      // The test follows the increment, so a time of 0 still takes one counted second, and a time
      // of 3 ends the bake on the third step.
      if (counter >= BakeSeconds()) MarkBaked();
      return;
    case OvenState::baked:
      // Only the running second is lost in a hold, and the counter keeps its value: with 4 seconds
      // counted, a ten-second hold leaves 4, and 5 comes one second after it ends.
      if (!BurnCounts()) {
        startTime_ = Now();  // the count resumes a whole second after the hold ends
        return;
      }
      if (!StepDue()) return;
      startTime_ = Now();
      if (++counter >= Global::dishBurnTime) MarkBurnt();
      return;
    case OvenState::empty:
    case OvenState::burnt:
      return;
  }
}

void PizzaOven::MarkBaked() {
  state_ = OvenState::baked;
  // The count goes back to 0 because the same counter now measures the wait towards dishBurnTime.
  counter = 0;
  startTime_ = Now();
  // A pizza keeps steaming until it is taken; a cake stops at once.
  if (mode == OvenMode::bakery) {
    resumeBakingParticle_ = false;
    StopAndHide(bakingParticle);
  }
  Doors(false);
  ShowAndPlay(doorOpenParticle);
  Invoke(&PizzaOven::StopDoorOpenParticle, kDoorPuffSeconds);
  if (ProductManager* dish = Dish()) dish->isItemPrepared = true;
  Global::isMainDishMadeInKitchen = true;
  PlaySound(SoundState::SFX_ITEM_PREPARED);
  PlaySound(SoundState::SFX_OVEN_LID_OPEN);
  if (OvenWatcher* w = Watcher()) w->Baked(*this);
}

void PizzaOven::MarkBurnt() {
  state_ = OvenState::burnt;
  counter = 0;
  // A burnt item is no dish any more: no order takes it, the bin does.
  if (ProductManager* dish = Dish()) dish->isItemPrepared = false;
  resumeBakingParticle_ = false;
  StopAndHide(bakingParticle);
  ShowAndPlay(burntParticle);
  // The burnt state and its smoke apply in any case, but the totals and the no-burn row change
  // only while canGoInside is set. The total is raised before the achievement check below so that
  // the check can count this dish.
  if (GameManager::canGoInside) {
    Global::totalNoOfDishesBurned.Add();
    Global::isDishBurned = true;
    Global::noOfLevelClearedWithoutBurningDishInARow.Set(0);
  }
  GPAchievementManager::CheckGPAchievement(GPAchievementID::burn100Dishes);
  PlaySound(mode == OvenMode::bakery ? SoundState::SFX_CAKE_BURNT : SoundState::SFX_BURNT);
  if (OvenWatcher* w = Watcher()) w->Burnt(*this);
}

void PizzaOven::ResetAfterPuttingInRightPlace() {
  state_ = OvenState::empty;
  isInHand = false;
  counter = 0;
  // Disabling takes the oven off the per-frame event; StartNow puts it back.
  SetEnabled(false);
  spriteKeyForBackedPizza.clear();
  if (node().ChildCount() > 0) {
    platform::Node& item = Item();
    if (auto* r = item.GetComponent<platform::SpriteRenderer>()) r->sprite.reset();
    // Every layer is switched off as well, since the next StartNow switches on only the holder
    // itself and old layers would show again with it.
    EachLayer(item, [](platform::Node& layer) { layer.SetActive(false); });
    item.SetActive(false);
    item.name = "Item";
    if (ProductManager* dish = Dish()) dish->Reset();
  }
  SetItemColliders(false);
  Doors(false);
  resumeBakingParticle_ = resumeBurntParticle_ = false;
  StopAndHide(bakingParticle);
  StopAndHide(burntParticle);
  if (OvenWatcher* w = Watcher()) w->Emptied(*this);
}

// state_ and counter stay as they were, so a baked item goes on towards burning from the seconds
// it had already counted.
void PizzaOven::ResetAfterPuttingInWrongPlace() {
  isInHand = false;
  PlaySound(SoundState::SFX_ITEM_BACK_TO_OVEN);
  if (node().ChildCount() > 0) {
    platform::Node& item = Item();
    // Taking the item out switched its pictures off; the layers it shows come back.
    auto on = [](platform::Node& n) {
      if (auto* r = n.GetComponent<platform::SpriteRenderer>(); r && n.ActiveSelf()) r->SetEnabled(true);
    };
    on(item);
    EachLayer(item, on);
  }
  // The smoke that waited while the item was out comes back on the next frame.
}

void PizzaOven::Doors(bool closed) {
  Show(closeDoor, closed);
  Show(openDoor, !closed);
}

// While the oven holds something the item takes the touches; when it is
// empty the slot takes the dropped item.
void PizzaOven::SetItemColliders(bool itemTouchable) {
  SetCollider(node(), !itemTouchable);
  if (node().ChildCount() > 0) SetCollider(Item(), itemTouchable);
}

// Both nodes become children of the oven while Item() takes child 0, so the item holder must
// already be in place when this is called.
void AddOvenEffects(PizzaOven& oven, std::shared_ptr<platform::Sprite> glow, glm::vec3 door, int order) {
  platform::Node& puffNode = oven.node().GetScene()->CreateNode("Door Puff", &oven.node());
  puffNode.SetLocalPosition(door + glm::vec3{0, 0, -0.07f});
  auto& puff = puffNode.AddComponent<platform::ParticleSystem>();
  puff.playOnAwake = false;
  puff.looping = false;
  puff.duration = 0.6f;
  puff.rateOverTime = 0;
  puff.bursts = {{.time = 0, .minCount = 10, .maxCount = 14}};
  puff.startLifetime = {0.4f, 0.7f};
  puff.startSpeed = {0.4f, 0.9f};
  puff.startSize = {0.15f, 0.3f};
  puff.startColor = {platform::Color{1, 0.95f, 0.88f, 0.8f}, platform::Color{1, 1, 1, 0.9f}};
  puff.spread = 180;
  puff.colorOverLifetime = {{0, platform::Color{1, 1, 1, 1}}, {1, platform::Color{1, 1, 1, 0}}};
  puff.sortingOrder = order + 1;
  puffNode.SetActive(false);
  oven.doorOpenParticle = platform::Ref(&puff);

  platform::Node& glowNode = oven.node().GetScene()->CreateNode("Glow", &oven.node());
  glowNode.SetLocalPosition(door + glm::vec3{0, 0, -0.01f});
  auto& picture = glowNode.AddComponent<platform::SpriteRenderer>();
  picture.sprite = std::move(glow);
  picture.sortingOrder = order;
  glowNode.SetActive(false);
  oven.glowRender = platform::Ref(&picture);
}

}  // namespace kalvette
