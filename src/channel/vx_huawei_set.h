#pragma once
// The restore-purchases button of the channel build: it asks the plug-in or
// the order recovery for unfinished orders, and says so when there are none.

#include "platform/component.h"
#include "platform/node.h"

namespace kalvette {

class VX_HuaweiSet : public platform::Component {
 public:
  platform::Ref<platform::Node> Huawei;     // the restore button
  platform::Ref<platform::Node> ShowChild;  // "nothing to restore"

  void Start() override;
  void OnClickHuiHu();
  void OnClickClose();
};

}  // namespace kalvette
