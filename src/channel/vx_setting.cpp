/*
 * Switches the settings screen's QQ node on for the OPPO channel alone, off without a bridge, and
 * passes both link taps to PolicyPages.
 */
#include "channel/vx_setting.h"

#include "channel/plugin_halvorn.h"
#include "channel/policy_pages.h"

namespace kalvette {

void VX_Setting::Start() {
  PluginHalvorn* bridge = PluginHalvorn::Instance();
  if (QQ) QQ->SetActive(bridge && bridge->GameChannel == GameChannels::OPPO);
}

void VX_Setting::OnClickYHXY() { PolicyPages::Open(PolicyPages::kUserAgreement); }
void VX_Setting::OnClickYSZC() { PolicyPages::Open(PolicyPages::kPrivacy); }

}  // namespace kalvette
