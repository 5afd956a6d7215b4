#pragma once
// A fresh device for each test: an empty preferences file in a folder of its
// own, the anonymous account and a fixed clock.

#include <gtest/gtest.h>

#include <memory>

#include "platform/clock.h"
#include "platform/services.h"
#include "platform/temp_folder.h"
#include "state/vx_data.h"

namespace kalvette::testing {

class StateTest : public ::testing::Test {
 protected:
  StateTest() {
    platform::Services::SetDataFolder(folder.Path());
    OpenStore();
    platform::Services::SetClock(clock);
    VX_Data::UseAnonymousAccount();
  }
  ~StateTest() override {
    VX_Data::UseAnonymousAccount();
    platform::Services::Reset();
  }

  // Closes the store (committing it) and opens it again from its file, as a
  // new run of the game would.
  void Restart() {
    platform::Services::SetPrefs(nullptr);
    OpenStore();
  }
  void OpenStore() { platform::Services::SetPrefs(std::make_unique<platform::Preferences>(folder / "prefs.db")); }

  platform::testing::TempFolder folder;
  std::shared_ptr<platform::FixedClock> clock =
      std::make_shared<platform::FixedClock>(platform::DateTime::Utc(2027, 1, 7, 12, 0, 0));
};

}  // namespace kalvette::testing
