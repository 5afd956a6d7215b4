#pragma once
// The phone's own classes as the game reaches them: a static method of a
// class, called by name with plain values, giving a text back ("" for
// nothing). The program installs what the device has (on the desktop, the
// local stand-in); with nothing installed every class is missing.

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kalvette {

using NativeValue = std::variant<std::string, int, bool>;

class NativeClasses {
 public:
  using Caller = std::function<std::string(std::string_view className, std::string_view method,
                                           const std::vector<NativeValue>& args)>;

  static bool Available();
  // "" when no classes are installed.
  static std::string CallStatic(std::string_view className, std::string_view method,
                                const std::vector<NativeValue>& args = {});
  static void Install(Caller caller);

  // The native side's messages to the game: a method of a receiving object,
  // named, with one text. They wait here until the receiver takes them.
  struct Message {
    std::string method;
    std::string argument;
  };
  using Inbox = std::function<std::vector<Message>()>;
  static void InstallInbox(Inbox inbox);
  // The messages that arrived since the last call, oldest first.
  static std::vector<Message> TakeMessages();
};

}  // namespace kalvette
