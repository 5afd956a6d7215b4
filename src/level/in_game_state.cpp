// Entering and leaving the level screen, its back key and its buttons.

#include "level/in_game_state.h"

#include "events/quillo_event_master.h"
#include "events/super_chef_master.h"
#include "kitchen/street.h"
#include "level/boost_ui_handler.h"
#include "level/game_manager.h"
#include "level/generate_collectable_coins.h"
#include "level/level_result_state.h"
#include "level/play_mode.h"
#include "map/city_selection_state.h"
#include "offers/chinese_new_year_event.h"
#include "platform/input.h"
#include "platform/world.h"
#include "quests/achievement_hooks.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "shell/widgets/kit.h"
#include "startup/server_data_handler.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored.h"
#include "state/stored_counters.h"
#include "state/stored_events.h"
#include "state/stored_guides.h"
#include "state/stored_offers.h"
#include "state/stored_settings.h"
#include "store/mini_store_script.h"
#include "title/main_menu_state.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

namespace {

// A reference, not a copy: setting through this name writes the stored value that belongs to
// CitySelectionState.
inline constexpr const Stored<Int>& kLastPlayedCity = CitySelectionState::LastPlayedCityID;

bool EventMode() { return PlayMode::Current().IsChefEvent(); }

// Switches the direct children and leaves the node's own active flag alone, so whoever shows or
// hides the node itself is not overridden. A null node is ignored.
void ShowChildren(platform::Node* node, bool shown) {
  if (!node) return;
  for (const auto& child : node->Children()) child->SetActive(shown);
}

void ShowFirstChild(const platform::Ref<platform::Node>& node, bool shown) {
  if (node && node->ChildCount() > 0) node->Child(0)->SetActive(shown);
}

}  // namespace

// The first screen to wake becomes the shared instance; a later one leaves it in place. The screen
// then stays disabled until OnEnter or Start enables it.
void InGameState::Awake() {
  if (!platform::Instance<InGameState>::Get()) platform::Instance<InGameState>::Set(this);
  SetEnabled(false);
  stateID = StateID::InGameState;
  // Customers and the game manager stay hidden until StartLevel shows them, after the goal card
  // has been dismissed.
  SetShown(customerHandler, false);
  SetShown(gameManager, false);
}

void InGameState::Update() {
  if (MenuSystem::BackPressed()) OnBack();
}

