#include "playtest/campaign.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "events/quillo_event_master.h"
#include "events/seasonal_event_manager.h"
#include "events/super_chef_master.h"
#include "level/game_manager.h"
#include "level/in_game_state.h"
#include "level/play_mode.h"
#include "level/player_experience.h"
#include "map/city_progress.h"
#include "map/city_selection_state.h"
#include "map/level_selection.h"
#include "platform/clock.h"
#include "platform/drawable.h"
#include "platform/inspect.h"
#include "platform/ui_canvas.h"
#include "platform/ui_pointer_router.h"
#include "platform/ui_rect.h"
#include "platform/ui_scroll_view.h"
#include "platform/world.h"
#include "playtest/bot.h"
#include "playtest/on_top.h"
#include "playtest/street_play.h"
#include "shell/menu_system.h"
#include "startup/server_data_handler.h"
#include "startup/session_handler.h"
#include "state/global_tables.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_events.h"
#include "tutorial/guide_figure.h"
#include "tutorial/level_reselection.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_table.h"

namespace playtest {
namespace {

using kalvette::GameManager;
using kalvette::StateID;
namespace progress = kalvette::CityProgress;

constexpr double kIdleLimit = 180;  // game seconds with no touch the campaign could make before it is stuck
constexpr int kRepeatLimit = 30;    // the same touch this often in a row, and the campaign is stuck
constexpr int kScreenTries = 10;    // touches on the way to the goals or the kitchen before the level goes on
constexpr int kTabWait = 30;        // frames a goals tab may take to be shown
constexpr double kThinkTime = 0.4;  // seconds between two touches outside the levels, a quick player's pace
// A saving player starts putting coins by for the next street halfway through a
// street and has its price by four fifths of it, buying upgrades with the rest.
constexpr double kSaveFrom = 0.5;
constexpr double kSavedBy = 0.8;
// The stars a street's last level must have earned for the shop to keep the feast's buy-in by.
constexpr int kFeastSavingStars = 2;

// The chef events a player meets on the city map: the launcher that opens the
// event, the prefix of its popups' names and the name of its level cards.
struct ChefEvent {
  const char* name;
  const char* launcher;
  const char* popups;
  const char* card;
  const char* shop;
  kalvette::PlayModeKind mode;
};
constexpr ChefEvent kChefEvents[] = {
    {"chef challenge", "ChefChallengeButton", "SuperChef", "Mode", "SuperChefTicketBuyingPopUp",
     kalvette::PlayModeKind::kChefChallenge},
    {"celebrity chef", "CelebrityChefButton", "CelebChef", "Level", "CelebChefTicketShop",
     kalvette::PlayModeKind::kCelebrityChef},
};

// The seasonal feast: fifteen levels on the pizza street, joined from its badge on the city map
// with a buy-in, then entered from the joined player's badge each time.
constexpr const char* kFeast = "seasonal feast";
constexpr const char* kFeastInvite = "SeasonalParticipateButton";
constexpr const char* kFeastBadge = "SeasonalPlayButton";
constexpr const char* kFeastJoin = "SeasonalParticipatePopUp/Window/Content/Join";
constexpr const char* kFeastClose = "SeasonalParticipatePopUp/Window/CloseButton";

// The number the node or a label under it shows ("1,200" reads 1200); nothing when it shows none.
std::optional<int> NumberUnder(const std::string& path) {
  for (auto& [node, view] : platform::inspect::VisibleNodes()) {
    const std::string at = node->Path();
    if (view.text.empty() || (at != path && at.rfind(path + "/", 0) != 0)) continue;
    std::string digits;
    for (char c : view.text) {
      if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    }
    if (!digits.empty() && digits.size() < 9) return std::stoi(digits);
  }
  return std::nullopt;
}

bool LevelRunning() {
  kalvette::InGameState* screen = kalvette::InGameState::instance();
  GameManager* level = GameManager::instance();
  return screen && level && level->node().ActiveInHierarchy() && screen->bgOverlay &&
         !screen->bgOverlay->ActiveSelf() && GameManager::canGoInside && !level->allCustDone;
}

StateID Screen() {
  kalvette::MenuSystem* menu = kalvette::MenuSystem::instance();
  return menu ? menu->CurrentStateID() : StateID::NullStateID;
}

// What one street took: its attempts, the level that took most of them, and
// the wallet when its last level was won (the most coins held on the way too).
struct StreetSummary {
  int street = 0;
  int attempts = 0;
  int worstLevel = 0;
  int worstAttempts = 0;
  int coins = 0;
  int gems = 0;
  int mostCoins = 0;
  int playerLevel = 0;
  // The first level after which the next street could be bought: its player level reached and its coins and
  // gems in the wallet (-1: not on this street).
  int nextOpenAt = -1;
};

class Campaign {
 public:
  Campaign(Driver& driver, const CampaignOptions& options, std::ostream& out)
      : driver_(driver), options_(options), out_(out) {
    // An event left out counts as done from the start.
    if (options_.events.empty()) return;
    for (const ChefEvent& e : kChefEvents)
      if (!options_.events.contains(e.name)) eventWins_[e.name] = options_.eventLevels;
    if (!options_.events.contains(kFeast)) eventWins_[kFeast] = options_.eventLevels;
  }

