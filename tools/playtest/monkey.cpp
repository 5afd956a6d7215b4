#include "playtest/monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "customers/customer_handler.h"
#include "kitchen/kitchen.h"
#include "kitchen/street.h"
#include "level/game_manager.h"
#include "level/pause_menu_state.h"
#include "level/play_mode.h"
#include "level/player_experience.h"
#include "map/city_progress.h"
#include "map/level_selection.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "playtest/level_open.h"
#include "playtest/street_play.h"
#include "services/cust_support.h"
#include "shell/menu_system.h"
#include "startup/level_data.h"
#include "startup/server_data_handler.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "tutorial/guide_figure.h"
#include "tutorial/on_boarding.h"

namespace playtest {
namespace {

std::vector<glm::vec2> TouchableCentres() {
  std::vector<glm::vec2> points;
  for (auto& [n, v] : platform::inspect::VisibleNodes()) {
    if (v.touchable && v.rect.z > 0 && v.rect.w > 0)
      points.push_back({v.rect.x + v.rect.z / 2, v.rect.y + v.rect.w / 2});
  }
  return points;
}

constexpr int kLevelsPerStreet = 40;
constexpr int kChallengeLevels = 15;       // of the weekly cook-off
constexpr float kOverTime = 60;            // level-clock seconds past the level's time before it counts as stuck
constexpr int kHandFrames = 150;           // frames after a release by which the hand must be empty
constexpr std::size_t kOpenedLevels = 10;  // of the first street, cleared by the player who starts on the map
constexpr int kReturningLevel = 4;         // that player's level

// A street's levels in turn, with random upgrades, each opened afresh when the
// one before has ended or was left.
class StreetLevels {
 public:
  StreetLevels(int street, std::mt19937& rng) : street_(street), rng_(rng) {}
  bool Active() const { return street_ >= 0; }

  // Opens the next level when none runs; false with an error text when a level cannot end.
  bool Keep(Driver& driver, std::string* error) {
    if (!Active()) return true;
    auto* level = kalvette::GameManager::instance();
    auto* customers = kalvette::CustomerHandler::instance();
    const bool inLevel = level && customers && platform::SceneManager::ActiveScene() &&
                         platform::SceneManager::ActiveScene()->name == kalvette::Street::At(street_).SceneName();
    if (inLevel && kalvette::GameManager::canGoInside && !level->allCustDone) {
      if (customers->time > kalvette::LevelData::levelTimer + kOverTime) {
        *error = fmt::format("level {} runs {} s past its time", choice_.level, kOverTime);
        return false;
      }
      return true;
    }
    if (inLevel && idle_++ < 300) return true;  // the settlement and result screen get a few seconds
    idle_ = 0;
    choice_ = Next();
    opened_ = true;
    return OpenLevel(driver, choice_, error);
  }
  // Whether a level was opened since the last question: it starts afresh even where the one before
  // was left straight from its own screen, with no screen between them.
  bool TakeOpened() { return std::exchange(opened_, false); }
  const LevelChoice& Choice() const { return choice_; }

 private:
  // Every third level is one of the street's event series in turn (the cook-off, and on their streets the
  // seasonal feast, the chef challenge and the celebrity-chef week), the others its own levels in order.
  LevelChoice Next() {
    LevelChoice c{.street = street_, .upgrades = static_cast<Upgrades>(rng_() % 3)};
    const int turn = turn_++;
    if (turn % 3 != 2) {
      c.level = 1 + (next_++ % PlayedLevels(street_, kLevelsPerStreet));
      return c;
    }
    // Each series: how to mark the choice, and its number of levels.
    struct Series {
      bool LevelChoice::* mode;
      int levels;
    };
    std::vector<Series> series = {{&LevelChoice::challenge, kChallengeLevels}};
    if (street_ == kSeasonalStreet) series.push_back({&LevelChoice::seasonal, kSeasonalLevels});
    if (street_ == kChefChallengeStreet) series.push_back({&LevelChoice::chefChallenge, kChefChallengeLevels});
    if (street_ == kCelebrityStreet) series.push_back({&LevelChoice::celebrity, kCelebrityLevels});
    const Series& which = series[static_cast<std::size_t>(turn / 3) % series.size()];
    c.*which.mode = true;
    c.level = 1 + static_cast<int>(rng_() % static_cast<unsigned>(which.levels));
    return c;
  }

