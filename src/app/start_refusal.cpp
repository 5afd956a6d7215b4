#include "app/start_refusal.h"

#include <cstdio>

#include "app/command_line.h"
#include "app/runtime.h"
#include "app/settings.h"
#include "channel/splash_screen_view.h"
#include "platform/engine.h"
#include "platform/message_window.h"
#include "sandbox/sandbox.h"
#include "shell/sound_clips.h"

namespace kalvette {

int RefuseStart(int exitCode, const std::string& why) {
  std::fprintf(stderr, "kalvette: %s\n", why.c_str());
  const std::string text = "Kalvette cannot start:\n\n" + why;
  if (showRefusal) {
    showRefusal("Kalvette", text);
  } else {
    platform::ShowMessageWindow("Kalvette", text);
  }
  return exitCode;
}

int RunGame(int argc, char** argv) {
  int exitCode = 0;
  auto cl = ParseCommandLine(argc, argv, exitCode);
  if (!cl) return exitCode;

  std::string error;
  std::filesystem::path settingsFile = cl->settingsGiven ? cl->settings : DefaultSettingsPath();
  auto settings = LoadSettings(settingsFile, cl->settingsGiven, &error);
  if (!settings) return RefuseStart(2, error);
  if (!cl->server.empty()) {
    // The command line's address is checked as the settings file's is.
    if (std::string why = AddressProblem(cl->server); !why.empty()) return RefuseStart(2, "--server " + why);
    settings->server = cl->server;
  }

  platform::EngineOptions engine;
  engine.fullscreen = cl->fullscreen;
  // The splash's pictures decode while the window's drawing device opens.
  engine.beforeDevice = [] { DecodeSplashPicturesAside(); };
  if (!platform::Engine::Start(engine, &error)) return RefuseStart(1, error);
  SoundClips::DecodeTunesAside(true);  // a street's first frame does not wait for its music
  RuntimeOptions options;
  options.dataDir = cl->dataDir;
  options.offline = cl->offline;
  options.settings = *settings;
  if (!Runtime::Boot(options, &error)) {
    platform::Engine::Shutdown();
    return RefuseStart(1, error);
  }
  // A rewarded video's stand-in plays for about two seconds before it pays.
  if (sandbox::Sandbox* local = Runtime::LocalSandbox()) local->Plugin().SetVideoPolls(120);
  int rc = platform::Engine::RunWindowed();
  Runtime::Shutdown();
  platform::Engine::Shutdown();
  return rc;
}

}  // namespace kalvette
