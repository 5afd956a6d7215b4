#pragma once
// The summer offer. TODO(offers): the offer; no scene has it yet.

#include "platform/node.h"

namespace kalvette {

class ChineseNewYearEvent {
 public:
  static ChineseNewYearEvent* instance() { return nullptr; }
  platform::Ref<platform::Node> chineseOfferPopUp;
  void DisableChineseOfferPopUp(bool) {}
};

}  // namespace kalvette
