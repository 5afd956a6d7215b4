#pragma once
// The notification popup: a title ("Oops!") and a message, for connection
// problems and other titled notices.

#include "platform/scene.h"
#include "platform/ui_label.h"
#include "shell/widgets/button.h"
#include "shell/widgets/popup.h"

namespace kalvette {

struct NotificationPopupView {
  kit::Popup popup;
  platform::UiLabel& title;
  platform::UiLabel& text;
  kit::Button ok;
};

NotificationPopupView AddNotificationPopup(platform::Scene& scene);

}  // namespace kalvette
