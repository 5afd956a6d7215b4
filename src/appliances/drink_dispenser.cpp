#include "appliances/drink_dispenser.h"

#include <algorithm>

#include "platform/scene.h"
#include "shell/menu_system.h"
#include "shell/sound_manager.h"

namespace kalvette {
namespace {

bool LevelScreenShowing() {
  MenuSystem* menu = MenuSystem::instance();
  return menu && menu->CurrentStateID() == StateID::InGameState;
}

void PlaySound(SoundState id) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(id);
}

template <typename T>
T& At(const std::vector<platform::Ref<T>>& list, int i) {
  return *list.at(static_cast<size_t>(i));
}

void SetCollider(platform::Node& cup, bool on) {
  if (auto* box = cup.GetComponent<platform::BoxCollider>()) box->SetEnabled(on);
}

}  // namespace

BeverageManager* BeverageManager::instance() { return platform::Instance<BeverageManager>::Get(); }

void BeverageManager::Awake() {
  if (!platform::Instance<BeverageManager>::Get()) platform::Instance<BeverageManager>::Set(this);
  SetDispenserOnOffLight();
}

std::shared_ptr<platform::Sprite> BeverageManager::CupSprite(int full) const {
  if (!filling || colaSprites.empty()) return nullptr;
  int level = std::clamp(filling->DrinkLevel(), 0, static_cast<int>(colaSprites.size()) - 1);
  return colaSprites[static_cast<size_t>(level)].sprites[static_cast<size_t>(full)];
}

bool BeverageManager::IsReady(int i) const { return Cup(i).name == "Main Beverage"; }

void BeverageManager::SetDispenserOnOffLight() {
  if (!redLight || !greenLight) return;
  bool pouring = std::ranges::any_of(colaDrop, [](const auto& drop) { return drop && drop->node().ActiveSelf(); });
  redLight->SetActive(pouring);
  greenLight->SetActive(!pouring);
}

void BeverageManager::SetMainBeverageDispenser(int i) {
  platform::SpriteRenderer& picture = At(spriteRanderer, i);
  picture.SetEnabled(true);
  picture.sprite = CupSprite(0);
}

void BeverageManager::StartNow(int i) {
  At(productDetails, i).ID = -1;
  At(spriteRanderer, i).SetEnabled(true);
  pos.resize(std::max(pos.size(), colaDispencer.size()));
  pos[static_cast<size_t>(i)] = Cup(i).Position();
  platform::ParticleSystem& drop = At(colaDrop, i);
  drop.node().SetActive(true);
  drop.Play();
  SetDispenserOnOffLight();
  SetCollider(Cup(i), false);
  if (filling && LevelScreenShowing()) {
    for (SoundState sound : filling->StartSounds()) PlaySound(sound);
  }
  if (filling && filling->StreamLifetime() >= 0) drop.startLifetime = filling->StreamLifetime();
  if (filling) StartRoutine(FillCup(i));
}

platform::Routine BeverageManager::FillCup(int slot) {
  filling->BeforeFill(*this, slot);
  co_await platform::Seconds(static_cast<double>(filling->FillSeconds()));
  platform::Node& cup = Cup(slot);
  At(spriteRanderer, slot).sprite = CupSprite(1);
  cup.name = "Main Beverage";
  DrinkProduct drink = filling->Ready();
  ProductDetails& record = At(productDetails, slot);
  record.ID = drink.id;
  SetCollider(cup, true);
  record.price = drink.price;
  record.XP = drink.xp;
  platform::ParticleSystem& drop = At(colaDrop, slot);
  drop.Stop();
  drop.node().SetActive(false);
  SetDispenserOnOffLight();
  if (LevelScreenShowing()) PlaySound(filling->ReadySound());
  filling->AfterReady(*this, slot);
}

void BeverageManager::ResetAfterRightDelivery(int id) {
  platform::Node& cup = Cup(id);
  cup.SetActive(true);
  At(productDetails, id).ID = -1;
  platform::SpriteRenderer& picture = At(spriteRanderer, id);
  picture.SetEnabled(true);
  if (static_cast<size_t>(id) < pos.size()) cup.SetPosition(pos[static_cast<size_t>(id)]);
  // The cup no longer reads as a drink to pick up.
  if (picture.sprite) cup.name = picture.sprite->name;
  picture.sprite = CupSprite(0);
  if (static_cast<size_t>(id) < steamParticle.size() && steamParticle[static_cast<size_t>(id)]) {
    steamParticle[static_cast<size_t>(id)]->node().SetActive(false);
  }
  StartNow(id);
}

void BeverageManager::ResetAfterWrongDelivery(int id) {
  platform::Node& cup = Cup(id);
  cup.SetActive(true);
  At(spriteRanderer, id).SetEnabled(true);
  if (static_cast<size_t>(id) < pos.size()) cup.SetPosition(pos[static_cast<size_t>(id)]);
}

}  // namespace kalvette
