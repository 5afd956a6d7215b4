#pragma once
// The live-operations bridge. TODO(analytics): the bridge; until it lands there is none.

namespace kalvette {

enum class StarterPackType { var_no_starter_pack = 0, var_old_starter_pack = 1, var_new_starter_pack = 2 };

class SwrveManager {
 public:
  static SwrveManager* GetInstance() { return nullptr; }
  StarterPackType starterPackType = StarterPackType::var_no_starter_pack;
  int rateUsVariant = 0;
  // Reads which A/B tests are switched on. TODO(analytics): the tests.
  void CheckAnyABTestingEnabled() {}
};

}  // namespace kalvette
