#pragma once
// Delivery of the plug-in's messages. Components listen to messages by name
// (the bridge to its table, the splash scene to its login messages); between
// frames every waiting message goes to the live listeners of its name, in the
// order the plug-in sent them. A listener ends with its owner. A message
// nobody listens to is logged and dropped, as the platform drops a message
// sent to a missing object.

#include <functional>
#include <string>
#include <string_view>

#include "platform/object.h"

namespace kalvette {

class PluginActivity;

class PluginMessages {
 public:
  using Handler = std::function<void(std::string_view payload)>;

  static void Listen(const platform::Object& owner, std::string name, Handler handler);
  // Takes every message the activity holds and hands each to its listeners.
  static void DeliverFrom(PluginActivity& activity);
  // Delivers from the bridge's plug-in object, if it has one; the frame hook.
  static void DeliverPending();
  // Runs DeliverPending before each frame's updates (after World::Reset).
  static void InstallFrameHook();
  static bool HasListener(std::string_view name);
  static void Reset();
};

}  // namespace kalvette
