/*
 * Runs each blender as its own coroutine: StartJuicemaker begins PrepareJuice, which shows the
 * jug, lights the red lamp, waits, and then writes the juice's id, price and XP on the jug. The
 * jug then stays filled until JuiceUsed frees the blender. isjuiceMakersReady is true while a
 * blender is free, not while juice waits; the waiting juice is marked by isItemReady on the body.
 * One blender number indexes kFlavours, juiceMakers, juiceSprite and running_, so their orders
 * must agree.
 */
#include "kitchens/bubbletea/juice_maker.h"

#include <algorithm>

#include "kitchen/ingredient_details.h"
#include "kitchen/ingredients.h"
#include "kitchen/kitchen.h"
#include "kitchen/kitchen_levels.h"
#include "kitchens/bubbletea/bubbletea_step_ids.h"
#include "platform/collider.h"
#include "platform/particle_system.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "shell/menu_system.h"
#include "shell/sound_state.h"
#include "state/stored_guides.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

namespace {

constexpr int kCity = 10;
constexpr double kFinish = 0.35;  // the ring before the jug is ready

void Show(const platform::Ref<platform::Node>& node, bool on) {
  if (platform::Node* n = node.Get()) n->SetActive(on);
}

platform::SpriteRenderer* Renderer(const platform::Ref<platform::Node>& node) {
  platform::Node* n = node.Get();
  return n ? n->GetComponent<platform::SpriteRenderer>() : nullptr;
}

// A missing sprite leaves the renderer's present picture in place instead of blanking it.
void Paint(const platform::Ref<platform::Node>& node, const std::shared_ptr<platform::Sprite>& sprite) {
  if (!sprite) return;
  if (auto* renderer = Renderer(node)) renderer->sprite = sprite;
}

// The node's active flag matters beyond the picture: Blending reads it to tell whether the blender
// runs. It is therefore switched even when the node has no particle system.
void Effect(const platform::Ref<platform::Node>& node, bool on) {
  Show(node, on);
  platform::Node* n = node.Get();
  auto* effect = n ? n->GetComponent<platform::ParticleSystem>() : nullptr;
  if (!effect) return;
  if (on)
    effect->Play();
  else
    effect->Stop();
}

void PlaceAt(const platform::Ref<platform::Node>& lamp, const platform::Ref<platform::Node>& marker) {
  platform::Node* l = lamp.Get();
  platform::Node* m = marker.Get();
  if (l && m) l->SetLocalPosition(m->LocalPosition());
}

bool InPlay() {
  MenuSystem* menu = MenuSystem::instance();
  return menu && menu->CurrentStateID() == StateID::InGameState;
}

}  // namespace

int JuiceMaker::BlenderOf(int ingredientId) {
  // The position in kFlavours is the blender's number: id 79 stands second and gives 1, while 81
  // is not in the table and gives -1.
  for (int i = 0; i < kBlenders; ++i) {
    if (kFlavours[static_cast<std::size_t>(i)].ingredientId == ingredientId) return i;
  }
  return -1;
}

JuiceMaker* JuiceMaker::instance() { return platform::Instance<JuiceMaker>::Get(); }

int JuiceMaker::Level() const {
  // Clamped because the result indexes the sprite tables and lamp places directly.
  return std::clamp(street_rows::StoredLevel(kCity, ApplianceRow(kBlendRow)), 0, kTopLevel);
}

void JuiceMaker::Start() { ChangeSpriteAccordingToUpgrade(); }

void JuiceMaker::ChangeSpriteAccordingToUpgrade() {
  const auto level = static_cast<std::size_t>(Level());
  for (const JuiceMakerClass& blender : juiceMakers) {
    Paint(blender.juiceMaker, juicemakerbaseSprite[level]);
    Paint(blender.juiceMakerJuiceEmpty, juicemakerEmptySprite[level]);
    Paint(blender.juiceMakerJuice, juicemakerFillSprite[level]);
    // Every lamp goes back to idle here, whatever its blender is doing, so this belongs to set-up
    // and not to the middle of a blend.
    Show(blender.redLight, false);
    Show(blender.greenLight, true);
    PlaceAt(blender.greenLight, blender.greenLightPos[level]);
    PlaceAt(blender.redLight, blender.redLightPos[level]);
  }
}

void JuiceMaker::SetBlenderOnLight(int id) {
  const JuiceMakerClass& blender = juiceMakers[static_cast<std::size_t>(id)];
  Show(blender.greenLight, false);
  PlaceAt(blender.redLight, blender.redLightPos[static_cast<std::size_t>(Level())]);
  Show(blender.redLight, true);
}

void JuiceMaker::SetBlenderOffLight(int id) {
  const JuiceMakerClass& blender = juiceMakers[static_cast<std::size_t>(id)];
  Show(blender.redLight, false);
  PlaceAt(blender.greenLight, blender.greenLightPos[static_cast<std::size_t>(Level())]);
  Show(blender.greenLight, true);
}

void JuiceMaker::StartJuicemaker(int id) {
  // Refuses a number outside 0 to 5, such as the -1 of BlenderOf. It does not test whether the
  // blender is busy; the caller must, or the id of the running routine is overwritten.
  if (id < 0 || id >= kBlenders) return;
  running_[static_cast<std::size_t>(id)] = StartRoutine(PrepareJuice(id));
}

