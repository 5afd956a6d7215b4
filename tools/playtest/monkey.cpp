#include "playtest/monkey.h"

#include <fmt/format.h>

#include <deque>
#include <random>

#include "platform/engine.h"
#include "platform/input.h"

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

}  // namespace

bool RunMonkey(Driver& driver, int frames, std::uint32_t seed, std::ostream& out) {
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
  while (done < frames) {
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
    if (driver.Errors() > errors) {
      out << fmt::format("monkey: failed after {} frames with seed {}\nlast steps:\n", done, seed);
      for (auto& s : recent) out << "  " << s << "\n";
      return false;
    }
  }
  out << fmt::format("monkey: {} frames with seed {}, no errors\n", done, seed);
  return true;
}

}  // namespace playtest
