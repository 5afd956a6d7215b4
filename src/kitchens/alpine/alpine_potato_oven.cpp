#include "kitchens/alpine/alpine_potato_oven.h"

#include "appliances/plate_batch_cooker.h"
#include "platform/sprite_renderer.h"

namespace kalvette {

namespace {

void Show(const platform::Ref<platform::Node>& node, bool on) {
  if (platform::Node* n = node.Get()) n->SetActive(on);
}

// The glow's alpha, in tenths, for the picture over the door.
void GlowAlpha(const platform::Ref<platform::Node>& glow, int tenths) {
  platform::Node* n = glow.Get();
  auto* picture = n ? n->GetComponent<platform::SpriteRenderer>() : nullptr;
  if (picture) picture->color = picture->color.WithAlpha(static_cast<float>(tenths) / 10.f);
}

}  // namespace

void PotatoOven::Baking() {
  StopAllRoutines();
  Dark();
  const PlateBatchCooker* oven = cooker.Get();
  if (!oven) return;
  StartRoutine(LightLamps(static_cast<double>(oven->Seconds()) / 3.0));
  StartRoutine(GlowPotatoOven());
}

void PotatoOven::Dark() {
  for (const auto& lamp : ovenLights) Show(lamp, false);
}

platform::Routine PotatoOven::LightLamps(double third) {
  for (const auto& lamp : ovenLights) {
    const PlateBatchCooker* oven = cooker.Get();
    if (!oven || !oven->Busy()) break;
    Show(lamp, true);
    co_await platform::Seconds(third);
  }
}

// The glow brightens a tenth at a time to full, dims to a tenth and
// brightens again, every tenth of a second while the oven bakes. Tenths
// are counted whole so that the turns fall on the same steps every bake.
platform::Routine PotatoOven::GlowPotatoOven() {
  int shown = 3;
  int pulse = 2;
  bool brightening = true;
  GlowAlpha(ovenGlow, shown);
  for (;;) {
    co_await platform::Seconds(0.1);
    const PlateBatchCooker* oven = cooker.Get();
    if (!oven || !oven->Busy()) break;
    if (brightening) {
      if (shown < 10)
        shown = ++pulse;
      else
        brightening = false;
    } else {
      if (shown > 1)
        shown = --pulse;
      else
        brightening = true;
    }
    GlowAlpha(ovenGlow, shown);
  }
  Show(ovenGlow, false);
}

}  // namespace kalvette
