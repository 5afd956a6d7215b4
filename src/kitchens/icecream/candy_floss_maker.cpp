/*
 * Spins one batch of candy floss at a time and puts the finished cones into the maker's free
 * places. StartNow needs both the shared request startCandyFlossMaker and this machine's
 * canStartCandyFloss; it clears both and starts PrepareCandyFloss, which waits, calls Fill and
 * gives back only canStartCandyFloss. A caller must therefore set the request again before each
 * further batch. The lamps follow the spinning effect's visibility, not these flags.
 */
#include "kitchens/icecream/candy_floss_maker.h"

#include "kitchen/ingredient_details.h"
#include "kitchen/ingredients.h"
#include "kitchen/kitchen_levels.h"
#include "kitchens/icecream/icecream_product_ids.h"
#include "level/play_mode.h"
#include "platform/collider.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "shell/menu_system.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "state/global_tables.h"
#include "state/run_context.h"
#include "state/stored_cookers.h"

namespace kalvette {

namespace {

constexpr int kCity = 9;
constexpr Row kMachine = ApplianceRow(icecream::flossMakerRow);
constexpr Row kCone = IngredientRow(icecream::coneRow);

void Sfx(SoundState id) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(id);
}

// The maker's lid claps shut as the waffle iron's does; the effect is that
// one's, and the shared table carries it.
constexpr SoundState kLidShut{78};

bool Automatic() { return Global::isAutoCookerEnabledForIceCream.Get(); }

// A batch goes on after the player leaves the play screen; this test keeps its sounds from being
// heard there. Without a menu it counts as not in a level.
bool InLevel() {
  MenuSystem* menu = MenuSystem::instance();
  return menu && menu->CurrentStateID() == StateID::InGameState;
}

}  // namespace

CandyFlossMaker* CandyFlossMaker::instance() { return platform::Instance<CandyFlossMaker>::Get(); }

void CandyFlossMaker::Awake() {
  if (!platform::Instance<CandyFlossMaker>::Get()) platform::Instance<CandyFlossMaker>::Set(this);
}

void CandyFlossMaker::Start() { SetFryerOnOffLight(); }

// The automatic maker is tested first, so its three cones hold in the chef challenge too;
// otherwise the challenge uses the top level in place of the stored one.
int CandyFlossMaker::Capacity() {
  if (Automatic()) return kAutoCones;
  const int level = PlayMode::Current().ChefKitchen() ? kTopLevel : street_rows::StoredLevel(kCity, kMachine);
  return street_rows::CapacityAt(kCity, kMachine, level);
}

double CandyFlossMaker::Seconds() {
  if (Automatic()) return kAutoSeconds;
  if (PlayMode::Current().ChefKitchen()) return Global::superChefModeCookingTime;
  return street_rows::PreparationAt(kCity, kMachine, street_rows::StoredLevel(kCity, kMachine));
}

// A tap while a batch spins, or with no start asked for, does nothing.
void CandyFlossMaker::StartNow() {
  if (!canStartCandyFloss || !startCandyFlossMaker) return;
  if (!Automatic()) Sfx(SoundState::SFX_CANDYFLOSS_MAKER_TAP);
  // Both flags fall before the routine starts, so a second tap during the batch stops at the test
  // above.
  startCandyFlossMaker = false;
  canStartCandyFloss = false;
  Sfx(kLidShut);
  StartRoutine(PrepareCandyFloss());
}

platform::Routine CandyFlossMaker::PrepareCandyFloss() {
  if (spinning) spinning->SetActive(true);
  SetFryerOnOffLight();
  // The count is fixed when the batch starts; an upgrade bought while it spins counts from the
  // next one.
  const int cones = Capacity();
  if (InLevel()) Sfx(SoundState::SFX_CANDYFLOSS_MAKING);
  co_await platform::Seconds(Seconds());
  if (InLevel()) Sfx(SoundState::SFX_ITEM_READY);
  co_await platform::Seconds(kReadyPause);
  // The effect must be hidden before the lamps are set, as they read it; the other way round the
  // red lamp would stay lit.
  if (spinning) spinning->SetActive(false);
  SetFryerOnOffLight();
  Fill(cones);
  canStartCandyFloss = true;
}

// Empty places take a cone each, in order, until the batch's cones are used.
void CandyFlossMaker::Fill(int cones) {
  const int price = street_rows::PriceAt(kCity, kCone, street_rows::StoredLevel(kCity, kCone));
  for (const auto& ref : candyFlossCone) {
    platform::Node* place = ref.Get();
    if (cones <= 0) break;
    if (!place || place->ActiveSelf()) continue;
    --cones;
    place->SetActive(true);
    if (auto* picture = place->GetComponent<platform::SpriteRenderer>()) {
      picture->SetEnabled(true);
      if (coneSprite) picture->sprite = coneSprite;
    }
    if (auto* tag = place->GetComponent<IngredientDetails>()) {
      tag->ID = icecream::kCandyFlossCone;
      tag->price = price;
      tag->XP = Ingredients::IngredientXP[icecream::kCandyFlossCone];
    }
    // A place without a child is complete here; the floss picture and its collider sit on the
    // first child.
    if (place->ChildCount() == 0) continue;
    platform::Node* floss = place->Child(0);
    if (auto* picture = floss->GetComponent<platform::SpriteRenderer>(); picture && flossOnConeSprite)
      picture->sprite = flossOnConeSprite;
    if (auto* box = floss->GetComponent<platform::BoxCollider>()) box->SetEnabled(true);
  }
}

// A touch on a place or its direct child is never reported as still cooking, even while the next
// batch spins.
bool CandyFlossMaker::StillCookingUnder(const platform::Node& touched) const {
  if (!StillCooking()) return false;
  for (const auto& ref : candyFlossCone) {
    const platform::Node* place = ref.Get();
    if (place && (&touched == place || touched.Parent() == place)) return false;
  }
  return true;
}

void CandyFlossMaker::SetFryerOnOffLight() {
  const bool busy = spinning && spinning->ActiveSelf();
  if (candyFlossRedLight) candyFlossRedLight->SetActive(busy);
  if (candyFlossGreenLight) candyFlossGreenLight->SetActive(!busy);
}

}  // namespace kalvette
