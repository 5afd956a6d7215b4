#pragma once
// The program's options.

#include <filesystem>
#include <optional>
#include <string>

namespace kalvette {

struct CommandLine {
  std::filesystem::path dataDir;   // empty: $XDG_DATA_HOME/kalvette
  std::string server;              // overrides the settings file
  std::filesystem::path settings;  // empty: the default file, optional
  bool settingsGiven = false;
  bool fullscreen = false;
  bool offline = false;  // play as with no network: no local servers, no server calls
};

// Parses argv. Returns nothing when the program should exit (help, version,
// or a bad option, after printing), with the exit code in exitCode.
std::optional<CommandLine> ParseCommandLine(int argc, char** argv, int& exitCode);

}  // namespace kalvette
