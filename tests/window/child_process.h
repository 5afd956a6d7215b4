#pragma once
// A program the window test starts: its standard output read line by line
// with a time limit, its end awaited or forced. The destructor kills what is
// still running, so a failed test leaves no stray X server behind.

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace window_test {

using Seconds = std::chrono::duration<double>;

// The path of a program found on PATH, or empty.
std::string FindOnPath(const std::string& program);

class ChildProcess {
 public:
  struct Options {
    std::vector<std::string> args;                // args[0] is the program's path
    std::map<std::string, std::string> extraEnv;  // set on top of this process's environment
    std::vector<std::string> removedEnv;
    std::string stderrPath;  // empty: inherit
    bool readyFd = false;    // give the child a pipe on fd 3 (Xvfb's -displayfd)
  };

  explicit ChildProcess(const Options& options);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return pid_ > 0; }
  // The next line starting with prefix (earlier lines are kept in Lines()), or none by the deadline.
  std::optional<std::string> WaitForLine(const std::string& prefix, Seconds timeout);
  // The first line the child wrote on fd 3.
  std::optional<std::string> ReadyLine(Seconds timeout);
  const std::vector<std::string>& Lines() const { return lines_; }
  std::string Transcript() const;

  void Signal(int signal);
  // The exit status once it ended (-signal when killed by one), or none by the deadline.
  std::optional<int> Wait(Seconds timeout);

 private:
  bool ReadSome(int fd, std::string& buffer, Seconds timeout);
  pid_t pid_ = -1;
  int out_ = -1;
  int ready_ = -1;
  std::string outBuffer_;
  std::string readyBuffer_;
  std::vector<std::string> lines_;
  std::size_t scanned_ = 0;
  std::optional<int> status_;
};

// Runs a program to its end; its exit status and standard output, or none on a time-out.
struct CommandResult {
  int status = -1;
  std::string output;
};
std::optional<CommandResult> RunCommand(const std::vector<std::string>& args,
                                        const std::map<std::string, std::string>& extraEnv, Seconds timeout);

}  // namespace window_test
