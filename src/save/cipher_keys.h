#pragma once
// The shipped values of the three cipher secrets. They are settings: the
// program's settings may replace each one, and CipherKeys::Current() holds
// what is in use. Every build and device that must read the same files needs
// the same values.

#include <string>
#include <string_view>

namespace kalvette {

// The key text of the local save file (15 letters and digits).
inline constexpr std::string_view kDefaultSaveFileKey = "Kv7mQe2RtW9pXa4";
// The key of the data files (32 printable characters: a 256-bit key).
inline constexpr std::string_view kDefaultFileKey = "Tq7#mW2!rZ9&kP4@xN6$bV1%hL8^cJ3*";
// The initialisation vector of the data files (16 letters and digits).
inline constexpr std::string_view kDefaultFileIv = "h3Jx9Qa2Lm7Vz5Rc";

struct CipherKeys {
  std::string saveFileKey{kDefaultSaveFileKey};
  std::string fileKey{kDefaultFileKey};
  std::string fileIv{kDefaultFileIv};

  // The values in use; the settings write theirs here at start-up.
  static CipherKeys& Current() {
    static CipherKeys keys;
    return keys;
  }
};

}  // namespace kalvette
