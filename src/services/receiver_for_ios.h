#pragma once
// Where the phone's native side answers the game: it names a method of this
// receiver and hands it one text. The cloud copy of the save, the answer to
// the push-permission question, the id of the notification that opened the
// game and the result of the cloud's start come in this way. The receiver
// lives across scene loads from its first enabling until a channel logout,
// and takes the native side's messages once a frame.

#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/object.h"

namespace kalvette {

class ReceiverForIOS : public platform::Component {
 public:
  static inline bool oldICloudDataFound = false;
  // The notification that opened the game, as last reported.
  static inline std::string notificationID = "null";

  // The one alive, or none.
  static ReceiverForIOS* instance() { return instance_.Get(); }

  // A message of the native side, by its method's name; an unknown one is logged.
  void Deliver(std::string_view method, std::string_view argument);

  void ReceiverMethod(std::string_view text);
  void ReceiverMethodForKey(std::string_view) {}
  void ReceiverMethodForNotificationID(std::string_view id) { notificationID = std::string(id); }
  void PlayerGrantedPushPermission(std::string_view answer);
  void InitCloudCallback(std::string_view result);

  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool enabledOnce_ = false;
  static inline platform::Ref<ReceiverForIOS> instance_;
};

}  // namespace kalvette