  int street_;
  std::mt19937& rng_;
  LevelChoice choice_;
  int next_ = 0;
  int turn_ = 0;
  int idle_ = 0;
  bool opened_ = false;
};

// The event launchers a player touches on the city map, by event: the chef challenge's, the celebrity-chef
// week's, the star collection's jar and the seasonal feast's (its invitation, then its badge).
constexpr std::pair<const char*, const char*> kLaunchers[] = {
    {"chef challenge", "ChefChallengeButton"},       {"celebrity chef", "CelebrityChefButton"},
    {"star collection", "StarHaulJarButton/Button"}, {"seasonal feast", "SeasonalParticipateButton"},
    {"seasonal feast", "SeasonalPlayButton"},
};

bool AnyLauncherShown(const Driver& driver) {
  return std::ranges::any_of(kLaunchers, [&](const auto& l) { return driver.Find(l.second) != nullptr; });
}

// The progress of a returning player past the first street's tenth level, whom the events open to: put
// back when the touches wiped it (the settings' reset) and the game is started again.
void MakeReturning() {
  if (kalvette::Global::starsAchievedPerLevel[kOpenedLevels - 1] > 0 && kalvette::Global::isPastaOnBoardingDone.Get())
    return;
  kalvette::Global::IsDemoLevelCompleted.Set(true);
  kalvette::Global::isPastaOnBoardingDone.Set(true);
  for (std::size_t level = 0; level < kOpenedLevels; ++level) kalvette::Global::starsAchievedPerLevel[level] = 1;
  kalvette::Global::SaveStarsAchievedPerLevel();
  // The lessons of those levels are behind such a player, at the player level they reach, as the game's
  // support restores them.
  if (kalvette::PlayerExperience::PL() < kReturningLevel) kalvette::PlayerExperience::SetPL(kReturningLevel);
  kalvette::CustSupport::UnlockItemsAccordingToLevelProgressionPerCity(0, static_cast<int>(kOpenedLevels));
}

// The city map afresh, as when a returning player starts the game again: its gates ask the server for
// the events, and the touches wait (up to 10 s) for a launcher to show, as a player's eye would.
void OpenMapAfresh(Driver& driver) {
  MakeReturning();
  kalvette::MenuSystem::ResetRunStatics();
  kalvette::Global::isGamePlayState = false;
  kalvette::Global::loadCitySelectionState = true;
  platform::SceneManager::Load("MainMenu");
  driver.Wait(1.0);
  for (int i = 0; i < 45 && !AnyLauncherShown(driver); ++i) driver.Wait(0.2);
}

// The event launchers: the chef challenge's, the celebrity-chef week's, the star
// collection's jar and the seasonal feast's (its invitation, then its badge). Outside
// a level, every so often one touch goes to a launcher that shows, in turn, so that
// the random touches that follow land in the events' popups.
class EventVisits {
 public:
  // A step the visits took in place of a random one, and the frames it used.
  struct Step {
    std::string what;
    int frames = 2;
  };
  // The player walks home to the city map when no launcher has been touched for long; off: the visits
  // wait for the map to come by itself.
  bool goesHome = false;
  // Told where each restart came from, to show the steps that led there.
  std::function<void(const std::string& from)> onRestart;

  // Touches the next launcher that shows when one is due, or takes the next step home; the step, or nothing.
  std::optional<Step> Touch(Driver& driver, int frame) {
    if (homeward_) return StepHome(driver, frame);
    if (entrySteps_ > 0 && frame >= entryAt_) {
      if (auto step = Enter(driver, frame)) return step;
    }
    if (frame < next_) return std::nullopt;
    // Wandered off where no launcher shows for long (a level retried again and again, an event's
    // result over its level): home to the city map, screen by screen as a player goes.
    if (goesHome && frame - touchedAt_ > kHomeAfter) {
      touchedAt_ = frame;
      if (Screen() != kalvette::StateID::CitySelectionState) {
        homeward_ = true;
        steps_ = lessonSteps_ = 0;
        pauseOffSince_.reset();
        return StepHome(driver, frame);
      }
    }
    // The star collection's jar shows on the street maps and results too; none is touched inside a level.
    const kalvette::StateID screen = Screen();
    if (screen == kalvette::StateID::InGameState || screen == kalvette::StateID::PauseMenuState) return std::nullopt;
    for (std::size_t k = 0; k < std::size(kLaunchers); ++k) {
      const std::size_t at = (turn_ + k) % std::size(kLaunchers);
      const auto& [name, launcher] = kLaunchers[at];
      std::string ignored;
      if (!driver.Find(launcher) || !driver.Tap(launcher, &ignored)) continue;
      turn_ = at + 1;
      next_ = frame + kEvery;
      entering_ = name;
      entrySteps_ = kEntrySteps;
      entryAt_ = frame + kEntryGap;
      touchedAt_ = frame;
      ++touched_[name];
      ++total_;
      return Step{fmt::format("the {}'s launcher", name)};
    }
    return std::nullopt;
  }
  // "12 (chef challenge 3, star collection 9); home 4 times", or "none".
  std::string Summary() const {
    std::string each;
    for (const auto& [name, count] : touched_) each += fmt::format("{}{} {}", each.empty() ? "" : ", ", name, count);
    std::string text = total_ > 0 ? fmt::format("{} ({})", total_, each) : "none";
    if (homes_ > 0) text += fmt::format("; home {} times", homes_);
    if (roads_ > 0) text += fmt::format("; the start-up road taken {} times", roads_);
    if (demos_ > 0) text += fmt::format("; the demo played out {} times", demos_);
    if (restarts_ > 0) {
      text += fmt::format(", {} times no way home and the game started again:", restarts_);
      for (const auto& [from, count] : restartsFrom_) text += fmt::format(" {} x from {};", count, from);
      text.pop_back();
    }
    return text;
  }

