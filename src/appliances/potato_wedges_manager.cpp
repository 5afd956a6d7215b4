/*
 * Cooks batches of one appetizer for a street that sets product, and lays the finished pieces in
 * the slots of potatoWedges. StartNow checks the lock, prepares the free slots and starts
 * FryPotaoWedges, which waits out the cooking, fills the slots and frees the appliance for the
 * next batch. An inactive slot is a free one, and the methods that fill or clear slots rely on
 * that. baking_ guards the whole batch from its start to the filled slots, while isBaking keeps
 * the glow routine running.
 */
#include "appliances/potato_wedges_manager.h"

#include "appliances/pan_cooking_rows.h"
#include "kitchen/kitchen.h"
#include "kitchen/product_details.h"
#include "kitchen/products.h"
#include "level/play_mode.h"
#include "platform/collider.h"
#include "platform/scene.h"
#include "shell/menu_system.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "state/global_tables.h"
#include "state/run_context.h"
#include "tutorial/on_boarding.h"

namespace kalvette {
namespace {

bool LevelScreenShowing() {
  MenuSystem* menu = MenuSystem::instance();
  return menu && menu->CurrentStateID() == StateID::InGameState;
}

void InGameSound(SoundState id) {
  if (!LevelScreenShowing()) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(id);
}

void Show(const platform::Ref<platform::Node>& node, bool on) {
  if (node) node->SetActive(on);
}

// The picture on the slot's parent is on while a batch cooks for that slot and goes off when the
// piece appears.
void HolderPicture(platform::Node& slot, bool on) {
  platform::Node* holder = slot.Parent();
  auto* picture = holder ? holder->GetComponent<platform::SpriteRenderer>() : nullptr;
  if (picture) picture->SetEnabled(on);
}

void SetCollider(platform::Node* node, bool on) {
  auto* box = node ? node->GetComponent<platform::BoxCollider>() : nullptr;
  if (box) box->SetEnabled(on);
}

template <typename T>
T* Entry(const std::vector<T>& list, int i) {
  // An index outside the list gives null: with 3 entries, -1 and 3 both do, so the callers skip a
  // level or slot that has no picture. The pointer leads into the vector and is good only until
  // the vector changes size.
  return i >= 0 && i < static_cast<int>(list.size()) ? const_cast<T*>(&list[static_cast<size_t>(i)]) : nullptr;
}

}  // namespace

int PotatoWedgesManager::ApplianceLevel() const { return rows::Shown(rows::Appliance(Batch().applianceRow)); }
int PotatoWedgesManager::ProductLevel() const { return rows::Shown(rows::Product(Batch().productRow)); }

// An open-top appliance shows by its body whether a batch is on.
void PotatoWedgesManager::BodyLook(bool cooking, int level) {
  const FryerImages* look = Entry(fryerSprite, level);
  if (fryer && look) fryer->sprite = cooking ? look->fryerFrying : look->fryerIdle;
}

PotatoWedgesManager* PotatoWedgesManager::instance() { return platform::Instance<PotatoWedgesManager>::Get(); }

void PotatoWedgesManager::Awake() {
  if (!platform::Instance<PotatoWedgesManager>::Get()) platform::Instance<PotatoWedgesManager>::Set(this);
}

// The slots and the raw pieces inside wear the appetizer's level.
void PotatoWedgesManager::Start() {
  if (!ForThisStreet()) return;
  if (OpenTop()) BodyLook(false, ApplianceLevel());
  const AppetizerUpgrade* look = Entry(appetizerUpgrade, ProductLevel());
  if (!look) return;
  for (int i = 0; i < static_cast<int>(potatoWedges.size()); ++i) {
    platform::Node* slot = potatoWedges[static_cast<size_t>(i)].Get();
    auto* picture = slot ? slot->GetComponent<platform::SpriteRenderer>() : nullptr;
    if (auto* sprite = Entry(look->sprite, i); picture && sprite) picture->sprite = *sprite;
    const platform::Ref<platform::Node>* inside = Entry(rawAppetizer, i);
    auto* rawPicture = inside && *inside ? (*inside)->GetComponent<platform::SpriteRenderer>() : nullptr;
    if (auto* sprite = Entry(look->spriteRaw, i); rawPicture && sprite) rawPicture->sprite = *sprite;
  }
}

// Only a street that names its product runs a batch.
bool PotatoWedgesManager::ForThisStreet() const { return product != nullptr; }

// The chef challenge lends the batch by its reference level, as the kitchen does.
bool PotatoWedgesManager::Unlocked() const {
  // No unlocked entry means the batch has no lock; with an entry the kitchen decides, and where
  // there is no kitchen the entry's own value does.
  if (!Batch().unlocked) return true;
  const Kitchen* kitchen = Kitchen::Current();
  return kitchen ? kitchen->ItemUnlocked(*Batch().unlocked) : Batch().unlocked->Get();
}

const BatchProduct& PotatoWedgesManager::Batch() const {
  // A default batch is returned when no product is set, so callers can read its fields without
  // testing product; it is static because a reference to it leaves the method.
  static const BatchProduct kNothing;
  return product ? *product : kNothing;
}

int PotatoWedgesManager::Capacity() const {
  const ApplianceUpgrade* oven = rows::Appliance(Batch().applianceRow);
  // The celebrity chef mode reads the top level's capacity whatever level the appliance shows. A
  // missing row gives 0, and then no slot is filled.
  const int level = PlayMode::Current().Is(PlayModeKind::kCelebrityChef) ? rows::kTopLevel : ApplianceLevel();
  return oven ? rows::At(oven->capacity, level) : 0;
}

// An open-top appliance goes back to its idle look and its boil stops.
void PotatoWedgesManager::StopCooking(int level) {
  BodyLook(false, level);
  isBaking = false;  // the glow goes out at its next step
  if (!fryerParticle) return;
  fryerParticle->Stop(true, true);
  fryerParticle->node().SetActive(false);
}

// The tray and the stand under it take taps again once a batch is out (a
// lesson may have switched them off meanwhile). Every level's tray is
// switched: a kitchen may show the tray of the player's own level where the
// batch reads another (the chef challenge's).
void PotatoWedgesManager::TrayTappable(bool on) {
  for (const platform::Ref<platform::SpriteRenderer>& tray : raw) {
    if (!tray) continue;
    platform::Node& node = tray->node();
    SetCollider(&node, on);
    SetCollider(node.Parent(), on);
  }
}

// A piece from an earlier batch, or the place it lies in, is ready to take.
bool PotatoWedgesManager::StillCookingUnder(const platform::Node& touched) const {
  if (!baking_) return false;
  for (const platform::Ref<platform::Node>& slot : potatoWedges) {
    const platform::Node* piece = slot.Get();
    if (piece && (&touched == piece || &touched == piece->Parent())) return false;
  }
  return true;
}

void PotatoWedgesManager::StartNow() {
  // baking_ turns away a second tap, which would start another routine filling the same slots.
  if (!ForThisStreet() || baking_) return;
  // A locked batch may still start when its lent callback says so.
  if (!Unlocked() && !(Batch().lent && Batch().lent())) return;
  baking_ = true;
  const int capacity = Capacity();
  for (int i = 0; i < capacity && i < static_cast<int>(potatoWedges.size()); ++i) {
    platform::Node* slot = potatoWedges[static_cast<size_t>(i)].Get();
    // A piece left from an earlier batch keeps its slot and its record; only free slots are
    // cleared to ID -1 with no price or XP, so an unfinished piece carries no value.
    if (!slot || slot->ActiveSelf()) continue;
    HolderPicture(*slot, true);
    if (auto* record = slot->GetComponent<ProductDetails>()) {
      record->ID = -1;
      record->price = 0;
      record->XP = 0;
      record->isPreparedItem = true;
    }
  }
  if (OpenTop()) {
    BodyLook(true, ApplianceLevel());
    if (const auto lid = Batch().lidSound) {
      if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(*lid);
    }
  } else {
    Show(openedDoor, false);
    Show(closedDoor, true);
    Show(redLight, true);
    Show(greenLight, false);
    if (const auto close = Batch().closeSound) InGameSound(*close);
  }
  StartRoutine(FryPotaoWedges());
}

platform::Routine PotatoWedgesManager::FryPotaoWedges() {
  // The batch keeps the capacity and the level it started with.
  const int capacity = Capacity();
  const int level = ApplianceLevel();
  const bool openTop = OpenTop();
  auto inside = [&](bool on) {
    for (int i = 0; i < capacity && i < static_cast<int>(rawAppetizer.size()); ++i) {
      Show(rawAppetizer[static_cast<size_t>(i)], on);
    }
  };
  if (openTop && fryerParticle) {
    fryerParticle->node().SetActive(true);
    fryerParticle->Play();
  }
  if (openTop && glowRender) {
    isBaking = true;
    // After StopCooking the glow routine lives on until its next tick. If a new batch starts
    // within that tick, setting isBaking again keeps the old routine going, and glowRunning_
    // prevents a second one from moving the same picture.
    if (!glowRunning_) StartRoutine(PancakeBakinGlowEffect());
  }
  if (!openTop) inside(true);
  InGameSound(Batch().cookingSound);
  const ApplianceUpgrade* oven = rows::Appliance(Batch().applianceRow);
  const int seconds = PlayMode::Current().ChefKitchen() ? Global::superChefModeCookingTime
                                                        : (oven ? rows::At(oven->preprationTime, level) : 0);
  co_await platform::Seconds(seconds);

  if (!openTop) {
    Show(redLight, false);
    Show(greenLight, true);
  }
  InGameSound(SoundState::SFX_ITEM_READY);
  // doneAtReady decides when an open-top appliance stops: at the ready sound, or readyPause
  // seconds later as the pieces come out. With a pause of 1 the two are a second apart.
  const bool doneAtReady = openTop && Batch().doneAtReady;
  if (doneAtReady) StopCooking(level);
  co_await platform::Seconds(Batch().readyPause);

  if (openTop) {
    if (!doneAtReady) StopCooking(level);
  } else {
    inside(false);
    if (const auto open = Batch().openSound) InGameSound(*open);
    Show(greenLight, false);
    Show(closedDoor, false);
    Show(openedDoor, true);
  }
  const ProductUpgrade* bread = rows::Product(Batch().productRow);
  for (int i = 0; i < capacity && i < static_cast<int>(potatoWedges.size()); ++i) {
    platform::Node* slot = potatoWedges[static_cast<size_t>(i)].Get();
    // Tested again after the wait, so a slot whose piece was taken during the cooking is filled as
    // well.
    if (!slot || slot->ActiveSelf()) continue;
    slot->SetActive(true);
    HolderPicture(*slot, false);
    if (auto* picture = slot->GetComponent<platform::SpriteRenderer>()) picture->SetEnabled(true);
    if (auto* record = slot->GetComponent<ProductDetails>()) {
      record->ID = Batch().id;
      // The price follows the product's level at this moment, unlike the cooking time, which used
      // the appliance's level at the start.
      record->price = bread ? rows::At(bread->price, ProductLevel()) : 0;
      record->XP = Batch().xp ? *Batch().xp : Products::AppetizerXP;
    }
  }
  TrayTappable(true);
  baking_ = false;

  OnBoarding* guide = OnBoarding::Instance();
  if (!PlayMode::Current().ChefKitchen() && guide && guide->onBoardingPlaying && guide->orderedGarlicBreadFirstTime) {
    guide->HideInGameOnBoarding(waitTillGarlicBreaReadyMsg);
    guide->DisplayInGameOnBoarding(garlicBreadReadyMsg);
  }
}

// Only slots already switched off are cleaned, so the caller must switch off the delivered piece
// first. Pieces still lying in their slots keep their record.
void PotatoWedgesManager::ResetAfterRightDelivery() {
  if (!ForThisStreet()) return;
  const int capacity = Capacity();
  for (int i = 0; i < capacity && i < static_cast<int>(potatoWedges.size()); ++i) {
    platform::Node* slot = potatoWedges[static_cast<size_t>(i)].Get();
    if (!slot || slot->ActiveSelf()) continue;
    if (slot->ChildCount() > 0) slot->Child(0)->SetActive(false);
    if (auto* record = slot->GetComponent<ProductDetails>()) {
      record->ID = -1;
      record->price = 0;
      record->XP = 0;
    }
  }
}

// The glow's steps are counted in whole tenths so that it meets its bounds
// exactly; each step reads the brightness the glow shows.
platform::Routine PotatoWedgesManager::PancakeBakinGlowEffect() {
  glowRunning_ = true;
  fadeOut = true;
  if (glowRender) glowRender->node().SetActive(true);
  int tenths = kGlowStartTenths;
  auto shine = [this, &tenths](int by) {
    tenths += by;
    glowRender->color = platform::Color{1, 1, 1, static_cast<float>(tenths) / 10.f};
  };
  while (isBaking && glowRender) {
    co_await platform::Seconds(kGlowTick);
    // The renderer may go during the wait, and shine uses it untested.
    if (!glowRender) break;
    const float shown = glowRender->color.a;
    // fadeOut is the brightening half here and fadeIn the dimming half. The tick that finds a
    // bound reached only swaps the two flags, so the glow stays at that brightness for one more
    // tick.
    if (fadeOut) {
      // Once shine has set the colour, both sides come from the same division by 10, so equal
      // tenths give equal floats and rounding cannot carry the glow past its bound.
      if (shown < static_cast<float>(kGlowHighTenths) / 10.f) {
        shine(+1);
      } else {
        fadeIn = true;
        fadeOut = false;
      }
    } else if (fadeIn) {
      if (shown > static_cast<float>(kGlowLowTenths) / 10.f) {
        shine(-1);
      } else {
        fadeIn = false;
        fadeOut = true;
      }
    }
  }
  GlowOut();
}

void PotatoWedgesManager::GlowOut() {
  fadeIn = fadeOut = false;
  // Clearing glowRunning_ lets the next batch start the routine again.
  glowRunning_ = false;
  if (glowRender) glowRender->node().SetActive(false);
}

platform::Routine PotatoWedgesManager::StopReadyParticle() {
  co_await platform::Seconds(1);
  if (!readyParticle) co_return;
  readyParticle->Stop(true, true);
  readyParticle->node().SetActive(false);
}

}  // namespace kalvette
