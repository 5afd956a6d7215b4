#pragma once
// The few stored values that do a little more than store: a flag the daily
// quests mirror, a counter seeded from another, a date that defaults to now,
// a list of texts, and a value whose write is ignored. Each still reads like a
// variable: Get, Set.

#include <string>
#include <string_view>
#include <vector>

#include "state/stored.h"

namespace kalvette {

// A flag that, once stored, is also handed to the daily quests.
struct QuestFlag {
  using Value = bool;
  using Default = bool;
  using Arg = bool;
  static bool Read(std::string_view key, bool fallback) { return Flag::Read(key, fallback); }
  static void Write(std::string_view key, bool value);
};

// A plain integer whose write stores nothing: it reads what an earlier build
// stored, or the default. (Callers keep the live value themselves.)
struct IntWithoutWrite {
  using Value = int;
  using Default = int;
  using Arg = int;
  static int Read(std::string_view key, int fallback) { return Int::Read(key, fallback); }
  static void Write(std::string_view, int) {}
};

// A scrambled counter (every value reads back) that began to be counted
// after another: while it reads 0 it takes the other's value first, so an
// older store starts it where the other stands.
class SeededCounter {
 public:
  constexpr SeededCounter(std::string_view key, const Stored<ScrambledB>& seed) : own_(key, 0), seed_(seed) {}
  int Get() const;
  void Set(int value) const { own_.Set(value); }
  int Add(int amount = 1) const;
  constexpr std::string_view Key() const { return own_.Key(); }

 private:
  Stored<ScrambledB> own_;
  const Stored<ScrambledB>& seed_;
};

// A date text that, while absent, reads as the game clock's time; storing it
// also saves the save document's properties block.
class LaunchDateText {
 public:
  constexpr explicit LaunchDateText(std::string_view key) : key_(key) {}
  std::string Get() const;
  void Set(std::string_view text) const;
  bool Exists() const;
  constexpr std::string_view Key() const { return key_; }

 private:
  std::string_view key_;
};

// A list of texts stored one per key: stem + index (0, 1, ...). A write also
// keeps the list it was given in `backing`, when there is one.
class StoredTextList {
 public:
  constexpr StoredTextList(std::string_view stem, int count, std::string_view fallback,
                           std::vector<std::string>* backing = nullptr)
      : stem_(stem), count_(count), default_(fallback), backing_(backing) {}
  std::vector<std::string> Get() const;
  void Set(const std::vector<std::string>& texts) const;
  std::string KeyOf(int index) const;
  constexpr int Count() const { return count_; }

 private:
  std::string_view stem_;
  int count_;
  std::string_view default_;
  std::vector<std::string>* backing_;
};

// Any stored integer, whatever its kind, for tables that mix kinds.
class AnyStoredInt {
 public:
  template <typename Kind>
    requires std::same_as<typename Kind::Value, int>
  constexpr AnyStoredInt(const Stored<Kind>& value)  // NOLINT: converts on purpose
      : key_(value.Key()), default_(value.Default()), read_(&Kind::Read), write_(&Kind::Write) {}

  int Get() const { return read_(key_, default_); }
  void Set(int value) const { write_(key_, value); }
  constexpr std::string_view Key() const { return key_; }

 private:
  std::string_view key_;
  int default_;
  int (*read_)(std::string_view, int);
  void (*write_)(std::string_view, int);
};

}  // namespace kalvette
