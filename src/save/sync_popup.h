#pragma once
// The device-or-server popup: when the two copies stand at the same level
// and experience but their wallets differ, both are shown side by side and
// the player picks one; picking the copy with less asks once more.

#include <array>
#include <functional>
#include <string>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "save/save_document.h"

namespace kalvette::save {

// How full each panel's bars stand: the richer side's bar full, the other
// half full, equal sides both half full, and a bar of nothing empty.
struct SyncBars {
  float deviceXp = 0, deviceCoins = 0, deviceGems = 0;
  float serverXp = 0, serverCoins = 0, serverGems = 0;
};
SyncBars BarsFor(const PlayerStanding& device, const PlayerStanding& server);

// One side of the popup: its frame, its three icons and its three bars.
struct SyncPanel {
  std::array<platform::Ref<platform::UiImage>, 4> images;  // frame, experience, coin, gem
  std::array<platform::Ref<platform::UiImage>, 3> bars;    // experience, coins, gems
};

class SyncPopup : public platform::Component {
 public:
  // The last choice: "LocalSave" or "CloudSave".
  static inline std::string conflictDataOptionChosen;

  // 1: the server copy, 2: the device copy, -1: none yet.
  int syncOptionChosen = -1;
  bool OnClickApplyCalled = false;
  PlayerStanding device, server;
  // Takes the chosen copy; `goOn` then moves the start-up on.
  std::function<void(bool takeServer)> chosen;
  std::function<void()> goOn;

  SyncPanel devicePanel, serverPanel;
  platform::Ref<platform::Node> deviceMark, serverMark;
  platform::Ref<platform::Node> confirmOff, confirmOn, confirmation;
  platform::Ref<platform::UiLabel> confirmationText;

  // A panel not chosen is grey with faded bars; the chosen one is blue with
  // the bars in their own green.
  static constexpr platform::Color kGreyImage = platform::Color::Hex(0xb4b4b4);
  static constexpr platform::Color kBlueImage = platform::Color::Hex(0x8fc8ff);
  static constexpr platform::Color kGreyBar = platform::Color::Hex(0xb0b0b0, 0.45f);
  static constexpr platform::Color kGreenBar = platform::Color::White();

  void OnClickSelectSyncOption(int option);
  void OnClickConfirm();
  void OnClickApply();
  void OnClickCancel();

  // Whether the chosen copy is the poorer one (the confirmation asks first).
  bool ChoosesPoorer() const;
  // The confirmation's text key for these two copies.
  std::string ConfirmationKey() const;
};

// Builds the popup in the active scene and shows it; `hintKey` is the text
// over the two panels, saying why the player is asked.
SyncPopup& OpenSyncPopup(const PlayerStanding& server, std::function<void(bool takeServer)> chosen,
                         std::function<void()> goOn = {}, std::string hintKey = "syncChoose");

// "12 (340/500)": a level with its experience and target.
std::string ExperienceText(int level, int experience, int target);

}  // namespace kalvette::save
