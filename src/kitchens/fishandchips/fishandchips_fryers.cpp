/*
 * Sets up the chips fryer and the crumpet pan for the street, and binds the beer batter's
 * pictures. Awake gives each appliance its rules and its hooks for the tap, the cooking, the end
 * and the filling of a slot; the hooks hold what is particular to it, such as lamps, effects and
 * raw batter. AssignSprites only loads the picture tables, and ChangeSpriteAcordingToUpgrade puts
 * them on the renderers, so the tables have to be bound first.
 */
#include "kitchens/fishandchips/fishandchips_fryers.h"

#include <algorithm>

#include "appliances/pan_cooking_rows.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/ingredients.h"
#include "kitchen/product_details.h"
#include "kitchen/product_ids.h"
#include "kitchen/products.h"
#include "kitchens/fishandchips/fishandchips_rows.h"
#include "platform/collider.h"
#include "platform/scene.h"

namespace kalvette {

namespace {

template <typename T>
T* Entry(std::vector<T>& list, int i) {
  // Gives null for an index outside the list, negative ones included, so callers can pass a
  // computed index and test the result.
  return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(i)] : nullptr;
}

// The picture of a level table, the level kept within the table.
std::shared_ptr<platform::Sprite> AtLevel(const LevelPictures& pictures, int level) {
  // A level below 0 gives the first picture and one past the end gives the last; the table must
  // not be empty.
  return pictures[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(pictures.size()) - 1))];
}

void Bind(LevelPictures& pictures, const std::array<std::string_view, 4>& names, const FindPicture& find) {
  // Without a finder every entry becomes null, which also clears pictures bound earlier.
  for (std::size_t i = 0; i < pictures.size(); ++i) pictures[i] = find ? find(names[i]) : nullptr;
}

void StopEffect(const platform::Ref<platform::ParticleSystem>& effect) {
  if (!effect) return;
  // Stopped while its node is still active, and hidden afterwards.
  effect->Stop(true, true);
  effect->node().SetActive(false);
}

void Show(const platform::Ref<platform::Node>& node, bool on) {
  if (node) node->SetActive(on);
}

}  // namespace

void Beerbatter::Bind(const FindPicture& find) {
  auto fill = [&](std::vector<std::shared_ptr<platform::Sprite>>& pictures,
                  const std::vector<std::string_view>& names) {
    // Cleared first so that binding twice does not double the list. A name without a picture still
    // adds a null entry, which keeps each picture at the index of its name.
    pictures.clear();
    for (std::string_view name : names) pictures.push_back(find ? find(name) : nullptr);
  };
  fill(beerbatterSprite, beerbatterSpriteName);
  fill(beerbatterSpriteWithCod, beerbatterSpriteWithCodName);
}

// ---- the chips fryer ----

HandCutChipsFryer* HandCutChipsFryer::instance() { return platform::Instance<HandCutChipsFryer>::Get(); }

void HandCutChipsFryer::Awake() {
  // The first fryer to wake stays the instance; a later one does not replace it.
  if (!platform::Instance<HandCutChipsFryer>::Get()) platform::Instance<HandCutChipsFryer>::Set(this);
  rules = {.applianceRow = FishAndChipsRows::kChipsFryer,
           .fill = Fill::kWithinCapacity,
           .tapSound = SoundState::SFX_CANDYFLOSS_MAKER_TAP,
           .makingSound = SoundState::SFX_CORN_DOG_FRY};
  // A function and not a stored number, so each tap and each finish looks up the level that holds
  // at that moment.
  const auto level = [] { return rows::Shown(rows::Appliance(FishAndChipsRows::kChipsFryer)); };
  // The hooks capture this and must not be called once the fryer is gone. The lit picture comes on
  // with the tap and onDone puts the unlit one back, so the two must stay a pair.
  onTap = [this, level](int) {
    if (deepFryerParent) deepFryerParent->sprite = AtLevel(deepFryerOnSprite, level());
  };
  onCooking = [this](int) {
    if (!fryerParticle) return;
    fryerParticle->node().SetActive(true);
    fryerParticle->Play();
  };
  onDone = [this, level](int) {
    StopEffect(fryerParticle);
    if (deepFryerParent) deepFryerParent->sprite = AtLevel(deepFryerOffSprite, level());
  };
  fillSlot = [this](platform::Node& slot, int index) { Fill(slot, index); };
}

void HandCutChipsFryer::Start() { ChangeSpriteAcordingToUpgrade(); }

void HandCutChipsFryer::AssignSprites(const FindPicture& find) {
  Bind(deepFryerOnSprite, deepFryerOnSpriteName, find);
  Bind(deepFryerOffSprite, deepFryerOffSpriteName, find);
  Bind(handCutChipsSprite, handCutChipsSpriteName, find);
}

// Returns the fryer to rest: unlit picture, every slot hidden. Portions lying in the slots vanish
// with them, so it is not for use while chips wait to be served.
void HandCutChipsFryer::ChangeSpriteAcordingToUpgrade() {
  const int level = rows::Shown(rows::Appliance(FishAndChipsRows::kChipsFryer));
  if (deepFryerParent) deepFryerParent->sprite = AtLevel(deepFryerOffSprite, level);
  const auto chips = AtLevel(handCutChipsSprite, level);
  for (auto& ref : slots) {
    platform::Node* slot = ref.Get();
    if (!slot) continue;
    // The slot and the portion under it each have a renderer, and both get the picture so that
    // they match.
    if (auto* picture = slot->GetComponent<platform::SpriteRenderer>()) picture->sprite = chips;
    platform::Node* portion = slot->ChildCount() > 0 ? slot->Child(0) : nullptr;
    if (auto* picture = portion ? portion->GetComponent<platform::SpriteRenderer>() : nullptr) picture->sprite = chips;
    if (slot->ActiveSelf()) slot->SetActive(false);
  }
}

