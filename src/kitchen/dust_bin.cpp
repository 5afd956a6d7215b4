#include "kitchen/dust_bin.h"

#include <string>

#include "events/super_chef_master.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen.h"
#include "kitchen/plate_details.h"
#include "kitchen/plate_pouring.h"
#include "kitchen/play_reporter.h"
#include "kitchen/product_manager.h"
#include "kitchen/serving.h"
#include "kitchen/street.h"
#include "level/game_manager.h"
#include "level/play_mode.h"
#include "platform/collider.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "tutorial/lesson_flow.h"

namespace kalvette {

namespace {

void Picture(platform::Node* node, bool on) {
  if (!node) return;
  if (auto* picture = node->GetComponent<platform::SpriteRenderer>()) picture->SetEnabled(on);
}

void EmptyHolder(const DiscardRule& rule, HeldItem& hand, platform::Node& held) {
  platform::Node* source = hand.itemSelected.Get();
  switch (rule.kind) {
    case DiscardKind::sauce: {
      held.SetPosition(hand.itemPos);
      platform::Node* holder = held.Parent();
      if (holder && holder->name.find("Storage") != std::string::npos) {
        RemovePicture(held);
        FreeWarmerSlot(held);
      } else if (rule.giveBack)
        rule.giveBack(held);
      ReleaseHeld(hand, false);  // the pan's or slot's own item stays in the scene
      return;
    }
    case DiscardKind::topping:
      RemovePicture(held);
      break;
    case DiscardKind::ready:
      if (source && rule.giveBack) rule.giveBack(*source);
      hand.canMatchWithCustomers = false;
      break;
    case DiscardKind::dish:
      if (source) {
        source->SetActive(true);
        Picture(source, false);
        Picture(source->Parent(), true);
        if (auto* dish = source->GetComponent<ProductManager>()) {
          auto* plate = dish->Plate();
          if (plate) plate->ResetPlate();
          dish->Reset();
          // A dish from a holder that is no plate (an oven) is handed back to it.
          if (!plate && rule.giveBack) rule.giveBack(*source);
        }
      }
      break;
  }
  hand.itemSelected.Reset();
  hand.isItemSelected = false;
  ReleaseHeld(hand, true);
}

}  // namespace

bool ThrowAway(const BinSite& site, const ServeProfile& profile) {
  ServeReport report;
  report.what = ServeReport::What::kDiscard;
  report.accepted = false;
  platform::Node* held = site.hand.selectedObject.Get();
  const DiscardRule* rule = nullptr;
  if (held) {
    // Whatever is held goes at the bin: a chef event takes a like for it and
    // the lid sounds, even for an item the bin then has no rule for, which
    // stays in the hand and costs nothing.
    PlayMode::Current().DishThrown();
    site.hand.wrongDelivery = false;
    ProductManager::Sound(SoundState::SFX_DUST_BIN_DUMP);
    rule = profile.DiscardFor(*held);
  }
  if (rule) {
    const int cost = rule->price ? rule->price(*held, site.hand.itemSelected.Get()) : 0;
    GameManager* level = GameManager::instance();
    report.accepted = true;
    report.price = cost;
    report.broke = !level || GameManager::coinsCollected < 1;
    if (site.scoreDeduction) site.scoreDeduction->text = "-" + std::to_string(cost);
    if (site.scoreDeductionAnimator) site.scoreDeductionAnimator->SetTrigger("DeductTrigger");
    // The level takes it off on its next frame; a second throw in the same
    // frame replaces the first.
    if (level) GameManager::coinsLost = cost;
    EmptyHolder(*rule, site.hand, *held);
    lessons::SauceBinned();
  }
  if (site.reporter) site.reporter->Report(report);
  return report.accepted;
}

}  // namespace kalvette