 private:
  // After a launcher, the event's way into its levels as a player takes it, the first button of it shown, one
  // touch every so often between the random ones: the chef events' introduction, their main popup's play and
  // the first level's card; the feast's join and its board's truck.
  static constexpr std::pair<const char*, const char*> kEntries[] = {
      {"chef challenge", "SuperChefInfoPopUp/Window/Content/GetStarted"},
      {"chef challenge", "SuperChefMainPopup/Window/Content/Play"},
      {"chef challenge", "SuperChefLevelStartPopUp/Window/Content/Mode1/Play"},
      {"celebrity chef", "CelebChefInfoPopUp/Window/Content/GetStarted"},
      {"celebrity chef", "CelebChefMainPopup/Window/Content/Play"},
      {"celebrity chef", "CelebChefLevelStartPopUp/Window/Content/Level1/Play"},
      {"seasonal feast", "SeasonalParticipatePopUp/Window/Content/Join"},
      {"seasonal feast", "Canvas_LevelSelect/LevelSelectScreen/Board/Truck"},
  };
  static constexpr int kEntrySteps = 16;  // tries into an event after its launcher
  static constexpr int kEntryGap = 20;    // frames between two of them

  // The next touch on the way into the launched event, when one of its buttons shows.
  std::optional<Step> Enter(Driver& driver, int frame) {
    --entrySteps_;
    entryAt_ = frame + kEntryGap;
    // The event's own lesson (its first visit) points the way in.
    if (auto lesson = FollowLesson(driver)) return Step{fmt::format("into the {}: {}", entering_, *lesson)};
    for (const auto& [name, button] : kEntries) {
      if (entering_ != name || !driver.Find(button)) continue;
      // The truck leads into the feast's levels on its own board only.
      if (std::string_view(button).ends_with("/Truck") &&
          kalvette::LevelSelection::CurrentBoard() != kalvette::CityProgress::Board::kSeasonal)
        continue;
      std::string ignored;
      if (!driver.Tap(button, &ignored)) continue;
      return Step{fmt::format("into the {}: {}", name, button)};
    }
    return std::nullopt;
  }

  static constexpr int kEvery = 1800;            // frames between two launcher touches
  static constexpr int kHomeAfter = 12000;       // frames with no launcher touched before going home
  static constexpr int kHomeSteps = 40;          // steps home before the way counts as lost
  static constexpr int kLessonSteps = 400;       // lesson steps on one walk home before it is lost
  static constexpr int kStepFrames = 30;         // after a step home: the curtain and the next screen's opening
  static constexpr int kPauseOffFrames = 18000;  // a level played on with its pause off before it is given up
  static constexpr int kRoadFrames = 12;         // after a step on the road: its next panel, or the server's answer
  // The road waits on the game server, which answers in real time: it is given real time between its steps,
  // and counts as closed after as long as the start-up tools give it.
  static constexpr auto kRoadPause = std::chrono::milliseconds(5);
  static constexpr auto kRoadTime = std::chrono::seconds(50);

