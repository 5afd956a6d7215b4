#pragma once
// A stored player value is one line: a key, a kind and a default.
//
//   inline constexpr Stored<Flag> isBGMusicOn{"isBGMusicOn", true};
//   if (Global::isBGMusicOn.Get()) ...;   Global::isBGMusicOn.Set(false);
//
// Nothing is cached: every Get is one read of the account's store and every
// Set one write, so a value is always what the store holds. A key that is
// absent, or that holds a value of another kind, reads as the default.
//
// The kinds:
//   Flag        true or false, stored as the integer 1 or 0 (only 1 is true)
//   ScrambledA  an integer stored scrambled; a negative value reads as the default
//   ScrambledB  an integer stored scrambled; every value reads back as written
//   Int         a plain integer
//   Float       a 32-bit float
//   Text        a text with a literal default (which may be empty)
//   MaybeText   a text whose default is "no text" (std::nullopt), which is not
//               the empty text

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace kalvette {

// The default of a MaybeText value.
struct NoText {};

struct Flag {
  using Value = bool;
  using Default = bool;
  using Arg = bool;
  static bool Read(std::string_view key, bool fallback);
  static void Write(std::string_view key, bool value);
};

// The keys read or written scrambled in this process, noted only when asked
// (the test driver, whose `pref` prints a value as the game reads it).
struct ScrambledKeys {
  static inline bool noting = false;
  static std::set<std::string, std::less<>>& Seen();
};

struct ScrambledA {
  using Value = int;
  using Default = int;
  using Arg = int;
  static int Read(std::string_view key, int fallback);
  static void Write(std::string_view key, int value);
};

struct ScrambledB {
  using Value = int;
  using Default = int;
  using Arg = int;
  static int Read(std::string_view key, int fallback);
  static void Write(std::string_view key, int value) { ScrambledA::Write(key, value); }
};

struct Int {
  using Value = int;
  using Default = int;
  using Arg = int;
  static int Read(std::string_view key, int fallback);
  static void Write(std::string_view key, int value);
};

struct Float {
  using Value = float;
  using Default = float;
  using Arg = float;
  static float Read(std::string_view key, float fallback);
  static void Write(std::string_view key, float value);
};

struct Text {
  using Value = std::string;
  using Default = std::string_view;
  using Arg = std::string_view;
  static std::string Read(std::string_view key, std::string_view fallback);
  static void Write(std::string_view key, std::string_view value);
};

struct MaybeText {
  using Value = std::optional<std::string>;
  using Default = NoText;
  using Arg = std::string_view;
  static std::optional<std::string> Read(std::string_view key, NoText);
  static void Write(std::string_view key, std::string_view value) { Text::Write(key, value); }
};

// Whole-number addition that stops at the ends of the stored 32-bit integer
// instead of overflowing: a wallet or a counter at the top stays at the top
// rather than coming round to nothing.
constexpr int SaturatingAdd(int a, int b) {
  const std::int64_t sum = std::int64_t{a} + b;
  return static_cast<int>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

// Deletes the key of any stored value (the value then reads as its default).
void DeleteStoredKey(std::string_view key);
bool HasStoredKey(std::string_view key);

template <typename Kind>
class Stored {
 public:
  using Value = typename Kind::Value;

  constexpr Stored(std::string_view key, typename Kind::Default fallback) : key_(key), default_(fallback) {}
  constexpr explicit Stored(std::string_view key)
    requires std::same_as<typename Kind::Default, NoText>
      : key_(key) {}

  Value Get() const { return Kind::Read(key_, default_); }
  void Set(typename Kind::Arg value) const { Kind::Write(key_, value); }

  // Counters: a read, an addition and a write; returns the new value.
  Value Add(int amount = 1) const
    requires std::same_as<Value, int>
  {
    const int raised = SaturatingAdd(Get(), amount);
    Set(raised);
    return raised;
  }

  constexpr std::string_view Key() const { return key_; }
  constexpr typename Kind::Default Default() const { return default_; }
  bool Exists() const { return HasStoredKey(key_); }
  void Delete() const { DeleteStoredKey(key_); }

 private:
  std::string_view key_;
  [[no_unique_address]] typename Kind::Default default_{};
};

}  // namespace kalvette
