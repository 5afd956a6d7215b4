#include "channel/plugin_halvorn.h"

namespace kalvette {

// The partner's plug-in keeps no copy of the player's values in this edition.
void PluginHalvorn::SaveMyInfo(std::string_view, std::string_view, int) {}

void PluginHalvorn::DeleteMyInfo(std::string_view) {}

}  // namespace kalvette
