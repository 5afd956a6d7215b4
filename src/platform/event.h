#pragma once
// Multicast events. Raising calls a snapshot of the subscribers, so joining or
// leaving during the call changes only later raises; subscribers whose owner
// was destroyed are skipped and dropped.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/object.h"

namespace platform {

template <typename... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  // Joins; the subscription ends with its owner. Returns an id for Remove.
  std::uint64_t Add(const Object& owner, Callback callback) {
    auto next = std::make_shared<List>(*Current());
    std::uint64_t id = ++lastId_;
    next->push_back({owner.handle(), id, std::move(callback)});
    list_ = std::move(next);
    return id;
  }
  void Remove(std::uint64_t id) {
    Replace([id](const Sub& s) { return s.id == id; });
  }
  void RemoveAll(const Object& owner) {
    Handle h = owner.handle();
    Replace([h](const Sub& s) { return s.owner == h; });
  }
  bool Empty() const { return !list_ || list_->empty(); }
  std::size_t Count() const { return list_ ? list_->size() : 0; }

  void Raise(Args... args) {
    std::shared_ptr<const List> snapshot = list_;
    if (!snapshot) return;
    bool dead = false;
    for (const Sub& s : *snapshot) {
      if (!registry::Find(s.owner)) {
        dead = true;
        continue;
      }
      s.callback(args...);
    }
    if (dead) Replace([](const Sub& s) { return registry::Find(s.owner) == nullptr; });
  }

 private:
  struct Sub {
    Handle owner;
    std::uint64_t id;
    Callback callback;
  };
  using List = std::vector<Sub>;

  std::shared_ptr<const List> Current() {
    if (!list_) list_ = std::make_shared<List>();
    return list_;
  }
  template <typename Pred>
  void Replace(Pred remove) {
    if (!list_) return;
    auto next = std::make_shared<List>();
    for (const Sub& s : *list_) {
      if (!remove(s)) next->push_back(s);
    }
    list_ = std::move(next);
  }

  std::shared_ptr<const List> list_;
  std::uint64_t lastId_ = 0;
};

}  // namespace platform