  bool Run(std::string* why) {
    driver_.afterFrame = [this](double) { CountFrame(); };
    double lastTouch = Now();
    while (street_ < options_.streets.size()) {
      if (driver_.Errors() > 0) {
        *why = "the game logged an error";
        return false;
      }
      if (!stuck_.empty()) {
        *why = stuck_;
        return false;
      }
      if (Step()) {
        lastTouch = Now();
      } else {
        driver_.Frames(1);
      }
      if (Now() - lastTouch > kIdleLimit) {
        *why = fmt::format("nothing to touch for {:.0f} s on screen {}{}; on screen:\n{}", kIdleLimit,
                           kalvette::StateIDName(Screen()),
                           Screen() == StateID::CitySelectionState ? " (" + MapScroll() + ")" : "", driver_.Tree());
        return false;
      }
    }
    return true;
  }
  int Attempts() const { return total_; }
  const std::map<std::string, int>& EventWins() const { return eventWins_; }
  int MostAttempts() const { return most_; }
  double Seconds() const { return Now(); }
  const std::string& Stuck() const { return stuck_; }
  // Stopped before the next street because the wallet fell short of its price.
  bool ShortOfPrice() const { return shortOfPrice_; }

  // One touch, or false when there is nothing to touch yet.
  bool Step() {
    if (Now() < nextTouch_) return false;
    // The map opens where the player last played: each visit looks for the card afresh.
    if (Screen() != StateID::CitySelectionState) swipes_ = 0;
    const bool touched = Talk() || Level() || Lesson() || Dismiss() || Events() || Menus();
    if (touched) nextTouch_ = Now() + kThinkTime;
    return touched;
  }
  // Counts the frames the caller runs, for the pace of the touches.
  void CountFrame() { ++frames_; }

  // Told of every touch and of every level as the bot starts it ("level") and ends it ("settled").
  std::function<void(const std::string& what)> onTouch;

 private:
  // Seconds by frames played: the game's clocks stand still while a talk or a pause holds the game.
  double Now() const { return frames_ / 60.0; }
  int City() const { return options_.streets[street_]; }
  // Each street ends at the campaign's last level, or at its own when it has fewer (the space street's 30).
  int LastLevel(int city) const {
    return std::min(options_.lastLevel, kalvette::CityProgress::LevelsOn(city, kalvette::CityProgress::Board::kNormal));
  }
  bool Done(int city) const { return progress::Count(city).levelsWithStars >= LastLevel(city); }

  void Tell(const std::string& what) {
    if (onTouch) onTouch(what);
  }

  void Touch(glm::vec2 at, const std::string& what) {
    if (options_.verbose) std::cerr << "campaign: " << what << "\n";
    // The same touch again and again changes nothing: the way on is blocked.
    repeats_ = what == lastTouch_ ? repeats_ + 1 : 0;
    lastTouch_ = what;
    Tell(what);
    if (repeats_ >= kRepeatLimit) {
      kalvette::OnBoarding* guide = kalvette::OnBoarding::Instance();
      stuck_ = fmt::format("\"{}\" {} times in a row changed nothing (lesson step {}); on screen:\n{}", what, repeats_,
                           guide ? guide->currentBoardingID : -1, driver_.Tree());
    }
    driver_.TouchAt(at, true);
    driver_.TouchAt(at, false);
  }
  bool TapShown(const std::string& tail) {
    auto shown = TopShown(tail);
    if (!shown) return false;
    Touch(shown->at, "tap " + shown->path);
    return true;
  }

  bool Talk() {
    kalvette::LevelReselection* talks = kalvette::LevelReselection::instance();
    platform::Node* next = talks ? talks->OpenButton() : nullptr;
    if (!next) return false;
    const auto view = platform::inspect::Inspect(*next);
    Touch({view.rect.x + view.rect.z / 2, view.rect.y + view.rect.w / 2}, "the guide's talk");
    return true;
  }

  // A running level is played to its end by the bot, which follows the lessons in it too.
  bool Level() {
    if (!LevelRunning()) return false;
    const int city = kalvette::Global::cityID;
    const int level = kalvette::ServerDataHandler::OpenDemoLevel() ? 0 : kalvette::Global::levelNumber;
    const BotRecipes* recipes = RecipesOf(city);
    if (!recipes) {
      stuck_ = fmt::format("the bot has no recipes for street {}", city);
      return true;
    }
    const bool feast = kalvette::PlayMode::Current().Is(kalvette::PlayModeKind::kSeasonal);
    const int feastLevel = kalvette::Global::seasonalEventLevelNo;
    Bot bot(driver_, *recipes);
    LevelOutcome outcome;
    std::string error;
    Tell("level");
    const bool played = bot.Play(&outcome, &error);
    Tell("settled");
    if (!played) {
      kalvette::OnBoarding* guide = kalvette::OnBoarding::Instance();
      std::string last;
      const auto& gestures = bot.Gestures();
      for (std::size_t i = gestures.size() > 8 ? gestures.size() - 8 : 0; i < gestures.size(); ++i) {
        last += fmt::format("  {:.1f} s: {}\n", gestures[i].at, gestures[i].what);
      }
      stuck_ = fmt::format("street {} level {}: {} (lesson step {}); the last gestures:\n{}on screen:\n{}", city, level,
                           error, guide ? guide->currentBoardingID : -1, last, driver_.Tree());
      return true;
    }
    if (feast) return FeastLevelEnded(feastLevel, outcome);
    feastWon_.reset();
    if (const ChefEvent* event = PlayedEvent()) return EventLevelEnded(*event, outcome);
    const int tries = ++attempts_[{city, level}];
    ++total_;
    most_ = std::max(most_, tries);
    nlohmann::ordered_json line;
    line["street"] = city;
    line["level"] = level;
    line["stars"] = outcome.stars;
    line["coins"] = GameManager::TC();
    line["gems"] = GameManager::TG();
    line["playerLevel"] = kalvette::PlayerExperience::PL();
    line["attempt"] = tries;
    out_ << line.dump() << "\n" << std::flush;
    lastStars_ = outcome.stars;
    shopped_ = claimed_ = false;
    goalsTries_ = shopTries_ = 0;
    Count(city, level, tries, outcome.stars);
    if (outcome.stars == 0 && tries >= options_.maxAttempts) {
      stuck_ = fmt::format("street {} level {}: no star in {} attempts", city, level, tries);
    }
    return true;
  }

