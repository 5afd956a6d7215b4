#include "playtest/monkey.h"

#include <fmt/format.h>

#include <deque>
#include <random>

#include "customers/customer_handler.h"
#include "kitchen/kitchen.h"
#include "kitchen/street.h"
#include "level/game_manager.h"
#include "level/pause_menu_state.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "playtest/level_open.h"
#include "playtest/street_play.h"
#include "startup/level_data.h"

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
constexpr int kChallengeLevels = 15;  // of the weekly cook-off
constexpr float kOverTime = 60;       // level-clock seconds past the level's time before it counts as stuck
constexpr int kHandFrames = 150;      // frames after a release by which the hand must be empty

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
    return OpenLevel(driver, choice_, error);
  }
  const LevelChoice& Choice() const { return choice_; }

 private:
  // Every third level is one of the street's event series in turn (the cook-off, and on their streets the
  // seasonal feast and the celebrity-chef week), the others its own levels in order.
  LevelChoice Next() {
    LevelChoice c{.street = street_, .upgrades = static_cast<Upgrades>(rng_() % 3)};
    const int turn = turn_++;
    if (turn % 3 != 2) {
      c.level = 1 + (next_++ % PlayedLevels(street_, kLevelsPerStreet));
      return c;
    }
    std::vector<int> series = {kChallengeLevels};
    if (street_ == kSeasonalStreet) series.push_back(kSeasonalLevels);
    if (street_ == kCelebrityStreet) series.push_back(kCelebrityLevels);
    const std::size_t which = static_cast<std::size_t>(turn / 3) % series.size();
    c.challenge = which == 0;
    c.seasonal = which > 0 && street_ == kSeasonalStreet;
    c.celebrity = which > 0 && street_ == kCelebrityStreet;
    c.level = 1 + static_cast<int>(rng_() % static_cast<unsigned>(series[which]));
    return c;
  }

  int street_;
  std::mt19937& rng_;
  LevelChoice choice_;
  int next_ = 0;
  int turn_ = 0;
  int idle_ = 0;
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

bool RunMonkey(Driver& driver, int frames, std::uint32_t seed, std::ostream& out, int street) {
  std::mt19937 rng(seed);
  std::deque<std::string> recent;
  glm::ivec2 screen = platform::Engine::ScreenSize();
  auto remember = [&](std::string step) {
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
  auto fail = [&](const std::string& why) {
    out << fmt::format("monkey: {} after {} frames with seed {} (street {} {} level {})\nlast steps:\n", why, done,
                       seed, street, ModeName(levels.Choice()), levels.Choice().level);
    for (auto& s : recent) out << "  " << s << "\n";
    return false;
  };
  while (done < frames) {
    std::string why;
    if (!levels.Keep(driver, &why)) return fail(why);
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
  out << fmt::format("monkey: {} frames with seed {}, no errors\n", done, seed);
  return true;
}

}  // namespace playtest
