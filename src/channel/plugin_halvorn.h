#pragma once
// The bridge to the channel partner's plug-in. For now only the two hooks the
// store calls on every int or float write and every delete exist; both do
// nothing, and with no instance created they are not even reached.
// TODO(channel): the rest of the plug-in bridge (login, purchases, ads, the
// partner server) and creating the instance.

#include <string>
#include <string_view>

namespace kalvette {

class PluginHalvorn {
 public:
  // The plug-in's single instance; none while the channel is switched off.
  static inline PluginHalvorn* instance = nullptr;
  // The device's identity text as the plug-in reports it; empty until it has.
  // TODO(channel): filled by the plug-in at start.
  static inline std::string MyAndroidId;

  // A stored value changed: its key (without the account prefix), the value
  // as text and its kind (0 integer, 2 float). Does nothing in this edition.
  void SaveMyInfo(std::string_view key, std::string_view value, int typeCode);
  // A stored key was deleted. Does nothing in this edition.
  void DeleteMyInfo(std::string_view key);
};

}  // namespace kalvette