  // The chef event whose level runs, if one does.
  static const ChefEvent* PlayedEvent() {
    const kalvette::PlayMode mode = kalvette::PlayMode::Current();
    for (const ChefEvent& e : kChefEvents)
      if (mode.Is(e.mode)) return &e;
    return nullptr;
  }
  static bool EventLevelLost(const ChefEvent& e) {
    if (e.mode == kalvette::PlayModeKind::kCelebrityChef) {
      const kalvette::QuilloEventMaster* m = kalvette::QuilloEventMaster::Instance();
      return !m || m->quilloEventUIHandler.isquilloEventFailed;
    }
    const kalvette::SuperChefMaster* m = kalvette::SuperChefMaster::Instance();
    return !m || m->superChefUIHandler.isSuperChefFailed;
  }
  static int EventLevelNumber(const ChefEvent& e) {
    return e.mode == kalvette::PlayModeKind::kCelebrityChef ? kalvette::Global::QuilloEventLevelNo.Get()
                                                            : kalvette::Global::superChefLevelNo.Get();
  }

  // An event level is won with lives to spare; it is tried again, three times at most.
  bool EventLevelEnded(const ChefEvent& e, const LevelOutcome& outcome) {
    (void)outcome;
    const int level = EventLevelNumber(e);
    const bool won = !EventLevelLost(e);
    const int tries = ++eventAttempts_[{e.name, level}];
    ++total_;
    most_ = std::max(most_, tries);
    nlohmann::ordered_json line;
    line["event"] = e.name;
    line["level"] = level;
    line["won"] = won;
    line["likes"] = e.mode == kalvette::PlayModeKind::kCelebrityChef
                        ? kalvette::Global::quilloEventLikesCollectedInLevel
                        : kalvette::Global::SuperChefLikesCollectedInLevel;
    line["gems"] = GameManager::TG();
    line["attempt"] = tries;
    out_ << line.dump() << "\n" << std::flush;
    if (won) {
      eventAttempts_.erase({e.name, level});
      ++eventWins_[e.name];
    } else if (tries >= options_.maxAttempts) {
      stuck_ = fmt::format("the {}'s level {}: lost in {} attempts", e.name, level, tries);
    }
    return true;
  }

  // A feast level is won with its one ticket; the result's home button leads back to the city map and
  // its badge, a lost one is played again.
  bool FeastLevelEnded(int level, const LevelOutcome& outcome) {
    const bool won = outcome.stars > 0;
    const int tries = ++eventAttempts_[{kFeast, level}];
    ++total_;
    most_ = std::max(most_, tries);
    nlohmann::ordered_json line;
    line["event"] = kFeast;
    line["level"] = level;
    line["won"] = won;
    line["coins"] = GameManager::TC();
    line["gems"] = GameManager::TG();
    line["attempt"] = tries;
    out_ << line.dump() << "\n" << std::flush;
    feastWon_ = won;
    if (won) {
      eventAttempts_.erase({kFeast, level});
      ++eventWins_[kFeast];
    } else if (tries >= options_.maxAttempts) {
      stuck_ = fmt::format("the {}'s level {}: lost in {} attempts", kFeast, level, tries);
    }
    return true;
  }

  bool WantsFeast() const {
    auto won = eventWins_.find(kFeast);
    return (won == eventWins_.end() ? 0 : won->second) < options_.eventLevels;
  }

  bool EventsWanted() {
    for (const ChefEvent& e : kChefEvents)
      if (eventWins_[e.name] < options_.eventLevels) return true;
    return WantsFeast();
  }

  // The buy-in is paid from what the wallet holds beyond the savings for the next street, in coins and gems.
  bool AffordsFeast() const {
    using Feast = kalvette::SeasonalEventManager;
    const int gemsKept =
        street_ + 1 < options_.streets.size()
            ? kalvette::Global::unlockCityGemsRequired[static_cast<std::size_t>(options_.streets[street_ + 1])]
            : 0;
    return GameManager::TC() - StreetReserve() >= Feast::kCoinCost && GameManager::TG() - gemsKept >= Feast::kGemCost;
  }

  // With feast levels to play, the badge of a joined player leads to them; the invitation is taken up when
  // the wallet can spare the buy-in, and its popup is closed again while the pizza street is not far enough
  // along (asked again after the next level).
  bool Feast() {
    if (FirstShown(kFeastClose)) {
      if (WantsFeast() && TapShown(kFeastJoin)) return true;
      feastDeclinedAt_ = total_;
      return TapShown(kFeastClose);
    }
    if (Screen() != StateID::CitySelectionState || FirstShown("StatPlayButton") || !WantsFeast()) return false;
    if (TapShown(kFeastBadge)) return true;
    return feastDeclinedAt_ != total_ && AffordsFeast() && TapShown(kFeastInvite);
  }