  // The buttons a player takes towards the city map on each screen, the first shown of them: a level is
  // paused and left (a chef event's level asks first), a result and the level map lead home, the title
  // opens the map. Elsewhere, and every third step (a popup over the button takes the touch), the back key.
  struct Way {
    kalvette::StateID screen;
    std::vector<const char*> buttons;
  };
  static const std::vector<Way>& WaysHome() {
    using kalvette::StateID;
    static const std::vector<Way> ways = {
        {StateID::InGameState,
         {"SuperChefLevelQuitPopUp/Window/Content/Leave", "CelebChefLevelQuitPopUp/Window/Content/Leave",
          "PauseButton"}},
        {StateID::PauseMenuState,
         {"SuperChefLevelQuitPopUp/Window/Content/Leave", "CelebChefLevelQuitPopUp/Window/Content/Leave",
          "ExitGame_Yes", "Pause_Home"}},
        {StateID::LevelResultState,
         {"SuperChefResultScreen/Window/Content/Home", "CelebChefResultScreen/Window/Content/Home", "Result_Home"}},
        {StateID::LevelSelectionState, {"BackButton"}},
        {StateID::MainMenuState, {"MainMenuScreen/PlayButton"}},
    };
    return ways;
  }

  std::optional<Step> StepHome(Driver& driver, int frame) {
    const kalvette::StateID screen = Screen();
    if (screen == kalvette::StateID::CitySelectionState) {
      // Home: the map's gates ask the server for the events again, and the touches wait
      // (up to 10 s) for a launcher to show, as a player's eye would.
      homeward_ = false;
      touchedAt_ = frame;
      ++homes_;
      int waited = 0;
      for (; waited < 600 && !AnyLauncherShown(driver); waited += 12) driver.Frames(12);
      return Step{"home on the city map", waited + 2};
    }
    // A lesson holds the screen (inside a level it turns the pause and the back key off): its hand is
    // followed, and the walk goes on once it lets go. One that never lets go (the touches before left its
    // kitchen where its hand cannot lead on) is left as a player leaves it: the game is started again.
    if (auto lesson = FollowLesson(driver)) {
      if (++lessonSteps_ > kLessonSteps)
        return StartAgain(driver, frame,
                          fmt::format("{} that did not let go ({})", *lesson, kalvette::StateIDName(Screen())));
      driver.Frames(kStepFrames);
      return Step{*lesson + ", on the way home", kStepFrames + 2};
    }
    // The demo level a new player starts with is not left (its pause's home refuses the touch): it is
    // played out like a level whose pause is off, its pause closed again by the back key.
    const bool demo = kalvette::ServerDataHandler::OpenDemoLevel();
    if (demo && screen == kalvette::StateID::PauseMenuState) {
      driver.Back();
      driver.Frames(kStepFrames);
      return Step{"back to the demo level, on the way home", kStepFrames + 2};
    }
    // The demo's result leads on to the first street's level map only (its home refuses the touch): the
    // player takes the way on, and the walk goes on from the level map.
    if (demo && screen == kalvette::StateID::LevelResultState) {
      if (++steps_ > kHomeSteps) return StartAgain(driver, frame, "the demo's result, whose way on took no touch");
      std::string ignored;
      const bool on = driver.Find("Result_Next") && driver.TapAtOnce("Result_Next", &ignored);
      if (on) ++demos_;
      driver.Frames(kStepFrames);
      return Step{on ? "the demo's way on, on the way home" : "the demo's result, waited for", kStepFrames + 2};
    }
    // A level whose pause is off (the first levels' lessons keep it hidden between their steps) waits for the
    // player's cooking, not for time: the random touches play on in the kitchen, its lessons' hands are
    // followed above, and the walk goes on once the pause shows or the result leads home.
    if (screen == kalvette::StateID::InGameState && (demo || !WayShown(driver, screen))) {
      if (!pauseOffSince_) pauseOffSince_ = frame;
      if (frame - *pauseOffSince_ > kPauseOffFrames)
        return StartAgain(driver, frame,
                          fmt::format("{} (street {} level {}, lesson step {}; {})",
                                      demo ? "the demo level" : "a level with its pause off", kalvette::Global::cityID,
                                      kalvette::Global::levelNumber, LessonStep(), LevelState()));
      return std::nullopt;
    }
    pauseOffSince_.reset();
    // The touches signed the player out or reset the progress, as a player may from the settings: the start-up
    // road shows. The walk takes it as a player does and goes on from the title, or from the demo level a new
    // account starts with.
    if (screen == kalvette::StateID::NullStateID && SceneName().starts_with("Splash")) return StepOnRoad(driver, frame);
    if (roadSteps_ > 0) ++roads_;
    roadSteps_ = 0;
    ticked_ = false;
    if (++steps_ > kHomeSteps)
      return StartAgain(driver, frame,
                        fmt::format("screen {} in scene {}", kalvette::StateIDName(screen), SceneName()));
    const std::string what = fmt::format("{}, on the way home", TakeWayHome(driver, screen));
    driver.Frames(kStepFrames);
    return Step{what, kStepFrames + 2};
  }

