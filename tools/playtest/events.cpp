#include "playtest/events.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <sstream>
#include <thread>

#include "events/chef_event_ladder.h"
#include "events/quillo_event_master.h"
#include "events/seasonal_event_manager.h"
#include "events/star_collect_event_system.h"
#include "events/star_collect_stored.h"
#include "events/super_chef_master.h"
#include "level/game_manager.h"
#include "map/level_selection.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "playtest/campaign.h"
#include "playtest/monkey.h"
#include "playtest/on_top.h"
#include "sandbox/event_calendar.h"
#include "save/pending_feature_values.h"
#include "services/cust_support.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/stored_account.h"
#include "state/stored_events.h"
#include "state/stored_guides.h"
#include "tutorial/on_boarding.h"

namespace playtest {
namespace {

namespace K = kalvette;
using platform::DateTime;

// What a milestone pays.
struct Pay {
  int coins = 0;
  int gems = 0;
};

// One event as the run sees it: where it is entered, how its milestones are stored, and what each pays.
struct EventPlay {
  std::string name;
  std::vector<std::string> launchers;  // any of them showing counts as the launcher
  std::vector<const K::Stored<K::Flag>*> collected;
  std::function<std::optional<std::vector<Pay>>()> table;  // nothing while the event's numbers are not read
  std::vector<int> streets;                                // whose levels the player plays meanwhile
  std::string joins;                                       // the campaign's name of it; empty: nothing to join
  // The window of an edition, from the one before it (none: the first).
  std::function<sandbox::EventEdition(const std::optional<sandbox::EventEdition>&)> edition;
  bool afterInsideVersion = false;        // "after" is late in the same window (a series with no end between versions)
  bool launcherWaitsForClearMap = false;  // its launcher shows seconds into a map visit
  // A run that closes when the player goes on from the result of its last milestone: the button that goes on,
  // and the end popup's close; empty: the run closes by itself.
  std::string goesOn, endPopupClose;
  // The street whose level map holds the event's levels as a board of their own, while the window is open and
  // the player came in through the event; none: the event has no levels on the level map.
  std::optional<int> boardStreet;
  // The event's own stored keys, printed with --verbose at a start's beginning and end; empty: none.
  std::function<nlohmann::ordered_json()> stored;
};

template <std::size_t N>
std::optional<std::vector<Pay>> GemsOf(const K::ChefEventValues<N>& values) {
  std::vector<Pay> pays;
  for (const K::Milestone& m : values.milestones) pays.push_back({.gems = m.gems});
  return pays;
}

std::vector<const K::Stored<K::Flag>*> Flags(std::span<const K::Stored<K::Flag>* const> flags) {
  return {flags.begin(), flags.end()};
}

// An edition of a calendar that names the next one from any date: the first from a date well after the
// event's start, each next one from the end of the one before.
std::function<sandbox::EventEdition(const std::optional<sandbox::EventEdition>&)> Next(
    sandbox::EventEdition (*named)(DateTime), DateTime from) {
  return
      [named, from](const std::optional<sandbox::EventEdition>& before) { return named(before ? before->end : from); };
}

const std::vector<EventPlay>& Plays() {
  static const std::vector<EventPlay> plays = {
      {.name = "chef challenge",
       .launchers = {"ChefChallengeButton"},
       .collected = Flags(K::ChefChallengeConfig().collected),
       .table = []() -> std::optional<std::vector<Pay>> {
         const K::SuperChefMaster* m = K::SuperChefMaster::Instance();
         if (!m || m->values.milestones[0].likesRequired == 0) return std::nullopt;
         return GemsOf(m->values);
       },
       .streets = {0},
       .joins = "chef challenge",
       .edition = Next(sandbox::ChefChallengeEdition, DateTime::Utc(2026, 3, 1))},
      {.name = "celebrity chef",
       .launchers = {"CelebrityChefButton"},
       .collected = Flags(K::CelebrityChefConfig().collected),
       .table = []() -> std::optional<std::vector<Pay>> {
         const K::QuilloEventMaster* m = K::QuilloEventMaster::Instance();
         if (!m || m->values.milestones[0].likesRequired == 0) return std::nullopt;
         return GemsOf(m->values);
       },
       .streets = {0},
       .joins = "celebrity chef",
       // A new version every week from the series' start.
       .edition =
           [](const std::optional<sandbox::EventEdition>& before) {
             sandbox::EventEdition e = sandbox::CelebrityChefSeries();
             if (before) e.start = before->end;
             e.end = e.start.AddDays(7);
             return e;
           },
       .afterInsideVersion = true,
       .launcherWaitsForClearMap = true,
       // Its version closes, with the end popup, once the player goes on from the result that paid the last
       // milestone (or opens the main popup); the result's home button leaves it open.
       .goesOn = "CelebChefResultScreen/Window/Content/Next",
       .endPopupClose = "CelebChefEndPopUp/Window/CloseButton",
       .stored =
           [] {
             const auto own = K::Global::QuilloEventEndDateForUser.Get();
             return nlohmann::ordered_json{{"running", K::Global::QuilloEventRunningVersion.Get()},
                                           {"ended", K::Global::QuilloEventEndedVersion.Get()},
                                           {"endedForCheck", K::Global::QuilloEventEndedForCheck.Get()},
                                           {"ownEnd", own ? *own : ""},
                                           {"likes", K::Global::QuilloEventLikesCollected.Get()},
                                           {"tickets", K::Global::QuilloEventTicketsCollected.Get()}};
           }},
      {.name = "star collection",
       .launchers = {"StarHaulJarButton/Button"},
       .collected = {&K::save::pending::Milestone1RewardCollected, &K::save::pending::Milestone2RewardCollected,
                     &K::save::pending::Milestone3RewardCollected},
       .table = []() -> std::optional<std::vector<Pay>> {
         const auto& gems = K::StarCollectEventSystem::gemRewards;
         if (!gems) return std::nullopt;
         std::vector<Pay> pays;
         for (double g : *gems) pays.push_back({.gems = static_cast<int>(g)});
         return pays;
       },
       .streets = {0},
       .edition = Next(sandbox::StarCollectionEdition, DateTime::Utc(2026, 2, 25)),
       .stored =
           [] {
             namespace P = K::save::pending;
             return nlohmann::ordered_json{{"version", K::Global::starCollectEventVersion.Get()},
                                           {"runVersion", P::CurrenctStarCollectEventVersionNum.Get()},
                                           {"played", K::Global::ParticipatedEventVersionNumber.Get()},
                                           {"started", P::IsStarCollectEventTimerStarted.Get()},
                                           {"ended", P::IsStarCollectEventTimerEnded.Get()},
                                           {"runStart", P::StarCollectEventStartTime.Get()},
                                           {"stars", P::EventStarsCollected.Get()},
                                           {"claimed",
                                            {P::Milestone1RewardCollected.Get(), P::Milestone2RewardCollected.Get(),
                                             P::Milestone3RewardCollected.Get()}}};
           }},
      {.name = "seasonal feast",
       .launchers = {"SeasonalParticipateButton", "SeasonalPlayButton"},
       .collected = {&K::Global::isSeasonalEventRewardClaimed},
       .table = []() -> std::optional<std::vector<Pay>> {
         return std::vector<Pay>{
             {.coins = K::SeasonalEventManager::kCoinReward, .gems = K::SeasonalEventManager::kGemReward}};
       },
       .streets = {1},
       .joins = "seasonal feast",
       .edition = Next(sandbox::SeasonalEdition, DateTime::Utc(2026, 4, 2)),
       .boardStreet = 1},
  };
  return plays;
}

std::string DateArgument(DateTime t) {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                     t.Second());
}

// A returning player's account as the game's support restores one: the first street's opening levels, the
// pizza street the chef challenge and the feast are cooked on past its gate, the bakery of the celebrity chef,
// a player level that has the lessons behind it, and savings for the feast's buy-in and for tickets.
void RestoreReturningPlayer() {
  K::Push1 grant;
  grant.gc = 100000;
  grant.pc = 500;
  grant.progressLocation = std::vector<int>{0, 1, 3};
  grant.progressLevel = std::vector<int>{10, 15, 5};
  grant.playerLevel = 8;
  K::Global::FirebaseMessage.Set("PUSH|" + K::CustSupport::WritePush(grant));
  K::CustSupport::SavePlayerLostData();
  // The chef events' lessons are behind such a player: each event's lesson would otherwise point into an event
  // the run is not about.
  for (const auto* done :
       {&K::Global::SuperChefBoardingDone, &K::Global::SuperChefHeartLossBoardingDone,
        &K::Global::SuperChefTastryPastryOnBoardingDone, &K::Global::SuperChefNoBurnOnBoardingDone,
        &K::Global::SuperChefTicketPressDone, &K::Global::QuilloEventBoardingDone,
        &K::Global::QuilloEventHeartLossBoardingDone, &K::Global::QuilloEventTastryPastryOnBoardingDone,
        &K::Global::QuilloEventNoBurnOnBoardingDone, &K::Global::QuilloEventTicketPressDone,
        &K::Global::isQuilloFirstOrderOnBoardingDone, &K::Global::isQuilloSecondOrderOnBoardingDone})
    done->Set(true);
}

// The start-up road as a player goes it, until the menu scene runs: the consent on the first start, the
// logins, and the device's copy kept when the server's differs. The local server answers in real time, so the
// road is given real time; false when it does not end in 50 s.
bool ThroughTheRoad(Driver& driver) {
  auto inMenu = [] {
    platform::Scene* scene = platform::SceneManager::ActiveScene();
    return scene && scene->name == "MainMenu" && K::MenuSystem::instance();
  };
  bool ticked = false;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(50);
  while (!inMenu() && std::chrono::steady_clock::now() < giveUp) {
    StepAlongTheRoad(driver, ticked);
    driver.Wait(0.2);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return inMenu();
}

// What opens by itself over the map before the launcher: the partner's sign-in panel (over all the others), the
// day's gift, the chef challenge's rules, main popup (its check comes first) and end popup (its window may have
// closed meanwhile), and a new player level; each keeps the celebrity chef's check waiting.
constexpr const char* kMapPopupCloses[] = {
    "SignInRoot/SignInLayer/Close",          "DailyRewardPopUp/Window/CloseButton",
    "SuperChefInfoPopUp/Window/CloseButton", "SuperChefMainPopup/Window/CloseButton",
    "SuperChefEndPopUp/Window/CloseButton",  "PlayerLevelUpScreen/Window/Content/CollectButton"};

// Whether any of the event's launchers shows within `seconds` on the city map. An event's files come from the
// local server, which answers in real time, so the look is given real time. The celebrity chef's check waits
// for a clear map and comes seconds after the chef challenge's: the player stays on the map meanwhile, the
// popups that open by themselves closed.
bool LauncherShows(Driver& driver, const EventPlay& play, int seconds = 20) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < giveUp) {
    for (const std::string& l : play.launchers)
      if (driver.Find(l)) return true;
    for (const char* close : kMapPopupCloses)
      if (driver.Find(close)) driver.Tap(close, nullptr);
    driver.Wait(0.1);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// Every frame: a milestone whose flag rises pays its table's amount in that very frame, and only once an edition.
class MilestoneWatch {
 public:
  explicit MilestoneWatch(const EventPlay& play) : play_(play), paid_(play.collected.size(), 0) { Look(); }

  void Frame() {
    if (!table_) table_ = play_.table();
    const auto before = flags_;
    const int coins = coins_, gems = gems_;
    Look();
    Pay due;
    for (std::size_t k = 0; k < flags_.size(); ++k) {
      if (!flags_[k] || before[k]) continue;
      if (++paid_[k] > 1) errors_.push_back(fmt::format("milestone {} paid {} times", k + 1, paid_[k]));
      if (table_ && k < table_->size()) due.coins += (*table_)[k].coins, due.gems += (*table_)[k].gems;
    }
    if (due.coins == 0 && due.gems == 0) return;
    if (gems_ - gems != due.gems || (due.coins > 0 && coins_ - coins < due.coins))
      errors_.push_back(fmt::format("milestones paid {} coins and {} gems, their table says {} and {}", coins_ - coins,
                                    gems_ - gems, due.coins, due.gems));
  }
  bool AllPaid() const {
    return std::ranges::all_of(paid_, [](int n) { return n >= 1; });
  }
  int Paid() const {
    return static_cast<int>(std::ranges::count_if(paid_, [](int n) { return n >= 1; }));
  }
  const std::vector<int>& PaidCounts() const { return paid_; }
  const std::vector<std::string>& Errors() const { return errors_; }
  std::optional<std::vector<Pay>> Table() const { return table_; }

 private:
  void Look() {
    flags_.clear();
    for (const auto* f : play_.collected) flags_.push_back(f->Get());
    coins_ = K::GameManager::TC();
    gems_ = K::GameManager::TG();
  }
  const EventPlay& play_;
  std::vector<bool> flags_;
  std::vector<int> paid_;
  int coins_ = 0, gems_ = 0;
  std::optional<std::vector<Pay>> table_;
  std::vector<std::string> errors_;
};

// What the level map shows: its stops, and whether its heading names the seasonal series and the stops wear the
// series' faces.
struct BoardLook {
  int stops = 0;
  int seasonalFaces = 0;
  bool seasonalHeading = false;
  bool Seasonal() const { return seasonalHeading || seasonalFaces > 0; }
};

// The level map as it stands, when it is the screen up: the stops it shows, their faces and its heading.
std::optional<BoardLook> LookAtBoard() {
  const K::MenuSystem* menu = K::MenuSystem::instance();
  if (!menu || menu->CurrentStateID() != K::StateID::LevelSelectionState) return std::nullopt;
  const auto* map = dynamic_cast<const K::LevelSelection*>(menu->CurrentState());
  if (!map || !map->levelSelectScreen.Get() || !map->levelSelectScreen.Get()->ActiveInHierarchy()) return std::nullopt;
  BoardLook look;
  const platform::UiLabel* label = map->heading.Get();
  look.seasonalHeading = label && label->text.ends_with(" - " + K::Localization::Get("seasonalEventName"));
  for (const K::LevelDetails& slot : map->levelDetails) {
    const platform::Node* stop = slot.node.Get();
    if (!stop || !stop->ActiveInHierarchy()) continue;
    ++look.stops;
    const platform::UiImage* face = slot.face.Get();
    if (face && face->sprite && face->sprite->name.starts_with("SeasonalStop")) ++look.seasonalFaces;
  }
  return look;
}

// The level map's boards as the start met them: the seasonal one with each of its stops the series', and any
// other board with none of them.
class BoardWatch {
 public:
  explicit BoardWatch(const EventPlay& play)
      : on_(play.boardStreet.has_value()), street_(play.boardStreet.value_or(-1)) {}
  void Frame() {
    if (!on_ || ++frames_ % 10 != 0) return;
    const std::optional<BoardLook> look = LookAtBoard();
    if (!look || look->stops == 0) return;
    if (!look->Seasonal()) {
      // Another street's board (a lesson may lead there on the way) is not the street's own.
      if (K::Global::cityID == street_) ++normal_;
      return;
    }
    ++seasonal_;
    most_ = std::max(most_, look->stops);
    if (look->seasonalFaces != look->stops || !look->seasonalHeading)
      mixed_ = fmt::format("{} stops, {} with the series' faces, heading {}", look->stops, look->seasonalFaces,
                           look->seasonalHeading ? "naming the series" : "not naming it");
  }
  bool On() const { return on_; }
  bool SeasonalSeen() const { return seasonal_ > 0; }
  bool NormalSeen() const { return normal_ > 0; }
  int MostSeasonalStops() const { return most_; }
  const std::string& Mixed() const { return mixed_; }

 private:
  bool on_;
  int street_;
  long frames_ = 0;
  int seasonal_ = 0, normal_ = 0, most_ = 0;
  std::string mixed_;
};

// The close of whatever popup stands on top, the ones the tools know first: a popup of the kit's kind closes from
// its window's close button, so one the lists do not name is closed too, as a player would.
std::optional<Shown> PopupOnTop() {
  std::optional<std::pair<std::size_t, Shown>> top;
  auto consider = [&top](const Shown& shown) {
    if (!Reached(shown)) return;
    const std::size_t rank = HitRank(*shown.node);
    if (!top || rank < top->first) top = {rank, shown};
  };
  if (auto known = TopDismissal()) consider(*known);
  // The daily quests' panel may open after the day's notice of claimed quests: the player on the way to a card
  // closes it.
  for (const char* close : {"Window/CloseButton", "Canvas_DailyQuest/DailyQuestPanel/Close"})
    for (const Shown& shown : AllShown(close)) consider(shown);
  if (!top) return std::nullopt;
  return top->second;
}

// Outside the window the player opens the street's level map from its card as any day: it must show the street's
// own levels, none of the event's. On the way a lesson that holds the map is followed where its hand points, and
// what opens by itself over the map is cleared, the popup on top first. What did not open; empty: the level map
// is up.
std::string OpenStreetBoard(Driver& driver, int street, bool verbose) {
  const std::string card = fmt::format("CityMapScreenCanvas/CityMapScreen/MapView/Grid/City_{}", street + 1);
  const std::pair<std::string, std::string> steps[] = {{card, "StatPlayButton"},
                                                       {"StatPlayButton", "LevelSelectScreen/BackButton"}};
  constexpr double kThink = 0.4;      // seconds between two touches, a quick player's pace
  constexpr int kTouchLimit = 60;     // touches on the way before the card counts as out of reach
  constexpr double kTimeLimit = 120;  // seconds on the way, likewise
  LessonFollower lesson;
  double now = 0;
  auto wait = [&](double seconds) {
    driver.Wait(seconds);
    now += seconds;
  };
  auto touch = [&](glm::vec2 from, glm::vec2 to) {
    driver.TouchAt(from, true);
    driver.TouchAt(to, false);
    wait(kThink);
  };
  auto onMap = [] {
    const K::MenuSystem* menu = K::MenuSystem::instance();
    return menu && menu->CurrentStateID() == K::StateID::CitySelectionState;
  };
  std::string last;  // the last thing done on the way, for the error
  // With --verbose each touch on the way is told on standard error.
  auto did = [&](std::string what) {
    if (verbose && what != last && !what.starts_with("wait")) std::cerr << "events: to the card: " << what << "\n";
    last = std::move(what);
  };
  int touches = 0;
  for (const auto& [tap, shows] : steps) {
    while (!driver.Find(shows)) {
      if (touches > kTouchLimit || now > kTimeLimit)
        return fmt::format("{} did not show after tapping {} ({} touches in {:.0f} s; last: {})", shows, tap, touches,
                           now, last);
      // A lesson takes every touch but its own; its hand settles for a second before it is followed.
      if (LessonShowing()) {
        if (auto step = lesson.Next(now)) {
          did(step->what);
          ++touches;
          touch(step->from, step->to);
        } else {
          wait(0.1);
        }
        continue;
      }
      // What the player is after, when a touch reaches it; else the popup on top is cleared first.
      if (TopShown(tap)) {
        std::string error;
        did("tap " + tap);
        ++touches;
        if (!driver.Tap(tap, &error)) return fmt::format("tapping {}: {}", tap, error);
        for (int i = 0; i < 50 && !driver.Find(shows); ++i) wait(0.1);
        continue;
      }
      if (auto popup = PopupOnTop()) {
        did("tap " + popup->path);
        ++touches;
        touch(popup->at, popup->at);
        continue;
      }
      // A lesson may have led to another street's level map: back to the city map.
      if (tap == card && !onMap() && driver.Find("LevelSelectScreen/BackButton")) {
        did("back from another street's level map");
        ++touches;
        driver.Tap("LevelSelectScreen/BackButton", nullptr);
        wait(1.0);
        continue;
      }
      // The map may stand at its later streets: a swipe towards the first ones brings the card in, the finger
      // resting before it lets go.
      if (!driver.Find(tap)) {
        did("swipe towards " + tap);
        driver.DragBetween({300, 420}, {1000, 420}, 0.5);
        wait(0.5);
        continue;
      }
      // It shows, but nothing known covers it and a touch does not reach it yet (a screen still coming in).
      did("wait for " + tap);
      wait(0.5);
    }
  }
  driver.Wait(2.0);
  return "";
}

struct Moment {
  std::string name;  // before, inside, after
  DateTime now;
  bool launcher = false;  // whether the launcher must show
  bool play = false;      // whether the event is played through
};

// A series with no gap between its versions (the celebrity chef): late in a version, and so before the next
// one, the launcher still shows while the player's run of it is unfinished, and hides once every milestone has
// paid and the player went on from the last result (the run ends there); nothing pays either way. `finished`:
// whether the version before was played through.
std::vector<Moment> MomentsOf(const EventPlay& play, const sandbox::EventEdition& e, int edition, bool finished) {
  const DateTime after = play.afterInsideVersion ? e.start.AddDays(6) : e.end.AddHours(1);
  const bool runOpen = play.afterInsideVersion;
  return {{"before", e.start.AddHours(-6), runOpen && edition > 1 && !finished, false},
          {"inside", e.start.AddHours(1), true, true},
          {"after", after, runOpen, false}};
}

// From the result that paid the last milestone, the button that goes on; true when the end popup then shows (it is
// closed again). The result may still be on its way in.
bool GoOnToTheEnd(Driver& driver, const EventPlay& play) {
  for (int i = 0; i < 100 && !driver.Find(play.goesOn); ++i) driver.Wait(0.1);
  if (!driver.Find(play.goesOn) || !driver.Tap(play.goesOn, nullptr)) return false;
  for (int i = 0; i < 50 && !driver.Find(play.endPopupClose); ++i) driver.Wait(0.1);
  if (!driver.Find(play.endPopupClose)) return false;
  driver.Tap(play.endPopupClose, nullptr);
  return true;
}

// Plays the event inside its window until every milestone has paid; the levels played.
int PlayThrough(Driver& driver, const EventPlay& play, const EventsOptions& options, MilestoneWatch& watch,
                BoardWatch& boards, std::string* stuck, bool* launcherSeen, bool* endPopup) {
  std::ostringstream lines;  // the campaign's own lines are not this run's
  CampaignOptions campaign{.streets = play.streets,
                           .verbose = options.verbose,
                           .eventLevels = 1000,
                           .eventsFirst = true,
                           .buyTickets = true};
  if (!play.joins.empty())
    campaign.events = {play.joins};
  else
    campaign.events = {"none"};
  CampaignPlayer player(driver, campaign, lines);
  int levels = 0;
  player.onTouch = [&](const std::string& what) {
    if (what == "level") ++levels;
    for (const std::string& l : play.launchers)
      if (!*launcherSeen && driver.Find(l)) *launcherSeen = true;
  };
  auto inner = driver.afterFrame;
  driver.afterFrame = [&](double seconds) {
    if (inner) inner(seconds);
    watch.Frame();
    boards.Frame();
  };
  long idle = 0;
  bool waitedOnMap = false;
  while (!watch.AllPaid() && levels <= options.maxLevels && driver.Errors() == 0) {
    if (!player.Stuck().empty()) {
      *stuck = player.Stuck();
      break;
    }
    // A launcher whose check waits for a clear map shows a few seconds into each visit: the player waits for it
    // once a visit before touching anything else.
    const K::MenuSystem* menu = K::MenuSystem::instance();
    const bool onMap = menu && menu->CurrentStateID() == K::StateID::CitySelectionState;
    if (!onMap) waitedOnMap = false;
    if (play.launcherWaitsForClearMap && onMap && !waitedOnMap) {
      waitedOnMap = true;
      if (LauncherShows(driver, play, 8)) *launcherSeen = true;
    }
    if (player.Step()) {
      idle = 0;
    } else {
      driver.Frames(1);
      if (++idle > 60 * 120) {
        *stuck = "nothing to touch for 120 s; on screen:\n" + driver.Tree();
        break;
      }
    }
  }
  // Every milestone paid: the player goes on from the result, which closes the run with its end popup.
  if (watch.AllPaid() && !play.goesOn.empty()) *endPopup = GoOnToTheEnd(driver, play);
  // A reward's popup and the result screen settle before the game is closed.
  for (int i = 0; i < 10 && player.Step(); ++i) driver.Frames(30);
  driver.Wait(2.0);
  driver.afterFrame = {};
  return levels;
}

// One start of the game in this process: the line it prints.
nlohmann::ordered_json PlayMoment(const EventPlay& play, int edition, const Moment& moment, bool first,
                                  const DriverOptions& base, const EventsOptions& options) {
  nlohmann::ordered_json line;
  line["event"] = play.name;
  line["edition"] = edition;
  line["moment"] = moment.name;
  line["now"] = DateArgument(moment.now);
  std::vector<std::string> errors;
  DriverOptions o = base;
  o.now = DateArgument(moment.now);
  // A returning player has the demo level behind: the start goes to the title.
  K::Global::isDemoLevelEnabled = false;
  Driver driver;
  std::string error;
  if (!driver.Start(o, &error)) {
    line["ok"] = false;
    line["errors"] = {error};
    return line;
  }
  if (!ThroughTheRoad(driver) || !StartReturningOnMap(driver, &error)) {
    if (error.empty()) error = "the start-up road did not reach the title in 50 s";
    line["ok"] = false;
    line["errors"] = {error};
    std::cerr << fmt::format("events: the {} {}: {}; on screen:\n{}\n", play.name, moment.name, error, driver.Tree());
    return line;
  }
  if (first) {
    RestoreReturningPlayer();
    StartReturningOnMap(driver, &error);
  }
  if (options.verbose && play.stored) line["storedAtStart"] = play.stored();
  line["coinsAtStart"] = K::GameManager::TC();
  line["gemsAtStart"] = K::GameManager::TG();
  const bool shown = LauncherShows(driver, play);
  line["launcher"] = shown;
  if (shown && !moment.launcher) errors.push_back("the launcher shows outside the window");
  if (!shown && moment.launcher && !moment.play) errors.push_back("the launcher does not show while the run is open");
  MilestoneWatch watch(play);
  BoardWatch boards(play);
  if (moment.play) {
    std::string stuck;
    // The star collection's jar waits for the player's run; it counts when it shows at any touch of the play.
    bool seen = shown;
    bool endPopup = false;
    const int levels = PlayThrough(driver, play, options, watch, boards, &stuck, &seen, &endPopup);
    line["launcherInPlay"] = seen;
    if (!seen) errors.push_back("the launcher does not show");
    if (!play.goesOn.empty() && watch.AllPaid()) {
      line["endPopup"] = endPopup;
      if (!endPopup) errors.push_back("going on from the last milestone's result shows no end popup");
    }
    line["levels"] = levels;
    line["milestones"] = watch.Paid();
    line["of"] = play.collected.size();
    if (!watch.AllPaid())
      errors.push_back(fmt::format("{} of {} milestones paid after {} levels{}", watch.Paid(), play.collected.size(),
                                   levels, stuck.empty() ? "" : "; stuck: " + stuck));
    if (auto table = watch.Table()) {
      nlohmann::json gems = nlohmann::json::array();
      for (const Pay& p : *table) gems.push_back(p.gems);
      line["table"] = gems;
    }
  } else {
    // Outside the window, or late in a run, the player waits on the map a little: nothing may pay.
    driver.afterFrame = [&](double) {
      watch.Frame();
      boards.Frame();
    };
    driver.Wait(5.0);
    // The player opens the street's level map from its card, through any lesson or popup on the way.
    if (play.boardStreet && !moment.launcher) {
      const std::string why = OpenStreetBoard(driver, *play.boardStreet, options.verbose);
      if (!why.empty()) {
        errors.push_back(fmt::format("street {}'s level map did not open from its card: {}", *play.boardStreet, why));
        if (options.verbose) std::cerr << "events: on screen:\n" << driver.Tree() << "\n";
      }
    }
    driver.afterFrame = {};
    if (watch.Paid() > 0) errors.push_back("a milestone paid outside the window");
  }
  if (boards.On()) {
    // Inside the window the event's levels are on the level map; outside it no board of them shows.
    line["eventBoard"] = boards.SeasonalSeen();
    line["eventStops"] = boards.MostSeasonalStops();
    line["streetBoard"] = boards.NormalSeen();
    if (moment.play && !boards.SeasonalSeen()) errors.push_back("the event's levels never showed on the level map");
    if (moment.play && boards.SeasonalSeen() &&
        boards.MostSeasonalStops() != K::SeasonalEventManager::totalseasonalEventLevelsPerCity)
      errors.push_back(fmt::format("the level map showed {} of the event's {} levels", boards.MostSeasonalStops(),
                                   K::SeasonalEventManager::totalseasonalEventLevelsPerCity));
    if (!moment.play && boards.SeasonalSeen())
      errors.push_back("the event's levels show on the level map outside the window");
    if (!moment.play && !boards.NormalSeen()) errors.push_back("the street's own levels did not show on its level map");
    if (!boards.Mixed().empty()) errors.push_back("the event's board is mixed: " + boards.Mixed());
  }
  line["paid"] = watch.PaidCounts();
  for (const std::string& e : watch.Errors()) errors.push_back(e);
  if (driver.Errors() > 0) errors.push_back(fmt::format("the game logged {} error(s)", driver.Errors()));
  if (options.verbose && play.stored) line["storedAtEnd"] = play.stored();
  line["coins"] = K::GameManager::TC();
  line["gems"] = K::GameManager::TG();
  line["ok"] = errors.empty();
  if (!errors.empty()) line["errors"] = errors;
  driver.Stop();
  return line;
}

// Runs `work` in a process of its own and returns the line it wrote (empty when it died).
std::string InChild(const std::function<std::string()>& work, bool* ok) {
  int fds[2];
  if (pipe(fds) != 0) return "";
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const std::string line = work() + "\n";
    (void)!write(fds[1], line.data(), line.size());
    close(fds[1]);
    _exit(0);
  }
  close(fds[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  *ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// Every moment of every edition of one event with one profile; false when any failed.
bool PlayEvent(const EventPlay& play, const DriverOptions& driver, const EventsOptions& options) {
  const std::filesystem::path profile =
      std::filesystem::temp_directory_path() /
      fmt::format("kalvette-events-{}-{}", getpid(), std::hash<std::string>{}(play.name));
  std::filesystem::remove_all(profile);
  std::filesystem::create_directories(profile);
  DriverOptions base = driver;
  base.profile = profile;
  bool allOk = true;
  bool first = true;
  std::optional<int> gemsBefore, coinsBefore;
  std::optional<sandbox::EventEdition> last;
  bool playedThrough = false;  // the edition before, every milestone paid
  for (int edition = 1; edition <= options.editions; ++edition) {
    const sandbox::EventEdition e = play.edition(last);
    last = e;
    for (Moment moment : MomentsOf(play, e, edition, playedThrough)) {
      if (moment.name == "after" && moment.launcher) moment.launcher = !playedThrough;
      bool alive = false;
      std::string text =
          InChild([&] { return PlayMoment(play, edition, moment, first, base, options).dump(); }, &alive);
      first = false;
      auto line = nlohmann::ordered_json::parse(text, nullptr, false);
      if (!alive || line.is_discarded()) {
        line = {{"event", play.name},
                {"edition", edition},
                {"moment", moment.name},
                {"ok", false},
                {"errors", {"the game ended with no result"}}};
      }
      // What the start itself paid before anything was touched (a new day's gift): a figure, not a fault.
      if (gemsBefore && line.contains("gemsAtStart")) {
        line["startCoins"] = line["coinsAtStart"].get<int>() - *coinsBefore;
        line["startGems"] = line["gemsAtStart"].get<int>() - *gemsBefore;
      }
      if (line.contains("gems")) gemsBefore = line["gems"].get<int>(), coinsBefore = line["coins"].get<int>();
      if (moment.play) playedThrough = line.value("ok", false) && line.value("milestones", 0) == line.value("of", -1);
      allOk = allOk && line.value("ok", false);
      const std::string out = line.dump() + "\n";
      (void)!write(STDOUT_FILENO, out.data(), out.size());
    }
  }
  std::filesystem::remove_all(profile);
  return allOk;
}

}  // namespace

const std::vector<std::string>& EventNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const EventPlay& p : Plays()) n.push_back(p.name);
    return n;
  }();
  return names;
}

bool RunEvents(const EventsOptions& options, const DriverOptions& driver, std::ostream& out) {
  out.flush();
  std::vector<const EventPlay*> chosen;
  for (const EventPlay& p : Plays())
    if (options.events.empty() || std::ranges::find(options.events, p.name) != options.events.end())
      chosen.push_back(&p);
  // Each event in a process of its own, a few at once; each start of the game under it in one more.
  bool allOk = true;
  std::size_t next = 0;
  int running = 0;
  while (next < chosen.size() || running > 0) {
    while (next < chosen.size() && running < std::max(1, options.jobs)) {
      const EventPlay& play = *chosen[next++];
      std::fflush(nullptr);
      const pid_t pid = fork();
      if (pid == 0) _exit(PlayEvent(play, driver, options) ? 0 : 1);
      if (pid < 0) return false;
      ++running;
    }
    int status = 0;
    if (wait(&status) < 0) break;
    --running;
    allOk = allOk && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return allOk;
}

}  // namespace playtest
