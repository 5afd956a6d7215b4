/*
 * Runs the waffle maker from the press to the last waffle taken. StartNow needs both startGate and
 * canStartWaffle, then starts the PrepareWaffle routine, which waits out the baking, counts the
 * batch and has LayWaffle fill the slots. Reset later empties a used slot and makes the one below
 * takeable. An active slot means a waffle is lying there, which Waffles relies on, and Clear stops
 * a running batch and returns all of this to idle.
 */
#include "kitchens/waffle/waffle_maker.h"

#include <algorithm>

#include "appliances/appliance_steps.h"
#include "appliances/pan_cooking_rows.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/ingredients.h"
#include "kitchens/waffle/waffle_lessons.h"
#include "kitchens/waffle/waffle_product_ids.h"
#include "kitchens/waffle/waffle_sounds.h"
#include "level/play_mode.h"
#include "missions/mission_system_manager.h"
#include "platform/collider.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "state/global_tables.h"
#include "state/level_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette {

namespace {

void InGameSound(SoundState id) {
  if (!appliance_steps::LevelScreenShowing()) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(id);
}

void Show(const platform::Ref<platform::Node>& node, bool on) {
  if (node) node->SetActive(on);
}

void Collider(platform::Node& node, bool on) {
  if (auto* box = node.GetComponent<platform::BoxCollider>()) box->SetEnabled(on);
}

// The tag's price and XP go to zero with the picture, so an empty slot carries no value; LayWaffle
// writes them again.
void Empty(platform::Node& slot) {
  if (auto* picture = slot.GetComponent<platform::SpriteRenderer>()) picture->SetEnabled(false);
  Collider(slot, false);
  slot.SetActive(false);
  if (auto* tag = slot.GetComponent<IngredientDetails>()) {
    tag->price = 0;
    tag->XP = 0;
  }
}

// Runs as its own routine, so the check comes when the window closes while the batch carries on
// laying its waffles.
platform::Routine ReportMadeAfter(double seconds) {
  co_await platform::Seconds(seconds);
  MissionSystemManager::CheckTimedServe("Make3WafflesIn7Seconds");
}

}  // namespace

WaffleMaker* WaffleMaker::instance() { return platform::Instance<WaffleMaker>::Get(); }

void WaffleMaker::Awake() {
  if (!platform::Instance<WaffleMaker>::Get()) platform::Instance<WaffleMaker>::Set(this);
}

int WaffleMaker::Capacity() const {
  const ApplianceUpgrade* row = rows::Appliance(applianceRow);
  const int capacity = row ? rows::At(row->capacity, rows::Shown(row)) : 1;
  // Keeps the batch within the slots there are: a capacity of 5 with 3 slots gives 3. The inner
  // max keeps the upper bound at 1 for an empty stack, as clamp needs bounds in order.
  return std::clamp(capacity, 1, static_cast<int>(std::max<std::size_t>(waffleStack.size(), 1)));
}

int WaffleMaker::Waffles() const {
  return static_cast<int>(std::count_if(waffleStack.begin(), waffleStack.end(),
                                        [](const auto& slot) { return slot && slot->ActiveSelf(); }));
}

bool WaffleMaker::StillCookingUnder(const platform::Node& touched) const {
  if (!StillCooking()) return false;
  return std::none_of(waffleStack.begin(), waffleStack.end(), [&](const auto& slot) { return slot.Get() == &touched; });
}

void WaffleMaker::Lamps(bool busy) {
  Show(redLight, busy);
  Show(greenLight, !busy);
}

void WaffleMaker::StartNow() {
  // The lesson moves on at the press, whether or not a batch starts.
  waffle_lessons::MakerStarted();
  if (!canStartWaffle || !startGate) return;
  startGate = false;
  InGameSound(WaffleSound::SFX_WAFFLE_CLOSE);
  Show(lidOpen, false);
  Show(lidClosed, true);
  // The id is kept so that Clear can stop the batch midway.
  batch_ = StartRoutine(PrepareWaffle());
}

