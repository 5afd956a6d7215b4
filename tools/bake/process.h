#pragma once
// Runs the outside programs the sound steps need (abc2midi, fluidsynth, sox).
// Arguments go straight to the program, never through a shell, so a file name
// or a recipe word cannot change what runs.

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct ToolRun {
  int exitCode = 0;
  std::string output;  // stdout and stderr together, for error messages
};

ToolRun RunTool(const std::vector<std::string>& argv, const std::filesystem::path& scratch);

// Runs the tool and fails, quoting its output, unless it exits with 0.
// `what` names the input being baked, for the message.
std::string RunToolOrFail(const std::vector<std::string>& argv, const std::filesystem::path& scratch,
                          const std::string& what);

}  // namespace bake
