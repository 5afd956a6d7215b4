#include "appliances/auto_cooker_manager.h"

#include <algorithm>
#include <string>

#include "kitchen/ingredient_details.h"
#include "platform/collider.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "state/run_context.h"
#include "state/stored_cookers.h"

namespace kalvette {
namespace {

// The cooker's own sound channel: each routine sets its volume before it sounds.
void CookerSound(float volume, std::optional<SoundState> id = std::nullopt) {
  SoundManager* sound = SoundManager::Instance();
  if (!sound) return;
  if (sound->autoCooker) sound->autoCooker->volume = volume;
  if (id) sound->PlaySFX(*id);
}

void PlayKitchenSound(SoundState id) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(id);
}

void Stop(const platform::Ref<platform::ParticleSystem>& effect) {
  if (!effect) return;
  effect->Stop(true, true);
  effect->node().SetActive(false);
}

void Show(const platform::Ref<platform::Node>& node, bool on) {
  if (node) node->SetActive(on);
}

void Play(const platform::Ref<platform::ParticleSystem>& effect) {
  if (!effect) return;
  effect->node().SetActive(true);
  effect->Play();
}

platform::SpriteRenderer* PictureOf(platform::Node* node) {
  return node ? node->GetComponent<platform::SpriteRenderer>() : nullptr;
}

void SetCollider(platform::Node& node, bool on) {
  if (auto* box = node.GetComponent<platform::BoxCollider>()) box->SetEnabled(on);
}

}  // namespace

AutoCookerManager* AutoCookerManager::instance() { return platform::Instance<AutoCookerManager>::Get(); }

bool AutoCookerManager::Enabled() {
  AutoCookerManager* cooker = instance();
  return cooker && cooker->On();
}

bool AutoCookerManager::On() const {
  if (menu) return menu->Enabled();
  return sauces && sauces->Enabled();
}

void AutoCookerManager::Awake() {
  if (!platform::Instance<AutoCookerManager>::Get()) platform::Instance<AutoCookerManager>::Set(this);
  // Woken only when the kitchen puts the cooker out in place of its pans.
  if (standsOn) standsOn->SetActive(false);
  auto place = [](const platform::Ref<platform::Node>& pan, const std::array<platform::Ref<platform::Node>, 3>& at) {
    if (!pan) return;
    pan->SetActive(true);
    if (at[0]) pan->SetLocalPosition(at[0]->LocalPosition());
  };
  if (menu) {
    if (!menu->Enabled()) return;
    for (const CookerLine& line : lines) place(line.pan, line.places);
    return;
  }
  if (!On()) return;
  place(autoCookerPan.redSaucePan, autoCookerPan.redSaucePanTarget);
  place(autoCookerPan.whiteSaucePan, autoCookerPan.whiteSaucePanTarget);
}

void AutoCookerManager::StartBoth() {
  if (menu) {
    for (int id = 0; id < static_cast<int>(lines.size()); ++id) ResetAfterPuttingOnRightPlace(id);
    return;
  }
  if (!sauces) return;
  StartRedSauce();
  StartWhiteSauce();
}

void AutoCookerManager::StartRedSauce() {
  ResetPan(autoCookerPan.redSaucePan.Get(), autoCookerPan.redSaucePanTarget, autoCookerPan.friedParticleRedSauce, 0,
           "RedSauce");
}

void AutoCookerManager::StartWhiteSauce() {
  ResetPan(autoCookerPan.whiteSaucePan.Get(), autoCookerPan.whiteSaucePanTarget, autoCookerPan.friedParticleWhiteSauce,
           1, "WhiteSauce");
}

void AutoCookerManager::ResetAfterPuttingOnRightPlace(int id) {
  if (menu) {
    if (!menu->Enabled() || !Known(id)) return;
    const CookerLine& line = lines[static_cast<size_t>(id)];
    // The sizzle that played on while the cooked item waited stops with it.
    Stop(line.frying);
    ResetPan(line.pan.Get(), line.places, line.ready, id, nullptr);
    return;
  }
  if (!On() || !sauces) return;
  if (id == 0) StartRedSauce();
  if (id == 1) StartWhiteSauce();
}

// The pan goes back to its entry place, empty, and sets off into the cooker.
void AutoCookerManager::ResetPan(platform::Node* pan, const std::array<platform::Ref<platform::Node>, 3>& places,
                                 const platform::Ref<platform::ParticleSystem>& ready, int id, const char* part) {
  if (!On() || !pan || pan->ChildCount() == 0) return;
  if (places[0]) pan->SetLocalPosition(places[0]->LocalPosition());
  if (auto* picture = PictureOf(pan)) picture->SetEnabled(true);
  SetCollider(*pan, false);

  platform::Node& item = *pan->Child(0);
  item.SetLocalPosition({0, 0, item.LocalPosition().z});
  // A sauce pan rides in empty; a street's main rides in raw, to be seen going in.
  item.SetActive(menu != nullptr);
  if (menu) menu->Raw(item, id);
  item.name = "Cooking Ingredient";
  if (auto* picture = PictureOf(&item)) picture->sortingOrder = 4;
  if (auto* layer = part ? PictureOf(item.Find(part)) : nullptr) layer->sortingOrder = 5;
  SetCollider(item, false);
  if (auto* record = item.GetComponent<IngredientDetails>()) {
    record->ID = -1;
    record->price = 0;
    record->XP = 0;
  }
  Stop(ready);
  Trip(*pan, StartMoving(platform::Ref<platform::Node>(pan), places[1], id, toCooker));
}

