#pragma once
// Starting and stopping a run of the game, shared by the game itself and the
// test driver: the data folder and its lock, the preferences store, the clock
// and random source, the resource folders, the frame hooks that commit
// storage, and the first scene.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/settings.h"
#include "platform/dates.h"

namespace sandbox {
class Sandbox;
}

namespace kalvette {

struct RuntimeOptions {
  std::filesystem::path dataDir;  // empty: the default data folder
  Settings settings;
  std::optional<platform::DateTime> now;  // fixed start time; the clock then follows game time
  std::uint32_t seed = 0;
  bool seedGiven = false;
  std::filesystem::path assets;              // files here replace shipped resources of the same name
  std::string firstScene = "SplashScreen";   // the first scene of the start-up road
  bool offline = false;                      // no network: no local servers either
  std::function<void()> registerMoreScenes;  // tests add scenes of their own
};

class Runtime {
 public:
  static bool Boot(const RuntimeOptions& options, std::string* error);
  static void Shutdown();
  static const RuntimeOptions& Options();
  // The game server's address (the local stand-in's when none is set); empty offline.
  static const std::string& ServerUrl();
  // The in-process stand-ins of the outside world (tests make them misbehave); null before Boot.
  static sandbox::Sandbox* LocalSandbox();
};

// Every scene of the game, registered by name.
void RegisterScenes();
// Adds every street's descriptor to the street list (RegisterScenes does it too).
void RegisterStreets();

}  // namespace kalvette
