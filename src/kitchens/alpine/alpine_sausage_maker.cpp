/*
 * Keeps much of each unit's state in its scene nodes: a unit holds a bratwurst exactly while that
 * node is active, and taking the bratwurst just hides it. A tap passes the capacity, busy and
 * holding checks, then starts one routine that carries the unit through click, preparation and
 * finished link. The routine's id stays in working_ until it ends, so a reset can stop it midway.
 * The automatic flag is read when the sprites are refreshed, and the capacity check relies on that
 * stored copy.
 */
#include "kitchens/alpine/alpine_sausage_maker.h"

#include <algorithm>

#include "appliances/appliance_steps.h"
#include "kitchen/kitchen.h"
#include "kitchen/kitchen_levels.h"
#include "kitchens/alpine/alpine_lessons.h"
#include "kitchens/alpine/alpine_rows.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_state.h"
#include "state/stored_cookers.h"

namespace kalvette {

using namespace alpine;

namespace {

void Show(const platform::Ref<platform::Node>& node, bool on) {
  if (platform::Node* n = node.Get()) n->SetActive(on);
}

// Looks at the whole hierarchy, so a node under a hidden parent counts as not shown.
bool Shown(const platform::Ref<platform::Node>& node) {
  const platform::Node* n = node.Get();
  return n && n->ActiveInHierarchy();
}

// The maker keeps to the level the player bought, in every mode.
int MakerLevel() { return street_rows::StoredLevel(kCity, ApplianceRow(kSausageMaker)); }

}  // namespace

SausageMaker* SausageMaker::instance() { return platform::Instance<SausageMaker>::Get(); }

// The first maker to wake keeps the shared slot; OnDestroy clears it only for the maker that holds
// it.
void SausageMaker::Awake() {
  if (!platform::Instance<SausageMaker>::Get()) platform::Instance<SausageMaker>::Set(this);
}

void SausageMaker::Start() {
  ChangeSpriteAccordingToUpgrade();
  StartRoutine(AnimateRoller());
}

void SausageMaker::OnDestroy() {
  if (platform::Instance<SausageMaker>::Get() == this) platform::Instance<SausageMaker>::Set(nullptr);
}

// Zero under the automatic cooker makes StartSausageUnit refuse every switch. Otherwise the stored
// capacity is cut to the array's size: 5 gives 3, and -1 gives 0.
int SausageMaker::InUse() const {
  if (automatic_) return 0;
  const int capacity = street_rows::CapacityAt(kCity, ApplianceRow(kSausageMaker), MakerLevel());
  return std::clamp(capacity, 0, kUnits);
}

void SausageMaker::ChangeSpriteAccordingToUpgrade() {
  // Must be set before InUse() is called below, which reads it.
  automatic_ = Global::isAutoCookerEnabledForAlpine.Get();
  for (SausageMakerUnit& unit : sausageUnit) Show(unit.sausage, false);
  // With the automatic cooker in its place the maker is left as it stands.
  if (automatic_) return;
  const int inUse = InUse();
  for (int i = 0; i < kUnits; ++i) {
    Show(sausageUnit[static_cast<std::size_t>(i)].sausageMaker, i < inUse);
    if (i < inUse) InitIdleSausageUnit(i);
  }
}

// Resets flags and pictures only; a routine still waiting is not stopped here, which is why
// ResetUnits stops it first.
void SausageMaker::InitIdleSausageUnit(int unitIndex) {
  if (unitIndex < 0 || unitIndex >= kUnits) return;
  SausageMakerUnit& unit = sausageUnit[static_cast<std::size_t>(unitIndex)];
  unit.isWorking = false;
  Show(unit.sausageMakerSwitchOFF, true);
  Show(unit.sausageMakerSwitchON, false);
  Show(unit.sausageMakerParticle, false);
  Show(unit.sausageSwitchCollider, true);
  Show(unit.greenlight, true);
  Show(unit.redLight, false);
}

void SausageMaker::StartSausageUnit(int unitIndex) {
  // Switches count from 1 and the array from 0: with a capacity of 2, switch 3 becomes unit 2 and
  // is refused.
  const int unit = unitIndex - 1;
  if (unit < 0 || unit >= InUse()) return;
  const auto at = static_cast<std::size_t>(unit);
  // Both tests matter: during the switch's click isWorking is still false, and only the stored
  // routine id blocks a second start.
  if (sausageUnit[at].isWorking || working_[at]) return;
  if (Holding(unit)) return;  // a unit makes one bratwurst at a time
  working_[at] = StartRoutine(StartSausageUnitWorking(unit));
}

platform::Routine SausageMaker::StartSausageUnitWorking(int unitIndex) {
  const auto at = static_cast<std::size_t>(unitIndex);
  SausageMakerUnit& unit = sausageUnit[at];
  Kitchen::Play(SoundState::SFX_ICECREAM_MAKER_TAP);
  Show(unit.sausageMakerSwitchOFF, false);
  Show(unit.sausageMakerSwitchON, true);
  Show(unit.sausageSwitchCollider, false);
  co_await platform::Seconds(kSwitchClickSeconds);

  Kitchen::Play(SoundState::SFX_ICECREAM_POURING);
  // Set only after the click, so the roller stays still until then.
  unit.isWorking = true;
  Show(unit.sausageMakerParticle, true);
  if (appliance_steps::LevelScreenShowing()) Kitchen::Play(SoundState::SFX_OVEN);
  Show(unit.redLight, true);
  Show(unit.greenlight, false);
  const int seconds = street_rows::PreparationAt(kCity, ApplianceRow(kSausageMaker), MakerLevel());
  co_await platform::Seconds(std::max(seconds, 0));

  Show(unit.redLight, false);
  Show(unit.greenlight, true);
  if (platform::Node* raw = unit.sausage.Get()) {
    const int level = street_rows::StoredLevel(kCity, IngredientRow(RowOf(kSausage)));
    // A level past the last picture uses the last one: level 5 with four sprites picks index 3. An
    // empty list leaves the current picture.
    if (auto* r = raw->GetComponent<platform::SpriteRenderer>(); r && !sausageSprite.empty())
      r->sprite =
          sausageSprite[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(sausageSprite.size()) - 1))];
    // From here Holding() answers for the unit; nothing below waits, so no tap falls between
    // holding and idle.
    raw->SetActive(true);
  }
  Show(unit.sausageSwitchCollider, true);
  Show(unit.sausageMakerSwitchOFF, true);
  Show(unit.sausageMakerSwitchON, false);
  unit.isWorking = false;
  Show(unit.sausageMakerParticle, false);
  Kitchen::Play(SoundState::SFX_ITEM_READY);
  // Without clearing the id, the unit would refuse every later start.
  working_[at] = {};
  alpine_lessons::SausageMade();
}

