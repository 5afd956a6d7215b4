/*
 * Builds the title screen and wires it to its rules. BuildTitleInto first creates the title
 * canvas, the HUD, the overlay and the popups, each handed back as a view that holds references to
 * the new nodes, labels and buttons. It then adds a MainMenuState to the given object, copies
 * those references into its fields and connects the buttons to its methods. The views are locals
 * and vanish when the build returns; what lasts is the scene's nodes, the state's references and
 * the click handlers. The parts have to exist before the state can be filled, so new parts belong
 * ahead of it.
 */
#include "shell/main_menu_view.h"

#include "shell/main_menu_hud.h"
#include "shell/main_menu_state.h"
#include "shell/popups/download_overlay.h"
#include "shell/popups/level_up_popup.h"
#include "shell/popups/notification_popup.h"
#include "shell/popups/text_popup.h"
#include "shell/widgets/backdrop.h"
#include "shell/widgets/nodes.h"
#include "shell/widgets/sprites.h"

namespace kalvette {
namespace {

using kit::at::kBottom;
using kit::at::kTop;

constexpr int kTitleSortOrder = 0;
constexpr glm::vec2 kLogoSize{780, 220};
constexpr glm::vec2 kTruckSize{460, 250};
constexpr glm::vec2 kPlaySize{340, 100};
constexpr glm::vec2 kTipSize{900, 84};

// Until the title's pictures are drawn: a sky over a ground band, and the name in big letters.
void AddStandInScenery(platform::Node& screen, platform::Node& logo) {
  if (kit::FindSprite("TitleBackdrop").standIn) {
    platform::UiRect& ground = kit::AddFill(screen, "Ground", {0, 0, 0, 440});
    ground.node().AddComponent<platform::UiImage>().color = platform::Color::Hex(0xf6d9a8);
    // The truck and the logo are already children by now, so without this the ground would come
    // after them and cover them.
    ground.node().SetSiblingIndex(1);  // just over the sky
  }
  if (kit::FindSprite("TitleLogo").standIn) {
    kit::AddLabel(logo, "Name", "Kalvette", kit::TextRole::kLogo);
  }
}

// The Ref points at the scene's object that the view refers to, so it does not depend on the
// view's lifetime.
template <typename T>
platform::Ref<T> RefTo(T& t) {
  return platform::Ref<T>(&t);
}

// The menu scene's references and buttons, handed to the rules.
void HandOver(MainMenuState& s, const TitleScreenView& title, const MenuHud& hud, const DownloadOverlayView& download,
              const LevelUpPopupView& levelUp, const CityUnlockPopupView& city, const TextPopupView& text,
              const NotificationPopupView& note) {
  // Fields that belong to city scenes, such as refillPopupTotalGolds and the inGameHud items, are
  // not set here.
  s.mainMenuScreen = RefTo(title.screen);
  s.tiptxt = RefTo(title.tip);
  s.assetDownloadingScreen = RefTo(download.node);
  s.assetDownloadingScreenWithInternet = RefTo(download.withInternet);
  s.assetDownloadingScreenNoInternet = RefTo(download.noInternet);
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
  // Appended in the view's order, so a second hand-over to the same state would list each button
  // twice.
  for (const kit::Button& b : text.okButtons) s.textPopUpOkButtons.push_back(RefTo(b.node));
  s.notificationPopUp = RefTo(note.popup.node);
  s.notificationTitleText = RefTo(note.title);
  s.notificationText = RefTo(note.text);
}

// A null button is skipped, so a popup's close pointer can be passed in unchecked.
void Bind(MainMenuState& s, platform::UiButton* button, void (MainMenuState::*handler)()) {
  if (!button) return;
  MainMenuState* owner = &s;
  button->onClick.Add(s, [owner, handler] { (owner->*handler)(); });
}

void BindButtons(MainMenuState& s, const TitleScreenView& title, const LevelUpPopupView& levelUp,
                 const CityUnlockPopupView& city, const TextPopupView& text, const NotificationPopupView& note) {
  MainMenuState* owner = &s;
  // Play does not go through Bind: its method returns a routine, which has to be started on the
  // state.
  title.play.button.onClick.Add(s, [owner] {
    TitleLinks::PlaySFX(TitleLinks::Sfx::kButtonTap);
    owner->StartRoutine(owner->OnClickPlayButton(0));
  });
  for (const kit::Button& b : text.okButtons) Bind(s, &b.button, &MainMenuState::DisableTextPopUp);
  Bind(s, text.popup.close, &MainMenuState::DisableTextPopUp);
  Bind(s, &note.ok.button, &MainMenuState::DisableNotificationPopUp);
  Bind(s, note.popup.close, &MainMenuState::DisableNotificationPopUp);
  // Close and collect lead to the same method on both level-up popups, so neither way out is
  // treated differently.
  for (const auto* popup : {&levelUp.popup, &city.popup}) Bind(s, popup->close, &MainMenuState::DisableLevelUpButton);
  Bind(s, &levelUp.collect.button, &MainMenuState::DisableLevelUpButton);
  Bind(s, &city.collect.button, &MainMenuState::DisableLevelUpButton);
}

}  // namespace

TitleScreenView AddTitleScreen(platform::Scene& scene) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_MainMenu", kTitleSortOrder);
  platform::Node& screen = kit::AddFill(canvas.node(), "MainMenuScreen").node();
  kit::AddBackdrop(screen, "Backdrop", "TitleBackdrop");
  // The bottom offsets stack by size: the tip's 12 plus its height 84 gives 96, under the button's
  // 112, and 112 plus 100 gives 212, under the truck's 222. A taller tip or button means moving
  // what stands above it.
  platform::UiRect& truck = kit::AddRect(screen, "Truck", kBottom, {0, 222}, kTruckSize);
  kit::AddImage(truck.node(), "TitleTruck");
  platform::UiRect& logo = kit::AddRect(screen, "Logo", kTop, {0, -92}, kLogoSize);
  kit::AddImage(logo.node(), "TitleLogo");
  AddStandInScenery(screen, logo.node());

  kit::Button play =
      kit::AddButton(screen, "PlayButton",
                     {.text = TitleLinks::Localize("play"), .icon = "GlyphPlay", .size = kPlaySize}, kBottom, {0, 112});
  play.label->style.size = 40;

  platform::UiRect& tipRect = kit::AddRect(screen, "Tip", kBottom, {0, 12}, kTipSize);
  kit::AddImage(tipRect.node(), "Toast");
  platform::UiLabel& tip = kit::AddLabel(tipRect.node(), "tiptxt", "", kit::TextRole::kSmall, {40, 22, 40, 10},
                                         /*overPicture=*/true);
  return {screen, tip, play};
}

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
  // Filled in directly, so the counters show the stored wallet without waiting for a call to
  // UpdateTreasury.
  hud.coins.text = std::to_string(TitleLinks::Coins());
  hud.gems.text = std::to_string(TitleLinks::Gems());
  return state;
}

}  // namespace kalvette