void InGameState::OnEnter() {
  // Holds for the time on this screen; OnExit turns multi-touch back on.
  platform::Input::multiTouchEnabled = false;
  const PlayMode mode = PlayMode::Current();
  Global::dishBurnTime = mode.BurnTime();
  kLastPlayedCity.Set(Global::cityID);
  isPlayerPlaying = true;
  MenuSystem::isLevelClicked = false;
  EnableRefillPlusButton();
  ComputeSize();
  Global::isGrillEmptyFor5Sec = false;
  // Every event level starts with full lives and no likes.
  mode.StartEventLevel();

  // Ticket levels swap the star display for the ticket. Only children are switched, so the two HUD
  // nodes keep their own active state.
  if (mode.Tickets()) {
    ShowChildren(StarHUD.Get(), false);
    ShowFirstChild(TicketHUD, true);
    // A seasonal level's ticket is the event's own, greyed until it is won; the challenge keeps its star.
    const bool seasonal = mode.Is(PlayModeKind::kSeasonal);
    // Both pictures are dressed in one pass, and the slot's identity decides which is the lit one.
    // A seasonal level uses one sprite for both and tells them apart by tint, while the other
    // ticket levels use two different sprites.
    for (platform::Node* slot : {goldTicketDisable.Get(), goldTicketEnable.Get()}) {
      platform::UiImage* image = slot ? slot->GetComponent<platform::UiImage>() : nullptr;
      if (!image) continue;
      const bool lit = slot == goldTicketEnable.Get();
      if (seasonal) {
        kit::SetSprite(*image, "SeasonalTicket", "events");
        image->color = lit ? platform::Color::White() : platform::Color{0.55f, 0.55f, 0.6f, 0.8f};
      } else {
        kit::SetSprite(*image, kit::IconSprite(lit ? kit::Icon::kStar : kit::Icon::kStarUnlit));
        // White clears the grey tint that a seasonal level may have put on this same image.
        image->color = platform::Color::White();
      }
    }
  } else if (TicketHUD && TicketHUD->ChildCount() > 0 && TicketHUD->Child(0)->ActiveSelf()) {
    ShowFirstChild(TicketHUD, false);
  }
  // The button is left as it was only if the mode has street lessons and both on-boardings are
  // done. This step can hide it but never shows it.
  if (!mode.StreetLessons() || !Global::isMissionOnBoardingDone.Get() || !Global::isAchievementOnBoardingDone.Get()) {
    SetShown(missionButton, false);
  }

  SetEnabled(true);
  Global::isGamePlayState = true;
  SetShown(gamePlay, true);
  ShowHUDFor();

  GenerateCollectableCoins* icons = GenerateCollectableCoins::instance();
  if (icons && icons->parentObj && icons->parentObj->ChildCount() > 0 && !icons->parentObj->ActiveSelf()) {
    icons->parentObj->SetActive(true);
  }
  if (Global::isSfxOn.Get()) SoundLink::MuteAllSFXFromList(false);
  if (mode.StreetLessons()) {
    ArmTutorialForLevel();
    AchievementHooks::ScreenEntered();
    // The level's XP count begins at the stored total, not at zero.
    Global::earnedXP = Global::totalXPEarned.Get();
    if (ServerDataHandler::OpenDemoLevel()) {
      SetShown(pauseBtn, false);
      SetShown(missionButton, false);
    }
  }
  // A celebrity-chef level (always the bakery's) waits for its lessons' customer:
  // the hearts and lives on the first, the glazed cake on the event's level 2.
  OnBoarding* guide = OnBoarding::Instance();
  // With the heart lesson still to do, any event level sets the flag. Once it is done, level 2
  // sets it only while the second-order lesson is outstanding, and level 3 does not set it.
  if (guide && mode.Is(PlayModeKind::kCelebrityChef) &&
      (!Global::QuilloEventHeartLossBoardingDone.Get() ||
       (Global::QuilloEventLevelNo.Get() == 2 && !Global::isQuilloSecondOrderOnBoardingDone.Get()))) {
    // While this is set, OnBack will not open the pause screen.
    guide->onBoardingPlaying = true;
  }
}

// The booster's popup keeps the map's HUD (gems, coins) up in place of the level's.
void InGameState::ShowHUDFor() {
  BoostUIHandler* booster = BoostUIHandler::instance();
  CitySelectionState* map = CitySelectionState::instance();
  // Returning here leaves the level's own HUD nodes untouched, so they are not brought up beneath
  // the popup.
  if (booster && Shown(booster->BoostPopUp)) {
    if (map) SetShownWithParent(map->menuHUD, true);
    return;
  }
  SetShownWithParent(inGameHUD, true);
  // OnExit picks between these two HUDs by the same test, so the play mode must still be the same
  // on leaving, or the wrong one would be hidden.
  SetShownWithParent(EventMode() ? superChefInGameHUD : inGameGameplayHUD, true);
  if (map) SetShownWithParent(map->menuHUD, false);
}

// A street's early lessons come with the level that unlocks what they teach; the
// street's descriptor knows which (most streets arm theirs from their own kitchens).
void InGameState::ArmTutorialForLevel() { Street::Here().ArmLevelLessons(); }

void InGameState::OnExit() {
  platform::Input::multiTouchEnabled = true;
  SetEnabled(false);
  Global::isGamePlayState = false;
  SetShownWithParent(inGameHUD, false);
  SetShownWithParent(EventMode() ? superChefInGameHUD : inGameGameplayHUD, false);
}

