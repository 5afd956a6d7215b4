/*
 * Puts together the title screen and the objects around it, then connects them to the component
 * that runs them. The Add functions create nodes and return small views that refer to them.
 * BuildTitleInto gathers those views, adds a MainMenuState to the menu object, and passes the
 * views to HandOver, which fills its references, and to BindButtons, which routes clicks to its
 * methods. Settings and notices are built last. Sky and truck move through endless tweens that
 * need no further calls.
 */
#include "title/main_menu_view.h"
#include "services/notice_view.h"
#include "services/setting_script.h"

#include "map/city_selection_state.h"

#include "platform/tween_presets.h"
#include "shell/localization.h"
#include "shell/popups/download_overlay.h"
#include "shell/popups/level_up_popup.h"
#include "shell/popups/notification_popup.h"
#include "shell/popups/text_popup.h"
#include "shell/sound_state.h"
#include "shell/text_presentation.h"
#include "shell/widgets/backdrop.h"
#include "shell/widgets/nodes.h"
#include "shell/widgets/sprites.h"
#include "title/main_menu_hud.h"
#include "title/main_menu_state.h"

namespace kalvette {
namespace {

using kit::at::kBottom;
using kit::at::kTop;

constexpr int kTitleSortOrder = 0;
// Where things stand on the backdrop (its own pixels, from the bottom left): the road runs 80 px
// above its bottom edge; the sun hangs up at the left.
constexpr glm::vec2 kTruckAt{590, 80};
constexpr float kTruckScale = 0.72f;
constexpr glm::vec2 kSunAt{380, 520};
constexpr float kCloudY = 610;
constexpr float kCloudSeconds = 90;
// On the screen: the logo under the HUD, the play button right of the truck, the tip along the bottom.
constexpr float kLogoTop = 108;
constexpr glm::vec2 kPlayAt{260, 170};
constexpr glm::vec2 kPlaySize{340, 100};
constexpr glm::vec2 kTipSize{820, 76};

// The player's truck, parked on the road, breathing a little.
void AddTruck(platform::Node& backdrop) {
  // Without the art there is no truck at all, and the rest of the title is still built.
  std::shared_ptr<platform::Sprite> truck = kit::FindSprite("KitchenTruck0");
  if (!truck) return;
  // The size follows the art: a sprite 500 px wide stands 360 px wide at 0.72.
  platform::UiRect& rect = kit::AddRect(backdrop, "Truck", kit::at::kBottomLeft, kTruckAt, truck->size * kTruckScale);
  rect.pivot = truck->pivot;  // on the road
  kit::AddImage(rect.node(), "KitchenTruck0");
  // Only the height changes, by 1.5 percent. The yoyo loop plays each 0.9 second stretch backwards
  // next, so one full breath takes 1.8 seconds.
  platform::ScaleTo(rect.node(), {1, 1.015f, 1}, 0.9f)
      .SetEase(platform::Ease::kInOutQuad)
      .SetLoops(platform::kInfiniteLoops, platform::LoopType::kYoyo);
}

// The sun's rays turn slowly behind it and a cloud drifts across.
void AddSky(platform::Node& backdrop, float width) {
  // Rays and disc share kSunAt and a centred pivot. Changing either for just one of them would
  // make the rays swing around a point beside the sun.
  platform::UiRect& rays = kit::AddRect(backdrop, "SunRays", kit::at::kBottomLeft, kSunAt, {344, 320});
  rays.pivot = {0.5f, 0.5f};
  kit::AddImage(rays.node(), "SunRays");
  // A full turn ends at the angle it began with, so the restart every 40 seconds shows no jump.
  platform::RotateZ(rays.node(), -360, 40).SetLoops(platform::kInfiniteLoops);
  platform::UiRect& sun = kit::AddRect(backdrop, "SunDisc", kit::at::kBottomLeft, kSunAt, {160, 160});
  sun.pivot = {0.5f, 0.5f};
  kit::AddImage(sun.node(), "SunDisc");

  // The start, -240, is minus the cloud's own width; change the two together, or the cloud may pop
  // into view when the loop restarts.
  platform::UiRect& cloud = kit::AddRect(backdrop, "SkyCloud", kit::at::kBottomLeft, {-240, kCloudY}, {240, 100});
  kit::AddImage(cloud.node(), "SkyCloud");
  // The looping tween keeps this bare pointer, so the rect must stay on the cloud's node for as
  // long as the tween runs.
  platform::UiRect* r = &cloud;
  platform::TweenFloat(cloud, -240, width, kCloudSeconds, [r](float x) {
    r->anchoredPosition.x = x;
  }).SetLoops(platform::kInfiniteLoops);
}

// Deduces the type, so HandOver need not spell it out. The argument must be an object that lives
// on in the scene, because the result points to it and not to a copy.
template <typename T>
platform::Ref<T> RefTo(T& t) {
  return platform::Ref<T>(&t);
}

// The menu scene's references and buttons, handed to the rules.
void HandOver(MainMenuState& s, const TitleScreenView& title, const MenuHud& hud, const DownloadOverlayView& download,
              const LevelUpPopupView& levelUp, const CityUnlockPopupView& city, const TextPopupView& text,
              const NotificationPopupView& note) {
  // Level-only fields, such as refillPopupTotalGolds and the inGameHud ones, are not filled here,
  // so code shared with the city scenes has to allow for that.
  s.mainMenuScreen = RefTo(title.screen);
  s.tiptxt = RefTo(title.tip);
  s.assetDownloadingScreen = RefTo(download.node);
  s.assetDownloadingScreenWithInternet = RefTo(download.withInternet);
  s.assetDownloadingScreenNoInternet = RefTo(download.noInternet);
  s.assetDownloadingBar = RefTo(download.progress.fill);
  s.assetDownloadingText = RefTo(download.progress.label);
  s.menuHudTotalCoins = RefTo(hud.coins);
  s.menuHudTotalGolds = RefTo(hud.gems);
  s.menuHudPlayerXpProgressBar = RefTo(hud.xpBar);
  s.menuHudPlayerXpLevel = RefTo(hud.xpLevel);
  s.menuHudPlayerXpCurrentProgress = RefTo(hud.xpProgress);
  s.nextRewardText = RefTo(hud.nextRewardText);
  s.nextLevelRewardCoinAmount = RefTo(hud.nextRewardCoins);
  s.nextLevelRewardGemAmount = RefTo(hud.nextRewardGems);
  s.playerLevelUpScreen = RefTo(levelUp.popup.node);
  s.playerLevelText = RefTo(levelUp.level);
  s.levelUpCoinRewardText = RefTo(levelUp.rewards.coins);
  s.levelUpGoldRewardText = RefTo(levelUp.rewards.gems);
  s.newCityUnlockLevelUpScreen = RefTo(city.popup.node);
  s.playerLevelTextCityUnlock = RefTo(city.announcement);
  s.levelUpCoinRewardTextCityUnlock = RefTo(city.rewards.coins);
  s.levelUpGoldRewardTextCityUnlock = RefTo(city.rewards.gems);
  s.unlockScreenImage = RefTo(city.picture);
  s.unlockScreenImage2 = RefTo(city.picture2);
  s.unlockScreenImage3 = RefTo(city.picture3);
  s.cruiseRoyalObject = RefTo(city.cruiseLabel);
  s.textPopUp = RefTo(text.popup.node);
  s.popupText = RefTo(text.text);
  // Keeps the order of the view's buttons. It appends, so running this twice on one state would
  // list each button twice.
  for (const kit::Button& b : text.okButtons) s.textPopUpOkButtons.push_back(RefTo(b.node));
  s.notificationPopUp = RefTo(note.popup.node);
  s.notificationTitleText = RefTo(note.title);
  s.notificationText = RefTo(note.text);
}

// Takes a pointer so that a popup without a close button can pass null, which is skipped.
void Bind(MainMenuState& s, platform::UiButton* button, void (MainMenuState::*handler)()) {
  if (!button) return;
  MainMenuState* owner = &s;
  button->onClick.Add(s, [owner, handler] { (owner->*handler)(); });
}

void BindButtons(MainMenuState& s, const TitleScreenView& title, const LevelUpPopupView& levelUp,
                 const CityUnlockPopupView& city, const TextPopupView& text, const NotificationPopupView& note) {
  MainMenuState* owner = &s;
  // Play does not go through Bind: it also makes a sound, and OnClickPlayButton returns a routine
  // that has to be handed to StartRoutine.
  title.play.button.onClick.Add(s, [owner] {
    TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP);
    owner->StartRoutine(owner->OnClickPlayButton(0));
  });
  for (const kit::Button& b : text.okButtons) Bind(s, &b.button, &MainMenuState::DisableTextPopUp);
  Bind(s, text.popup.close, &MainMenuState::DisableTextPopUp);
  Bind(s, &note.ok.button, &MainMenuState::DisableNotificationPopUp);
  Bind(s, note.popup.close, &MainMenuState::DisableNotificationPopUp);
  // Both level-up popups close through the same handler, whether by close or collect, so
  // DisableLevelUpButton has to cope with either one being open.
  for (const auto* popup : {&levelUp.popup, &city.popup}) Bind(s, popup->close, &MainMenuState::DisableLevelUpButton);
  Bind(s, &levelUp.collect.button, &MainMenuState::DisableLevelUpButton);
  Bind(s, &city.collect.button, &MainMenuState::DisableLevelUpButton);
}

}  // namespace