  // One step on the start-up road: its next button that shows is touched (the agreement's box once).
  Step StepOnRoad(Driver& driver, int frame) {
    const auto now = std::chrono::steady_clock::now();
    if (roadSteps_++ == 0) roadSince_ = now;
    if (now - roadSince_ > kRoadTime) {
      roadSteps_ = 0;
      return StartAgain(driver, frame, "the start-up road, which did not let the player on");
    }
    std::this_thread::sleep_for(kRoadPause);
    std::string what = "waited for";
    const int frames = CountFrames(driver, [&] {
      if (const char* button = StepAlongTheRoad(driver, ticked_)) what = button;
      driver.Frames(kRoadFrames);
    });
    return Step{fmt::format("the start-up road: {}, on the way home", what), frames};
  }

  // The frames a call ran, as the run counts them.
  template <typename F>
  static int CountFrames(Driver& driver, F&& call) {
    int frames = 0;
    auto counted = driver.afterFrame;
    driver.afterFrame = [&](double seconds) {
      ++frames;
      if (counted) counted(seconds);
    };
    call();
    driver.afterFrame = counted;
    return frames;
  }

  static std::string SceneName() {
    const platform::Scene* scene = platform::SceneManager::ActiveScene();
    return scene ? scene->name : "none";
  }
  static int LessonStep() {
    const kalvette::OnBoarding* guide = kalvette::OnBoarding::Instance();
    return guide ? guide->currentBoardingID : -1;
  }

  // What holds a level that does not end: a lesson marked playing with no step shown, the clock held or
  // stopped, the guests not all done, a coin pile left.
  static std::string LevelState() {
    const kalvette::OnBoarding* guide = kalvette::OnBoarding::Instance();
    const kalvette::GameManager* level = kalvette::GameManager::instance();
    const kalvette::CustomerHandler* customers = kalvette::CustomerHandler::instance();
    return fmt::format(
        "lesson held {}, clock held {}, clock {:.1f} s, time left {:.1f} s, guests done {}, pile left {}",
        guide && guide->onBoardingPlaying, guide && guide->disableTimer, customers ? customers->time : -1.f,
        level ? level->timeRemaining : -1.f, level && level->allCustDone, level && level->PileLeft());
  }

  static bool LessonShowing() {
    const kalvette::OnBoarding* guide = kalvette::OnBoarding::Instance();
    return guide && guide->onBoardingPlaying && guide->currentBoardingID != kalvette::defaultID;
  }

  // No way home found from where the touches are: the game is closed and started again on the city map.
  Step StartAgain(Driver& driver, int frame, const std::string& from) {
    homeward_ = false;
    pauseOffSince_.reset();
    touchedAt_ = frame;
    ++restarts_;
    ++restartsFrom_[from];
    if (onRestart) onRestart(from);
    const int frames = CountFrames(driver, [&] { OpenMapAfresh(driver); });
    return Step{fmt::format("no way home from {}: the game started again on the city map", from), frames + 2};
  }

  // The lesson step's hand followed (a touch or a drag), or its tap anywhere; nothing when no lesson shows.
  static std::optional<std::string> FollowLesson(Driver& driver) {
    const kalvette::OnBoarding* guide = kalvette::OnBoarding::Instance();
    const kalvette::GuideFigure* figure = kalvette::GuideFigure::Instance();
    if (!figure || !LessonShowing()) return std::nullopt;
    const std::string what = fmt::format("lesson step {}", guide->currentBoardingID);
    if (auto hand = figure->Pointer()) {
      if (hand->kind == kalvette::HandKind::drag) {
        // A held item rides above the finger: the drop aims below the hand's target.
        const kalvette::Kitchen* kitchen = kalvette::Kitchen::Current();
        driver.DragBetween(hand->from, hand->to + glm::vec2{0, kitchen ? kitchen->offsetY : 0.f});
        return what + ", its drag";
      }
      driver.TouchAt(hand->from, true);
      driver.TouchAt(hand->from, false);
      return what + ", its touch";
    }
    if (figure->WantsAnyTap()) {
      driver.TouchAt(figure->AnyTapPoint(), true);
      driver.TouchAt(figure->AnyTapPoint(), false);
      return what + ", a tap anywhere";
    }
    // A step with neither (the hand still on its way, or the step playing by itself) is waited for.
    return what + ", waited for";
  }

