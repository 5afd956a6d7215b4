/*
 * Shows the login panel's Oppo node only when a plug-in bridge exists with GameChannel OPPO, and
 * opens the matching policy page on each link tap.
 */
#include "channel/vx_login.h"

#include "channel/plugin_halvorn.h"
#include "channel/policy_pages.h"

namespace kalvette {

void VX_Login::Start() {
  PluginHalvorn* bridge = PluginHalvorn::Instance();
  if (Oppo) Oppo->SetActive(bridge && bridge->GameChannel == GameChannels::OPPO);
}

void VX_Login::OnClickOppoYHXY() { PolicyPages::Open(PolicyPages::kUserAgreement); }
void VX_Login::OnClickOppoYSZC() { PolicyPages::Open(PolicyPages::kPrivacy); }

}  // namespace kalvette
