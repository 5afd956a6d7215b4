#include "shell/connectivity_popup_view.h"

#include "shell/localization.h"
#include "shell/menu_system.h"
#include "shell/menu_system_view_parts.h"
#include "shell/text_presentation.h"

namespace kalvette {

namespace {
constexpr int kPopUpSortOrder = 90;
}

void BuildConnectionLostPopUp(platform::Scene& scene, MenuSystem& menu) {
  platform::UiCanvas& canvas = view::Canvas(scene, "Canvas_ConnectionLost", kPopUpSortOrder);
  menu.canvasScalerArray.emplace_back(&canvas);
  platform::Ref<MenuSystem> owner = &menu;

  platform::UiRect& popup = view::Fill(canvas.node(), "ConnectionLostPopUp");
  view::Picture(popup.node(), view::kDim);
  platform::UiRect& panel = view::Rect(popup.node(), "Panel", {0.5f, 0.5f}, {0, 0}, {560, 360});
  view::Picture(panel.node(), view::kCream);
  platform::UiRect& title = view::Rect(panel.node(), "Title", {0.5f, 1}, {0, -24}, {420, 56});
  view::Label(title.node(), Localization::Get("connectionLost"), 34);
  platform::UiRect& message = view::Rect(panel.node(), "Message", {0.5f, 1}, {0, -84}, {470, 100});
  view::Label(message.node(), Localization::Get("connectionLostMessage"), 26);
  platform::UiRect& timer = view::Rect(panel.node(), "RetryTimer", {0.5f, 0}, {0, 120}, {200, 44});
  menu.connectionLostRetryText = &view::Label(timer.node(), "00:03", 28);

  platform::UiButton& grey = view::Button(panel.node(), "Retry_Gray", {0.5f, 0}, {0, 36}, {260, 74}, view::kGrey,
                                          Localization::Get("retry"), [] {});
  grey.interactable = false;
  view::Button(panel.node(), "Retry_Green", {0.5f, 0}, {0, 36}, {260, 74}, view::kGo, Localization::Get("retry"),
               [owner] {
                 if (owner) owner->retryConnectionLostPopUp();
               });
  view::Button(panel.node(), "ConnectionLost_Close", {1, 1}, {-12, -10}, {64, 64}, view::kClose, "X", [owner] {
    if (owner) owner->closeConnectionLostPopUp();
  });

  menu.connectionLostPopUp = &popup.node();
  menu.obj_RetryGray = panel.node().Find("Retry_Gray");
  menu.obj_RetryGreen = panel.node().Find("Retry_Green");
  menu.obj_RetryGreen->SetActive(false);
  popup.node().SetActive(false);
}

}  // namespace kalvette
