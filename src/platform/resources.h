#pragma once
// Shipped resources: the baked files next to the program (res/), with an
// optional folder whose files replace shipped ones of the same name.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace platform {

class Resources {
 public:
  static void SetRoot(std::filesystem::path root);
  static void SetOverride(std::filesystem::path folder);  // empty: none
  static const std::filesystem::path& Root();
  // The folder the running program sits in.
  static std::filesystem::path ProgramFolder();
  // A shipped file by relative name ("bundles/engine.kvb"); the override wins.
  static std::optional<std::filesystem::path> Find(std::string_view name);
  static std::optional<Bytes> Read(std::string_view name);
  static std::optional<std::string> ReadText(std::string_view name);
};

}  // namespace platform
