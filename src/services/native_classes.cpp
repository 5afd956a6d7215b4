/*
 * Forwards class calls and message pickup to two installed functions, each held in a
 * function-local static that is built on first use, so installing does not depend on the order in
 * which files initialise their statics.
 */
#include "services/native_classes.h"

namespace kalvette {
namespace {

NativeClasses::Caller& Installed() {
  static NativeClasses::Caller caller;
  return caller;
}

NativeClasses::Inbox& InstalledInbox() {
  static NativeClasses::Inbox inbox;
  return inbox;
}

}  // namespace

bool NativeClasses::Available() { return static_cast<bool>(Installed()); }

std::string NativeClasses::CallStatic(std::string_view className, std::string_view method,
                                      const std::vector<NativeValue>& args) {
  // Calling an empty std::function throws, so it is tested first.
  return Installed() ? Installed()(className, method, args) : std::string();
}

void NativeClasses::Install(Caller caller) { Installed() = std::move(caller); }

void NativeClasses::InstallInbox(Inbox inbox) { InstalledInbox() = std::move(inbox); }

std::vector<NativeClasses::Message> NativeClasses::TakeMessages() {
  return InstalledInbox() ? InstalledInbox()() : std::vector<Message>{};
}

}  // namespace kalvette
