/*
 * Builds the popup's node tree once, on a canvas of its own, and hands the menu the handles it
 * works with later: the root, the countdown label and the two retry buttons. The live buttons do
 * nothing themselves but call back into the menu.
 */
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
  // The click handlers run long after this function returns, so they copy this Ref and test it
  // before each call.
  platform::Ref<MenuSystem> owner = &menu;

  platform::UiRect& popup = view::Fill(canvas.node(), "ConnectionLostPopUp");
  view::Dimmer(popup.node());
  platform::UiRect& panel = view::Rect(popup.node(), "Panel", {0.5f, 0.5f}, {0, 0}, {580, 400});
  view::PopupFrame(panel.node());
  platform::UiRect& title = view::Rect(panel.node(), "Title", {0.5f, 1}, {0, -12}, {380, 66});
  platform::UiLabel& heading = view::Label(title.node(), "connectionLost", 38, platform::Color::White());
  heading.style.outlineColor = view::kInk;
  heading.style.outlineWidth = 2.5f;
  heading.style.wrap = false;
  platform::UiRect& message = view::Rect(panel.node(), "Message", {0.5f, 1}, {0, -104}, {490, 96});
  view::Label(message.node(), "connectionLostMessage", 28);
  platform::UiRect& timer = view::Rect(panel.node(), "RetryTimer", {0.5f, 0}, {0, 132}, {200, 44});
  menu.connectionLostRetryText = &view::Text(timer.node(), "00:03", 30);
  menu.connectionLostRetryText->style.evenDigits = true;  // counts down the seconds to the retry

  // Grey and green share anchor, offset and size, so switching which one is active looks like one
  // button changing colour.
  platform::UiButton& grey = view::Button(panel.node(), "Retry_Gray", {0.5f, 0}, {0, 36}, {280, 84},
                                          view::ButtonColour::kGrey, "retry", [] {});
  grey.interactable = false;
  view::Button(panel.node(), "Retry_Green", {0.5f, 0}, {0, 36}, {280, 84}, view::ButtonColour::kGreen, "retry",
               [owner] {
                 if (owner) owner->retryConnectionLostPopUp();
               });
  view::CloseButton(panel.node(), "ConnectionLost_Close", {1, 1}, {-46, -46}, [owner] {
    if (owner) owner->closeConnectionLostPopUp();
  });

  menu.connectionLostPopUp = &popup.node();
  // These names must match the ones given to the buttons above, as the green result is used
  // unchecked on the next lines.
  menu.obj_RetryGray = panel.node().Find("Retry_Gray");
  menu.obj_RetryGreen = panel.node().Find("Retry_Green");
  menu.obj_RetryGreen->SetActive(false);
  popup.node().SetActive(false);
}

}  // namespace kalvette