  // A chef event's main popup and its rules stay open while the event has levels to play: their buttons are next.
  bool Joining(const std::string& button) const {
    for (const ChefEvent& e : kChefEvents) {
      const std::string popups = e.popups;
      const bool ofEvent = button.rfind(popups + "MainPopup/", 0) == 0 || button.rfind(popups + "InfoPopUp/", 0) == 0;
      auto won = eventWins_.find(e.name);
      if (ofEvent && (won == eventWins_.end() ? 0 : won->second) < options_.eventLevels) return true;
    }
    return false;
  }

  // With event levels to play, a chef event the calendar serves is joined from
  // its launcher on the city map and its levels played one after the other,
  // each back on the map by the result's home button; its milestones pay as
  // the likes reach them. Without, its popups are closed as any other.
  bool Events() {
    for (const ChefEvent& e : kChefEvents) {
      const std::string popups = e.popups;
      if (TapShown(popups + "ResultScreen/Window/Content/Home")) return true;
      if (FirstShown(std::string(e.shop) + "/Window/CloseButton")) {
        // Out of tickets: a player who buys them pays the first pack in gems and plays on; one with no money to
        // spend, or whose gems did not cover it, leaves the event for now.
        const std::string close = std::string(e.shop) + "/Window/CloseButton";
        auto buying = gemsAtTicketBuy_.find(e.name);
        if (buying != gemsAtTicketBuy_.end()) {
          const bool bought = GameManager::TG() < buying->second;
          gemsAtTicketBuy_.erase(buying);
          if (!bought) eventWins_[e.name] = std::max(eventWins_[e.name], options_.eventLevels);
          return TapShown(close);
        }
        if (options_.buyTickets) {
          const int gems = GameManager::TG();
          if (TapShown(std::string(e.shop) + "/Window/Content/Pack1/Buy")) {
            gemsAtTicketBuy_[e.name] = gems;
            return true;
          }
        }
        eventWins_[e.name] = std::max(eventWins_[e.name], options_.eventLevels);
        return TapShown(close);
      }
      if (eventWins_[e.name] >= options_.eventLevels) {
        // Done with this event: a level choice of it still open (from before a restart, or opened under another
        // popup) is closed, once no lesson points into it.
        if (!LessonShowing() && TapShown(popups + "LevelStartPopUp/Window/CloseButton")) return true;
        continue;
      }
      if (TapShown(popups + "InfoPopUp/Window/Content/GetStarted")) return true;
      if (FirstShown(popups + "LevelStartPopUp/Window/CloseButton")) {
        // The levels in turn, 1x, 2x and 3x; one still locked is played from the first.
        const int next = eventWins_[e.name] % 3 + 1;
        for (int level : {next, 1}) {
          const std::string card = fmt::format("{}LevelStartPopUp/Window/Content/{}{}/", popups, e.card, level);
          if (driver_.Find(card + "Lock") && FirstShown(card + "Lock")) continue;
          if (TapShown(card + "Play")) return true;
        }
        return TapShown(popups + "LevelStartPopUp/Window/CloseButton");
      }
    }
    // A main popup that opened by itself under another event's open popup waits for it.
    for (const ChefEvent& e : kChefEvents) {
      if (eventWins_[e.name] < options_.eventLevels &&
          TapShown(std::string(e.popups) + "MainPopup/Window/Content/Play"))
        return true;
    }
    if (Feast()) return true;
    if (Screen() != StateID::CitySelectionState || FirstShown("StatPlayButton")) return false;
    for (const ChefEvent& e : kChefEvents)
      if (eventWins_[e.name] < options_.eventLevels && TapShown(e.launcher)) return true;
    return false;
  }

  // Adds an attempt to its street's summary, and prints the summary when the street's last level is won.
  void Count(int city, int level, int tries, int stars) {
    if (summaries_.empty() || summaries_.back().street != city) summaries_.push_back({.street = city});
    StreetSummary& s = summaries_.back();
    ++s.attempts;
    if (tries > s.worstAttempts) s.worstLevel = level, s.worstAttempts = tries;
    s.coins = GameManager::TC();
    s.gems = GameManager::TG();
    s.mostCoins = std::max(s.mostCoins, s.coins);
    s.playerLevel = kalvette::PlayerExperience::PL();
    if (s.nextOpenAt < 0 && stars > 0 && NextStreetOpen()) s.nextOpenAt = level;
    if (stars == 0 || level < LastLevel(City())) return;
    nlohmann::ordered_json line;
    line["summary"] = s.street;
    line["attempts"] = s.attempts;
    line["worstLevel"] = s.worstLevel;
    line["worstAttempts"] = s.worstAttempts;
    line["coins"] = s.coins;
    line["gems"] = s.gems;
    line["mostCoins"] = s.mostCoins;
    line["playerLevel"] = s.playerLevel;
    line["nextOpenAt"] = s.nextOpenAt;
    out_ << line.dump() << "\n" << std::flush;
  }

  // A street's price in coins and gems, both paid at once.
  static std::pair<int, int> Price(int city) {
    const auto c = static_cast<std::size_t>(city);
    return {kalvette::Global::unlockCityCoinsRequired[c], kalvette::Global::unlockCityGemsRequired[c]};
  }
  static bool Affords(int city) {
    const auto [coins, gems] = Price(city);
    return GameManager::TC() >= coins && GameManager::TG() >= gems;
  }

  // Whether the street after this one could be bought now: its player level reached, its price in the wallet.
  bool NextStreetOpen() const {
    if (street_ + 1 >= options_.streets.size()) return false;
    const auto next = static_cast<std::size_t>(options_.streets[street_ + 1]);
    return kalvette::PlayerExperience::PL() >= kalvette::Global::unlockCityExperienceLevel[next] &&
           GameManager::TC() >= kalvette::Global::unlockCityCoinsRequired[next] &&
           GameManager::TG() >= kalvette::Global::unlockCityGemsRequired[next];
  }

