#pragma once
// A data folder of the test's own, for a test that runs the game's readers
// without starting the game: the balance document, for one, keeps its copy in
// the account's folder there.

#include "platform/services.h"
#include "platform/temp_folder.h"

namespace platform::testing {

class OwnDataFolder {
 public:
  OwnDataFolder() { Services::SetDataFolder(folder_.Path()); }
  ~OwnDataFolder() { Services::SetDataFolder({}); }
  OwnDataFolder(const OwnDataFolder&) = delete;
  OwnDataFolder& operator=(const OwnDataFolder&) = delete;

 private:
  TempFolder folder_;
};

}  // namespace platform::testing
