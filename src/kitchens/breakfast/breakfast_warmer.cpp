// The hot plate: a main laid on it lies flat at the size of its place, and an
// egg turns into the hot plate's own picture of a kept egg a moment later.

#include <cctype>

#include "kitchens/breakfast/breakfast_kitchen_manager.h"
#include "platform/node.h"
#include "platform/sprite_renderer.h"

namespace kalvette {

namespace {

constexpr double kEggTurns = 0.01;  // game seconds before a kept egg takes its hot-plate picture

}  // namespace

void BreakfastKitchenManager::DressKeptMain(platform::Node& kept, const platform::Node& slot, int main,
                                            bool fromGlide) {
  const bool egg = main == 0;
  if (!fromGlide) {
    kept.SetLocalEulerZ(0);
    kept.SetActive(true);
    // The slot's name carries its place, "Storage1" to "Storage4".
    for (char c : slot.name) {
      if (c < '1' || c > '4') continue;
      const glm::vec2 s = (egg ? storageItemTargetScale : storageItemScale)[static_cast<std::size_t>(c - '1')];
      kept.SetLocalScale({s.x, s.y, kept.LocalScale().z});
    }
  }
  if (egg) StartRoutine(WarmEgg(platform::Ref<platform::Node>(&kept)));
}

platform::Routine BreakfastKitchenManager::WarmEgg(platform::Ref<platform::Node> kept) {
  co_await platform::Seconds(kEggTurns);
  platform::Node* egg = kept.Get();
  auto* picture = egg ? egg->GetComponent<platform::SpriteRenderer>() : nullptr;
  if (picture && storageEggSprites) picture->sprite = storageEggSprites;
}

}  // namespace kalvette
