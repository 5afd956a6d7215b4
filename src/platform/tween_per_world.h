#pragma once
// Plumbing shared by the motion systems (tweens, animators, particles, sound
// sources). Their state lives exactly as long as the world: it is owned by the
// frame hook it registers, so a fresh world (World::Reset) starts with none,
// and nothing of an old world's tweens or particles can reach the new one.

#include <memory>
#include <vector>

#include "platform/object.h"
#include "platform/world.h"

namespace platform {

// The world's one T, made on first use; its Step() runs in the given phase.
template <typename T>
T& PerWorld(FramePhase phase, int order = 0) {
  static std::weak_ptr<T> current;
  if (std::shared_ptr<T> live = current.lock()) return *live;
  auto made = std::make_shared<T>();
  current = made;
  World::Get().AddPhaseHook(phase, [made] { made->Step(); }, order);
  return *made;
}

// Components enrolled while enabled, stepped in the order they enrolled.
// Leaving only clears the slot, so stepping may enrol or remove freely.
template <typename T>
class EnrolledList {
 public:
  void Add(T& item) { items_.emplace_back(&item); }
  void Remove(const T& item) {
    for (Ref<T>& r : items_) {
      if (r.Get() == &item) r.Reset();
    }
  }
  template <typename F>
  void ForEach(F&& f) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (T* t = items_[i].Get()) f(*t);
    }
    std::erase_if(items_, [](const Ref<T>& r) { return !r; });
  }

 private:
  std::vector<Ref<T>> items_;
};

// Runtime state that a copy does not take: a clone starts fresh.
template <typename T>
struct Fresh {
  T value{};
  Fresh() = default;
  Fresh(const Fresh&) {}
  Fresh& operator=(const Fresh&) {
    value = T{};
    return *this;
  }
};

}  // namespace platform
