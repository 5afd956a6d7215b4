#pragma once
// Objects and handles. Every node and component registers in one slot table;
// a Ref<T> names its target by slot and generation, so it goes empty the
// moment the target is destroyed instead of dangling.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>

namespace platform {

struct Handle {
  std::uint32_t index = 0;  // 0 is never a live slot
  std::uint32_t generation = 0;
  friend bool operator==(Handle a, Handle b) = default;
};

class Object;

// Thrown when an empty Ref is followed.
class EmptyRefError : public std::logic_error {
 public:
  explicit EmptyRefError(const std::string& what) : std::logic_error(what) {}
};

namespace registry {
Object* Find(Handle h);
Handle Reserve();                     // a slot with no object yet (used while cloning)
void Bind(Handle h, Object* object);  // fills a reserved slot
Handle Add(Object* object);
void Release(Handle h);  // the slot's generation moves on: every Ref to it is empty
std::size_t LiveCount();
}  // namespace registry

// While a subtree is cloned, handles of the source map to handles of the copy,
// so references inside the copied subtree point into the copy.
struct CloneContext {
  std::unordered_map<std::uint64_t, Handle> remap;
  static CloneContext*& Current();
  static std::uint64_t Key(Handle h) { return (std::uint64_t{h.generation} << 32) | h.index; }
  Handle Map(Handle h) const {
    auto it = remap.find(Key(h));
    return it == remap.end() ? h : it->second;
  }
};

// Base of nodes and components: owns one registry slot for its lifetime.
class Object {
 public:
  Object();
  Object(const Object& source);  // a copy gets its own slot (or the one reserved for it while cloning)
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  Handle handle() const { return handle_; }

 public:
  struct Reserved {
    Handle handle;
  };

 protected:
  // Takes a slot reserved beforehand (copies of subtrees).
  explicit Object(Reserved r) : handle_(r.handle) { registry::Bind(handle_, this); }

 public:
  // False once destroyed, also while the memory is still held back to the end of the frame.
  bool Alive() const { return registry::Find(handle_) == this; }

 private:
  Handle handle_;
};

// A generation-checked handle. Empty once its target is destroyed; following
// an empty Ref throws EmptyRefError.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : handle_(target ? target->handle() : Handle{}) {}
  Ref(T& target) : handle_(target.handle()) {}
  template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : handle_(other.handle()) {}
  Ref(const Ref& other) : handle_(Remapped(other.handle_)) {}
  Ref& operator=(const Ref& other) = default;

  T* Get() const {
    Object* o = registry::Find(handle_);
    return o ? static_cast<T*>(o) : nullptr;
  }
  T& operator*() const { return Follow(); }
  T* operator->() const { return &Follow(); }
  explicit operator bool() const { return Get() != nullptr; }
  Handle handle() const { return handle_; }
  void Reset() { handle_ = {}; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  static Handle Remapped(Handle h) {
    CloneContext* c = CloneContext::Current();
    return c ? c->Map(h) : h;
  }
  T& Follow() const {
    T* t = Get();
    if (!t) throw EmptyRefError("followed an empty reference");
    return *t;
  }
  Handle handle_;
};

// Ref<Base> to Ref<Derived>; empty when the target is not a Derived.
template <typename To, typename From>
Ref<To> RefCast(const Ref<From>& from) {
  return Ref<To>(dynamic_cast<To*>(from.Get()));
}

}  // namespace platform