  // Whether one of the screen's buttons towards the city map shows.
  static bool WayShown(const Driver& driver, kalvette::StateID screen) {
    const auto way = std::ranges::find(WaysHome(), screen, &Way::screen);
    return way != WaysHome().end() &&
           std::ranges::any_of(way->buttons, [&](const char* button) { return driver.Find(button) != nullptr; });
  }

  // The chef events' popups that open over their level, its pause or its result (a restart's price, the ticket
  // shop, a life's offer) and cover the way home: the back key leaves them, their close buttons take them away.
  static constexpr const char* kEventPopupCloses[] = {
      "SuperChefTicketBuyingPopUp/Window/CloseButton",      "SuperChefLevelRestartPopUp/Window/CloseButton",
      "CelebChefLevelRestartPopUp/Window/CloseButton",      "SuperChefExtraLifePurchasePopUp/Window/CloseButton",
      "CelebChefExtraLifePurchasePopUp/Window/CloseButton",
  };

  // One step towards the city map from the screen; what was touched.
  std::string TakeWayHome(Driver& driver, kalvette::StateID screen) const {
    const auto way = std::ranges::find(WaysHome(), screen, &Way::screen);
    if (way != WaysHome().end() && steps_ % 3 != 0) {
      for (const char* button : kEventPopupCloses) {
        std::string ignored;
        if (driver.Find(button) && driver.TapAtOnce(button, &ignored)) return button;
      }
      for (const char* button : way->buttons) {
        std::string ignored;
        if (driver.Find(button) && driver.TapAtOnce(button, &ignored)) return button;
      }
    }
    driver.Back();
    return "back";
  }

  static kalvette::StateID Screen() {
    kalvette::MenuSystem* menu = kalvette::MenuSystem::instance();
    return menu ? menu->CurrentStateID() : kalvette::StateID::NullStateID;
  }
  std::size_t turn_ = 0;
  int next_ = 0;
  int touchedAt_ = 0;
  bool homeward_ = false;
  std::string entering_;  // the event whose launcher was touched last
  int entrySteps_ = 0;
  int entryAt_ = 0;
  int steps_ = 0;
  int lessonSteps_ = 0;
  std::optional<int> pauseOffSince_;  // the frame the walk home met a level with its pause off
  int homes_ = 0;
  int roads_ = 0;      // walks that took the start-up road to its end
  int demos_ = 0;      // demo levels played out to their way on
  int roadSteps_ = 0;  // on the start-up road now
  std::chrono::steady_clock::time_point roadSince_;
  bool ticked_ = false;
  int restarts_ = 0;
  int total_ = 0;
  std::map<std::string, int> touched_;
  std::map<std::string, int> restartsFrom_;  // where the walks home found no way, and how often
};

// The event levels the touches opened: each time a level starts in an event's mode, its mode and number.
class EventLevels {
 public:
  // The level on screen was opened afresh by the tool, whatever showed before it.
  void Opened() { inLevel_ = false; }
  void Watch() {
    kalvette::MenuSystem* menu = kalvette::MenuSystem::instance();
    // A pause and its popups stay inside the level: only a level opened afresh counts.
    const kalvette::StateID screen = menu ? menu->CurrentStateID() : kalvette::StateID::NullStateID;
    const bool inLevel = (screen == kalvette::StateID::InGameState || screen == kalvette::StateID::PauseMenuState) &&
                         kalvette::GameManager::instance() != nullptr;
    if (inLevel && !inLevel_) {
      const kalvette::PlayMode mode = kalvette::PlayMode::Current();
      if (const char* name = Name(mode.Kind())) {
        ++played_[name];
        levels_.insert({name, mode.LevelShown()});
        ++total_;
      }
    }
    inLevel_ = inLevel;
  }
  // "5 starts of 4 levels (chef challenge 2, seasonal feast 3)", or "none".
  std::string Summary() const {
    if (total_ == 0) return "none";
    std::string each;
    for (const auto& [name, count] : played_) each += fmt::format("{}{} {}", each.empty() ? "" : ", ", name, count);
    return fmt::format("{} starts of {} levels ({})", total_, levels_.size(), each);
  }

