// Kalvette: the program.

#include <cstdio>

#include "app/command_line.h"
#include "app/runtime.h"
#include "app/settings.h"
#include "channel/splash_screen_view.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "sandbox/sandbox.h"
#include "shell/sound_clips.h"

int main(int argc, char** argv) {
  int exitCode = 0;
  auto cl = kalvette::ParseCommandLine(argc, argv, exitCode);
  if (!cl) return exitCode;

  std::string error;
  std::filesystem::path settingsFile = cl->settingsGiven ? cl->settings : kalvette::DefaultSettingsPath();
  auto settings = kalvette::LoadSettings(settingsFile, cl->settingsGiven, &error);
  if (!settings) {
    std::fprintf(stderr, "kalvette: %s\n", error.c_str());
    return 2;
  }
  if (!cl->server.empty()) settings->server = cl->server;

  platform::EngineOptions engine;
  engine.fullscreen = cl->fullscreen;
  // The splash's pictures decode while the window's drawing device opens.
  engine.beforeDevice = [] { kalvette::DecodeSplashPicturesAside(); };
  if (!platform::Engine::Start(engine, &error)) {
    std::fprintf(stderr, "kalvette: %s\n", error.c_str());
    return 1;
  }
  kalvette::SoundClips::DecodeTunesAside(true);  // a street's first frame does not wait for its music
  kalvette::RuntimeOptions options;
  options.dataDir = cl->dataDir;
  options.offline = cl->offline;
  options.settings = *settings;
  if (!kalvette::Runtime::Boot(options, &error)) {
    std::fprintf(stderr, "kalvette: %s\n", error.c_str());
    platform::Engine::Shutdown();
    return 1;
  }
  // A rewarded video's stand-in plays for about two seconds before it pays.
  if (sandbox::Sandbox* local = kalvette::Runtime::LocalSandbox()) local->Plugin().SetVideoPolls(120);
  int rc = platform::Engine::RunWindowed();
  kalvette::Runtime::Shutdown();
  platform::Engine::Shutdown();
  return rc;
}
