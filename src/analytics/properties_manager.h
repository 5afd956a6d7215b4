#pragma once
// User properties. TODO(analytics): the properties; until they land nothing is reported.

namespace kalvette {

class PropertiesManager {
 public:
  static PropertiesManager* GetInstance() { return nullptr; }
  void SetPlayerTotalSessions(int) {}
  void SetPlayerMaxAge(int) {}
  void SetPlayerSessionFrequency(float) {}
};

}  // namespace kalvette
