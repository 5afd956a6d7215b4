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
  if (bridge) bridge->ReadAndroidPayID();
  // TODO(channel): the order query says whether an order was pending; until it does, none ever is.
  if (ShowChild) ShowChild->SetActive(true);
}

void VX_HuaweiSet::OnClickClose() {
  if (ShowChild) ShowChild->SetActive(false);
}

}  // namespace kalvette
