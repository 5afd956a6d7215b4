#include "services/native_classes.h"

namespace kalvette {
namespace {

NativeClasses::Caller& Installed() {
  static NativeClasses::Caller caller;
  return caller;
}

}  // namespace

bool NativeClasses::Available() { return static_cast<bool>(Installed()); }

std::string NativeClasses::CallStatic(std::string_view className, std::string_view method,
                                      const std::vector<NativeValue>& args) {
  return Installed() ? Installed()(className, method, args) : std::string();
}

void NativeClasses::Install(Caller caller) { Installed() = std::move(caller); }

}  // namespace kalvette
