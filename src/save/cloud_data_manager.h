#pragma once
// The save document. TODO(save): the save; no scene has the manager yet.

namespace kalvette {

class CloudDataManager {
 public:
  static CloudDataManager* Instance() { return nullptr; }
  void SavePropertiesData() {}
  // TODO(save): builds and writes the save document.
  void SaveAllDataToCloud() {}
};

}  // namespace kalvette
