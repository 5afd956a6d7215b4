/*
 * Fills cups at a row of dispensers, with one slot index running through the parallel lists of
 * cups, pictures, records and streams. StartNow locks the cup, shows its stream and hands over to
 * FillCup, or to FillAsianGreenTea where the slot has a teapot. Both wait out the fill and call
 * MakeReady, which writes the drink's record and unlocks the cup. After a right delivery the cup
 * is emptied and may start filling again; after a wrong one it is just put back. The drink, its
 * timing and most of the sounds come from `filling`.
 */
#include "appliances/drink_dispenser.h"

#include <algorithm>

#include "platform/scene.h"
#include "platform/tween.h"
#include "platform/tween_presets.h"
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

// For the lists each slot must have an entry in: a bad index throws here, while Entry returns null
// for the optional effects.
template <typename T>
T& At(const std::vector<platform::Ref<T>>& list, int i) {
  return *list.at(static_cast<size_t>(i));
}

void SetCollider(platform::Node& cup, bool on) {
  if (auto* box = cup.GetComponent<platform::BoxCollider>()) box->SetEnabled(on);
}

template <typename T>
T* Entry(const std::vector<platform::Ref<T>>& list, int i) {
  return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].Get() : nullptr;
}

void ShowEffect(platform::ParticleSystem* fx, bool on) {
  if (!fx) return;
  fx->node().SetActive(on);
  if (on) fx->Play();
}

// A teapot turns over (and back) in kPotTurnSeconds; its tea starts running
// kPotLiftLead into the turn and runs kPourSeconds. It warms for the rest of
// the fill time.
constexpr double kPotTurnSeconds = 1.3, kPotLiftLead = 0.5, kPourSeconds = 2.5;
constexpr double kPotHeatShortfall = kPotLiftLead + kPourSeconds;
constexpr double kBreath = 0.01;  // a frame's pause between a pot's moves

}  // namespace

BeverageManager* BeverageManager::instance() { return platform::Instance<BeverageManager>::Get(); }

void BeverageManager::Awake() {
  if (!platform::Instance<BeverageManager>::Get()) platform::Instance<BeverageManager>::Set(this);
  SetDispenserOnOffLight();
}

std::shared_ptr<platform::Sprite> BeverageManager::CupSprite(int full) const {
  if (!filling || colaSprites.empty()) return nullptr;
  int level = std::clamp(filling->DrinkLevel(), 0, static_cast<int>(colaSprites.size()) - 1);
  // The second index is 0 for the empty glass and 1 for the full one, so each level needs both
  // pictures.
  return colaSprites[static_cast<size_t>(level)].sprites[static_cast<size_t>(full)];
}

// The cup's name is the ready flag: MakeReady sets it and ResetAfterRightDelivery replaces it with
// the picture's name.
bool BeverageManager::IsReady(int i) const { return Cup(i).name == "Main Beverage"; }

void BeverageManager::SetDispenserOnOffLight() {
  if (!redLight || !greenLight) return;
  // One active stream is enough for red, so a stream's node must be switched on or off before this
  // is called.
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
  // The record holds no drink until MakeReady writes the real id.
  At(productDetails, i).ID = -1;
  At(spriteRanderer, i).SetEnabled(true);
  pos.resize(std::max(pos.size(), colaDispencer.size()));
  // Both resets bring the cup back to this spot, so it must be standing in its place when a fill
  // starts.
  pos[static_cast<size_t>(i)] = Cup(i).Position();
  platform::ParticleSystem& drop = At(colaDrop, i);
  drop.node().SetActive(true);
  drop.Play();
  SetDispenserOnOffLight();
  SetCollider(Cup(i), false);
  if (filling && LevelScreenShowing()) {
    for (SoundState sound : filling->StartSounds()) PlaySound(sound);
  }
  // A negative lifetime leaves the stream's own setting alone.
  if (filling && filling->StreamLifetime() >= 0) drop.startLifetime = filling->StreamLifetime();
  if (!filling) return;
  if (!TeaPot(i)) {
    StartRoutine(FillCup(i));
    return;
  }
  drop.Stop(true, true);  // the tea runs only once the pot is tipped
  const int spot = filling->StreamSpot();
  if (spot >= 0 && static_cast<size_t>(spot) < colaDropPos.size()) {
    const glm::vec3 at = colaDropPos[static_cast<size_t>(spot)];
    drop.node().SetLocalPosition(at);
    if (platform::ParticleSystem* steam = Entry(teaPotSteamParticle, i)) steam->node().SetLocalPosition(at);
  }
  StartRoutine(FillAsianGreenTea(i));
}

platform::Node* BeverageManager::TeaPot(int slot) const {
  const auto at = static_cast<size_t>(slot);
  return slot >= 0 && at < teaPotParents.size() ? teaPotParents[at].Get() : nullptr;
}

