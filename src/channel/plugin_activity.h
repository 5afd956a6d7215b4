#pragma once
// The partner's plug-in as the game reaches it: an activity object found by
// its class name, called by method name with text arguments, answering with
// messages (a name and one text) that the game takes between frames. The
// program installs the activity it has (on the desktop, the local stand-in);
// a build without one finds none, and every call then does nothing.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvette {

struct PluginMessage {
  std::string name;
  std::string payload;
};

class PluginActivity {
 public:
  virtual ~PluginActivity() = default;
  // Calls a method that gives nothing back.
  virtual void Call(std::string_view method, const std::vector<std::string>& args) = 0;
  // The oldest message not yet taken.
  virtual std::optional<PluginMessage> Poll() = 0;

  // The activity of that class ("getInstance"), or none.
  static PluginActivity* GetInstance(std::string_view className);
  // Installs the activity of a class; nullptr removes it.
  static void Install(std::string className, std::unique_ptr<PluginActivity> activity);
};

}  // namespace kalvette
