/*
 * Runs one outside program to its end, with empty input and its output caught in a file in the
 * scratch folder. RunToolOrFail adds the check that the exit code is 0.
 */
#include "process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "bake_error.h"
#include "files.h"

extern char** environ;

namespace bake {

ToolRun RunTool(const std::vector<std::string>& argv, const std::filesystem::path& scratch) {
  // Each run truncates this same file, so a scratch folder serves one tool at a time.
  std::string log = (scratch / "tool-output.txt").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The actions run in order, so output 1 must already be the log when 2 is made its copy.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);

  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  pid_t pid = 0;
  int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error number itself, so errno is not consulted.
  if (spawned != 0) Fail("cannot run {}: {}", argv[0], std::strerror(spawned));

  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  ToolRun run;
  // A tool killed by a signal also gets a nonzero code: signal 9 gives 137.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.output = ReadFile(log);
  return run;
}

std::string RunToolOrFail(const std::vector<std::string>& argv, const std::filesystem::path& scratch,
                          const std::string& what) {
  ToolRun run = RunTool(argv, scratch);
  if (run.exitCode != 0) Fail("{}: {} failed (exit {}):\n{}", what, argv[0], run.exitCode, run.output);
  return run.output;
}

}  // namespace bake
