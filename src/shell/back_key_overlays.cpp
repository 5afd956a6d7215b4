/*
 * Keeps a list of panels and offers them a back press from the highest layer down until one takes
 * it. The first press polled in a frame settles the answer, and later polls read it from the
 * shared FrameAnswer.
 */
#include "shell/back_key_overlays.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/world.h"
#include "shell/menu_system.h"

namespace kalvette::back_key {
namespace {

struct Entry {
  platform::Ref<platform::Component> owner;
  int layer;
  Overlay overlay;
};

std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

// One answer a frame, whatever screens poll: a run that starts again counts its frames anew.
struct FrameAnswer {
  std::uint64_t frame = UINT64_MAX;
  double realtime = -1;
  bool left = false;
};
FrameAnswer& Answer() {
  static FrameAnswer answer;
  return answer;
}

bool OfferToPanels() {
  std::vector<Entry>& entries = Entries();
  std::erase_if(entries, [](const Entry& e) { return !e.owner; });
  // A copy: closing a panel may add or drop panels.
  std::vector<Entry> open = entries;
  // Stable, so panels on the same layer are asked in the order they were added.
  std::stable_sort(open.begin(), open.end(), [](const Entry& a, const Entry& b) { return a.layer > b.layer; });
  for (const Entry& e : open) {
    // The owner is tested again because an overlay called earlier in this loop may have destroyed
    // it.
    if (e.owner && e.overlay()) return true;
  }
  return false;
}

}  // namespace

void AddOverlay(platform::Component& owner, int layer, Overlay overlay) {
  Entries().push_back({platform::Ref<platform::Component>(&owner), layer, std::move(overlay)});
}

bool PressLeftForTheScreen(bool pressed) {
  // A poll without a press leaves the stored answer alone.
  if (!pressed) return false;
  FrameAnswer& answer = Answer();
  const std::uint64_t frame = platform::Time::frameCount();
  const double realtime = platform::Time::realtimeSinceStartup();
  if (answer.frame != frame || answer.realtime != realtime) {
    answer.frame = frame;
    answer.realtime = realtime;
    // While isBackDisabled is set, no panel is asked and the answer is true.
    answer.left = MenuSystem::isBackDisabled || !OfferToPanels();
  }
  return answer.left;
}

}  // namespace kalvette::back_key
