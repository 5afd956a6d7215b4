#pragma once
// The remote switches and A/B resources the sandbox assigns when its switch
// file says nothing else. Every feature switch is off until the feature it
// guards is built; the rest read "DEFAULT", which means nothing assigned.

#include <span>
#include <string_view>

namespace sandbox {

struct SwitchDefault {
  std::string_view name;  // The game's name for the resource, for people reading the file.
  std::string_view id;    // The resource id the game asks for.
  std::string_view attribute;
  std::string_view value;
};

std::span<const SwitchDefault> SwitchDefaults();

}  // namespace sandbox
