/*
 * Runs a command through the shell, gathers its output and exit code, and gives the bake tests a
 * fixture with a folder of its own. A test writes its sources there, Bake puts the tool's path
 * before the arguments and passes them to RunCommand, and Read or Atlas fetches the result for
 * checking.
 */
#include "bake/bake_runner.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace bake_test {

namespace fs = std::filesystem;

namespace {

std::string Quoted(const std::string& word) {
  std::string quoted = "'";
  // A single quote can't be escaped inside single quotes, so it closes the quoting, adds an
  // escaped quote and opens it again: it's becomes 'it'\''s'.
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

Outcome RunCommand(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) line += Quoted(word) + " ";
  line += "2>&1";
  Outcome run;
  FILE* pipe = popen(line.c_str(), "r");
  if (!pipe) return {-1, "cannot start " + line};
  std::array<char, 4096> buffer;
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
  int status = pclose(pipe);
  // A shell ended by a signal has no exit code, so -1 stands for it, as for a pipe that never
  // opened.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

BakeTest::BakeTest() {
  std::string pattern = (fs::temp_directory_path() / "kalvette-bake-test-XXXXXX").string();
  dir = mkdtemp(pattern.data());
}

BakeTest::~BakeTest() { fs::remove_all(dir); }

fs::path BakeTest::Write(const std::string& name, const std::string& text) const {
  fs::path path = dir / name;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::string BakeTest::Read(const std::string& name) const {
  std::ifstream in(dir / name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Outcome BakeTest::Bake(std::vector<std::string> args) const {
  args.insert(args.begin(), KALVETTE_BUILD_DIR "/bake");
  return RunCommand(args);
}

nlohmann::ordered_json BakeTest::Atlas(const std::string& bundle) const {
  Outcome run = Bake({"cat", At(bundle).string(), "atlas.json"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  return nlohmann::ordered_json::parse(run.output);
}

}  // namespace bake_test