 private:
  static const char* Name(kalvette::PlayModeKind kind) {
    using K = kalvette::PlayModeKind;
    switch (kind) {
      case K::kChallenge:
        return "cook-off";
      case K::kChefChallenge:
        return "chef challenge";
      case K::kCelebrityChef:
        return "celebrity chef";
      case K::kSeasonal:
        return "seasonal feast";
      case K::kCity:
        return nullptr;
    }
    return nullptr;
  }
  bool inLevel_ = false;
  int total_ = 0;
  std::map<std::string, int> played_;
  std::set<std::pair<std::string, int>> levels_;
};

// A screen left under the closed cloud curtain takes no touch: a scene change, even one that waits
// for the music or a slow load, opens it again within seconds. Counted in the run's frames.
class CurtainWatch {
 public:
  static constexpr int kFrozenFrames = 1800;
  // True while the curtain has stood shown for at most kFrozenFrames up to frame; steps are the last ones
  // taken, kept from the moment the curtain showed.
  bool Keep(int frame, const std::deque<std::string>& steps) {
    if (!CurtainShown()) {
      since_.reset();
      return true;
    }
    if (!since_) since_ = frame, before_ = steps;
    return frame - *since_ <= kFrozenFrames;
  }
  int Since() const { return since_.value_or(0); }
  // The steps that led under the curtain.
  const std::deque<std::string>& Before() const { return before_; }