bool SausageMaker::CheckForStartAnim() const {
  return std::ranges::any_of(sausageUnit, [](const SausageMakerUnit& u) { return u.isWorking; });
}

bool SausageMaker::Holding(int unit) const {
  if (unit < 0 || unit >= kUnits) return false;
  return Shown(sausageUnit[static_cast<std::size_t>(unit)].sausage);
}

void SausageMaker::Take(int unit) {
  if (unit < 0 || unit >= kUnits) return;
  Show(sausageUnit[static_cast<std::size_t>(unit)].sausage, false);
}

// Routines stop before the redraw; one left waiting would later lay a bratwurst in a unit already
// reset.
void SausageMaker::ResetUnits() {
  for (int i = 0; i < kUnits; ++i) {
    auto& id = working_[static_cast<std::size_t>(i)];
    if (id) StopRoutine(id);
    id = {};
  }
  ChangeSpriteAccordingToUpgrade();
}

// The roller turns a notch every tenth of a second while a unit works.
platform::Routine SausageMaker::AnimateRoller() {
  int k = 0;
  for (;;) {
    co_await platform::Seconds(0.1);
    if (!CheckForStartAnim()) continue;
    // The count moves only while a unit works. From 0 the first turn shows roller[1], the next
    // roller[0].
    const bool odd = (k++ % 2) != 0;
    Show(roller[0], odd);
    Show(roller[1], !odd);
  }
}

}  // namespace kalvette
