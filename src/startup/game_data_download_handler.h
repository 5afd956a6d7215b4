#pragma once
// The upgrade data download that the live-operations object may carry. This
// edition of the game ships its upgrade data with the balance document, so the
// check has nothing to fetch.

#include "platform/component.h"

namespace kalvette {

class GameDataDownloadHandler : public platform::Component {
 public:
  void CheckForDownloadingUpgradeData() {}
};

}  // namespace kalvette