// The first case that applies takes the back key; a result lesson leaves by the result screen first.
void InGameState::OnBack() {
  OnBoarding* guide = OnBoarding::Instance();
  const bool stepPlaying = guide && guide->onBoardingPlaying;
  // Tested before isBackDisabled, so this lesson can be left even while the back key is otherwise
  // blocked.
  if (stepPlaying && guide->currentBoardingID == static_cast<int>(InGameBoardingIDs::LevelResultHandOnBoarding)) {
    if (LevelResultState* result = LevelResultState::instance()) result->ExitInGame();
    return;
  }
  if (MenuSystem::isBackDisabled) return;
  // For a skippable lesson the back key counts as a tap. During an unskippable one the key can
  // still close a popup below, but the last test refuses the pause.
  if (stepPlaying && guide->onBoardingIsSkippable) {
    Global::isTapped = true;
    return;
  }
  MainMenuState* title = MainMenuState::instance();
  BoostUIHandler* booster = BoostUIHandler::instance();
  // Read once, ahead of the popups: the text popup needs it to decide about the time scale, and
  // the booster's own turn comes later.
  const bool boosterShown = booster && Shown(booster->BoostPopUp);
  if (title && Shown(title->notificationPopUp)) {
    title->DisableNotificationPopUp();
    return;
  }
  if (title && Shown(title->textPopUp)) {
    SetShown(title->textPopUp, false);
    if (title->popupText) title->popupText->text.clear();
    // Time runs again only if the booster's popup is not still up behind the text; otherwise the
    // time scale is left as it is.
    if (!boosterShown) platform::Time::SetTimeScale(1);
    if (Global::isSfxOn.Get()) SoundLink::MuteAllSFXFromList(false);
    return;
  }
  if (MiniStoreScript* mini = MiniStoreScript::instance(); mini && mini->IsOpen()) {
    mini->DisableMiniStore();
    return;
  }
  ChineseNewYearEvent* offer = ChineseNewYearEvent::instance();
  if (offer && Shown(offer->chineseOfferPopUp)) {
    offer->DisableChineseOfferPopUp(true);
    return;
  }
  // The booster comes after the notification, text, store and offer popups, so with several open,
  // one press closes one of those first and the next press reaches the booster.
  if (boosterShown) {
    SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
    booster->DisableBoostPopUp();
    return;
  }
  if (Shown(refillPopup)) {
    DisableRefillPopupNotPurchased();
    return;
  }
  GameManager* level = GameManager::instance();
  const bool eventAllows = PlayMode::Current().AllowsResume();
  // The dimmer test keeps the pause away while the goal card is up; StartLevel hides the dimmer.
  // The null test on level must come before isInterruptable is read.
  if (!ServerDataHandler::OpenDemoLevel() && !Shown(bgOverlay) && !stepPlaying && level && level->isInterruptable &&
      eventAllows) {
    OnClickPauseButton();
  }
}

void InGameState::OnClickPauseButton() {
  if (PlayMode::Current().ExtraLifeOfferShown()) return;
  // The yard's loop and the broth pot's simmer rest under the pause screen, which starts them again.
  if (Street::Here().AmbienceLoop() || Street::Here().ResumeSound()) SoundLink::StopAmbience();
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  if (MenuSystem* menu = MenuSystem::instance()) menu->changeState(StateID::PauseMenuState, true);
}

// No lesson's name asks for the goals screen yet, so during any lesson the button refuses.
void InGameState::OnClickMissionButton() {
  // Refusing here also leaves the quest fields below unchanged.
  if (TutorialStepRunning()) {
    SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  if (MenuSystem* menu = MenuSystem::instance()) menu->changeState(StateID::AchievementState, true);
  if (Global::shouldActivateQuestForPlayer.Get()) {
    Global::questSourceScreen = "InGame";
    Global::questFTUE = false;
    Global::questNotification = false;
  }
}

// Taps add up from the zero set in StartLevel, while tappedInside remembers just the latest one.
void InGameState::OnClickStartLevel(bool tapInside) {
  Global::tapCount += 1;
  Global::tappedInside = tapInside;
}

// Sets a fixed height and keeps x and z, so repeated calls give the same place.
void InGameState::ChangeCanvasPosition() {
  if (platform::Node* decoration = go_ChristmasDecoration.Get()) {
    glm::vec3 p = decoration->LocalPosition();
    decoration->SetLocalPosition({p.x, 6, p.z});
  }
}

}  // namespace kalvette
