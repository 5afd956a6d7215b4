/*
 * Bakes pretzels in batches with two coroutines: PreparePretzel times the batch and fills the
 * slots, and GlowPretzelOven pulses the glow beside it. They share ismaking, which must be true
 * before the glow starts and ends it once false. canStartpretzelOven is the gate for a new batch:
 * the baking routine closes it and opens it again after the ring, and ClearOven opens it too. The
 * oven's level sets the look, time and batch size, while the pretzel's own level sets its picture
 * and price.
 */
#include "kitchens/bubbletea/pretzel_oven_maker.h"

#include <algorithm>

#include "kitchen/kitchen.h"
#include "kitchen/kitchen_levels.h"
#include "kitchen/product_details.h"
#include "kitchen/products.h"
#include "platform/collider.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "shell/menu_system.h"
#include "shell/sound_state.h"

namespace kalvette {

namespace {

constexpr int kCity = 10;
constexpr double kFinish = 0.35;
constexpr double kGlowStep = 0.1;

void Show(const platform::Ref<platform::Node>& node, bool on) {
  if (platform::Node* n = node.Get()) n->SetActive(on);
}

bool InPlay() {
  MenuSystem* menu = MenuSystem::instance();
  return menu && menu->CurrentStateID() == StateID::InGameState;
}

// Both levels are held to 0 to 3, the range that the four pretzel sprites and the look table are
// written for.
int OvenLevel() { return std::clamp(street_rows::StoredLevel(kCity, ApplianceRow(PretzelOvenMaker::kOvenRow)), 0, 3); }
int PretzelLevel() {
  return std::clamp(street_rows::StoredLevel(kCity, ProductRow(PretzelOvenMaker::kPretzelRow)), 0, 3);
}

platform::SpriteRenderer* Renderer(platform::Node* node) {
  return node ? node->GetComponent<platform::SpriteRenderer>() : nullptr;
}

}  // namespace

PretzelOvenMaker* PretzelOvenMaker::instance() { return platform::Instance<PretzelOvenMaker>::Get(); }

void PretzelOvenMaker::Start() {
  canStartpretzelOven = true;
  ChangeSpriteAccordingToUpgrade();
}

platform::Node* PretzelOvenMaker::Look() const {
  if (pretzelOvenMakerUpgrade.empty()) return nullptr;
  const int level = OvenLevel();
  // Levels 0 and 1 share entry 0, level 2 takes entry 1 and level 3 entry 2. With fewer looks than
  // that, the last one serves the higher levels.
  const int entry = std::min(level < 2 ? 0 : level - 1, static_cast<int>(pretzelOvenMakerUpgrade.size()) - 1);
  return pretzelOvenMakerUpgrade[static_cast<std::size_t>(entry)].Get();
}

void PretzelOvenMaker::RawPretzels(bool on) const {
  platform::Node* look = Look();
  if (!look) return;
  // The look is activated for off as well as on, so RawPretzels(false) is also how the level's
  // empty oven gets shown.
  look->SetActive(true);
  for (const auto& child : look->Children()) {
    if (child->name == "Raw_Pretzel") child->SetActive(on);
  }
}

void PretzelOvenMaker::ChangeSpriteAccordingToUpgrade() {
  const auto level = static_cast<std::size_t>(PretzelLevel());
  for (const auto& slot : pretzel) {
    if (auto* renderer = Renderer(slot.Get()); renderer && pretzelSprite[level])
      renderer->sprite = pretzelSprite[level];
  }
  RawPretzels(false);
  Show(pretzelOvenOpen, true);
  Show(pretzelOvenClose, false);
  Show(ovenGlow, false);
}

void PretzelOvenMaker::ResetpretzelOven() { RawPretzels(false); }

void PretzelOvenMaker::SetBlenderOffLight() { Show(ovenGlow, false); }

bool PretzelOvenMaker::StartingPretzelOven() {
  if (!canStartpretzelOven) return false;
  baking_ = StartRoutine(PreparePretzel());
  return true;
}

bool PretzelOvenMaker::StillCookingUnder(const platform::Node& touched) const {
  // False when nothing bakes. During a batch, a touch on a slot or on its direct child also gives
  // false, so pretzels left from the last batch can still be picked up; a touch elsewhere on the
  // oven gives true.
  if (!ismaking) return false;
  for (const auto& slot : pretzel) {
    const platform::Node* s = slot.Get();
    if (s && (&touched == s || touched.Parent() == s)) return false;
  }
  return true;
}

int PretzelOvenMaker::ReadyPretzels() const {
  int n = 0;
  for (const auto& slot : pretzel) {
    const platform::Node* s = slot.Get();
    // A slot counts only if it and its child 0 are both active; the comparison adds 1 or 0.
    n += s && s->ActiveSelf() && s->ChildCount() > 0 && s->Child(0)->ActiveSelf();
  }
  return n;
}

platform::Routine PretzelOvenMaker::PreparePretzel() {
  if (auto* glow = Renderer(ovenGlow.Get())) glow->color.a = 0.5f;
  canStartpretzelOven = false;
  ismaking = true;
  Show(pretzelOvenOpen, false);
  Show(pretzelOvenClose, true);
  // Started after ismaking is set, since the glow loop leaves at its first step when that is
  // false.
  glowing_ = StartRoutine(GlowPretzelOven());
  RawPretzels(true);
  // The batch is as large as the row says now, and never more than the slots.
  const int batch =
      std::min(street_rows::CapacityAt(kCity, ApplianceRow(kOvenRow), OvenLevel()), static_cast<int>(pretzel.size()));
  if (InPlay()) Kitchen::Play(SoundState::SFX_CANDYFLOSS_MAKING);
  co_await platform::Seconds(street_rows::PreparationAt(kCity, ApplianceRow(kOvenRow), OvenLevel()));

  if (InPlay()) Kitchen::Play(SoundState::SFX_ITEM_READY);
  co_await platform::Seconds(kFinish);

  canStartpretzelOven = true;
  Show(pretzelOvenOpen, true);
  Show(pretzelOvenClose, false);
  Show(ovenGlow, false);
  ismaking = false;
  RawPretzels(false);
  const auto look = static_cast<std::size_t>(PretzelLevel());
  const Row row = ProductRow(kPretzelRow);
  const int price = street_rows::PriceAt(kCity, row, street_rows::StoredLevel(kCity, row));
  // The batch size was fixed at the start of the bake. Only the first slots up to that number are
  // looked at, and a full one is passed over, not made up for further on: with a batch of 2 and
  // slot 0 still full, only slot 1 gets a pretzel.
  for (int i = 0; i < batch; ++i) {
    platform::Node* slot = pretzel[static_cast<std::size_t>(i)].Get();
    if (!slot || slot->ChildCount() == 0) continue;
    platform::SpriteRenderer* renderer = Renderer(slot);
    // An active slot whose renderer is switched off counts as empty and is filled again.
    if (slot->ActiveSelf() && (!renderer || renderer->Enabled())) continue;  // still holds one
    platform::Node& item = *slot->Child(0);
    item.SetActive(true);
    if (auto* box = item.GetComponent<platform::BoxCollider>()) box->SetEnabled(true);
    slot->SetActive(true);
    if (renderer) {
      renderer->SetEnabled(true);
      if (pretzelSprite[look]) renderer->sprite = pretzelSprite[look];
    }
    if (auto* details = item.GetComponent<ProductDetails>()) {
      details->ID = kPretzel;
      details->isPreparedItem = true;
      details->price = price;
      details->XP = Products::PretzelXP;
    }
  }
  baking_ = {};
}

platform::Routine PretzelOvenMaker::GlowPretzelOven() {
  fadeOut = true;
  fadeIn = false;
  Show(ovenGlow, true);
  // The brightness is counted here and not read back from the glow. The glow begins at 0.5, the
  // first step sets 0.3, and it then climbs by 0.1 a step until it is no longer below kGlowHigh.
  // The step that finds a limit reached only turns the direction round.
  float value = 0.2f;
  while (true) {
    co_await platform::Seconds(kGlowStep);
    platform::SpriteRenderer* glow = Renderer(ovenGlow.Get());
    if (!ismaking || !glow) break;
    if (fadeOut) {
      if (glow->color.a < kGlowHigh) {
        value += static_cast<float>(kGlowStep);
        glow->color = {1, 1, 1, value};
      } else {
        fadeIn = true;
        fadeOut = false;
      }
    } else if (fadeIn) {
      if (glow->color.a > kGlowLow) {
        value -= static_cast<float>(kGlowStep);
        glow->color = {1, 1, 1, value};
      } else {
        fadeOut = true;
        fadeIn = false;
      }
    }
  }
  fadeIn = false;
  fadeOut = false;
  Show(ovenGlow, false);
  glowing_ = {};
}

void PretzelOvenMaker::ClearOven() {
  // Both routines are stopped before anything is reset. A baking routine left alive would finish
  // its wait and put pretzels into the slots just emptied.
  if (baking_) StopRoutine(baking_);
  if (glowing_) StopRoutine(glowing_);
  baking_ = {};
  glowing_ = {};
  ismaking = false;
  fadeIn = fadeOut = false;
  canStartpretzelOven = true;
  for (std::size_t i = 0; i < pretzel.size() && i < 3; ++i) Show(pretzel[i], false);
  Show(pretzelOvenOpen, true);
  Show(pretzelOvenClose, false);
  SetBlenderOffLight();
  ResetpretzelOven();
}

}  // namespace kalvette
