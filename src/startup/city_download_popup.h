#pragma once
// The city map's popup that stands in front of a street while its art is
// fetched: an online part with a progress bar, and an offline part that asks
// the player to connect. Either part can be cancelled, which ends the
// download and goes back to the map.

#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"

namespace kalvette {

class CityDownloadPopup : public platform::Component {
 public:
  platform::Ref<platform::Node> popup;    // shown with its parent, the popup's canvas
  platform::Ref<platform::Node> online;   // the bar and the percent
  platform::Ref<platform::Node> offline;  // "connect to the internet"
  platform::Ref<platform::UiLabel> header;
  platform::Ref<platform::UiImage> progressBar;
  platform::Ref<platform::UiLabel> progressText;
  platform::Ref<platform::UiLabel> retryText;  // shown while a failed download waits to try again
  // The city map's canvas, hidden while the popup is up; may be absent.
  platform::Ref<platform::Node> cityMapCanvas;
  // What cancelling does (the bundle controller stops the download).
  std::function<void()> onCancel;

  // Shows the popup in its online or offline form, over the map.
  void Show(bool connected);
  void Hide();
  bool IsShown() const;
  bool OfflineShown() const;
  // The street's name in the header; a city without a name leaves the header as it is.
  void SetCity(int cityIndex);
  void SetRetrying(bool retrying);
  // The cancel button: hides the popup, brings the map back and tells the owner.
  void OnClickCancel();
};

// The text key of a city's name; empty for a city without one.
std::string CityNameKey(int cityIndex);

// The popup on a canvas of its own in the scene, hidden.
CityDownloadPopup& AddCityDownloadPopup(platform::Scene& scene, platform::Node& owner);

}  // namespace kalvette
