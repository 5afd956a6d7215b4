/*
 * Tries the publisher page hook first; if it is unset or returns false, the bridge shows a notice
 * instead.
 */
#include "channel/policy_pages.h"

#include "channel/plugin_halvorn.h"
#include "shell/ui_localize_script.h"

namespace kalvette::PolicyPages {

void Open(std::string_view path) {
  if (ScriptLocalize::openPublisherPage && ScriptLocalize::openPublisherPage(path)) return;
  if (PluginHalvorn* bridge = PluginHalvorn::Instance()) bridge->ShowNotice("pageCannotOpen");
}

}  // namespace kalvette::PolicyPages
