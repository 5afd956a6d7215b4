/*
 * Times the engine's frame step with no window, over a scene of shelves whose nodes each carry a
 * counter. The scene is loaded and warmed up before the clock starts, then every step is timed
 * singly and the loop as a whole. The mean goes to standard output as STEP, the details to
 * standard error.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/world.h"

namespace bench {
namespace {

// The least a component can do each frame.
class Ticker : public platform::Component {
 public:
  std::uint64_t ticks = 0;
  void Update() override { ++ticks; }
};

// Shelves of nodes, as a kitchen keeps its hidden props: whole shelves put
// away, and single nodes switched off on the shelves still out.
void BuildShelves(platform::Scene& scene, const StepOptions& options) {
  constexpr int kPerShelf = 500;
  int total = options.activeNodes + options.inactiveNodes;
  int active = 0;
  // made runs on across shelves, so the last may be short: 1200 nodes fill shelves of 500, 500 and
  // 200.
  for (int made = 0, shelfIndex = 0; made < total; ++shelfIndex) {
    platform::Node& shelf = scene.CreateNode("Shelf" + std::to_string(shelfIndex));
    for (int i = 0; i < kPerShelf && made < total; ++i, ++made) {
      platform::Node& n = scene.CreateNode("Prop" + std::to_string(made), &shelf);
      n.AddComponent<Ticker>();
      // Every tenth node is active until the active count is reached.
      bool on = active < options.activeNodes && (made % 10 == 0 || total - made <= options.activeNodes - active);
      // The second half of the test switches on all the remaining nodes once they are just enough
      // to reach the count. With 5 active of 20, nodes 0 and 10 come on by tens, then 17, 18 and
      // 19.
      if (on) {
        ++active;
      } else {
        n.SetActive(false);
      }
    }
  }
}

// Takes a copy because nth_element reorders it. The index rounds down: p99 of 1000 samples is
// index 989.
double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  auto k = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(k), values.end());
  return values[k];
}

}  // namespace

int RunStep(const StepOptions& options) {
  std::string error;
  if (!platform::Engine::Start({.headless = true}, &error)) {
    std::fprintf(stderr, "bench step: %s\n", error.c_str());
    return 1;
  }
  platform::SceneManager::Register("BenchStep", [&](platform::Scene& scene) { BuildShelves(scene, options); });
  platform::SceneManager::Load("BenchStep");
  for (int i = 0; i < 120; ++i) platform::Engine::StepFrame();  // the load, the starts, warm caches

  using Clock = std::chrono::steady_clock;
  std::vector<double> samples;
  // Reserved ahead so that no reallocation falls inside the span the mean is taken from.
  samples.reserve(static_cast<std::size_t>(options.frames));
  Clock::time_point begin = Clock::now();
  for (int i = 0; i < options.frames; ++i) {
    Clock::time_point t = Clock::now();
    platform::Engine::StepFrame();
    samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t).count());
  }
  double meanMs = std::chrono::duration<double, std::milli>(Clock::now() - begin).count() / options.frames;

  std::uint64_t ticks = 0;
  // Read before World::Reset. The sum includes ticks from the warm-up steps, not only the measured
  // frames.
  for (Ticker* t : platform::FindObjectsOfType<Ticker>(true)) ticks += t->ticks;
  std::printf("STEP %.4f\n", meanMs);
  std::fprintf(stderr,
               "%d active + %d inactive nodes, %d frames: mean %.4f ms, median %.4f ms, p99 %.4f ms; %llu updates\n",
               options.activeNodes, options.inactiveNodes, options.frames, meanMs, Percentile(samples, 0.5),
               Percentile(samples, 0.99), static_cast<unsigned long long>(ticks));
  platform::World::Reset();
  platform::Engine::Shutdown();
  return 0;
}

}  // namespace bench