// A pan rides one trip at a time: a new one stops the one before, so an item
// taken on its way out sends its pan straight back in.
void AutoCookerManager::Trip(platform::Node& pan, platform::Routine routine) {
  auto it = std::find_if(trips_.begin(), trips_.end(), [&](const auto& trip) { return trip.first == &pan; });
  if (it == trips_.end()) it = trips_.insert(trips_.end(), {&pan, {}});
  StopRoutine(it->second);
  it->second = StartRoutine(std::move(routine));
}

platform::Routine AutoCookerManager::StartMoving(platform::Ref<platform::Node> objectSource,
                                                 platform::Ref<platform::Node> target, int id, int slot) {
  const bool known = Known(id);
  if (slot == toCooker && known) {
    CookerSound(0.5f, SoundState::SFX_AUTOCOOKER_FOOD_ENTRY);
    co_await platform::Seconds(0.5);
  } else if (slot == toPickUp && known) {
    if (!menu) co_await platform::Seconds(0.2);
    CookerSound(0.5f, SoundState::SFX_AUTOCOOKER_FOOD_SERVE);
    co_await platform::Seconds(0.5);
  } else {
    co_await platform::Seconds(0.5);
  }

  // The slide, never past the place.
  while (objectSource && target && objectSource->LocalPosition() != target->LocalPosition()) {
    glm::vec3 from = objectSource->LocalPosition();
    glm::vec3 to = target->LocalPosition();
    glm::vec3 way = to - from;
    float length = glm::length(way);
    float step = moveSpeed * platform::Time::deltaTime();
    objectSource->SetLocalPosition(step >= length ? to : from + way * (step / length));
    co_await platform::EndOfFrame();
  }
  if (!objectSource) co_return;

  CookerSound(menu ? 1.0f : 0.7f);
  platform::Node& pan = *objectSource;
  if (slot == toPickUp) {
    if (pan.ChildCount() > 0) SetCollider(*pan.Child(0), true);
    co_return;
  }
  if (menu) {
    if (!known) co_return;
    const CookerLine& line = lines[static_cast<size_t>(id)];
    Show(line.idle, false);
    Show(line.cooking, true);
    Play(line.frying);
    PlayKitchenSound(SoundState::SFX_AUTOCOOKER_FOOD_PRESS);
    co_await platform::Seconds(fillTime);
    if (!objectSource) co_return;
    CookedOnLine(pan, id);
    co_return;
  }
  if (id != 0 && id != 1) co_return;
  Play(id == 0 ? autoCookerPan.fryingParticleRedSauce : autoCookerPan.fryingParticleWhiteSauce);
  co_await platform::Seconds(fillTime);
  if (!objectSource) co_return;
  Cooked(pan, id);
}

// The sauce is done: the street dresses the item as the pan with the cooked
// sauce, with the sauce's record and name; the pan heads for the pick-up place.
void AutoCookerManager::Cooked(platform::Node& pan, int id) {
  const bool red = id == 0;
  Stop(red ? autoCookerPan.fryingParticleRedSauce : autoCookerPan.fryingParticleWhiteSauce);
  PlayKitchenSound(SoundState::SFX_AUTOCOOKER_FOOD_DROP);
  if (pan.ChildCount() == 0) return;
  if (auto* picture = PictureOf(&pan)) picture->SetEnabled(false);
  platform::Node& item = *pan.Child(0);
  // Whoever used the last sauce may have left the item off the pan's middle.
  item.SetLocalPosition({0, 0, item.LocalPosition().z});
  if (sauces) sauces->Cook(item, id);
  item.SetActive(true);
  // Drawn cooked, it can be taken: on its way out as well as at the pick-up place.
  SetCollider(item, true);
  Play(red ? autoCookerPan.friedParticleRedSauce : autoCookerPan.friedParticleWhiteSauce);
  const auto& places = red ? autoCookerPan.redSaucePanTarget : autoCookerPan.whiteSaucePanTarget;
  Trip(pan, StartMoving(platform::Ref<platform::Node>(&pan), places[2], id, toPickUp));
}

// A street's item is done: the cooker looks idle again, the item takes the
// street's look and record, and the pan heads for the pick-up place with its
// effects playing on while it waits.
void AutoCookerManager::CookedOnLine(platform::Node& pan, int id) {
  const CookerLine& line = lines[static_cast<size_t>(id)];
  Show(line.idle, true);
  Show(line.cooking, false);
  Stop(line.frying);
  if (pan.ChildCount() == 0) return;
  platform::Node& item = *pan.Child(0);
  item.SetLocalPosition({0, 0, item.LocalPosition().z});
  menu->Cook(item, id);
  item.SetActive(true);
  SetCollider(item, true);
  Play(line.ready);
  Play(line.frying);
  Trip(pan, StartMoving(platform::Ref<platform::Node>(&pan), line.places[2], id, toPickUp));
}

void AutoCookerPanHome::Taken() {
  platform::Node* cooker = node().Parent();
  auto* manager = cooker ? cooker->GetComponent<AutoCookerManager>() : nullptr;
  if (!manager || node().ChildCount() == 0) return;
  manager->ResetAfterPuttingOnRightPlace(manager->LineOf(node().Child(0)->name));
}

}  // namespace kalvette
