#include "kitchen/kitchen.h"

#include <algorithm>

#include "kitchen/bin_deduction.h"
#include "kitchen/street.h"
#include "level/play_mode.h"
#include "level/player_experience.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "shell/menu_system.h"
#include "startup/level_data.h"
#include "state/run_context.h"
#include "state/stored_counters.h"

namespace kalvette {

Kitchen* Kitchen::Current() { return platform::Instance<Kitchen>::Get(); }

// --- levels ---

int Kitchen::StoredLevel(Row row) const { return street_rows::StoredLevel(street().City(), row); }

int Kitchen::EffectiveLevel(Row row) const { return street().LiftsLevels() ? kTopLevel : StoredLevel(row); }

int Kitchen::Capacity(Row row) const { return street_rows::CapacityAt(street().City(), row, EffectiveLevel(row)); }

int Kitchen::UnlockLevel(Row row) const { return street_rows::UnlockLevel(street().City(), row); }

std::pair<int, int> Kitchen::InUse(const StationList& list) const {
  const int capacity = Capacity(list.row);
  const int end = list.capacity == StationList::Capacity::count ? list.first + capacity : capacity;
  const int size = static_cast<int>(list.nodes.size());
  return {list.first, std::clamp(end, list.first, std::max(size, list.first))};
}

// --- lifecycle ---

void Kitchen::Awake() {
  if (!platform::Instance<Kitchen>::Get()) platform::Instance<Kitchen>::Set(this);
  Global::isTapped = false;
}

void Kitchen::OnEnable() { MenuSystem::OnUpdate.Add(*this, &Kitchen::KitchenUpdate); }

void Kitchen::OnDisable() {
  MenuSystem::OnUpdate.Remove(*this, &Kitchen::KitchenUpdate);
  press.End();
}

// A window that loses focus may never see the finger lift.
void Kitchen::OnApplicationFocus(bool focused) {
  if (!focused) press.End();
}

void Kitchen::Start() {
  AddBinDeduction(*this);
  PlayerExperience::SetHUDValue();
  MenuSystem* menu = MenuSystem::instance();
  if (menu && menu->CurrentStateID() == StateID::InGameState) {
    CheckForItemUnlocking(Global::levelNumber);
    StartGameplay();
  }
}

// --- set-up ---

void Kitchen::CheckForItemUnlocking(int levelNo) {
  const UnlockTable& table = street().Unlocks();
  // The chef challenge lends the street's items up to its reference level for
  // the one level and stores nothing: the level number then is still the last
  // ordinary level chosen, maybe on another street. The level screen reads the
  // record later, so read it here for its reference level.
  if (PlayMode::Current().ChefKitchen()) {
    LevelData::ReadFromFile();
    ShowUnlocked(Global::referenceLevelForSuperChef);
    return;
  }
  if (table.policy == UnlockPolicy::storeByLevel) {
    for (const UnlockRow& item : table.rows) {
      if ((!item.fromStart && levelNo < UnlockLevel(item.row)) || item.unlocked()) continue;
      item.unlock();
      Global::totalNumberOfItemsUnlocked.Set(Global::totalNumberOfItemsUnlocked.Get() + item.counts);
    }
  }
  ShowUnlocked(levelNo);
}

bool Kitchen::ItemUnlocked(const void* flag, bool stored) const {
  if (!PlayMode::Current().ChefKitchen()) return stored;
  for (const UnlockRow& item : street().Unlocks().rows)
    if (item.flag == flag) return item.fromStart || Global::referenceLevelForSuperChef >= UnlockLevel(item.row);
  return stored;
}

void Kitchen::StartGameplay() {
  // A window left open by the last level would keep its counter above 0 and never open again.
  CloseWindows();
  // So would one whose report went with the last level's scene: every window
  // of the street starts the level at nought.
  const ServeProfile& serves = street().Serves();
  for (const ServeKindProfile& kind : serves.kinds)
    for (const ServeWindow& window : kind.windows) *window.counter = 0;
  for (const ServeWindow& window : serves.leaveWindows) *window.counter = 0;
  PlayerExperience::CalculatePlayerExperience();
  PrepareStations();
  // Integer division first, as the offset was always computed in whole pixels.
  const int height = static_cast<int>(platform::Camera::ScreenSize().y);
  const int offset = height * look.liftPercent / (Global::isTablet && look.tabletHalvesLift ? 200 : 100);
  offsetY = static_cast<float>(offset);
  OnLevelStart();
}

float Kitchen::Lift() const { return platform::Input::Pointer() == platform::PointerKind::kMouse ? 0.f : offsetY; }

void Kitchen::KitchenUpdate() {
  if (!Holding() || !doScale) return;
  doScale = false;
  PickUpScale(*selectedObject);
}

void Kitchen::PickUpScale(platform::Node& held) {
  glm::vec3 s = held.LocalScale();
  held.SetLocalScale({s.x * 1.5f, s.y * 1.5f, s.z});
}

// --- windows ---

TimedWindow& Kitchen::Window(int& counter, double delay, std::function<void()> report) {
  return windows_.emplace_back(counter, delay, std::move(report));
}

void Kitchen::CloseWindows() {
  for (auto& window : windows_) window.Close();
}

// --- rays and points ---

glm::vec3 Kitchen::ScreenToWorld(glm::vec3 screen) const {
  platform::Camera* camera = platform::Camera::Main();
  if (!camera) return {0, 0, 0};
  const float z = camera->node().Position().z + screen.z;
  return camera->ScreenToWorldPoint({screen.x, screen.y}, z);
}

platform::Node* Kitchen::TouchHit() const {
  platform::Camera* camera = platform::Camera::Main();
  if (!camera) return nullptr;
  auto hit = platform::physics::Raycast(camera->ScreenPointToRay(platform::Input::PointerPosition()));
  return hit ? &hit->collider->node() : nullptr;
}

platform::Node* Kitchen::DropHit(platform::Node& held) {
  const glm::vec3 p = held.Position();
  hit1 = platform::physics::Raycast({{p.x, p.y, -5.f}, {0, 0, 1}}, 5.f);
  return hit1 ? &hit1->collider->node() : nullptr;
}

void Kitchen::SetPicture(platform::Node& node, bool on) {
  if (auto* renderer = node.GetComponent<platform::SpriteRenderer>()) renderer->SetEnabled(on);
}

void Kitchen::RestPlates() {
  for (auto& plate : slab) {
    if (platform::Node* p = plate.Get()) {
      const glm::vec3 s = p->LocalScale();
      p->SetLocalScale({platesOrignalScale, platesOrignalScale, s.z});
    }
  }
}

}  // namespace kalvette
