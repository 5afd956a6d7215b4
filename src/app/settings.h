#pragma once
// The program's settings: hosts and keys, each with a shipped default, read
// from an optional JSON file. Unknown keys are refused so that a typo does not
// pass silently.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kalvette {

struct Settings {
  // Where the game's servers are; empty starts the local stand-in in-process.
  std::string server;
  // Values the game reads by name (hosts, keys); the shipped defaults fill in
  // what the file leaves out.
  std::map<std::string, std::string> values;

  std::string Get(const std::string& name) const;
  static const std::map<std::string, std::string>& Defaults();
};

// The default settings file: $XDG_CONFIG_HOME/kalvette/settings.json.
std::filesystem::path DefaultSettingsPath();

// Why `address` is no http:// or https:// address of a host (and port) the
// game can reach, or empty when it is one. The settings file's addresses and
// the command line's --server are checked alike.
std::string AddressProblem(std::string_view address);

// Reads a settings file. A missing optional file gives the defaults; a
// damaged one gives an error naming the file and what is wrong.
std::optional<Settings> LoadSettings(const std::filesystem::path& file, bool mustExist, std::string* error);

}  // namespace kalvette
