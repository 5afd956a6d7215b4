#include "state/player_prefs_x.h"

#include <exception>

#include "platform/log.h"
#include "state/vx_data.h"

namespace kalvette {

bool PlayerPrefsX::SetBool(std::string_view key, bool value) {
  try {
    VX_Data::SetInt(key, value ? 1 : 0);
    return true;
  } catch (const std::exception& e) {
    platform::LogWarning("PlayerPrefsX: cannot write {}: {}", key, e.what());
    return false;
  }
}

bool PlayerPrefsX::GetBool(std::string_view key) { return VX_Data::GetInt(key) == 1; }

// Asking for the fallback's own integer answers "absent" and "another kind"
// with the fallback in one read.
bool PlayerPrefsX::GetBool(std::string_view key, bool fallback) { return VX_Data::GetInt(key, fallback ? 1 : 0) == 1; }

}  // namespace kalvette
