#pragma once
// The save document. TODO(save): the save; no scene has the manager yet.

#include <string_view>

namespace kalvette {

class CloudDataManager {
 public:
  static CloudDataManager* Instance() { return nullptr; }
  void SavePropertiesData() {}
  // TODO(save): builds and writes the save document.
  void SaveAllDataToCloud() {}
  // TODO(save): writes a save document's values into the account's store.
  void WriteAllCloudDataToLocal(std::string_view) {}
};

}  // namespace kalvette
