#pragma once
// Flags on top of the per-account store, kept as the integers 1 and 0. Only a
// stored 1 is true; any other integer reads false.

#include <string_view>

namespace kalvette {

class PlayerPrefsX {
 public:
  // True, or false when the write failed (the failure is logged, not thrown).
  static bool SetBool(std::string_view key, bool value);
  // An absent key reads false.
  static bool GetBool(std::string_view key);
  // An absent key, or one holding no integer, reads as the fallback.
  static bool GetBool(std::string_view key, bool fallback);
};

}  // namespace kalvette
