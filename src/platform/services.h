#pragma once
// The device services the running game uses, installed by the program at
// start: the wall clock, the web client, the mixer, (real, or fixed for tests and playtests), the
// preferences store and the data folder. Game code reaches them here so that
// a test can put in its own.

#include <filesystem>
#include <memory>

#include "platform/clock.h"
#include "platform/http.h"
#include "platform/mixer.h"
#include "platform/preferences.h"

namespace platform {

class Services {
 public:
  static WallClock& Clock();
  static void SetClock(std::shared_ptr<WallClock> clock);

  // The preferences store; a memory-only one until the program opens the real one.
  static Preferences& Prefs();
  static void SetPrefs(std::unique_ptr<Preferences> prefs);

  // The web client; replies arrive between frames.
  static HttpClient& Http();
  // The sound mixer (silent when there is no sound card).
  static Mixer& Audio();

  static const std::filesystem::path& DataFolder();
  static void SetDataFolder(std::filesystem::path folder);

  static void Reset();
};

}  // namespace platform
