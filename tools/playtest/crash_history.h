#pragma once
// The crash test's memory of every standing the game committed, in the
// order it committed them, kept by the parent across the game's lives. Each
// frame that changes the standing tells it first (pending) and then that its
// commit is done; a kill can land between the two, so the next start may
// find either. The checks of a new life are asked of it.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace playtest {

class History {
 public:
  // A damaged file may cost this many of the last committed frames.
  static constexpr int kHarmMayLose = 60;

  // A new life of the game begins; `harmed` when the kill before it also damaged a file.
  void BeginLife(bool harmed);
  // The standing the start found (once a life): the last one committed, or
  // the one pending at the kill; after a damaged file, any recent one.
  std::string First(const std::string& standing);
  // A frame is about to commit this standing; `unexplained` tells why the
  // change does not add up to play, when it does not.
  void Pending(const std::string& standing, const std::string& unexplained = {});
  // The frame's commit is done.
  void Committed();
  // The start is over: the device did not go back, and the start made no
  // standing that play never had but by what adds up (a level-up still due).
  std::string Ready();
  // The enciphered state file, as the start left it: a standing the device
  // committed (or was committing at the kill), and none ahead of it.
  std::string File(const std::string& standing) const;
  // The server's copy (none when it has none): one the device committed,
  // not ahead of the device and not behind the copy it held before.
  std::string Server(const std::optional<std::string>& standing);

  int Frames() const { return static_cast<int>(entries_.size()); }
  int ServerFrame() const { return server_; }
  const std::string* Current() const { return current_ >= 0 ? &entries_[static_cast<std::size_t>(current_)] : nullptr; }

 private:
  std::optional<int> IndexOf(const std::string& standing) const;
  std::vector<std::string> entries_;
  std::unordered_map<std::string, int> index_;
  int current_ = -1;  // what the device holds
  int server_ = -1;   // what the server held when last looked at
  int lifeBase_ = -1;
  bool harmed_ = false, starting_ = false, fresh_ = true, everReady_ = false;
  std::optional<std::string> pending_, pendingAtKill_, madeInStart_;
  std::string madeWhy_, unexplained_;
};

}  // namespace playtest