  // Whether the player may join the feast: it runs, is not joined yet and the pizza street is far enough along.
  bool FeastOpen() const {
    using Feast = kalvette::SeasonalEventManager;
    // The pizza street's gate as its stat screen will judge it: the levels won there so far.
    constexpr std::size_t kFeastStreet = 1;
    const bool past = progress::Count(kFeastStreet).levelsWithStars + 1 >
                      kalvette::Global::Lfirebase_allproductUnlockedIncity[kFeastStreet];
    return WantsFeast() && (Feast::isSeasonalEventRunning || FeastOnCalendar()) && !Feast::EventParticipated() && past;
  }
  // The feast's dates as the calendar gave them: the manager's running flag is only raised while the city map
  // shows, so a street's kitchen reads the dates.
  static bool FeastOnCalendar() {
    using Feast = kalvette::SeasonalEventManager;
    const platform::DateTime start = Feast::StartDate();
    const platform::DateTime now = kalvette::SessionHandler::CurrentTimeFromServer();
    return start.Year() > 1 && start <= now && now < Feast::FinalEndDate();
  }
  // The feast is open and the wallet covers its buy-in beyond the savings for the next street.
  bool FeastDue() const { return FeastOpen() && AffordsFeast(); }

  // The coins put by: for the next street, and for the feast's buy-in from when the pizza street lets the
  // player join a feast that runs until it is joined. The buy-in is saved only while the street's levels are
  // won with stars to spare: once one falls short the upgrades come first, as the street needs them.
  int Reserve() const {
    const bool saveForFeast = FeastOpen() && lastStars_ >= kFeastSavingStars;
    return StreetReserve() + (saveForFeast ? kalvette::SeasonalEventManager::kCoinCost : 0);
  }

  // The coins put by for the street after this one: a growing part of its price in the street's second half.
  // After a lost level nothing is put by: the kitchen the street needs comes before the next street.
  int StreetReserve() const {
    if (street_ + 1 >= options_.streets.size() || lastStars_ == 0) return 0;
    const int price =
        kalvette::Global::unlockCityCoinsRequired[static_cast<std::size_t>(options_.streets[street_ + 1])];
    const double along = static_cast<double>(progress::Count(City()).levelsWithStars) / LastLevel(City());
    return static_cast<int>(price * std::clamp((along - kSaveFrom) / (kSavedBy - kSaveFrom), 0.0, 1.0));
  }

  // Outside the levels a lesson's hand shows what to touch; a step with words only takes a tap anywhere.
  bool Lesson() {
    auto touch = lesson_.Next(Now(), joining());
    if (!touch) return false;
    if (touch->drag) {
      Tell(touch->what);
      driver_.TouchAt(touch->from, true);
      driver_.TouchAt(touch->to, false);
    } else {
      Touch(touch->from, touch->what);
    }
    return true;
  }

  // A chef event's popups the player means to use are not cleared.
  Keep joining() const {
    return [this](const std::string& button) { return Joining(button); };
  }

  bool Dismiss() {
    if (auto top = TopDismissal(joining())) {
      Touch(top->at, "tap " + top->path);
      return true;
    }
    return DailyQuests();
  }

  // The daily quest panel, when open: its finished quests and grand reward claimed, then closed.
  bool DailyQuests() {
    if (!driver_.Find("Canvas_DailyQuest/DailyQuestPanel")) return false;
    for (const Shown& claim : AllShown("Claim")) {
      if (claim.path.rfind("Canvas_DailyQuest/", 0) != 0) continue;
      Touch(claim.at, "claim " + claim.path);
      return true;
    }
    return TapShown("DailyQuestPage/GrandReward/ClaimGrand") || TapShown("Canvas_DailyQuest/DailyQuestPanel/Close");
  }

  bool Menus() {
    switch (Screen()) {
      case StateID::MainMenuState:
        return TapShown("MainMenuScreen/PlayButton");
      case StateID::CitySelectionState:
        return CityMap();
      case StateID::LevelSelectionState:
        return LevelMap();
      case StateID::LevelResultState:
        return Result();
      case StateID::UpgradeMenuState:
        return Shop();
      case StateID::AchievementState:
        return Claim();
      // The store is left as a player leaves it: a visit whose closing touch a popup over the store took
      // (the star haul's end, say) leaves it open, and nothing else here leads out of it.
      case StateID::StoreMenuState:
        return TapShown("StorePanel/CloseButton") || (driver_.Back(), true);
      case StateID::ExteriorUpgradeState:
        return TapShown("ExteriorBack") || (driver_.Back(), true);
      // The casino's guide leads here at its level (to the party bus while the casino is off).
      case StateID::SlotMachineState:
        return PartyBus();
      case StateID::CasinoState:
        driver_.Back();
        return true;
      default:
        // The consent (ticked once) and the login on the first start (as a guest on the demo's road).
        if (!ticked_ && TapShown("TickBox")) return ticked_ = true;
        return TapShown("Agree") || TapShown("AllLoginBtn") || TapShown("LoginPanel/Content/GuestLogin") ||
               TapShown("MainMenuScreen/PlayButton");
    }
  }