 private:
  static bool CurtainShown() {
    kalvette::MenuSystem* menu = kalvette::MenuSystem::instance();
    return menu && menu->cloudObject && menu->cloudObject->ActiveInHierarchy();
  }
  std::optional<int> since_;
  std::deque<std::string> before_;
};

// Nothing stays in the hand once the finger is up and the glide home is
// over; what does stay is named.
std::string HeldAfter(Driver& driver) {
  auto* kitchen = kalvette::Kitchen::Current();
  if (!kitchen || !kitchen->Holding() || platform::Input::PointerHeld()) return "";
  // A paused level holds everything where it is, the glide home too.
  if (kalvette::PauseMenuState::isGamePause || platform::Time::timeScale() == 0) return "";
  for (int i = 0; i < kHandFrames && kitchen->Holding(); ++i) driver.Frames(1);
  return kitchen->Holding() ? kitchen->selectedObject->Path() : "";
}

}  // namespace

// The start-up road's buttons a player takes, in order. The tools check what the device holds, so when the
// copies differ they keep the device's.
constexpr const char* kRoadButtons[] = {"Agree",
                                        "AllLoginBtn",
                                        "GuestLogin",
                                        "ResetSyncPopUp/Window/Content/DeviceData/Content/Choose",
                                        "ResetSyncPopUp/Window/Content/ConfirmOn",
                                        "CloudConfirmationPopUp/Window/Content/Yes"};

const char* StepAlongTheRoad(Driver& driver, bool& ticked) {
  if (!ticked && driver.Find("TickBox") && driver.Find("Agree")) ticked = driver.Tap("TickBox", nullptr);
  const char* touched = nullptr;
  for (const char* button : kRoadButtons) {
    if (driver.Find(button) && driver.Tap(button, nullptr)) touched = button;
  }
  return touched;
}

// A returning player on the city map, with the events the local server serves on the game's date: through
// the start-up road by touches, then past the first street's tenth level (the events open to such a player)
// and back on the map, whose gates ask the server afresh.
bool StartReturningOnMap(Driver& driver, std::string* error) {
  // The road ends on the title, or for a new player in the demo level, which this player has played.
  auto inMenu = [] {
    platform::Scene* scene = platform::SceneManager::ActiveScene();
    return scene && scene->name != "SplashScreen" && kalvette::MenuSystem::instance();
  };
  bool ticked = false;
  for (int step = 0; step < 300 && !inMenu(); ++step) {
    StepAlongTheRoad(driver, ticked);
    driver.Wait(0.2);
  }
  if (!inMenu()) {
    *error = "the start-up road did not reach the title";
    return false;
  }
  OpenMapAfresh(driver);
  return true;
}

bool RunMonkey(Driver& driver, int frames, std::uint32_t seed, std::ostream& out, int street) {
  std::mt19937 rng(seed);
  std::deque<std::string> recent;
  glm::ivec2 screen = platform::Engine::ScreenSize();
  // A step repeated at once is kept as one with its count, so that a long wait (the start-up road's, a
  // walk's) does not push the steps that led to it out of the 20 kept.
  std::string lastStep;
  int repeats = 0;
  auto remember = [&](std::string step) {
    if (!recent.empty() && step == lastStep) {
      recent.back() = fmt::format("{} ({} times)", step, ++repeats);
      return;
    }
    lastStep = step;
    repeats = 1;
    recent.push_back(std::move(step));
    if (recent.size() > 20) recent.pop_front();
  };
  auto randomPoint = [&] {
    auto targets = TouchableCentres();
    if (!targets.empty() && rng() % 4 != 0) return targets[rng() % targets.size()];
    return glm::vec2(static_cast<float>(rng() % screen.x), static_cast<float>(rng() % screen.y));
  };
  int done = 0;
  int errors = driver.Errors();
  StreetLevels levels(street, rng);
  EventVisits visits;
  EventLevels eventLevels;
  CurtainWatch curtain;
  // Odd seeds start on the city map as a returning player, where the events' launchers are;
  // even ones as a new player at the start-up road.
  if (street < 0 && seed % 2 == 1) {
    std::string why;
    if (!StartReturningOnMap(driver, &why)) {
      out << "monkey: " << why << "\n";
      return false;
    }
    visits.goesHome = true;
    // Each restart with the steps that led to it, so that it can be followed up.
    visits.onRestart = [&](const std::string& from) {
      out << fmt::format("monkey: the game started again after {} frames, from {}; last steps:\n", done, from);
      for (auto& s : recent) out << "  " << s << "\n";
    };
  }
  auto fail = [&](const std::string& why) {
    out << fmt::format(
        "monkey: {} after {} frames with seed {} (street {} {} level {}; launchers touched: {}; event levels: {})\n"
        "last steps:\n",
        why, done, seed, street, ModeName(levels.Choice()), levels.Choice().level, visits.Summary(),
        eventLevels.Summary());
    for (auto& s : recent) out << "  " << s << "\n";
    return false;
  };
  while (done < frames) {
    if (!curtain.Keep(done, recent)) {
      kalvette::MenuSystem* menu = kalvette::MenuSystem::instance();
      out << "monkey: the steps before the curtain showed:\n";
      for (auto& s : curtain.Before()) out << "  " << s << "\n";
      return fail(fmt::format("the screen {} stayed under the closed curtain from frame {}, nothing to touch",
                              kalvette::StateIDName(menu ? menu->CurrentStateID() : kalvette::StateID::NullStateID),
                              curtain.Since()));
    }
    std::string why;
    if (!levels.Keep(driver, &why)) return fail(why);
    if (levels.TakeOpened()) eventLevels.Opened();
    eventLevels.Watch();
    if (auto visit = visits.Touch(driver, done)) {
      remember(visit->what);
      done += visit->frames;
      if (driver.Errors() > errors) return fail("the game logged an error");
      continue;
    }
    int kind = static_cast<int>(rng() % 20);
    if (kind < 12) {
      glm::vec2 p = randomPoint();
      remember(fmt::format("tap {:.0f},{:.0f}", p.x, p.y));
      driver.TouchAt(p, true);
      driver.TouchAt(p, false);
      done += 2;
    } else if (kind < 16) {
      glm::vec2 a = randomPoint(), b = randomPoint();
      remember(fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f}", a.x, a.y, b.x, b.y));
      driver.TouchAt(a, true);
      for (int i = 1; i <= 8; ++i) {
        platform::Input::FeedPointerMove(a + (b - a) * (i / 8.f));
        driver.Frames(1);
      }
      driver.TouchAt(b, false);
      done += 10;
    } else if (kind < 17) {
      remember("back");
      driver.Back();
      done += 1;
    } else if (kind < 18) {
      remember("focus lost and back");
      driver.Focus(false);
      driver.Focus(true);
      done += 2;
    } else {
      int wait = 1 + static_cast<int>(rng() % 30);
      remember(fmt::format("wait {} frames", wait));
      driver.Frames(wait);
      done += wait;
    }
    if (levels.Active()) {
      if (std::string held = HeldAfter(driver); !held.empty()) return fail(held + " stayed in the hand");
    }
    if (driver.Errors() > errors) return fail("the game logged an error");
  }
  out << fmt::format("monkey: {} frames with seed {}, no errors (event launchers touched: {}; event levels: {})\n",
                     done, seed, visits.Summary(), eventLevels.Summary());
  return true;
}

}  // namespace playtest
