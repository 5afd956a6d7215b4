/*
 * Cooks portions in batches and keeps track of the slots they land in. StartNow raises the busy
 * flag and starts the Cook routine, which waits out the batch, fills empty slots and lowers the
 * flag again. A slot's state is not stored: it is read back from whether its node is active and
 * its picture enabled, so Take, PutBack and UseUp work just by flipping those two switches.
 */
#include "appliances/batch_fryer.h"

#include "appliances/pan_cooking_rows.h"
#include "level/play_mode.h"
#include "platform/sprite_renderer.h"
#include "shell/menu_system.h"
#include "shell/sound_manager.h"
#include "state/global_tables.h"
#include "state/run_context.h"

namespace kalvette {

namespace {

bool OnLevelScreen() {
  MenuSystem* menu = MenuSystem::instance();
  return menu && menu->CurrentStateID() == StateID::InGameState;
}

void Sound(const std::optional<SoundState>& id, bool anyScreen) {
  if (!id || (!anyScreen && !OnLevelScreen())) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(*id);
}

platform::SpriteRenderer* Picture(platform::Node& slot) { return slot.GetComponent<platform::SpriteRenderer>(); }

}  // namespace

platform::Node* BatchFryer::Slot(int i) const {
  if (i < 0 || i >= static_cast<int>(slots.size())) return nullptr;
  return slots[static_cast<std::size_t>(i)].Get();
}

int BatchFryer::Capacity() const {
  const ApplianceUpgrade* row = rows::Appliance(rules.applianceRow);
  return row ? rows::At(row->capacity, rows::Shown(row)) : 0;
}

double BatchFryer::Seconds() const {
  if (PlayMode::Current().ChefKitchen()) return Global::superChefModeCookingTime;
  const ApplianceUpgrade* row = rows::Appliance(rules.applianceRow);
  return row ? rows::At(row->preprationTime, rows::Shown(row)) : 0;
}

// An index outside the list or an unset slot is neither empty, ready nor taken: all three tests
// return false for it.
bool BatchFryer::IsEmpty(int i) const {
  const platform::Node* slot = Slot(i);
  return slot && !slot->ActiveSelf();
}

bool BatchFryer::IsReady(int i) const {
  platform::Node* slot = Slot(i);
  if (!slot || !slot->ActiveSelf()) return false;
  const platform::SpriteRenderer* picture = Picture(*slot);
  // A slot without a picture cannot show that its portion is taken, so it counts as ready while it
  // is active.
  return !picture || picture->Enabled();
}

bool BatchFryer::IsTaken(int i) const {
  platform::Node* slot = Slot(i);
  if (!slot || !slot->ActiveSelf()) return false;
  const platform::SpriteRenderer* picture = Picture(*slot);
  return picture && !picture->Enabled();
}

bool BatchFryer::Take(int i) {
  if (!IsReady(i)) return false;
  if (platform::SpriteRenderer* picture = Picture(*Slot(i))) picture->SetEnabled(false);
  return true;
}

void BatchFryer::PutBack(int i) {
  if (!IsTaken(i)) return;
  Picture(*Slot(i))->SetEnabled(true);
}

void BatchFryer::UseUp(int i) {
  platform::Node* slot = Slot(i);
  if (!slot) return;
  slot->SetActive(false);
  if (platform::SpriteRenderer* picture = Picture(*slot)) picture->SetEnabled(true);
}

void BatchFryer::EmptyAll() {
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) UseUp(i);
}

bool BatchFryer::StartNow() {
  if (busy_) return false;
  // Set before the hook runs, so a StartNow called from inside onTap is turned away.
  busy_ = true;
  if (onTap) onTap(Capacity());
  Sound(rules.tapSound, true);
  StartRoutine(Cook());
  return true;
}

platform::Routine BatchFryer::Cook() {
  // The batch keeps the capacity it started with.
  const int capacity = Capacity();
  if (onCooking) onCooking(capacity);
  Sound(rules.makingSound, false);
  co_await platform::Seconds(Seconds());
  Sound(rules.readySound, false);
  co_await platform::Seconds(kReadyPause);
  if (onDone) onDone(capacity);

  int filled = 0;
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    // With capacity 2 and three slots of which slot 0 is occupied, kWithinCapacity fills slot 1
    // and stops at slot 2, while kFirstEmpty passes over slot 0 and fills slots 1 and 2.
    if (rules.fill == Fill::kWithinCapacity ? i >= capacity : filled >= capacity) break;
    platform::Node* slot = Slot(i);
    if (!slot || slot->ActiveSelf()) continue;
    slot->SetActive(true);
    if (platform::SpriteRenderer* picture = Picture(*slot)) picture->SetEnabled(true);
    if (fillSlot) fillSlot(*slot, i);
    ++filled;
  }
  busy_ = false;
}

}  // namespace kalvette
