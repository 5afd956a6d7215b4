#include "shell/popups/level_up_popup.h"

#include "platform/ui_layout.h"
#include "shell/main_menu_links.h"
#include "shell/widgets/icons.h"
#include "shell/widgets/nodes.h"
#include "shell/widgets/popup.h"

namespace kalvette {
namespace {

using kit::at::kBottom;
using kit::at::kTop;
using kit::at::kTopLeft;

constexpr float kRewardIcon = 52;

platform::UiLabel& AddAmount(platform::Node& row, const char* name) {
  platform::UiRect& rect = kit::AddRect(row, name, kTopLeft, {}, {120, kRewardIcon});
  platform::UiLabel& label = rect.node().AddComponent<platform::UiLabel>();
  label.style = kit::TextStyle(kit::TextRole::kCounter);
  label.style.size = 34;
  label.style.alignment = platform::UiAlign::kLeft;
  return label;
}

// The level's reward over a row of the coin and gem amounts, their top at y from the page's top.
// The level-up has already paid them, and the wallet above shows it: the words say so, and they
// pop in with the amounts as one, so the popup never says "added" over an empty row.
LevelUpRewards AddRewards(platform::Node& page, float y, const char* coinName, const char* gemName) {
  platform::UiRect& group = kit::AddRect(page, "Reward", kTop, {0, -y + 4}, {420, 98});
  group.node().AddComponent<kit::PopIn>().delay = 0.2f;
  platform::UiRect& title = kit::AddRect(group.node(), "RewardTitle", kTop, {0, 0}, {420, 46});
  platform::UiLabel& heading = kit::AddLabel(title.node(), "Text", "", kit::TextRole::kHeading);
  heading.style.shrinkToFit = true;
  TitleLinks::LocalizeLabel(heading, "levelUpPaid");
  platform::UiRect& row = kit::AddRect(group.node(), "Rewards", kTop, {0, -46}, {380, kRewardIcon});
  auto& layout = row.node().AddComponent<platform::UiLayout>();
  layout.kind = platform::UiLayoutKind::kHorizontal;
  layout.spacing = 8;
  layout.childAlignment = platform::UiAlign::kCenter;
  kit::AddIcon(row.node(), "CoinIcon", kit::Icon::kCoin, kRewardIcon, kTopLeft, {});
  platform::UiLabel& coins = AddAmount(row.node(), coinName);
  kit::AddIcon(row.node(), "GemIcon", kit::Icon::kGem, kRewardIcon, kTopLeft, {});
  platform::UiLabel& gems = AddAmount(row.node(), gemName);
  return {coins, gems};
}

// Closes the popup; it collects nothing, so it does not say "Collect".
kit::Button AddCollect(platform::Node& page) {
  kit::Button b = kit::AddButton(page, "CollectButton", {.text = " ", .size = {280, 88}}, kBottom, {0, -6});
  TitleLinks::LocalizeLabel(*b.label, "ok");
  return b;
}

// A second street's picture: its name plate first, then its shop front above it, laid out as the
// first street's banner is, so the two pictures side by side read alike.
platform::Node& AddSecondPicture(platform::Node& page, std::string name) {
  platform::Node& picture = kit::AddRect(page, std::move(name), kTopLeft, kNoticePictureAt, kNoticePicture).node();
  platform::UiRect& plate = kit::AddRect(picture, kNoticeNamePlate, kBottom, {0, 0}, {270, 58});
  kit::AddImage(plate.node(), "Toast");
  platform::UiLabel& label = kit::AddLabel(plate.node(), "Name", "", kit::TextRole::kSmall, {16, 6, 16, 4}, true);
  label.style.shrinkToFit = true;
  TitleLinks::LocalizeLabel(label, "");
  platform::UiRect& front = kit::AddFill(picture, kNoticeShopFront, {20, 40, 20, 0});
  auto& image = front.node().AddComponent<platform::UiImage>();
  image.preserveAspect = true;
  image.raycastTarget = false;
  picture.SetActive(false);
  return picture;
}

}  // namespace

void PlaceNoticePicture(platform::Node& picture, NoticePlace place, float yScale) {
  auto* rect = picture.GetComponent<platform::UiRect>();
  if (!rect) return;
  // Side by side, each picture (and the banner standing for it) is drawn at half
  // size in its half of the place, centred in its height.
  const bool whole = place == NoticePlace::kWhole;
  const float scale = whole ? 1.f : 0.5f;
  const float x = place == NoticePlace::kRight ? kNoticePicture.x / 2 : 0;
  const float height = kNoticePicture.y * scale * (whole ? yScale : 1.f);
  rect->anchoredPosition = {kNoticePictureAt.x + x, kNoticePictureAt.y - (kNoticePicture.y - height) / 2};
  rect->sizeDelta = kNoticePicture;
  picture.SetLocalScale({scale, scale * (whole ? yScale : 1.f), 1});
}

LevelUpPopupView AddLevelUpPopup(platform::Scene& scene) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_LevelUp", kLevelUpSortOrder);
  kit::Popup popup = kit::AddPopup(canvas.node(), "PlayerLevelUpScreen", {.title = "", .size = {640, 500}});
  TitleLinks::LocalizeLabel(popup.title, "levelUp");
  platform::UiImage& star = kit::AddIcon(popup.content, "LevelStar", kit::Icon::kStar, 132, kTop, {0, 4});
  platform::UiLabel& level =
      kit::AddLabel(star.node(), "playerLevelText", "", kit::TextRole::kCounter, {30, 30, 30, 36});
  level.style.size = 44;
  star.node().AddComponent<kit::PopIn>();
  LevelUpRewards rewards = AddRewards(popup.content, 136, "levelUpCoinRewardText", "levelUpGoldRewardText");
  return {popup, level, rewards, AddCollect(popup.content)};
}

