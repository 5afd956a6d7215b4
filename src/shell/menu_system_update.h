#pragma once
// The per-frame event of a level, and the shape of the game's other argument-
// less multicast callbacks. Adding and removing replace the whole list, so a
// raise walks a list that no subscriber change alters while it runs (one that
// leaves during the raise is still called in that frame). Two subscriptions are
// the same when they name the same method on the same object; a subscriber
// whose object is gone is skipped and dropped.

#include <functional>
#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"

namespace kalvette {

class UpdateHandler {
 public:
  template <typename T>
  void Add(T& owner, void (T::*method)()) {
    auto next = std::make_shared<List>(list_ ? *list_ : List{});
    next->push_back({owner.handle(), platform::MethodKey::Of(method), [&owner, method] { (owner.*method)(); }});
    list_ = std::move(next);
  }
  // Takes out one subscription equal to this one (the first added).
  template <typename T>
  void Remove(T& owner, void (T::*method)()) {
    RemoveFirst(owner.handle(), platform::MethodKey::Of(method));
  }
  bool Empty() const { return !list_ || list_->empty(); }
  std::size_t Count() const { return list_ ? list_->size() : 0; }
  void Clear() { list_.reset(); }
  // Calls the subscribers in the order they joined.
  void Raise();

 private:
  struct Entry {
    platform::Handle owner;
    platform::MethodKey key;
    std::function<void()> call;
  };
  using List = std::vector<Entry>;
  void RemoveFirst(platform::Handle owner, const platform::MethodKey& key);
  void DropDead();

  std::shared_ptr<const List> list_;
};

}  // namespace kalvette
