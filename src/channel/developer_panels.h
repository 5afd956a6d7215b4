#pragma once
// The test panels the channel build carries for trying the partner's
// servers on a device: the server probe, the save upload and download
// probes, the picture probe, the experience button, the mode labels, and the
// dish hints of the first city's levels. None of them belongs to a player's
// game: a scene gets them only where DeveloperPanels::Allowed() says so.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"

namespace platform {
class UiImage;
class UiLabel;
}  // namespace platform

namespace kalvette {

// The test setup's values. They are settings: the program puts them here at
// start-up, and nothing of them is written to the log.
struct DeveloperPanels {
  // True in a developer build (configured with KALVETTE_DEVELOPER_BUILD); otherwise only
  // when the settings ask for the panels.
  static bool Allowed();
  static bool DeveloperBuild();
  static inline bool enabledBySetting = false;

  // The account every probe uses.
  static constexpr std::string_view kDefaultTestAccount = "Vorb2";
  static inline std::string testAccount{kDefaultTestAccount};
  // The outside configuration service: its address (ending in "/config/"),
  // application number, shared secret and key.
  static inline std::string configBase;
  static inline std::string configAppId;
  static inline std::string configSecret;
  static inline std::string configKey;
  // The picture probes' addresses.
  static inline std::string testImageUrl;
  static inline std::string localUrl;
  // The bundle the download probe fetches.
  static inline std::string testBundleUrl;
  // The six-digit sample whose digest the configuration probe logs.
  static inline std::string md5Sample = "123456";
};

class AcceptTest : public platform::Component {
 public:
  static std::string GetMd5Hash(std::string_view text);

  void OnClickBtn1();
  void OnClickBtn2();
  void OnClickBtn3() {}
  void OnClickBtn4();

  // The configuration probe's address and signature header at that Unix time (milliseconds).
  static std::string ConfigAddress(std::int64_t unixMs);
  static std::string ConfigSignature(std::int64_t unixMs);

 private:
  platform::Routine ProbeWelfare();
  platform::Routine ProbeConfig();
};

class UpDataTest : public platform::Component {
 public:
  void OnClickUp();
  void OnClickDown();
  platform::Routine UpTest();

 private:
  platform::Routine DownTest();
};

class DeleteTest : public platform::Component {
 public:
  platform::Ref<platform::UiImage> a;
  std::string imageUrl = DeveloperPanels::testImageUrl;
  std::string url1 = DeveloperPanels::localUrl;

  void Start() override;
  platform::Routine DownloadImage();
  platform::Routine DownLoadTexture(std::string address, int type);
};

class GameTestJio : public platform::Component {
 public:
  void Click0();
  void Click1() {}
  void Click2() {}
  void Click3() {}
  void Click4() {}
};

class ModeDisplayer : public platform::Component {
 public:
  platform::Ref<platform::UiLabel> modeLabel, dateTimeLabel;
  void Awake() override;
};

class FoodPrompt : public platform::Component {
 public:
  std::vector<platform::Ref<platform::Node>> dishes_1, dishes_2, dishes_3;
  void Start() override;
  void Button_12();
  // The rows for a chosen level index and a global level number.
  void Apply(int chosen, int level);
};

}  // namespace kalvette
