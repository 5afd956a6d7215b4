#include "channel/vx_huawei_set.h"

#include "channel/plugin_halvorn.h"

namespace kalvette {

void VX_HuaweiSet::Start() {
  if (Huawei) Huawei->SetActive(true);
}

void VX_HuaweiSet::OnClickHuiHu() {
  if (PluginHalvorn::HWBuDanBtn) {
    PluginHalvorn::SendClickBuDanYanZheng();
    return;
  }
  if (!PluginHalvorn::ReadAndroidPayID() && ShowChild) ShowChild->SetActive(true);
}

void VX_HuaweiSet::OnClickClose() {
  if (ShowChild) ShowChild->SetActive(false);
}

}  // namespace kalvette