  // The bus's page. A trip that is back is claimed whenever the page is open (the game opens it by itself
  // when the bus returns); on a visit the player meant, the bus is sent again (the game lets it go only under
  // its gem cap). The page is then left; while its back button is there but not to be touched yet, it waits.
  bool PartyBus() {
    if (TapBusButton("ClaimButton")) {
      busUntil_ = Now() + kBusSettle;  // the claimed trip's page turns to the sending one a moment later
      return true;
    }
    if (bus_ == Bus::kVisited) {
      if (TapBusButton("ParticipateButton")) {
        bus_ = Bus::kDone;
        return true;
      }
      if (Now() < busUntil_) return false;
      bus_ = Bus::kDone;
    }
    if (TapShown("PartyBusBack")) return true;
    if (driver_.Find("PartyBusBack")) return false;
    driver_.Back();
    return true;
  }
  bool TapBusButton(const std::string& name) {
    for (const Shown& shown : AllShown(name)) {
      if (shown.path.rfind("Canvas_PartyBus/", 0) != 0) continue;
      Touch(shown.at, "tap " + shown.path);
      return true;
    }
    return false;
  }

  // Next when the level earned a star and the street goes on; the home button
  // after the street's last level; again when it failed. Once the wallet spares the feast's buy-in, home
  // instead: the buy-in is paid on the city map, and the street's card leads back to its next (or lost) level.
  bool Result() {
    if (feastWon_) return TapShown(*feastWon_ ? "Result_Home" : "Result_Retry");
    if (FeastDue() && mapVisitAt_ != total_) return TapShown("Result_Home");
    // A lost level is not simply tried again: the player goes by the kitchen first, savings and all (see
    // StreetReserve), and the street's card leads back to the lost level.
    if (lastStars_ == 0) return TapShown("Result_Home");
    if (kalvette::Global::levelNumber >= LastLevel(City())) return TapShown("Result_Home");
    return TapShown("Result_Next");
  }

  bool LevelMap() {
    // The feast's board: its next level, or back to the map once enough are won.
    if (kalvette::LevelSelection::CurrentBoard() == progress::Board::kSeasonal)
      return TapShown(WantsFeast() ? "Truck" : "BackButton");
    if (kalvette::Global::cityID != City() || Done(City())) return TapShown("BackButton");
    // The feast's buy-in is paid on the city map: once the wallet spares it, back there after a level.
    if ((FeastDue() || (options_.eventsFirst && EventsWanted())) && mapVisitAt_ != total_) {
      mapVisitAt_ = total_;
      return TapShown("BackButton");
    }
    // The goals when their badge says something waits there, and the kitchen,
    // once after each level; a touch that a popup or a lesson took first is
    // made again, a few times at most.
    if (!claimed_ && driver_.Find("LevelSelectScreen/GoalsButton/Badge") && goalsTries_++ < kScreenTries &&
        TapShown("GoalsButton"))
      return true;
    if (!shopped_ && shopTries_++ < kScreenTries && TapShown("KitchenButton")) return true;
    return TapShown("Truck");
  }

  bool CityMap() {
    while (street_ < options_.streets.size() && Done(City())) ++street_;
    if (street_ >= options_.streets.size()) return false;
    const std::string card = fmt::format("City_{}", City() + 1);
    // A street opened for the first time downloads its pictures; the campaign waits, unless the game
    // finds no network to fetch them with.
    if (FirstShown("downloadCityPopup/Window/Content/CancelButton")) {
      if (driver_.Find("downloadCityPopup/Window/Content/noInternetDownloadCityPopup")) {
        stuck_ = fmt::format("street {} cannot download its pictures: the game finds no network", City());
        return true;
      }
      return false;
    }
    if (TapShown("StatPlayButton")) return true;
    // A lesson's hand may have opened another street's popup: it is closed, not paid for.
    if (FirstShown("CityLockedPopUp/Window/Content/UnlockButton") && kalvette::Global::cityID != City())
      return TapShown("CityLockedPopUp/Window/CloseButton");
    // A wallet short of the street's price is not sent to the store: the run stops here, and may come back
    // another day (see RunCampaign).
    if (FirstShown("CityLockedPopUp/Window/Content/UnlockButton") && !Affords(City())) {
      // Short, a player sends the party bus (and claims its last trip) before leaving for the day.
      if (bus_ == Bus::kUnseen) {
        bus_ = Bus::kWanted;
        return TapShown("CityLockedPopUp/Window/CloseButton");
      }
      shortOfPrice_ = true;
      stuck_ = fmt::format("street {} cannot be bought yet: it costs {} coins and {} gems, the wallet holds {} and {}",
                           City(), Price(City()).first, Price(City()).second, GameManager::TC(), GameManager::TG());
      return true;
    }
    if (TapShown("CityLockedPopUp/Window/Content/UnlockButton")) return true;
    if (FirstShown("UnlockButtonGrey")) {
      stuck_ = fmt::format("street {} cannot be unlocked: player level {}, {} coins, {} gems", City(),
                           kalvette::PlayerExperience::PL(), GameManager::TC(), GameManager::TG());
      return true;
    }
    if (bus_ == Bus::kWanted && TapShown("CityMapScreen/PartyBusButton")) {
      bus_ = Bus::kVisited;
      busUntil_ = Now() + kBusSettle;
      return true;
    }
    if (TapShown("CityMapScreen/MapView/Grid/" + card)) {
      swipes_ = 0;
      return true;
    }
    return ScrollTowardsCard();
  }

