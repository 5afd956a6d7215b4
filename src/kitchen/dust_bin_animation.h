#pragma once
// The dustbin's lid: it opens when an item is held over the bin during play
// (and while no guide step forbids it) and shuts by itself half a second later.

#include "platform/collider.h"
#include "platform/component.h"
#include "platform/node.h"

namespace kalvette {

class DustBinAnimation : public platform::Component {
 public:
  static DustBinAnimation* instance();

  platform::Ref<platform::Node> openBin;
  platform::Ref<platform::Node> closeBin;

  void Start() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;
  void CloseDustBin();
};

}  // namespace kalvette
