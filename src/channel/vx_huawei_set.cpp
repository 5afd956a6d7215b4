#include "channel/vx_huawei_set.h"

#include "channel/plugin_halvorn.h"

namespace kalvette {

void VX_HuaweiSet::Start() {
  if (Huawei) Huawei->SetActive(true);
}

void VX_HuaweiSet::OnClickHuiHu() {
  PluginHalvorn* bridge = PluginHalvorn::Instance();
  if (bridge && bridge->HWBuDanBtn) {
    bridge->SendClickBuDanYanZheng();
    return;
  }
  // The panel says there is nothing to restore; a stored order is asked about instead.
  const bool pending = bridge && bridge->ReadAndroidPayID();
  if (!pending && ShowChild) ShowChild->SetActive(true);
}

void VX_HuaweiSet::OnClickClose() {
  if (ShowChild) ShowChild->SetActive(false);
}

}  // namespace kalvette