// Builds from back to front: backdrop with sky and truck, then logo, play button and tip.
TitleScreenView AddTitleScreen(platform::Scene& scene) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_MainMenu", kTitleSortOrder);
  platform::Node& screen = kit::AddFill(canvas.node(), "MainMenuScreen").node();
  platform::Node& backdrop = kit::AddBackdrop(screen, "Backdrop", {"TitleBackdropLeft", "TitleBackdropRight"});
  // The backdrop's width is where the cloud's path ends. It is read without a check, so
  // AddBackdrop has to leave a UiRect on its node.
  AddSky(backdrop, backdrop.GetComponent<platform::UiRect>()->sizeDelta.x);
  AddTruck(backdrop);

  std::shared_ptr<platform::Sprite> logoArt = kit::FindSprite("TitleLogo");
  // Missing art gives a logo of zero size; unlike the truck, its node is still created.
  glm::vec2 logoSize = logoArt ? logoArt->size : glm::vec2(0);
  platform::UiRect& logo = kit::AddRect(screen, "Logo", kit::at::kTop, {0, -kLogoTop}, logoSize);
  kit::AddImage(logo.node(), "TitleLogo");

  // The single space is only a placeholder until LocalizeLabel supplies the word. The label is
  // used unchecked just below, so the button must be created with one.
  kit::Button play = kit::AddButton(screen, "PlayButton", {.text = " ", .icon = "GlyphPlay", .size = kPlaySize},
                                    kit::at::kBottom, kPlayAt);
  play.label->style.size = 40;
  TitleLinks::LocalizeLabel(*play.label, "play");
  // Read once, while building: isBuilt has to be set before this runs for the button to show.
  play.button.node().SetActive(CitySelectionState::isBuilt);  // it leads to the city map

  platform::UiRect& tipRect = kit::AddRect(screen, "Tip", kit::at::kBottom, {0, 6}, kTipSize);
  kit::AddImage(tipRect.node(), "Toast");
  platform::UiLabel& tip = kit::AddLabel(tipRect.node(), "tiptxt", "", kit::TextRole::kSmall, {40, 22, 40, 10},
                                         /*overPicture=*/true);
  // The screen's tip changes every few seconds once it is entered; until then the first one shows,
  // so the bar is never an empty strip.
  PresentText(tip, Localization::Get("tip1"));
  return {screen, tip, play};
}

