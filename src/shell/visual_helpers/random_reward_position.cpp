#include "shell/visual_helpers/random_reward_position.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/random.h"
#include "shell/visual_helpers/plugin_extension.h"

namespace kalvette {

namespace {
constexpr int kComboSlots = 8;
// The default steps always find a place; other steps from a scene might not, and must not hang the game.
constexpr int kMostDraws = 10000;
}  // namespace

void RandomRewardPosition::ResetAllImage() {
  std::size_t i = 0;
  for (auto& image : imageOfRewardss) {
    if (noComboImages.empty()) break;
    if (image) image->sprite = noComboImages[i];
    if (i + 1 < noComboImages.size()) {
      ++i;
    } else {
      PluginExtension::Shuffle(noComboImages);
      i = 0;
    }
  }
}

// A slot is free when neither it nor its two neighbours on each side were chosen.
bool RandomRewardPosition::Free(int slot) const {
  for (int near = slot - 2; near <= slot + 2; ++near) {
    if (std::find(indexes.begin(), indexes.end(), near) != indexes.end()) return false;
  }
  return true;
}

void RandomRewardPosition::Choose(int slot) {
  indexes.push_back(slot);
  startValue = slot;
  const std::size_t k = indexes.size() - 1;
  auto& image = imageOfRewardss.at(static_cast<std::size_t>(slot));
  if (image && k < comboImages.size()) image->sprite = comboImages[k];
  rewardImageList.emplace_back(image ? &image->node() : nullptr);
}

void RandomRewardPosition::FindRandomPositionForGiftPlacment() {
  ResetAllImage();
  PluginExtension::Shuffle(noComboImages);
  PluginExtension::Shuffle(comboImages);
  platform::Random& random = platform::GameRandom();
  startValue = random.Range(0, maxCirclePoint);
  indexes.clear();
  rewardImageList.clear();
  if (diffArray.empty() || static_cast<int>(imageOfRewardss.size()) < maxCirclePoint) return;
  for (int draws = 0; static_cast<int>(indexes.size()) < kComboSlots; ++draws) {
    if (draws == kMostDraws) {
      platform::LogError("No ring places left for the rewards after {} draws ({} placed)", draws, indexes.size());
      return;
    }
    const int d = diffArray[static_cast<std::size_t>(random.Range(0, static_cast<int>(diffArray.size())))];
    const int slot = startValue + d - 1;
    if (slot >= maxCirclePoint) {
      startValue = 0;  // round the ring again
    } else if (Free(slot)) {
      Choose(slot);
    }
  }
}

}  // namespace kalvette