bool JuiceMaker::Blending(int id) const {
  const JuiceMakerClass& blender = juiceMakers[static_cast<std::size_t>(id)];
  const platform::Node* effect = blender.paritclemaking.Get();
  return effect && effect->ActiveSelf();
}

platform::Routine JuiceMaker::PrepareJuice(int id) {
  const auto at = static_cast<std::size_t>(id);
  const JuiceMakerClass& blender = juiceMakers[at];
  Effect(blender.paritclemaking, true);
  // Taken from the start of the blend until JuiceUsed sets it back, so the blender stays occupied
  // while its juice waits.
  isjuiceMakersReady[at] = false;
  SetBlenderOnLight(id);
  Show(blender.juiceMakerJuiceEmpty, false);
  if (platform::Node* jug = blender.juiceMakerJuice.Get()) {
    jug->SetActive(true);
    if (auto* renderer = jug->GetComponent<platform::SpriteRenderer>()) renderer->SetEnabled(true);
    if (auto* box = jug->GetComponent<platform::BoxCollider>()) box->SetEnabled(true);
    // The juice itself shows once it is made.
    if (jug->ChildCount() > 0) jug->Child(0)->SetActive(false);
  }
  if (InPlay()) Kitchen::Play(SoundState::SFX_BREAKFAST_JUICE_ON);
  const int level = Level();
  // The wait is fixed by the level at the start; an upgrade bought meanwhile does not shorten it.
  // With the ring, the blender is busy for the row's time plus 0.35 seconds.
  co_await platform::Seconds(street_rows::PreparationAt(kCity, ApplianceRow(kBlendRow), level));

  if (InPlay()) Kitchen::Play(SoundState::SFX_ITEM_READY);
  co_await platform::Seconds(kFinish);

  isjuiceMakersReady[at] = false;
  Effect(blender.paritclemaking, false);
  SetBlenderOffLight(id);
  // Only now does the body report a juice, after both waits, so a tap during the ring still finds
  // none.
  if (platform::Node* body = blender.juiceMaker.Get()) {
    if (auto* details = body->GetComponent<JuiceDetails>()) details->isItemReady = true;
  }
  const BlenderFlavour flavour = kFlavours[at];
  // Read again after the waits, so the pictures match the level stored now.
  const auto shown = static_cast<std::size_t>(Level());
  if (platform::Node* jug = blender.juiceMakerJuice.Get()) {
    Paint(blender.juiceMakerJuice, juicemakerFillSprite[shown]);
    if (auto* details = jug->GetComponent<IngredientDetails>()) {
      details->ID = flavour.ingredientId;
      // The price follows the flavour's own ingredient row and not the blenders' level: blender 4
      // makes id 77 and is priced by row 1.
      const Row row = IngredientRow(flavour.ingredientRow);
      details->price = street_rows::PriceAt(kCity, row, street_rows::StoredLevel(kCity, row));
      details->XP = Ingredients::IngredientXP[static_cast<std::size_t>(flavour.ingredientId)];
    }
    if (jug->ChildCount() > 0) {
      platform::Node& juice = *jug->Child(0);
      juice.SetActive(true);
      if (auto* renderer = juice.GetComponent<platform::SpriteRenderer>()) {
        renderer->SetEnabled(true);
        if (juiceSprite[at][shown]) renderer->sprite = juiceSprite[at][shown];
      }
    }
  }
  running_[at] = {};
  OnBoarding* guide = OnBoarding::Instance();
  // Moves the first lesson on only if it is waiting for this juice; at any other step a finished
  // blend leaves the guide alone.
  if (!Global::Islevel_1_BubbleteaOnboardingDone.Get() && guide && guide->currentBoardingID == WaitForLimeJuice) {
    guide->HideInGameOnBoarding(static_cast<InGameBoardingIDs>(WaitForLimeJuice));
    guide->DisplayInGameOnBoarding(static_cast<InGameBoardingIDs>(TapOnglass));
  }
}

void JuiceMaker::JuiceUsed(int id) {
  if (id < 0 || id >= kBlenders) return;
  const JuiceMakerClass& blender = juiceMakers[static_cast<std::size_t>(id)];
  isjuiceMakersReady[static_cast<std::size_t>(id)] = true;
  Show(blender.juiceMakerJuiceEmpty, true);
  Show(blender.juiceMakerJuice, false);
  if (platform::Node* body = blender.juiceMaker.Get()) {
    if (auto* details = body->GetComponent<JuiceDetails>()) details->isItemReady = false;
  }
}

void JuiceMaker::ResetBlenders() {
  for (int id = 0; id < kBlenders; ++id) {
    auto& routine = running_[static_cast<std::size_t>(id)];
    // The routine is stopped before the jug is emptied; left running, it would wake later and fill
    // the jug in the new level.
    if (routine) StopRoutine(routine);
    routine = {};
    Effect(juiceMakers[static_cast<std::size_t>(id)].paritclemaking, false);
    SetBlenderOffLight(id);
    JuiceUsed(id);
  }
}

}  // namespace kalvette
