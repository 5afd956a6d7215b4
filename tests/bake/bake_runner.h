#pragma once
// Runs the real bake tool on files written into a private temporary folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace bake_test {

struct Outcome {
  int exitCode = 0;
  std::string output;  // stdout and stderr together
};

// Runs a command line given as separate words (each is quoted for the shell).
Outcome RunCommand(const std::vector<std::string>& words);

class BakeTest : public ::testing::Test {
 protected:
  BakeTest();
  ~BakeTest() override;

  std::filesystem::path Write(const std::string& name, const std::string& text) const;
  std::string Read(const std::string& name) const;
  std::filesystem::path At(const std::string& name) const { return dir / name; }
  Outcome Bake(std::vector<std::string> args) const;
  // atlas.json of a baked bundle.
  nlohmann::ordered_json Atlas(const std::string& bundle) const;

  std::filesystem::path dir;
};

}  // namespace bake_test
