// The start of a level: the goal panel over the dimmed kitchen, then the
// customers, the level loop and the street's own start.

#include <stdexcept>

#include "analytics/analytics_manager.h"
#include "customers/customer_handler.h"
#include "kitchen/kitchen.h"
#include "kitchen/street.h"
#include "level/game_manager.h"
#include "level/in_game_state.h"
#include "level/in_game_state_view.h"
#include "level/play_mode.h"
#include "missions/mission_system_manager.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/sprite_renderer.h"
#include "platform/ui_button.h"
#include "platform/world.h"
#include "shell/arabic_shaper.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "shell/text_presentation.h"
#include "shell/widgets/sprites.h"
#include "startup/level_data.h"
#include "startup/server_data_handler.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/global_tables.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_ftue.h"
#include "state/stored_progress.h"
#include "state/stored_settings.h"
#include "state/stored_street_counters.h"
#include "tutorial/lesson_flow.h"

namespace kalvette {

namespace {

constexpr double kCurtainOpenDelay = 0.5;
// Behind the curtain the card waits as long for the clouds to part: it comes the moment they have, so the
// player never looks at a dimmed kitchen that takes their taps with nothing to read.
constexpr float kFirstWait = 0.5f;
constexpr float kCelebrateDelay = 0.2f;
constexpr float kPanelHeldRealSeconds = 2.f;
// The card waits for the curtain to have opened, however slowly a first frame came up, but not forever.
constexpr double kCurtainWaitRealSeconds = 5;
constexpr float kStartAfterClosing = 0.3f;

// "bundles/pizza.kvb" names the sheet "pizza".
std::string SheetName(std::string bundle) {
  if (bundle.starts_with("bundles/")) bundle.erase(0, 8);
  if (bundle.ends_with(".kvb")) bundle.resize(bundle.size() - 4);
  return bundle;
}

void Write(const platform::Ref<platform::UiLabel>& label, std::string_view text) {
  if (platform::UiLabel* l = label.Get()) PresentText(*l, text);
}

void SetButtonInteractable(platform::Node* node, bool interactable) {
  if (!node) return;
  if (auto* button = node->GetComponent<platform::UiButton>()) button->interactable = interactable;
}

// What a level adds up during play starts from nothing each level.
void ResetLevelCounters() {
  Global::noOfPastaServedInALevel = 0;
  Global::noOfCustomerWhoPayedTipInALevel = 0;
  Global::isCustomerLost = false;
  Global::noOfCoffeeServedIn3Seconds = 0;
  Global::noOfCakeServedIn5Seconds = 0;
  Global::noOfCustomersLostInALevel = 0;
  Global::noOfCoffeeServedIn5Seconds = 0;
  Global::discardDishesIntoDustbinInALevel = 0;
  Global::isDishBurned = false;
  Global::noOfTofuServedIn7Seconds = 0;
  Global::noOfPuddingServedIn2Seconds = 0;
  Global::noOfWaffleMade3In7Seconds = 0;
  Global::noOfRedVelvetHotChocolateServe3In3Seconds = 0;
  Global::noOfWaffleStreetWaffleServe3In3Seconds = 0;
  Global::NoOf3SmoothiesIn15SecInIceCream.Set(0);
  Global::NoOfIceCreamIn10Seconds.Set(0);
  Global::noOfServe3BubbleTeasIn5Seconds = 0;
  Global::isMake3PortionsOfBobaPearlsWithoutReleasingYourFinger = false;
}

// The demo's bar is shorter than its top target, and marks only the stars it reaches: the card
// promises no more rows of stars than the player will see on it.
int DemoStarsMarked() {
  const GoalLines g = LevelGoalLines(LevelData::levelTarget[0], true, Global::cityID);
  const int bar = CoinBarGoal(g.threeStars, true, Global::cityID);
  int marked = 0;
  for (int target : {g.oneStar, g.twoStars, g.threeStars}) {
    if (bar > 0 && target > bar) break;
    ++marked;
  }
  return marked;
}

std::string LevelLabelNumber() { return std::to_string(PlayMode::Current().LevelShown()); }

}  // namespace

GoalLines RoundedTopGoal(GoalLines goals, int city) {
  // A street may round its top goal down to tens, but never to fewer coins than
  // two stars ask, nor the same: small targets keep it as it is.
  const int rounded = goals.threeStars / 10 * 10;
  if (Street::At(city).Levels().roundsTopGoal && rounded > goals.twoStars) goals.threeStars = rounded;
  return goals;
}

GoalLines GoalLinesFor(int oneStarTarget, int city) {
  const int threeStars = oneStarTarget * 100 / 65;
  return RoundedTopGoal({oneStarTarget, threeStars * 80 / 100, threeStars}, city);
}

GoalLines LevelGoalLines(int oneStarTarget, bool demo, int city) {
  // The demo's goals are fixed; its street still rounds the top one.
  return demo ? RoundedTopGoal({oneStarTarget, 28, 52}, city) : GoalLinesFor(oneStarTarget, city);
}

void InGameState::Start() {
  SetEnabled(true);
  SetShown(bgOverlay, true);
  MissionSystemManager::missionRelatedToLevelsInPerInGameSession = true;
  LevelData::ReadFromFile();
  WriteGoalLines();
  try {
    WriteLabels();
  } catch (const std::exception& e) {
    // The panel's texts are a courtesy; the level starts without them.
    platform::LogWarning("The goal panel's labels were not written: {}", e.what());
  }
  // Every kitchen plays its music from the start of the level: the street's own tune where it has one.
  SoundLink::PlayBGSound(SoundState::BG_MUSIC_GAMEPLAY);
  ResetLevelCounters();

  const bool curtainClosed = MenuSystem::isBackDisabled;
  StartRoutine(AssignSprites());
  goalPanelTapped = false;
  if (curtainClosed) {
    Invoke(&InGameState::SceneDisplay, kCurtainOpenDelay);
  } else if (MenuSystem* menu = MenuSystem::instance()) {
    SetShownWithParent(menu->cloudObject, false);
  }
  displayGoal = StartRoutine(DisplayLevelGoals(true, kFirstWait));
  if (PlayMode::Current().Is(PlayModeKind::kSeasonal)) DressStreetForFeast();
}

// A feast level is played under the feast's night where the street draws one
// (the pizza street): the street behind the counter and its wings take the
// feast's pictures.
void InGameState::DressStreetForFeast() {
  const Street* street = Street::Current();
  auto sheet = street ? kit::BundleSheet(SheetName(street->BackdropArt())) : nullptr;
  if (!sheet) return;
  // The street's pictures live in the street's scene, beside its level.
  GameManager* level = GameManager::instance();
  platform::Scene* scene = level ? level->node().GetScene() : nullptr;
  if (!scene) return;
  for (const auto& root : scene->Roots()) {
    if (root->name != "GamePlay") continue;
    for (const auto& child : root->Children()) {
      auto* piece = child->GetComponent<platform::SpriteRenderer>();
      if (!piece) continue;
      const char* feast = child->name == "backdrop"       ? "backdropFeast"
                          : child->name == "backdropWing" ? "backdropFeastWing"
                                                          : nullptr;
      if (!feast) continue;
      if (std::shared_ptr<platform::Sprite> night = sheet->Find(feast)) piece->sprite = night;
    }
  }
}

void InGameState::WriteGoalLines() {
  const bool demo = ServerDataHandler::OpenDemoLevel();
  // The demo's goal is a picture: coins beside it would stand for amounts it never states,
  // and its heading asks for happy customers, not for coins.
  Write(levelGoalEarnText, Localization::Get(demo ? "levelGoalDemo" : "levelGoalEarn"));
  for (auto* line : {&levelGoalText, &levelGoalText_1, &levelGoalText_2}) {
    platform::Node* target = *line ? (*line)->node().Parent() : nullptr;
    platform::Node* row = target ? target->Parent() : nullptr;
    if (platform::Node* coin = row ? row->Find("Coin") : nullptr) coin->SetActive(!demo);
  }
  ShowGoalRows(*this, demo ? DemoStarsMarked() : 3);
  if (demo) {
    // The demo's panel shows its own goal picture in place of the numbers.
    if (levelGoalText && levelGoalText->node().ChildCount() > 0) {
      levelGoalText->node().Child(0)->SetActive(true);
      if (levelGoalText_1) levelGoalText_1->node().SetActive(true);
      if (levelGoalText_2) levelGoalText_2->node().SetActive(true);
      Write(levelGoalText, "");
    }
    return;
  }
  // The chef events ask for likes, with the lives the level gives.
  const PlayMode mode = PlayMode::Current();
  SetShown(superChefGoalObj, false);
  SetShown(normalGoalCoinObj, true);
  if (mode.Is(PlayModeKind::kChefChallenge) || mode.Is(PlayModeKind::kCelebrityChef)) {
    std::string text = Localization::Get("superChefEarnLikesDecs");
    if (const std::size_t at = text.find("[X]"); at != std::string::npos)
      text.replace(at, 3, std::to_string(PlayMode::EventLives(mode)));
    if (mode.Is(PlayModeKind::kChefChallenge)) {
      Write(levelGoalEarnText, "");  // the panel's coin heading does not apply
      Write(levelGoalText, "");
      SetShown(superChefGoalObj, true);
      SetShown(normalGoalCoinObj, false);
      platform::Node* goal = superChefGoalObj.Get();
      platform::Node* line = goal && goal->ChildCount() > 0 ? goal->Child(0) : nullptr;
      if (auto* label = line ? line->GetComponentInChildren<platform::UiLabel>(true) : nullptr)
        Write(platform::Ref<platform::UiLabel>(label), text);
    } else {
      Write(quilloLevelGoalText, text);
    }
    return;
  }
  const GoalLines goals = GoalLinesFor(LevelData::levelTarget[0], Global::cityID);
  Write(levelGoalText, std::to_string(goals.oneStar));
  Write(levelGoalText_1, std::to_string(goals.twoStars));
  Write(levelGoalText_2, std::to_string(goals.threeStars));
}

void InGameState::WriteLabels() {
  if (ServerDataHandler::OpenDemoLevel()) {
    if (coinImgFromLevelGoal && targetObjFromLevelGoal) {
      SetShown(pauseBtn, false);
      SetShown(missionButton, false);
      SetShown(coinImgFromLevelGoal, false);
    }
    Write(levelNoText, Localization::Get("tutorial"));
  } else {
    // PresentText shapes Arabic and turns the label's alignment for it.
    // The celebrity-chef event's level number stands on its own panel.
    Write(PlayMode::Current().Is(PlayModeKind::kCelebrityChef) ? quilloLevelNoText : levelNoText,
          Localization::Get("level") + " " + LevelLabelNumber());
  }
  // The HUD reads, behind the card, what the level will start with: the exterior's guests and their
  // seconds join the level's own at its start, and the clock must not jump there.
  Write(totalCustomerRemainingLabel, std::to_string(LevelData::maxCustomer + CustomerHandler::ExtraCustomers()));
  if (LevelData::levelTimer >= 0)
    Write(remainingTimeLabel,
          LevelClockText(static_cast<int>(LevelData::levelTimer) + CustomerHandler::ExtraSeconds()));
}

void InGameState::SceneDisplay() {
  if (MenuSystem* menu = MenuSystem::instance()) menu->CloudStateTransition(1);
}

platform::Routine InGameState::DisplayLevelGoals(bool isDisplay, float waitTime) {
  Global::playSuperChefGirlAnimator = true;
  co_await platform::Seconds(waitTime);
  if (isDisplay && MenuSystem::isBackDisabled) {
    // Shown under a curtain still opening, the card would leave before the player saw it, and the last
    // clouds would take the taps meant for it.
    const double until = platform::Time::realtimeSinceStartup() + kCurtainWaitRealSeconds;
    co_await platform::Until([until] {
      const MenuSystem* menu = MenuSystem::instance();
      const bool parted = !MenuSystem::isBackDisabled && !(menu && Shown(menu->cloudObject));
      return parted || platform::Time::realtimeSinceStartup() >= until;
    });
  }
  if (PlayMode::Current().Is(PlayModeKind::kCelebrityChef)) {
    // The celebrity-chef event shows its own panel, once.
    if (!isShow && levelGoalQuilloObj) {
      SetShown(levelGoalQuilloObj, true);
      SetShown(levelGoalDisplay, false);
      isShow = true;
    }
  } else {
    if (levelGoalQuilloObj) {
      SetShown(levelGoalQuilloObj, false);
      SetShown(levelGoalDisplay, true);
    }
    SetShown(levelGoalDisplay, isDisplay);
  }
  if (!isDisplay) {
    StartLevel();
    lessons::LevelStarted();
    if (Kitchen* kitchen = Kitchen::Current()) kitchen->OnPlayStarted();
    co_return;
  }
  if (Global::levelNumber == 2 && !Global::IsFTUE021_SecondLevelStart.Get()) {
    Global::IsFTUE021_SecondLevelStart.Set(true);
    AnalyticsManager::SendAnalyticsEvent(AnalyticsManager::AnalyticsEventName::ftue_l1_second_level_start);
  }
  AnalyticsManager::SendAnalyticsEvent(AnalyticsManager::AnalyticsEventName::swrve_Level_Start);
  SoundLink::PlaySFX(SoundState::SFX_GAME_START);
  co_await platform::Seconds(kCelebrateDelay);
  if (platform::Animator* guide = levelGoalPizzaGirl.Get()) guide->SetTrigger("IsCelebrate");
  StartRoutine(PlayDisableLevelGoalAnimation(kPanelHeldRealSeconds));
}

// Counts real time frame by frame, so the panel closes even while the game's time stands still.
platform::Routine InGameState::PlayDisableLevelGoalAnimation(float delay) {
  co_await platform::EndOfFrame();
  counter += platform::Time::unscaledDeltaTime();
  if (counter < delay && !goalPanelTapped) {
    StartRoutine(PlayDisableLevelGoalAnimation(delay));
  } else {
    if (PlayMode::Current().Is(PlayModeKind::kCelebrityChef)) SetShown(levelGoalQuilloObj, false);
    if (platform::Node* panel = levelGoalDisplay.Get()) {
      if (auto* animator = panel->GetComponent<platform::Animator>()) animator->SetTrigger("disable");
    }
    // Tapped away, the card has been read: the kitchen is the player's at once, while it shrinks.
    displayGoal = StartRoutine(DisplayLevelGoals(false, goalPanelTapped ? 0.f : kStartAfterClosing));
    counter = 0;
  }
  // A street's ambience plays through the wait; the loop starts once and plays on.
  if (auto ambience = Street::Here().AmbienceLoop()) SoundLink::PlayBGSound(*ambience);
  // So does its simmer (the broth pot heats up behind the card); the pause silences it too.
  if (auto simmer = Street::Here().ResumeSound()) SoundLink::PlaySFX(*simmer);
}

// A tap on the card or the dimmed kitchen around it, once the card is up, closes it on the next frame and
// starts the level: the player has seen it and wants to cook. Before the card is up the tap does nothing.
void InGameState::OnGoalPanelTapped() {
  if (!(Shown(levelGoalDisplay) || Shown(levelGoalQuilloObj)) || !Shown(bgOverlay)) return;
  goalPanelTapped = true;
}

void InGameState::StartLevel() {
  SetShown(customerHandler, true);
  SetShown(gameManager, true);
  PlayMode::PastryButtonsWork();
  if (CustomerHandler* customers = CustomerHandler::instance()) customers->StartLevel();
  // The street's drinks start with the level; an owned automatic oven starts by itself, and the
  // kitchen's own start follows in OnPlayStarted.
  if (Kitchen* kitchen = Kitchen::Current()) kitchen->StartPreparingMainBeverage();
  SetShown(bgOverlay, false);
  Global::tapCount = 0;
  Global::tappedInside = false;
  Global::levelPlayedSincePlayerLevelUp.Set(Global::levelPlayedSincePlayerLevelUp.Get() + 1);
  // The goal routine that brought us here ends with this step.
  if (platform::Node* panel = levelGoalDisplay.Get()) {
    if (auto* animator = panel->GetComponent<platform::Animator>()) animator->Rebind();
  }
  SetButtonInteractable(pauseBtn.Get(), true);
  if (missionButton && missionButton->ChildCount() > 0) SetButtonInteractable(missionButton->Child(0), true);
  CountAttempt();
  Global::SaveCityDetails();
  Global::SaveChallengeCityDetails();
  const int city = Global::cityID;
  if (city >= 0 && city < Global::totalNumberOfCities && Global::dailyBonusTimer[city].empty()) {
    Global::dailyBonusTimer[city] = Global::DateText(platform::Services::Clock().LocalNow());
    Global::SaveDailyBonus(city);
  }
}

// The three kinds of level of a street count into one array of attempts.
void InGameState::CountAttempt() {
  const PlayMode mode = PlayMode::Current();
  if (mode.IsChefEvent()) return;
  const int city = Global::cityID;
  auto attempts = Global::levelAttemptCountPerCity.find(city);
  if (attempts == Global::levelAttemptCountPerCity.end() || city < 0 || city >= Global::totalNumberOfCities) return;
  int slot = GameManager::levelNumber - city * Global::totalLevelsPerCity[city];
  if (mode.Is(PlayModeKind::kChallenge)) {
    slot = GameManager::challangeLevelNumber - city * Global::totalChallengeLevelsPerCity[city];
  } else if (mode.Is(PlayModeKind::kSeasonal)) {
    slot = GameManager::seasonalEventLevelNumber;
  }
  if (slot >= 0 && slot < static_cast<int>(attempts->second.size())) ++attempts->second[static_cast<std::size_t>(slot)];
}

}  // namespace kalvette
