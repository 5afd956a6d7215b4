#pragma once
// The offer popup whose whole content is data: one record of the store
// configuration's "autoPopupData" gives its texts, amounts, badges, pictures,
// up to ten decorations and whether a countdown shows.

#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/component.h"
#include "platform/dates.h"
#include "platform/node.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "platform/ui_rect.h"

namespace kalvette {

class ServerAutoPopup : public platform::Component {
 public:
  using Json = nlohmann::json;
  using Sprites = std::vector<std::shared_ptr<platform::Sprite>>;
  static constexpr int kDecorations = 10;

  static ServerAutoPopup* instance();

  platform::Ref<platform::Node> Timer_;
  platform::Ref<platform::Node> Decorations;
  platform::Ref<platform::UiImage> coinImage, gemImage, coinMultiplier, gemMultiplier, coinBonus, gemBonus, coinBG,
      gemBG, label;
  platform::Ref<platform::UiLabel> title, description, getText, coinAmount, gemAmount, endingInText, timer;
  platform::Ref<platform::UiButton> getButton, closeButton;

  void Awake() override;
  void Start() override;

  // Fills the popup, starts the countdown and shows it with its backdrop.
  void DisplayPopUp(const Json& record, const Sprites* sprites);
  // False when a flag of the record is malformed: the fill stopped there.
  bool SetPopupData(const Json& record, const Sprites* sprites);
  void DisablePopup(bool playSound);

  // One flag of a record: a boolean or the text "true"/"false" in any case;
  // missing, null or empty reads false; anything else is nothing.
  static std::optional<bool> ParseToBool(const Json& record, const std::string& key);
  // The countdown's text: "2d:5h:17m", its parts negative once past.
  static std::string TimerText(platform::TimeSpan left);
  // When the offer of the popup details ends; nothing when its length is not a whole number.
  static std::optional<platform::DateTime> OfferEnd();
};

}  // namespace kalvette
