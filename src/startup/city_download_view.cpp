// The look of the city download popup: the street's name in the frame, a
// line and a bar while downloading, a line asking for a connection while
// offline, and a cancel button under both.

#include "shell/main_menu_links.h"
#include "shell/widgets/button.h"
#include "shell/widgets/nodes.h"
#include "shell/widgets/popup.h"
#include "shell/widgets/progress_bar.h"
#include "startup/city_download_popup.h"

namespace kalvette {
namespace {

constexpr int kSortOrder = 105;  // over the city map and its popups
constexpr glm::vec2 kSize{620, 450};

// Creates the label empty and leaves its text to the key, so no wording is fixed here.
platform::UiLabel& KeyedLabel(platform::Node& parent, std::string name, std::string key, kit::Insets insets) {
  platform::UiLabel& label = kit::AddLabel(parent, std::move(name), "", kit::TextRole::kBody, insets);
  TitleLinks::LocalizeLabel(label, std::move(key));
  return label;
}

}  // namespace

// The online and offline parts both fill the popup's content and so overlap; Show keeps just one
// of them active. The cancel button hangs on the content itself and serves both forms. The
// component goes on the owner's node, not on the popup, so hiding the popup does not switch it
// off.
CityDownloadPopup& AddCityDownloadPopup(platform::Scene& scene, platform::Node& owner) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_DownloadCity", kSortOrder);
  kit::Popup popup =
      kit::AddPopup(canvas.node(), "downloadCityPopup", {.title = "", .size = kSize, .closeButton = false});
  popup.title.node().name = "downloadPopupHeader";

  platform::Node& online = kit::AddFill(popup.content, "internetDownloadCityPopup").node();
  KeyedLabel(kit::AddRect(online, "Line", kit::at::kTop, {0, -10}, {540, 64}).node(), "Text", "bundleDownloading", {});
  kit::ProgressBar bar = kit::AddProgressBar(online, "ProgressBar", kit::at::kTop, {0, -86}, {480, 52});
  bar.label.node().name = "progressText";
  platform::UiLabel& retry = KeyedLabel(kit::AddRect(online, "Retry", kit::at::kTop, {0, -146}, {560, 64}).node(),
                                        "RetryText", "bundleRetrying", {});
  // Hidden until SetRetrying(true); only the label's node is switched, the rect around it stays
  // active.
  retry.node().SetActive(false);

  platform::Node& offline = kit::AddFill(popup.content, "noInternetDownloadCityPopup").node();
  KeyedLabel(offline, "Text", "bundleNoInternet", {16, 96, 16, 8});
  // Starts the pair in its online form, matching what Show(true) sets.
  offline.SetActive(false);

  kit::Button cancel = kit::AddButton(popup.content, "CancelButton", {.kind = kit::ButtonKind::kOther, .text = " "},
                                      kit::at::kBottom, {0, 14});
  TitleLinks::LocalizeLabel(*cancel.label, "bundleCancel");

  auto& rules = owner.AddComponent<CityDownloadPopup>();
  // cityMapCanvas and onCancel are not filled in here; until they are, Hide brings no map back and
  // cancelling only hides the popup.
  rules.popup = platform::Ref<platform::Node>(&popup.node);
  rules.online = platform::Ref<platform::Node>(&online);
  rules.offline = platform::Ref<platform::Node>(&offline);
  rules.header = platform::Ref<platform::UiLabel>(&popup.title);
  rules.progressBar = platform::Ref<platform::UiImage>(&bar.fill);
  rules.progressText = platform::Ref<platform::UiLabel>(&bar.label);
  rules.retryText = platform::Ref<platform::UiLabel>(&retry);
  CityDownloadPopup* owned = &rules;
  cancel.button.onClick.Add(rules, [owned] { owned->OnClickCancel(); });
  // Done last, once the parts are wired; it switches off the canvas too, and Show turns both on
  // again.
  kit::ShowWithParent(popup.node, false);
  return rules;
}

}  // namespace kalvette