  // A street further along the map than the screen shows is brought in by a swipe, as a player
  // would: first towards the later streets, then back, a few swipes each way. The finger rests before
  // it lets go: a quick flick glides the map on by twice the drag and more, right past a card in the
  // middle of the map (the waffle street's, seen from the first streets) to the map's far end.
  bool ScrollTowardsCard() {
    constexpr int kSwipesEachWay = 6;
    constexpr double kRestBeforeLifting = 0.5;
    if (swipes_ >= 2 * kSwipesEachWay) return false;
    const bool later = swipes_ < kSwipesEachWay;
    const glm::vec2 right{1000, 420}, left{300, 420};
    const glm::vec2 from = later ? right : left;
    // A curtain or a popup over the map would take the swipe: it waits for the bare map.
    const platform::Node* under = platform::UiPointerRouter::HitAt(from);
    if (!under || under->Path().rfind("CityMapScreenCanvas/CityMapScreen", 0) != 0) return false;
    ++swipes_;
    if (options_.verbose) std::cerr << "campaign: swipe the city map " << (later ? "left" : "right") << "\n";
    driver_.DragBetween(from, later ? left : right, kRestBeforeLifting);
    driver_.Wait(0.5);
    if (options_.verbose) std::cerr << "campaign: " << MapScroll() << "\n";
    return true;
  }

  // Where the city map stands and whether it takes a drag, for the log.
  static std::string MapScroll() {
    const kalvette::CitySelectionState* map = kalvette::CitySelectionState::instance();
    const platform::UiRect* grid = map ? map->gridPos.Get() : nullptr;
    const platform::UiScrollView* scroll = map ? map->screenScroll.Get() : nullptr;
    if (!grid || !scroll) return "the city map has no scroll view";
    return fmt::format("the city map at x {:.0f}, scrolling {}", grid->anchoredPosition.x,
                       scroll->IsActiveAndEnabled() ? "on" : "off");
  }

  // The goals' claims, tab by tab, then back.
  bool Claim() {
    claimed_ = true;
    if (TapShown("Claim")) return true;
    // A tab that does not take a touch yet (the window still opening) is waited for a moment.
    while (goalsTab_ < 3) {
      if (TapShown(fmt::format("GoalsScreen/Window/Content/Tabs/Tab{}", goalsTab_))) {
        ++goalsTab_;
        return true;
      }
      if (++tabWait_ < kTabWait) return false;
      tabWait_ = 0;
      ++goalsTab_;
    }
    goalsTab_ = tabWait_ = 0;
    return TapShown("GoalsScreen/Window/CloseButton") || (driver_.Back(), true);
  }

  // The cheapest card the coins cover, on either tab, keeping what is put by for the next street; back
  // when none is.
  bool Shop() {
    shopped_ = true;
    if (options_.verbose && !shopTab_)
      std::cerr << fmt::format("campaign: the feast: running {}, on the calendar {}, joined {}, open {}, reserve {}\n",
                               kalvette::SeasonalEventManager::isSeasonalEventRunning, FeastOnCalendar(),
                               kalvette::SeasonalEventManager::EventParticipated(), FeastOpen(), Reserve());
    if (RefillDessert()) return true;
    std::optional<std::pair<int, Shown>> best;
    for (const Shown& buy : AllShown("BuyButton")) {
      if (buy.path.find("UpgCard_") == std::string::npos) continue;
      // Gems are kept: a street is unlocked with coins and gems together.
      if (driver_.Find(buy.path + "/GemPart")) continue;
      const std::optional<int> price = NumberUnder(buy.path + "/Label");
      if (!price || *price > GameManager::TC() - Reserve()) continue;
      if (!best || *price < best->first) best = {*price, buy};
    }
    if (best) {
      Touch(best->second.at, fmt::format("buy {} for {}", best->second.path, best->first));
      return true;
    }
    if (shopTab_ < 2) {
      const int tab = shopTab_++;
      if (TapShown(fmt::format("UpgradeTab{}", tab))) return true;
    }
    shopTab_ = 0;
    return TapShown("UpgradeBack") || (driver_.Back(), true);
  }

  // An empty dessert stand is refilled with gems, as a player does who has them to spare beyond the next
  // street's gems: left empty, its customers go without dessert for the rest of the street and the stand's
  // own upgrades stay shut.
  bool RefillDessert() {
    for (const Shown& refill : AllShown("RefillButton")) {
      if (refill.path.find("UpgCard_") == std::string::npos) continue;
      const std::optional<int> gems = NumberUnder(refill.path + "/Label");
      if (!gems || *gems > GameManager::TG() - GemReserve()) continue;
      Touch(refill.at, fmt::format("refill {} for {} gems", refill.path, *gems));
      return true;
    }
    return false;
  }

  // The gems put by for the street after this one.
  int GemReserve() const {
    if (street_ + 1 >= options_.streets.size()) return 0;
    return kalvette::Global::unlockCityGemsRequired[static_cast<std::size_t>(options_.streets[street_ + 1])];
  }