void HandCutChipsFryer::Fill(platform::Node& slot, int index) {
  // The tissue list runs parallel to the slots; a slot without an entry simply gets none.
  if (platform::Ref<platform::Node>* tissue = Entry(handCutChipsTissue, index); tissue && *tissue) {
    (*tissue)->SetActive(true);
  }
  // The chips keep the player's own level, in the chef challenge too.
  const IngredientUpgrade* row = rows::Ingredient(FishAndChipsRows::kHandCutChips);
  const int level = rows::Stored(row);
  if (auto* picture = slot.GetComponent<platform::SpriteRenderer>())
    picture->sprite = AtLevel(handCutChipsSprite, level);
  platform::Node* portion = slot.ChildCount() > 0 ? slot.Child(0) : nullptr;
  // Without a child there is no portion to carry the id, price and XP, so the slot ends up with
  // its picture alone.
  if (!portion) return;
  if (auto* record = portion->GetComponent<IngredientDetails>()) {
    record->ID = IngredientIds::Ingredient_Hand_Cut_Chips;
    // A missing row prices the portion at 0.
    record->price = row ? rows::At(row->price, level) : 0;
    record->XP = Ingredients::IngredientXP[IngredientIds::Ingredient_Hand_Cut_Chips];
  }
  // Switched on with every filling, so that the new portion can be touched even if its collider
  // was off.
  if (auto* box = portion->GetComponent<platform::BoxCollider>()) box->SetEnabled(true);
}

platform::Routine HandCutChipsFryer::StopReadyParticle() {
  co_await platform::Seconds(1);
  StopEffect(readyParticle);
}

// ---- the crumpet pan ----

CrumpetPanmaker* CrumpetPanmaker::instance() { return platform::Instance<CrumpetPanmaker>::Get(); }

void CrumpetPanmaker::Awake() {
  if (!platform::Instance<CrumpetPanmaker>::Get()) platform::Instance<CrumpetPanmaker>::Set(this);
  rules = {.applianceRow = FishAndChipsRows::kCrumpetPan,
           .fill = Fill::kFirstEmpty,
           .tapSound = SoundState::SFX_CANDYFLOSS_MAKER_TAP,
           .makingSound = SoundState::SFX_CANDYFLOSS_MAKING};
  onTap = [this](int capacity) {
    // Each entry is the raw batter for a whole batch of one size, so a single entry is shown: a
    // capacity of 2 shows entry 1 and no other. A capacity of 0 asks for entry -1, and nothing
    // shows.
    if (platform::Ref<platform::Node>* batter = Entry(crumpetBatterRaw, capacity - 1); batter && *batter) {
      (*batter)->SetActive(true);
    }
  };
  onCooking = [this](int) { SetFryerOnOffLight(true); };
  onDone = [this](int) {
    SetFryerOnOffLight(false);
    // Hides the whole list instead of the entry shown at the tap, so it works even if the capacity
    // has changed since.
    HideBatter();
  };
  fillSlot = [this](platform::Node& slot, int) { Fill(slot); };
}

void CrumpetPanmaker::Start() {
  Show(GreenLight, true);
  Show(RedLight, false);
  ChangeSpriteAcordingToUpgrade();
}

void CrumpetPanmaker::AssignSprites(const FindPicture& find) {
  Bind(crumpetPanSprite, crumpetPanSpriteName, find);
  Bind(crumpetSprite, crumpetSpriteName, find);
}

void CrumpetPanmaker::ChangeSpriteAcordingToUpgrade() {
  // The picture is picked by the pan's capacity and not by its level: a capacity of 2 takes entry
  // 2, and one beyond the table takes the last.
  if (crumpetPan) crumpetPan->sprite = AtLevel(crumpetPanSprite, Capacity());
  HideBatter();
}

// Both lamps are set from one value, so exactly one is lit: red while frying, green when idle.
void CrumpetPanmaker::SetFryerOnOffLight(bool isfrying) {
  Show(RedLight, isfrying);
  Show(GreenLight, !isfrying);
}

void CrumpetPanmaker::HideBatter() {
  for (auto& batter : crumpetBatterRaw) {
    if (batter && batter->ActiveSelf()) batter->SetActive(false);
  }
}

// Unlike the chips, the crumpet keeps its record and collider on the slot itself, so no child is
// needed.
void CrumpetPanmaker::Fill(platform::Node& slot) {
  const ProductUpgrade* row = rows::Product(FishAndChipsRows::kCrumpet);
  if (auto* picture = slot.GetComponent<platform::SpriteRenderer>()) {
    // The picture uses the level shown and the price below uses the stored one, so the two can
    // come from different levels.
    picture->sprite = AtLevel(crumpetSprite, rows::Shown(row));
  }
  if (auto* record = slot.GetComponent<ProductDetails>()) {
    record->ID = ProductIds::Crumpet;
    record->isPreparedItem = true;
    record->price = rows::PriceAtStored(row);
    record->XP = Products::CrumpetXP;
  }
  if (auto* box = slot.GetComponent<platform::BoxCollider>()) box->SetEnabled(true);
}

platform::Routine CrumpetPanmaker::StopReadyParticle() {
  // The effect stays for one second from the start of this routine; a missing effect is passed
  // over by StopEffect.
  co_await platform::Seconds(1);
  StopEffect(readyParticle);
}

}  // namespace kalvette
