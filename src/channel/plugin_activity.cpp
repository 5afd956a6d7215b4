/*
 * Holds the process-wide table that owns each installed activity under its class name and hands
 * out plain, non-owning pointers to callers.
 */
#include "channel/plugin_activity.h"

#include <map>

namespace kalvette {
namespace {

std::map<std::string, std::unique_ptr<PluginActivity>, std::less<>>& Installed() {
  static std::map<std::string, std::unique_ptr<PluginActivity>, std::less<>> installed;
  return installed;
}

}  // namespace

PluginActivity* PluginActivity::GetInstance(std::string_view className) {
  auto it = Installed().find(className);
  return it == Installed().end() ? nullptr : it->second.get();
}

void PluginActivity::Install(std::string className, std::unique_ptr<PluginActivity> activity) {
  if (activity) {
    // Assigning over an existing entry destroys the activity it held, so pointers taken earlier
    // end there.
    Installed()[std::move(className)] = std::move(activity);
  } else if (auto it = Installed().find(className); it != Installed().end()) {
    Installed().erase(it);
  }
}

}  // namespace kalvette