  Driver& driver_;
  const CampaignOptions& options_;
  int swipes_ = 0;  // city-map swipes made looking for the street's card
  std::ostream& out_;
  std::size_t street_ = 0;
  std::map<std::pair<int, int>, int> attempts_;
  std::vector<StreetSummary> summaries_;
  int total_ = 0, most_ = 0;
  int lastStars_ = 1;
  bool shopped_ = false, claimed_ = false, ticked_ = false;
  bool shortOfPrice_ = false;
  // The party bus on a day the wallet fell short: not yet thought of, to be visited, on its page, done.
  enum class Bus { kUnseen, kWanted, kVisited, kDone } bus_ = Bus::kUnseen;
  static constexpr double kBusSettle = 3;  // seconds the bus's page is given to show its button
  double busUntil_ = 0;
  int goalsTries_ = 0, shopTries_ = 0, tabWait_ = 0;
  int goalsTab_ = 0, shopTab_ = 0;
  LessonFollower lesson_;
  std::map<std::pair<std::string, int>, int> eventAttempts_;  // (event, level) -> attempts since it was last won
  std::map<std::string, int> eventWins_;
  std::map<std::string, int> gemsAtTicketBuy_;  // by event: the wallet's gems as a ticket pack was touched
  std::optional<bool> feastWon_;                // set while the result of a feast level shows
  int feastDeclinedAt_ = -1;                    // the attempts counted when the feast's popup was last closed unjoined
  int mapVisitAt_ = -1;                         // the attempts counted when the level map last led back to the city map
  double nextTouch_ = 0;
  long frames_ = 0;
  std::string lastTouch_;
  int repeats_ = 0;
  std::string stuck_;
};

}  // namespace

struct CampaignPlayer::Impl {
  CampaignOptions options;
  Campaign campaign;
  Impl(Driver& driver, CampaignOptions o, std::ostream& out) : options(std::move(o)), campaign(driver, options, out) {}
};

CampaignPlayer::CampaignPlayer(Driver& driver, CampaignOptions options, std::ostream& out) {
  if (options.streets.empty()) options.streets = CampaignStreets();
  impl_ = std::make_unique<Impl>(driver, std::move(options), out);
  driver.afterFrame = [impl = impl_.get()](double) { impl->campaign.CountFrame(); };
  impl_->campaign.onTouch = [this](const std::string& what) {
    if (onTouch) onTouch(what);
  };
}

CampaignPlayer::~CampaignPlayer() = default;

bool CampaignPlayer::Step() { return impl_->campaign.Step(); }

std::string CampaignPlayer::Stuck() const { return impl_->campaign.Stuck(); }

namespace {

// One day's play: the game started at the day's time, the streets played until they are done or the run
// stops. Sets `shortOfPrice` when it stopped for a street's price, and writes the wallet it stopped with.
bool PlayDay(const DriverOptions& options, const CampaignOptions& o, std::ostream& out, bool* shortOfPrice) {
  Driver driver;
  std::string error;
  if (!driver.Start(options, &error)) {
    std::cerr << "campaign: " << error << "\n";
    return false;
  }
  CampaignOptions day = o;
  // The map's opening levels as the started game has them (the remote switches rewrite some).
  if (day.streets.empty()) day.streets = CampaignStreets();
  Campaign run(driver, day, out);
  const bool ok = run.Run(&error);
  *shortOfPrice = run.ShortOfPrice();
  if (*shortOfPrice) {
    out << nlohmann::json{{"shortOfPrice", kalvette::Global::cityID},
                          {"coins", GameManager::TC()},
                          {"gems", GameManager::TG()},
                          {"playerLevel", kalvette::PlayerExperience::PL()}}
               .dump()
        << "\n"
        << std::flush;
  }
  std::cerr << fmt::format("campaign: {} attempts, at most {} on one level, {:.0f} minutes of play\n", run.Attempts(),
                           run.MostAttempts(), run.Seconds() / 60);
  for (const auto& [event, won] : run.EventWins())
    std::cerr << fmt::format("campaign: the {}: {} levels won\n", event, won);
  if (!ok) std::cerr << "campaign: stuck: " << error << "\n";
  if (!ok && !o.stuckShot.empty()) {
    std::string shotError;
    if (!driver.Shot(o.stuckShot, &shotError)) std::cerr << "campaign: no picture: " << shotError << "\n";
  }
  return ok;
}

// The day's play in a process of its own, as the game can be started only once in one: 0 when the streets
// were done, kShortOf plus the street when it stopped for that street's price, 1 for any other stop.
constexpr int kShortOf = 100;
int PlayDayApart(const DriverOptions& options, const CampaignOptions& o, std::ostream& out) {
  out << std::flush;
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) return 1;
  if (pid == 0) {
    bool shortOfPrice = false;
    const bool ok = PlayDay(options, o, out, &shortOfPrice);
    out << std::flush;
    std::fflush(nullptr);
    ::_exit(ok ? 0 : shortOfPrice ? kShortOf + kalvette::Global::cityID : 1);
  }
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return 1;
  return WEXITSTATUS(status);
}

}  // namespace

// The campaign plays against the stand-in server started with the game, as a new player does: a street's
// pictures are downloaded when the street is first opened. A player whose wallet falls short of the next
// street comes back the next day, when the calendar, the daily quests and the events have paid again: the
// game is started a day later on the same profile, up to `waitDays` days in a row for one street.
bool RunCampaign(const DriverOptions& options, const CampaignOptions& campaign, std::ostream& out) {
  // A temporary profile goes with its game: there is no coming back to it.
  if (campaign.waitDays == 0 || options.profile.empty()) {
    bool shortOfPrice = false;
    return PlayDay(options, campaign, out, &shortOfPrice);
  }
  platform::DateTime start = platform::SystemClock().Now();
  if (options.now) {
    const auto given = platform::DateTime::Parse(*options.now);
    if (!given) {
      std::cerr << "campaign: --now: not a date and time: " << *options.now << "\n";
      return false;
    }
    start = *given;
  }
  DriverOptions day = options;
  int waitingFor = -1, inARow = 0;
  for (int days = 1;; ++days) {
    const int result = PlayDayApart(day, campaign, out);
    if (result < kShortOf) return result == 0;
    inARow = result - kShortOf == waitingFor ? inARow + 1 : 1;
    waitingFor = result - kShortOf;
    if (inARow > campaign.waitDays) return false;
    day.now = start.AddDays(days).ToString();
    out << nlohmann::json{{"nextDay", days}, {"now", *day.now}}.dump() << "\n" << std::flush;
  }
}

}  // namespace playtest
