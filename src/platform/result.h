#pragma once
// Outcomes of operations that touch the outside world (files, bundles) and can
// fail for reasons the caller should show: a value, or the text of what went
// wrong. `Status` is the same for operations that return nothing.

#include <string>
#include <utility>
#include <variant>

namespace platform {

class [[nodiscard]] Status {
 public:
  static Status Success() { return Status(); }
  static Status Failure(std::string error) {
    Status s;
    s.error_ = std::move(error);
    s.ok_ = false;
    return s;
  }

  bool Ok() const { return ok_; }
  explicit operator bool() const { return ok_; }
  // Empty on success.
  const std::string& Error() const { return error_; }

 private:
  Status() = default;
  std::string error_;
  bool ok_ = true;
};

template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: implicit on purpose
  static Result Failure(std::string error) { return Result(std::in_place_index<1>, std::move(error)); }

  bool Ok() const { return state_.index() == 0; }
  explicit operator bool() const { return Ok(); }

  // Following a failed result throws std::bad_variant_access.
  T& Value() & { return std::get<0>(state_); }
  const T& Value() const& { return std::get<0>(state_); }
  T&& Value() && { return std::get<0>(std::move(state_)); }
  T& operator*() & { return Value(); }
  const T& operator*() const& { return Value(); }
  T* operator->() { return &Value(); }
  const T* operator->() const { return &Value(); }

  // Empty on success.
  const std::string& Error() const {
    static const std::string kNone;
    return Ok() ? kNone : std::get<1>(state_);
  }

 private:
  template <std::size_t I, typename V>
  Result(std::in_place_index_t<I> tag, V&& v) : state_(tag, std::forward<V>(v)) {}
  std::variant<T, std::string> state_;
};

}  // namespace platform
