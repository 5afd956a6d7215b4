/*
 * Spawns a child with its standard output, and on request its fd 3, on pipes, and serves the waits
 * by polling against a deadline. ReadSome moves bytes into a buffer, WaitForLine cuts them into
 * lines and searches those, and Wait collects the exit status once and keeps it. Output is read
 * only inside the reading calls, so a caller expecting much of it must read before waiting for the
 * end, as RunCommand does.
 */
#include "window/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>

extern char** environ;

namespace window_test {
namespace {

using Clock = std::chrono::steady_clock;

// An inherited entry gives way to one of the same name in extra, so the child does not get both
// values; a name in both extra and removed ends up set.
std::vector<std::string> MergedEnvironment(const std::map<std::string, std::string>& extra,
                                           const std::vector<std::string>& removed) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    std::string name = entry.substr(0, entry.find('='));
    bool drop = extra.count(name) > 0 || std::find(removed.begin(), removed.end(), name) != removed.end();
    if (!drop) env.push_back(entry);
  }
  for (const auto& [name, value] : extra) env.push_back(std::string(name).append("=").append(value));
  return env;
}

// The result points into strings, which must stay alive and unchanged until the spawn; the null
// marks the end of argv and envp.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  out.reserve(strings.size() + 1);
  for (auto& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// Exit code 3 gives 3 and death by SIGTERM (15) gives -15, so a negative value never stands for a
// normal exit.
int DecodeStatus(int raw) { return WIFEXITED(raw) ? WEXITSTATUS(raw) : WIFSIGNALED(raw) ? -WTERMSIG(raw) : -1000; }

}  // namespace

std::string FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    // An empty PATH entry means the current directory: "/a::/b" tries /a, then ., then /b.
    std::string candidate = (dir.empty() ? "." : dir) + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

ChildProcess::ChildProcess(const Options& options) {
  int out[2] = {-1, -1};
  int ready[2] = {-1, -1};
  // Close-on-exec keeps the raw pipe ends out of the child; the copies that dup2 makes on 1 and 3
  // lose the flag and survive.
  if (pipe2(out, O_CLOEXEC) != 0) return;
  if (options.readyFd && pipe2(ready, O_CLOEXEC) != 0) {
    close(out[0]);
    close(out[1]);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  if (!options.stderrPath.empty()) {
    posix_spawn_file_actions_addopen(&actions, 2, options.stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  if (options.readyFd) posix_spawn_file_actions_adddup2(&actions, ready[1], 3);
  std::vector<std::string> args = options.args;
  std::vector<std::string> env = MergedEnvironment(options.extraEnv, options.removedEnv);
  std::vector<char*> argv = Pointers(args);
  std::vector<char*> envp = Pointers(env);
  // posix_spawn does not search PATH, so args[0] must already be a path. Started() relies on the
  // reset after a failure.
  if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  // With the write end still open here, reads would never see the end of file after the child
  // exits.
  close(out[1]);
  out_ = out[0];
  if (options.readyFd) {
    close(ready[1]);
    ready_ = ready[0];
  }
}

ChildProcess::~ChildProcess() {
  // Once the status is collected the pid may belong to another process, so no signal is sent. The
  // wait after the kill reaps the child.
  if (pid_ > 0 && !status_) {
    kill(pid_, SIGKILL);
    Wait(Seconds(5));
  }
  if (out_ >= 0) close(out_);
  if (ready_ >= 0) close(ready_);
}

bool ChildProcess::ReadSome(int fd, std::string& buffer, Seconds timeout) {
  if (fd < 0) return false;
  pollfd p{fd, POLLIN, 0};
  int ms = std::max(0, static_cast<int>(timeout.count() * 1000));
  // Time-out, end of file and error all give false; poll also wakes when the writer closes, and
  // read then returns 0.
  if (poll(&p, 1, ms) <= 0) return false;
  char chunk[4096];
  ssize_t n = read(fd, chunk, sizeof chunk);
  if (n <= 0) return false;
  buffer.append(chunk, static_cast<std::size_t>(n));
  return true;
}

std::optional<std::string> ChildProcess::WaitForLine(const std::string& prefix, Seconds timeout) {
  Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(timeout);
  while (true) {
    std::size_t end;
    while ((end = outBuffer_.find('\n')) != std::string::npos) {
      lines_.push_back(outBuffer_.substr(0, end));
      outBuffer_.erase(0, end + 1);
    }
    // scanned_ persists between calls, so each line is tested once: with DOWN, UP read, a wait for
    // UP passes DOWN, and a later wait for DOWN needs a new one.
    for (; scanned_ < lines_.size(); ++scanned_) {
      if (lines_[scanned_].rfind(prefix, 0) == 0) return lines_[scanned_++];
    }
    // Nothing more by the deadline, or the end of the output: the child has gone.
    Seconds left = deadline - Clock::now();
    if (left.count() <= 0 || !ReadSome(out_, outBuffer_, left)) return std::nullopt;
  }
}

std::optional<std::string> ChildProcess::ReadyLine(Seconds timeout) {
  Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(timeout);
  while (readyBuffer_.find('\n') == std::string::npos) {
    Seconds left = deadline - Clock::now();
    if (left.count() <= 0 || !ReadSome(ready_, readyBuffer_, left)) return std::nullopt;
  }
  return readyBuffer_.substr(0, readyBuffer_.find('\n'));
}

std::string ChildProcess::Transcript() const {
  std::string all;
  for (const auto& line : lines_) all += "  | " + line + "\n";
  if (!outBuffer_.empty()) all += "  | " + outBuffer_ + "\n";
  return all;
}

void ChildProcess::Signal(int signal) {
  if (pid_ > 0 && !status_) kill(pid_, signal);
}

std::optional<int> ChildProcess::Wait(Seconds timeout) {
  if (status_ || pid_ <= 0) return status_;
  Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(timeout);
  while (true) {
    int raw = 0;
    pid_t done = waitpid(pid_, &raw, WNOHANG);
    if (done == pid_) {
      status_ = DecodeStatus(raw);
      return status_;
    }
    if (done < 0 || Clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

std::optional<CommandResult> RunCommand(const std::vector<std::string>& args,
                                        const std::map<std::string, std::string>& extraEnv, Seconds timeout) {
  ChildProcess child({.args = args, .extraEnv = extraEnv});
  if (!child.Started()) return std::nullopt;
  Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(timeout);
  // Reads to the end of the output (no line starts so), so a talkative command cannot block on a full pipe.
  child.WaitForLine("\x01", timeout);
  // Reading and waiting share one deadline: 4 s of reading out of 10 leave 6 here. On a time-out
  // the destructor kills the child.
  std::optional<int> status = child.Wait(deadline - Clock::now());
  if (!status) return std::nullopt;
  CommandResult result{*status, {}};
  for (const auto& line : child.Lines()) result.output += line + "\n";
  return result;
}

}  // namespace window_test
