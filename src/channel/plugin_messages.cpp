/*
 * Holds one process-wide table from message name to event, filled by Listen and emptied by Reset.
 * The frame hook polls the bridge's plug-in object until it has no more messages and raises each
 * payload on the event of that name, so handlers run inside the hook, before that frame's updates.
 */
#include "channel/plugin_messages.h"

#include <map>
#include <memory>

#include "channel/plugin_activity.h"
#include "channel/plugin_halvorn.h"
#include "platform/event.h"
#include "platform/log.h"
#include "platform/world.h"

namespace kalvette {
namespace {

using MessageEvent = platform::Event<std::string_view>;

std::map<std::string, MessageEvent, std::less<>>& Listeners() {
  static std::map<std::string, MessageEvent, std::less<>> listeners;
  return listeners;
}

// Before the engine's own before-update work, after the web replies.
constexpr int kHookOrder = -1400;

}  // namespace

void PluginMessages::Listen(const platform::Object& owner, std::string name, Handler handler) {
  Listeners()[std::move(name)].Add(owner, std::move(handler));
}

void PluginMessages::DeliverFrom(PluginActivity& activity) {
  while (std::optional<PluginMessage> message = activity.Poll()) {
    auto it = Listeners().find(message->name);
    // An entry can outlive its listeners, so a found name is also checked for being empty. Using
    // find rather than indexing keeps unknown names from adding entries.
    if (it == Listeners().end() || it->second.Empty()) {
      platform::LogInfo("plug-in message {} has no receiver", message->name);
      continue;
    }
    it->second.Raise(message->payload);
  }
}

void PluginMessages::DeliverPending() {
  if (PluginActivity* plugin = PluginHalvorn::_plugin) DeliverFrom(*plugin);
}

void PluginMessages::InstallFrameHook() {
  platform::World::Get().AddPhaseHook(platform::FramePhase::kBeforeUpdate, [] { DeliverPending(); }, kHookOrder);
}

bool PluginMessages::HasListener(std::string_view name) {
  auto it = Listeners().find(name);
  return it != Listeners().end() && !it->second.Empty();
}

void PluginMessages::Reset() { Listeners().clear(); }

}  // namespace kalvette
