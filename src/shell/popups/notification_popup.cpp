/*
 * Builds the notification popup with an empty title and message, which the holder of the returned
 * view fills in; only the OK button gets its text here.
 */
#include "shell/popups/notification_popup.h"

#include "shell/main_menu_links.h"
#include "shell/widgets/nodes.h"

namespace kalvette {
namespace {

constexpr glm::vec2 kSize{660, 420};
constexpr int kSortOrder = 103;  // over every screen; the title screen moves it over the slot machine's wheel

}  // namespace

NotificationPopupView AddNotificationPopup(platform::Scene& scene) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_Notification", kSortOrder);
  kit::Popup popup = kit::AddPopup(canvas.node(), "NotificationPopUp", {.title = "", .size = kSize});
  popup.title.node().name = "notificationTitleText";
  // The bottom margin of 96 leaves room for the OK button.
  platform::UiLabel& text = kit::AddLabel(popup.content, "notificationText", "", kit::TextRole::kBody, {12, 96, 12, 4});
  kit::Button ok = kit::AddButton(popup.content, "OkButton", {.text = " "}, kit::at::kBottom, {0, -6});
  TitleLinks::LocalizeLabel(*ok.label, "ok");
  // The view's title is the popup's own header label under a second name.
  return {popup, popup.title, text, ok};
}

}  // namespace kalvette
