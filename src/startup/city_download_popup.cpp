/*
 * Switches the download popup between hidden, online and offline by turning nodes on and off;
 * IsShown and OfflineShown read the nodes themselves, so no separate state can disagree with them.
 * Show and Hide turn the city map's canvas the opposite way. Refs are tested before use, so a
 * scene may leave parts out.
 */
#include "startup/city_download_popup.h"

#include <array>
#include <string_view>

#include "shell/localization.h"
#include "shell/text_presentation.h"
#include "shell/widgets/nodes.h"

namespace kalvette {
namespace {

// Index 6 (the barbecue street) has no name of its own here.
constexpr std::array<std::string_view, 24> kCityNameKeys = {
    "pastaStreet",
    "pizzaStreet",
    "texMexStreet",
    "bakerStreet",
    "sandwichStreet",
    "orientalStreet",
    "",
    "breakfastStreet",
    "waffleStreet",
    "icecreamStreet",
    "bubbleteaStreet",
    "fishAndChipsStreet",
    "bratwurststreet",
    "tapasStreet",
    "spaceStreet",
    "ramenStreet",
    "tacoStreet",
    "city18Street",
    "city19Street",
    "city20Street",
    "city21Street",
    "city22Street",
    "city23Street",
    "city24Street",
};

void SetActive(const platform::Ref<platform::Node>& node, bool active) {
  if (platform::Node* n = node.Get()) n->SetActive(active);
}

}  // namespace

// An index out of range gives the same empty key as index 6: with 24 entries, 23 is the last valid
// one and 24 returns empty.
std::string CityNameKey(int cityIndex) {
  if (cityIndex < 0 || cityIndex >= static_cast<int>(kCityNameKeys.size())) return {};
  return std::string(kCityNameKeys[cityIndex]);
}

void CityDownloadPopup::Show(bool connected) {
  if (platform::Node* canvas = cityMapCanvas.Get()) kit::ShowWithParent(*canvas, false);
  if (platform::Node* p = popup.Get()) kit::ShowWithParent(*p, true);
  SetActive(online, connected);
  SetActive(offline, !connected);
  // The online form starts without the retry line; the offline form leaves that line's flag as it
  // was.
  if (connected) SetRetrying(false);
}

void CityDownloadPopup::Hide() {
  if (platform::Node* p = popup.Get()) kit::ShowWithParent(*p, false);
  if (platform::Node* canvas = cityMapCanvas.Get()) kit::ShowWithParent(*canvas, true);
}

bool CityDownloadPopup::IsShown() const {
  const platform::Node* p = popup.Get();
  return p && p->ActiveInHierarchy();
}

// Asks the hierarchy because Hide leaves the offline part's own flag on; a hidden popup thus reads
// as not offline.
bool CityDownloadPopup::OfflineShown() const {
  const platform::Node* o = offline.Get();
  return o && o->ActiveInHierarchy();
}

void CityDownloadPopup::SetCity(int cityIndex) {
  const std::string key = CityNameKey(cityIndex);
  platform::UiLabel* label = header.Get();
  if (key.empty() || !label) return;
  PresentText(*label, Localization::Get(key));
}

void CityDownloadPopup::SetRetrying(bool retrying) {
  if (platform::UiLabel* label = retryText.Get()) label->node().SetActive(retrying);
}

void CityDownloadPopup::OnClickCancel() {
  // Hiding comes first, so a callback that shows the popup again is not undone.
  Hide();
  if (onCancel) onCancel();
}

}  // namespace kalvette
