#pragma once
// The bridge to the channel partner's plug-in. For now only the two hooks the
// store calls on every int or float write and every delete exist; both do
// nothing, and with no instance created they are not even reached.
// TODO(channel): the rest of the plug-in bridge (login, purchases, ads, the
// partner server) and creating the instance.

#include <functional>
#include <string>
#include <string_view>

namespace kalvette {

enum class GameChannels { MiGu = 0, HuaWei = 1, OPPO = 2 };

class PluginHalvorn {
 public:
  // The plug-in's single instance; none while the channel is switched off.
  static inline PluginHalvorn* instance = nullptr;

  // A stored value changed: its key (without the account prefix), the value
  // as text and its kind (0 integer, 2 float). Does nothing in this edition.
  void SaveMyInfo(std::string_view key, std::string_view value, int typeCode);
  // A stored key was deleted. Does nothing in this edition.
  void DeleteMyInfo(std::string_view key);

  // TODO(channel): the smallest part of the bridge the login scenes call.
  // How a call reaches the partner's plug-in (set by the app); without it a call does nothing.
  static inline std::function<void(std::string_view method)> link;
  static inline GameChannels GameChannel = GameChannels::MiGu;
  static inline bool DouYin = false;       // the second privacy page
  static inline bool HWBuDanBtn = false;   // the plug-in re-checks unfinished orders itself
  static inline std::string UsetChangeID;  // the account to switch to after an account change

  static void QuickSDK_Login() { Call("GameLogin"); }
  static void QuickSDK_Qx() { Call("GameQx"); }
  static void PlayerOnClickExitYszc() { Call("PlayerClickExitYszc"); }
  static void ExitGame() { Call("ExitGame"); }
  static void SendClickBuDanYanZheng() { Call("OnClickBuDanYanZheng"); }
  // TODO(channel): the first-login handling of an account; nothing yet.
  static void CheckIsHavePlayerID() {}
  // TODO(channel): the pending-order query; with none stored there is nothing to restore.
  static bool ReadAndroidPayID() { return false; }

 private:
  static void Call(std::string_view method) {
    if (link) link(method);
  }
};

}  // namespace kalvette