// The views come first because HandOver and BindButtons need them. The references are filled only
// after AddComponent returns, so whatever the component does while being added finds them empty.
MainMenuState& BuildTitleInto(platform::Scene& scene, platform::Node& menuObject) {
  TitleScreenView title = AddTitleScreen(scene);
  MenuHud hud = AddMenuHud(scene);
  DownloadOverlayView download = AddDownloadOverlay(scene);
  LevelUpPopupView levelUp = AddLevelUpPopup(scene);
  CityUnlockPopupView city = AddCityUnlockPopup(scene);
  TextPopupView text = AddTextPopup(scene);
  NotificationPopupView note = AddNotificationPopup(scene);

  auto& state = menuObject.AddComponent<MainMenuState>();
  HandOver(state, title, hud, download, levelUp, city, text, note);
  BindButtons(state, title, levelUp, city, text, note);
  // The settings panel opens over the title screen from its button.
  SettingScript& settings = BuildSettingsScreen(scene, menuObject);
  BuildNoticePopups(scene, menuObject);
  hud.settings.node.SetActive(true);
  // The click handler holds a Ref and tests it on each click, so a tap does nothing once the panel
  // is gone.
  platform::Ref<SettingScript> panel = &settings;
  hud.settings.button.onClick.Add(settings, [panel] {
    if (panel) panel->SetEnabled(true);
  });
  // Writes the counters directly, so they show the current amounts without waiting for the first
  // UpdateTreasury.
  hud.coins.text = std::to_string(TitleLinks::Coins());
  hud.gems.text = std::to_string(TitleLinks::Gems());
  return state;
}

}  // namespace kalvette
