/*
 * Hands out the slots behind handles and decides whether a handle still names a living object. A
 * slot's generation rises on release, so handle {5, 1} finds nothing once slot 5 is reused as {5,
 * 2}. Copies made during a clone take the slot reserved for them, so references mapped to that
 * slot reach the copy.
 */
#include "platform/object.h"

#include <vector>

namespace platform {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
  bool used = false;
};

struct Table {
  std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 stays empty
  std::vector<std::uint32_t> free;
  std::size_t live = 0;
};

Table& T() {
  static Table table;
  return table;
}

}  // namespace

namespace registry {

Object* Find(Handle h) {
  Table& t = T();
  if (h.index == 0 || h.index >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[h.index];
  return (s.used && s.generation == h.generation) ? s.object : nullptr;
}

Handle Reserve() {
  Table& t = T();
  std::uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(t.slots.size());
    t.slots.emplace_back();
  }
  // Taken only after emplace_back, which may move all the slots. Until Bind runs, Find gives null
  // for this handle.
  Slot& s = t.slots[index];
  s.used = true;
  s.object = nullptr;
  ++t.live;
  return {index, s.generation};
}

void Bind(Handle h, Object* object) { T().slots[h.index].object = object; }

Handle Add(Object* object) {
  Handle h = Reserve();
  Bind(h, object);
  return h;
}

void Release(Handle h) {
  Table& t = T();
  if (h.index == 0 || h.index >= t.slots.size()) return;
  Slot& s = t.slots[h.index];
  if (!s.used || s.generation != h.generation) return;
  s.used = false;
  s.object = nullptr;
  ++s.generation;
  t.free.push_back(h.index);
  --t.live;
}

std::size_t LiveCount() { return T().live; }

}  // namespace registry

CloneContext*& CloneContext::Current() {
  static CloneContext* current = nullptr;
  return current;
}

Object::Object() : handle_(registry::Add(this)) {}

Object::Object(const Object& source) {
  CloneContext* c = CloneContext::Current();
  Handle mapped = c ? c->Map(source.handle_) : source.handle_;
  // Map returns its input when it has no entry, so an equal handle means no slot was reserved and
  // the copy registers afresh.
  if (c && !(mapped == source.handle_)) {
    handle_ = mapped;
    registry::Bind(handle_, this);
  } else {
    handle_ = registry::Add(this);
  }
}

Object::~Object() {
  // The slot may have been released earlier and given to another object, which must keep it.
  if (registry::Find(handle_) == this) registry::Release(handle_);
}

}  // namespace platform