CityUnlockPopupView AddCityUnlockPopup(platform::Scene& scene) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_CityUnlockLevelUp", kLevelUpSortOrder);
  kit::Popup popup = kit::AddPopup(canvas.node(), "NewCityUnlockLevelUpScreen", {.title = "", .size = {760, 540}});
  TitleLinks::LocalizeLabel(popup.title, "newStreetUnlocked");
  platform::Node& page = popup.content;
  // The street's picture at the left, the announcement beside it; a second street's
  // picture shares the place with it (see PlaceNoticePicture).
  platform::UiRect& pictureRect = kit::AddRect(page, "unlockScreenImage", kTopLeft, kNoticePictureAt, kNoticePicture);
  // The experience code puts the street's own picture here; until then, the player's truck.
  platform::UiImage& picture = kit::AddImage(pictureRect.node(), "KitchenTruck1");
  picture.preserveAspect = true;
  platform::Node& picture2 = AddSecondPicture(page, "unlockScreenImage2");
  platform::Node& picture3 = AddSecondPicture(page, "unlockScreenImage3");
  platform::UiRect& textRect = kit::AddRect(page, "Announcement", kit::at::kTopRight, {-8, -4}, {380, 130});
  platform::UiLabel& announcement =
      kit::AddLabel(textRect.node(), "playerLevelTextCityUnlock", "", kit::TextRole::kHeading);
  platform::UiRect& cruise = kit::AddRect(page, "cruiseRoyalObject", kit::at::kTopRight, {-8, -138}, {380, 46});
  kit::AddLabel(cruise.node(), "Text", "", kit::TextRole::kTitle);
  cruise.node().SetActive(false);
  LevelUpRewards rewards = AddRewards(page, 196, "levelUpCoinRewardTextCityUnlock", "levelUpGoldRewardTextCityUnlock");
  return {popup, announcement, picture, picture2, picture3, cruise.node(), rewards, AddCollect(page)};
}

}  // namespace kalvette
