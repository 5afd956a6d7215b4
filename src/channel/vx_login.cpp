#include "channel/vx_login.h"

#include "channel/plugin_halvorn.h"
#include "channel/policy_pages.h"

namespace kalvette {

void VX_Login::Start() {
  if (Oppo) Oppo->SetActive(PluginHalvorn::GameChannel == GameChannels::OPPO);
}

void VX_Login::OnClickOppoYHXY() { PolicyPages::Open(PolicyPages::kUserAgreement); }
void VX_Login::OnClickOppoYSZC() { PolicyPages::Open(PolicyPages::kPrivacy); }

}  // namespace kalvette
