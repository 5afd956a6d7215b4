/*
 * Answers the game's native calls by looking the method name up in a fixed table and running the
 * matching member function on the parsed arguments. Handlers share one signature, so a row is all
 * that a new method needs besides its function. Their effects stay in the object as the
 * notification list and the quit flag, which the owner reads through the accessors. Messages the
 * other way wait in a queue until the game takes them.
 */
#include "sandbox/native_bridge.h"

#include <cctype>
#include <charconv>
#include <cstdlib>

#include "sandbox/call_args.h"
#include "sandbox/sandbox_log.h"

namespace sandbox {
namespace {

// The order the C library reads the locale in, for messages.
std::string EnvironmentLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // A variable that is set but empty counts as unset, and the next one is tried.
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return {};
}

// Never fails: a missing argument, text that doesn't start with a number or a value too large for
// int gives 0. Parsing stops at the first character that doesn't fit, so "12.5" gives 12.
int Number(const std::vector<std::string>& args, std::size_t index) {
  int value = 0;
  if (index < args.size()) std::from_chars(args[index].data(), args[index].data() + args[index].size(), value);
  return value;
}

std::string Text(const std::vector<std::string>& args, std::size_t index) {
  return index < args.size() ? args[index] : std::string();
}

}  // namespace

NativeBridge::NativeBridge(std::string locale) : locale_(locale.empty() ? EnvironmentLocale() : std::move(locale)) {}

const std::vector<NativeBridge::MethodRow>& NativeBridge::Methods() {
  static const std::vector<MethodRow> kMethods = {
      {"setNotification", &NativeBridge::Schedule},
      {"cancelAllNotification", &NativeBridge::CancelAll},
      {"cancelPendingNotification", &NativeBridge::CancelOne},
      {"getNotificationID", &NativeBridge::LaunchNotification},
      {"areNotificationsEnabled", &NativeBridge::Yes},
      {"hasDeviceGoogleAccount", &NativeBridge::No},
      {"getReferrerData", &NativeBridge::Nothing},  // Installed by hand: no referrer.
      {"getCountryCode", &NativeBridge::Country},
      {"quitApplication", &NativeBridge::Quit},
      {"makeText", &NativeBridge::Logged},
      {"show", &NativeBridge::Logged},
      {"cancel", &NativeBridge::Logged},
      {"shareText", &NativeBridge::Logged},
      {"shareTextOnWhatsapp", &NativeBridge::Logged},
      {"shareImage", &NativeBridge::Logged},
      {"sendMail", &NativeBridge::Logged},
      {"showGallery", &NativeBridge::Logged},
      {"openNetworkSettings", &NativeBridge::Logged},
  };
  return kMethods;
}

std::string NativeBridge::Call(std::string_view method, std::string_view argsJson) {
  for (const MethodRow& row : Methods()) {
    // The method's name is passed along because Logged serves many rows and needs it to tell them
    // apart.
    if (row.name == method) return (this->*row.method)(method, CallArguments("native method", method, argsJson));
  }
  SandboxWarning("the native bridge has no method {}", method);
  return {};
}

std::string NativeBridge::CountryCode() const {
  // "ll_CC.encoding@modifier": the country is the two letters after "_".
  std::size_t underscore = locale_.find('_');
  // "de_DE.UTF-8" gives "DE". "C" has no underscore and "es_419" yields "41", which are not
  // letters, so both fall through to "US".
  if (underscore != std::string::npos) {
    std::string code = locale_.substr(underscore + 1, 2);
    // The casts matter: passing a negative char to isalpha or toupper is undefined behaviour.
    if (code.size() == 2 && std::isalpha(static_cast<unsigned char>(code[0])) &&
        std::isalpha(static_cast<unsigned char>(code[1]))) {
      for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return code;
    }
  }
  return "US";
}

// Arguments: name, title, message, seconds from now, id, then the activity,
// icons, sound, picture, vibration and a spare value, which change nothing here.
std::string NativeBridge::Schedule(std::string_view, const std::vector<std::string>& args) {
  // The fields follow the struct's order, not the call's: the id is argument 4 but comes first.
  // ["n","Hi","Come back","60","7"] becomes id 7, due in 60 seconds.
  ScheduledNotification n{Number(args, 4), Text(args, 0), Text(args, 1), Text(args, 2), Number(args, 3)};
  SandboxInfo("notification {} \"{}\" in {} s", n.id, n.title, n.secondsFromNow);
  // An id is held at most once: scheduling it again drops the old entry and puts the new one at
  // the end. Calls without a readable id all get 0 and so replace each other.
  std::erase_if(notifications_, [&](const ScheduledNotification& old) { return old.id == n.id; });
  notifications_.push_back(std::move(n));
  return {};
}

std::string NativeBridge::CancelAll(std::string_view, const std::vector<std::string>&) {
  notifications_.clear();
  return {};
}

std::string NativeBridge::CancelOne(std::string_view, const std::vector<std::string>& args) {
  // A missing or unreadable id becomes 0 and cancels notification 0, if there is one; an unknown
  // id changes nothing.
  int id = Number(args, 0);
  std::erase_if(notifications_, [id](const ScheduledNotification& n) { return n.id == id; });
  return {};
}

std::string NativeBridge::LaunchNotification(std::string_view, const std::vector<std::string>&) {
  return std::to_string(launchNotification_);
}

std::string NativeBridge::Yes(std::string_view, const std::vector<std::string>&) { return "true"; }
std::string NativeBridge::No(std::string_view, const std::vector<std::string>&) { return "false"; }
std::string NativeBridge::Nothing(std::string_view, const std::vector<std::string>&) { return {}; }
std::string NativeBridge::Country(std::string_view, const std::vector<std::string>&) { return CountryCode(); }

std::string NativeBridge::Quit(std::string_view, const std::vector<std::string>&) {
  // Nothing in this class lowers the flag again, so one request holds for the bridge's lifetime.
  quitRequested_ = true;
  return {};
}

std::string NativeBridge::Logged(std::string_view method, const std::vector<std::string>& args) {
  SandboxInfo("native {}({})", method, JoinArguments(args));
  return {};
}

void NativeBridge::SendToGame(std::string method, std::string argument) {
  SandboxInfo("native message to the game: {}", method);
  toGame_.emplace_back(std::move(method), std::move(argument));
}

std::vector<std::pair<std::string, std::string>> NativeBridge::TakeMessagesToGame() {
  std::vector<std::pair<std::string, std::string>> taken = std::move(toGame_);
  // A moved-from vector is only promised to be valid, not empty; clearing it makes sure no message
  // is delivered twice.
  toGame_.clear();
  return taken;
}

}  // namespace sandbox