void WaffleMaker::LayWaffle(platform::Node& slot, bool top) {
  slot.SetActive(true);
  if (auto* picture = slot.GetComponent<platform::SpriteRenderer>()) {
    picture->SetEnabled(true);
    const int level = rows::Shown(rows::Ingredient(waffleRow));
    if (level < static_cast<int>(waffleSprites.size()) && waffleSprites[static_cast<std::size_t>(level)])
      picture->sprite = waffleSprites[static_cast<std::size_t>(level)];
  }
  if (auto* tag = slot.GetComponent<IngredientDetails>()) {
    tag->ID = kWaffleBake;
    // Priced at the stored level, also in the chef challenge.
    tag->price = rows::PriceAtStored(rows::Ingredient(waffleRow));
    tag->XP = Ingredients::IngredientXP[kWaffleBake];
  }
  // Only the top waffle gets a collider, which is what keeps those under it from being taken.
  Collider(slot, top);
}

platform::Routine WaffleMaker::PrepareWaffle() {
  // Set before the first wait, so a second press cannot start another batch over this one.
  canStartWaffle = false;
  appliance_steps::ShowAndPlay(fryerParticle);
  Lamps(true);
  // The batch keeps the capacity it started with.
  const int capacity = Capacity();
  InGameSound(SoundState::SFX_WAFFLE_COOK);
  const ApplianceUpgrade* row = rows::Appliance(applianceRow);
  const int seconds = PlayMode::Current().ChefKitchen() ? Global::superChefModeCookingTime
                                                        : (row ? rows::At(row->preprationTime, rows::Stored(row)) : 0);
  co_await platform::Seconds(seconds);

  // The first batch of a window opens it; those inside it add to it.
  if (Global::noOfWaffleMade3In7Seconds == 0) StartRoutine(ReportMadeAfter(kMadeWindow));
  // Added only after the test for zero; added earlier, the count would never be zero there and no
  // window would open.
  Global::noOfWaffleMade3In7Seconds += capacity;
  Global::NoOfWafflesMade.Set(Global::NoOfWafflesMade.Get() + capacity);
  InGameSound(SoundState::SFX_ITEM_READY);
  co_await platform::Seconds(kReadyPause);

  appliance_steps::StopAndHide(fryerParticle);
  Lamps(false);
  if (readyParticle) appliance_steps::ShowAndPlay(readyParticle);
  Show(lidClosed, false);
  Show(lidOpen, true);
  // With a capacity of 3, slots 0 and 1 are laid without a collider and slot 2 with one. A waffle
  // left in slot 0 loses its collider again.
  for (int i = 0; i < capacity && i < static_cast<int>(waffleStack.size()); ++i) {
    if (platform::Node* slot = waffleStack[static_cast<std::size_t>(i)].Get()) LayWaffle(*slot, i == capacity - 1);
  }
  // The maker is idle before onBaked runs, so the callback already sees it as ready.
  canStartWaffle = true;
  if (onBaked) onBaked(capacity);
  waffle_lessons::BatchReady();
}

void WaffleMaker::Reset(const std::string& name) {
  int index = 0;
  // The first digit found, tried in the order 0, 1, 2, gives the slot; a name with none of them
  // means slot 0.
  if (name.find('0') != std::string::npos)
    index = 0;
  else if (name.find('1') != std::string::npos)
    index = 1;
  else if (name.find('2') != std::string::npos)
    index = 2;
  startGate = false;
  if (index >= static_cast<int>(waffleStack.size())) return;
  if (platform::Node* slot = waffleStack[static_cast<std::size_t>(index)].Get()) Empty(*slot);
  // For "Waffle_2", slot 2 empties and slot 1 becomes the top. LayWaffle also activates the slot,
  // so the name must be that of the top waffle.
  if (index > 0) {
    if (platform::Node* below = waffleStack[static_cast<std::size_t>(index - 1)].Get()) LayWaffle(*below, true);
  }
}

void WaffleMaker::Clear() {
  // Stopped first, or the batch would lay its waffles into the emptied slots. A stopped routine
  // never reaches its own reset of canStartWaffle, hence the line below.
  if (batch_) StopRoutine(batch_);
  batch_ = {};
  canStartWaffle = true;
  startGate = false;
  appliance_steps::StopAndHide(fryerParticle);
  Lamps(false);
  Show(lidClosed, false);
  Show(lidOpen, true);
  for (auto& slot : waffleStack)
    if (slot) Empty(*slot);
}

}  // namespace kalvette