platform::Routine BeverageManager::FillCup(int slot) {
  filling->BeforeFill(*this, slot);
  co_await platform::Seconds(static_cast<double>(filling->FillSeconds()));
  MakeReady(slot);
  if (LevelScreenShowing()) PlaySound(filling->ReadySound());
  filling->AfterReady(*this, slot);
}

// The pot warms over its flame, is lifted and tipped, pours, and goes back
// to where it stood. The flame burns on; the glass is full a breath over the
// fill time (three seconds at the least, the lift and the pour).
platform::Routine BeverageManager::FillAsianGreenTea(int slot) {
  ShowEffect(Entry(teaPotSteamParticle, slot), false);
  ShowEffect(Entry(steamParticle, slot), false);
  co_await platform::Seconds(kBreath);
  if (platform::Node* pot = TeaPot(slot)) platform::KillTweens(*pot);
  co_await platform::Seconds(kBreath);
  ShowEffect(Entry(teaPotFlames, slot), true);
  // A fill time of 5 seconds warms the pot for 5 - 3 = 2, then the lift and the pour take 0.5 +
  // 2.5, so the glass is full after 5.02 with the two breaths. A fill time of 2 warms for 0 and
  // takes 3.02.
  co_await platform::Seconds(std::max(0.0, filling->FillSeconds() - kPotHeatShortfall));

  platform::Node* pot = TeaPot(slot);
  if (!pot) co_return;
  const glm::vec3 rest = PotHome(slot, *pot);
  platform::RotateZ(*pot, teaPotRot_Z, static_cast<float>(kPotTurnSeconds));
  platform::Move(*pot, rest + glm::vec3{teaPotLift_X, teaPotLift_Y, 0}, static_cast<float>(kPotTurnSeconds));
  co_await platform::Seconds(kPotLiftLead);
  At(colaDrop, slot).Play();
  PlaySound(SoundState::SFX_CUP_FILLING);
  co_await platform::Seconds(kPourSeconds);

  MakeReady(slot);
  ShowEffect(Entry(teaPotSteamParticle, slot), true);
  if (LevelScreenShowing()) PlaySound(filling->ReadySound());
  filling->AfterReady(*this, slot);
  // The pot is looked up again after each wait, as it may be gone by then. The drink is already
  // ready here, so stopping skips only the pot's way back.
  if (!(pot = TeaPot(slot))) co_return;
  platform::KillTweens(*pot);
  co_await platform::Seconds(kBreath);
  if (!(pot = TeaPot(slot))) co_return;
  platform::RotateZ(*pot, 0, static_cast<float>(kPotTurnSeconds));
  platform::Move(*pot, rest, static_cast<float>(kPotTurnSeconds));
  co_await platform::Seconds(kPotTurnSeconds + kBreath);
  if (!(pot = TeaPot(slot))) co_return;
  pot->SetPosition(rest);
}

glm::vec3 BeverageManager::PotHome(int slot, const platform::Node& pot) {
  const auto at = static_cast<size_t>(slot);
  if (potHome_.size() <= at) potHome_.resize(at + 1);
  // Remembered on the first pour only. A new fill can begin while the pot is still swinging back,
  // and reading its position then would make a point in mid-air its home.
  if (!potHome_[at]) potHome_[at] = pot.Position();
  return *potHome_[at];
}

void BeverageManager::MakeReady(int slot) {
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
  // Comes after the stream's node is switched off, or this slot would still count as pouring and
  // keep the light red.
  SetDispenserOnOffLight();
}

void BeverageManager::ResetAfterRightDelivery(int id) {
  platform::Node& cup = Cup(id);
  cup.SetActive(true);
  At(productDetails, id).ID = -1;
  platform::SpriteRenderer& picture = At(spriteRanderer, id);
  picture.SetEnabled(true);
  // The cup goes home before StartNow below, which records its position afresh.
  if (static_cast<size_t>(id) < pos.size()) cup.SetPosition(pos[static_cast<size_t>(id)]);
  // The cup no longer reads as a drink to pick up.
  if (picture.sprite) cup.name = picture.sprite->name;
  picture.sprite = CupSprite(0);
  if (static_cast<size_t>(id) < steamParticle.size() && steamParticle[static_cast<size_t>(id)]) {
    steamParticle[static_cast<size_t>(id)]->node().SetActive(false);
  }
  if (!filling || filling->RefillsAfterServe()) {
    StartNow(id);
  } else {
    SetCollider(cup, false);  // an empty glass has nothing to pick up
  }
}

// Name, record, picture and collider are left as they were, so a full cup can be picked up again
// at once.
void BeverageManager::ResetAfterWrongDelivery(int id) {
  platform::Node& cup = Cup(id);
  cup.SetActive(true);
  At(spriteRanderer, id).SetEnabled(true);
  if (static_cast<size_t>(id) < pos.size()) cup.SetPosition(pos[static_cast<size_t>(id)]);
}

}  // namespace kalvette
