/*
 * Holds reminders in memory until they fall due, then on Linux starts one gdbus process for each
 * without waiting for it. Schedule and Cancel edit the pending list. ShowDue has to be called
 * repeatedly, since nothing here runs on a timer; it takes the due reminders out and passes them
 * to the installed shower or to ShowOnSessionBus. The ids of started processes go into a shared
 * list that a later ShowDue reaps.
 */
#include "services/desktop_notifications.h"

#include <algorithm>
#include <cstdlib>

#include "platform/log.h"
#include "platform/services.h"

#if defined(__linux__)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace kalvette {
namespace {

constexpr const char* kGameName = "Kalvette";

#if defined(__linux__)
// The bus tool reads each value as a typed literal: a text goes in single
// quotes, with its backslashes and quotes escaped, so that no text can become
// more than one value.
std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) {
    // The word it's becomes 'it\'s': the inner quote no longer ends the literal.
    if (c == '\\' || c == '\'') out += '\\';
    out += c;
  }
  return out + "'";
}

// Reaps the bus calls that have ended, without waiting for the others.
void ReapFinished(std::vector<pid_t>& running) {
  // With WNOHANG, waitpid gives 0 while the child still runs. The child's pid means it has ended
  // and is now reaped, and -1 is an error such as no such child, so both leave the list.
  std::erase_if(running, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

std::vector<pid_t>& Running() {
  static std::vector<pid_t> running;
  return running;
}
#endif

}  // namespace

DesktopNotifications& DesktopNotifications::Get() {
  static DesktopNotifications notifications;
  return notifications;
}

void DesktopNotifications::Schedule(int id, std::string title, std::string message, int secondsFromNow) {
  Cancel(id);
  // A negative delay is raised to 0: -5 is due at once and goes out with the next ShowDue.
  const platform::DateTime due =
      platform::Services::Clock().Now() + platform::TimeSpan::FromSeconds(std::max(0, secondsFromNow));
  pending_.push_back({id, std::move(title), std::move(message), due});
}

void DesktopNotifications::Cancel(int id) {
  std::erase_if(pending_, [id](const Reminder& r) { return r.id == id; });
}

void DesktopNotifications::CancelAll() { pending_.clear(); }

int DesktopNotifications::ShowDue() {
#if defined(__linux__)
  // Done before the early return, so that ended children are reaped even when no reminder is
  // pending.
  if (!Running().empty()) ReapFinished(Running());
#endif
  if (pending_.empty()) return 0;
  const platform::DateTime now = platform::Services::Clock().Now();
  std::vector<Reminder> due;
  // Due reminders leave the pending list before the first is shown, so a shower may call Schedule
  // or Cancel without disturbing the loop below. A due time equal to now counts as due.
  std::erase_if(pending_, [&](Reminder& r) {
    if (r.due > now) return false;
    due.push_back(std::move(r));
    return true;
  });
  std::sort(due.begin(), due.end(), [](const Reminder& a, const Reminder& b) { return a.due < b.due; });
  for (const Reminder& r : due) {
    if (shower_)
      shower_(r);
    else
      ShowOnSessionBus(r);
  }
  // Counts the reminders handed over, including those for which ShowOnSessionBus gave false.
  return static_cast<int>(due.size());
}

void DesktopNotifications::SetShower(Shower shower) { shower_ = std::move(shower); }

bool DesktopNotifications::ShowOnSessionBus(const Reminder& reminder) {
#if defined(__linux__)
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!bus || !*bus) return false;
  const std::string title = Quoted(reminder.title);
  const std::string body = Quoted(reminder.message);
  // Notify(app name, replaces id, icon, summary, body, actions, hints, expiry)
  std::vector<std::string> args = {"gdbus",
                                   "call",
                                   "--session",
                                   "--dest",
                                   "org.freedesktop.Notifications",
                                   "--object-path",
                                   "/org/freedesktop/Notifications",
                                   "--method",
                                   "org.freedesktop.Notifications.Notify",
                                   Quoted(kGameName),
                                   "uint32 0",
                                   "''",
                                   title,
                                   body,
                                   "@as []",
                                   "@a{sv} {}",
                                   "int32 -1"};
  std::vector<char*> argv;
  // argv points into the strings of args, so args must stay unchanged until posix_spawnp returns.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int failed = posix_spawnp(&pid, "gdbus", &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  // posix_spawnp returns the error number itself. A 0 says that the child was started, not that a
  // bubble was shown.
  if (failed != 0) {
    platform::LogDebug("no desktop notification service for reminder {}", reminder.id);
    return false;
  }
  // Kept for ReapFinished; an ended child that is not waited for stays behind as a zombie.
  Running().push_back(pid);
  return true;
#else
  (void)reminder;
  return false;
#endif
}

}  // namespace kalvette
