#pragma once
// The two level-up popups: the plain one (the new level on a star and its
// reward) and the one that also announces a street (or the party bus, or the
// cruise) that the new level opens, with its pictures. The experience code
// writes their texts and pictures when the level is reached.

#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "shell/widgets/button.h"
#include "shell/widgets/popup.h"

namespace kalvette {

struct LevelUpRewards {
  platform::UiLabel& coins;
  platform::UiLabel& gems;
};

struct LevelUpPopupView {
  kit::Popup popup;
  platform::UiLabel& level;
  LevelUpRewards rewards;
  kit::Button collect;
};

struct CityUnlockPopupView {
  kit::Popup popup;
  platform::UiLabel& announcement;
  platform::UiImage& picture;
  platform::Node& picture2;
  platform::Node& picture3;
  platform::Node& cruiseLabel;  // holds the cruise's name when the cruise is announced
  LevelUpRewards rewards;
  kit::Button collect;
};

inline constexpr int kLevelUpSortOrder = 75;
inline constexpr glm::vec2 kNoticePictureAt{8, -4};
inline constexpr glm::vec2 kNoticePicture{280, 180};
// The children of a second street's picture: its name plate (shown with it) and its shop front.
inline constexpr const char* kNoticeNamePlate = "nameObject";
inline constexpr const char* kNoticeShopFront = "Picture";

// Where a notice picture stands in the street popup's picture place: the
// whole place, or half of it beside a second picture.
enum class NoticePlace { kWhole, kLeft, kRight };
void PlaceNoticePicture(platform::Node& picture, NoticePlace place, float yScale = 1);

LevelUpPopupView AddLevelUpPopup(platform::Scene& scene);
CityUnlockPopupView AddCityUnlockPopup(platform::Scene& scene);

}  // namespace kalvette
