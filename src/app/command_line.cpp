/*
 * Turns argv into a CommandLine with CLI11, which leaves the parse by an exception for help,
 * version and bad options alike.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

namespace kalvette {

std::optional<CommandLine> ParseCommandLine(int argc, char** argv, int& exitCode) {
  CommandLine cl;
  CLI::App app{"Kalvette: run a kitchen truck down seventeen streets.", "kalvette"};
  app.set_version_flag("--version", std::string("kalvette ") + KALVETTE_VERSION);
  std::string dataDir, settings;
  app.add_option("--data-dir", dataDir, "Folder for saved progress (default: $XDG_DATA_HOME/kalvette)");
  app.add_option("--server", cl.server, "Address of the game server (default: a local stand-in)");
  app.add_option("--settings", settings, "Settings file (default: $XDG_CONFIG_HOME/kalvette/settings.json)");
  app.add_flag("--fullscreen", cl.fullscreen, "Start in full screen (Alt+Enter switches)");
  app.add_flag("--offline", cl.offline, "Play as with no network (no server, no local stand-in)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Prints the text that belongs to the exception and gives the code: zero for help and version,
    // nonzero for a bad option.
    exitCode = app.exit(e);
    return std::nullopt;
  }
  cl.dataDir = dataDir;
  cl.settings = settings;
  // Judged by the text, so an empty value counts as not given.
  cl.settingsGiven = !settings.empty();
  return cl;
}

}  // namespace kalvette
