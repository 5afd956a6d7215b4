/*
 * Shows and hides the steamer's parts on request and answers what is showing, without a clock of
 * its own. The nodes' own active flags are the state: portions and green lamps are counted by
 * reading them back, so there is no separate counter to keep in step.
 * ChangeSpriteAccordingToUpgrade sets the starting look and notes the mode, which StillCooking
 * needs later.
 */
#include "kitchens/bubbletea/boba_steamer.h"

#include <algorithm>

#include "platform/collider.h"
#include "platform/particle_system.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"

namespace kalvette {

namespace {

void Show(const platform::Ref<platform::Node>& node, bool on) {
  if (platform::Node* n = node.Get()) n->SetActive(on);
}

bool Shown(const platform::Ref<platform::Node>& node) {
  const platform::Node* n = node.Get();
  return n && n->ActiveSelf();
}

// A missing sprite leaves the old picture in place rather than blanking it.
void Picture(const platform::Ref<platform::Node>& node, const std::shared_ptr<platform::Sprite>& sprite) {
  platform::Node* n = node.Get();
  if (!n || !sprite) return;
  if (auto* renderer = n->GetComponent<platform::SpriteRenderer>()) renderer->sprite = sprite;
}

}  // namespace

BobaSteamer* BobaSteamer::instance() { return platform::Instance<BobaSteamer>::Get(); }

void BobaSteamer::ChangeSpriteAccordingToUpgrade(bool automatic, int level) {
  // A level outside the four pictures takes the nearest one, so 5 gives picture 3 and -1 gives
  // picture 0.
  const auto at = static_cast<std::size_t>(std::clamp(level, 0, 3));
  // Show only sets a lamp's own flag, so the group above the lamps has to be active for them to be
  // seen; the first lamp is used to reach it.
  if (platform::Node* lamp = redLight[0].Get(); lamp && lamp->Parent()) lamp->Parent()->SetActive(true);
  if (platform::Node* lamp = greenlight[0].Get(); lamp && lamp->Parent()) lamp->Parent()->SetActive(true);
  for (const auto& lamp : redLight) Show(lamp, true);
  GreenOff();
  HidePortions();
  Picture(bobaSteamer, automatic ? autoCookerbobaSteamerSprite : bobaSteamerSprite[at]);
  // The automatic steamer's body keeps its collider so that a touch on it is
  // answered; the kitchen's press rule refuses it, so it still cannot be pressed.
  if (platform::Node* body = bobaSteamer.Get()) {
    if (auto* box = body->GetComponent<platform::BoxCollider>()) box->SetEnabled(true);
  }
  automatic_ = automatic;
  if (automatic) {
    ShowCover(false);
  } else {
    Steam(false);
    ShowCover(true);
    Picture(bobaSteamerSwitchOFF, bobaSteamerSwitchOFFSprite[at]);
  }
}

bool BobaSteamer::PortionShown(int i) const {
  return i >= 0 && i < kPortions && Shown(boba[static_cast<std::size_t>(i)]);
}

int BobaSteamer::PortionsShown() const {
  int n = 0;
  for (int i = 0; i < kPortions; ++i) n += PortionShown(i);
  return n;
}

bool BobaSteamer::AddPortion() {
  for (int i = 0; i < kPortions; ++i) {
    if (PortionShown(i)) continue;
    Show(boba[static_cast<std::size_t>(i)], true);
    return true;
  }
  return false;
}

// The picture and collider are switched on before hiding because AddPortion only activates the
// node: a portion whose parts had been turned off would otherwise come back unseen or untouchable.
void BobaSteamer::UsePortion(int i) {
  if (i < 0 || i >= kPortions) return;
  platform::Node* portion = boba[static_cast<std::size_t>(i)].Get();
  if (!portion) return;
  if (auto* renderer = portion->GetComponent<platform::SpriteRenderer>()) renderer->SetEnabled(true);
  if (auto* box = portion->GetComponent<platform::BoxCollider>()) box->SetEnabled(true);
  portion->SetActive(false);
}

void BobaSteamer::HidePortions() {
  for (const auto& portion : boba) Show(portion, false);
}

bool BobaSteamer::StillCooking() const { return automatic_ && Shown(bobasteamparticle); }

void BobaSteamer::Steam(bool on) {
  Show(bobasteamparticle, on);
  if (platform::Node* steam = bobasteamparticle.Get()) {
    if (auto* effect = steam->GetComponent<platform::ParticleSystem>()) {
      if (on)
        effect->Play();
      else
        effect->Stop();
    }
  }
}

void BobaSteamer::ShowCover(bool on) { Show(bobaSteamerSwitchOFF, on); }

// A count of 7 lights five lamps, and zero or less lights none.
void BobaSteamer::LightGreen(int count) {
  for (int i = 0; i < std::min(count, kLamps); ++i) Show(greenlight[static_cast<std::size_t>(i)], true);
}

void BobaSteamer::GreenOff() {
  for (const auto& lamp : greenlight) Show(lamp, false);
}

int BobaSteamer::GreenLit() const {
  int n = 0;
  for (const auto& lamp : greenlight) n += Shown(lamp);
  return n;
}

}  // namespace kalvette
