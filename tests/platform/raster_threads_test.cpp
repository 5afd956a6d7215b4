// The software rasteriser gets one thread for each core the game may run on,
// not one for each core the machine has.

#include "platform/raster_threads.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <cstdlib>
#include <string>

namespace platform {
namespace {

// Holds this thread to its first allowed core, and LP_NUM_THREADS as given, until the end of the scope.
class OneCore {
 public:
  explicit OneCore(const char* threads) {
    sched_getaffinity(0, sizeof before_, &before_);
    if (const char* was = std::getenv("LP_NUM_THREADS")) was_ = was;
    if (threads) {
      setenv("LP_NUM_THREADS", threads, 1);
    } else {
      unsetenv("LP_NUM_THREADS");
    }
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
      if (CPU_ISSET(cpu, &before_)) {
        CPU_SET(cpu, &one);
        break;
      }
    }
    sched_setaffinity(0, sizeof one, &one);
  }
  ~OneCore() {
    sched_setaffinity(0, sizeof before_, &before_);
    if (was_.empty()) {
      unsetenv("LP_NUM_THREADS");
    } else {
      setenv("LP_NUM_THREADS", was_.c_str(), 1);
    }
  }
  OneCore(const OneCore&) = delete;
  OneCore& operator=(const OneCore&) = delete;

 private:
  cpu_set_t before_{};
  std::string was_;
};

std::string Threads() {
  const char* value = std::getenv("LP_NUM_THREADS");
  return value ? value : "";
}

TEST(RasteriserThreads, FollowTheCoresThisProcessMayUse) {
  int all = CoresWeMayUse();
  {
    OneCore held(nullptr);
    EXPECT_EQ(CoresWeMayUse(), 1);
    FitRasteriserThreadsToCores();
    EXPECT_EQ(Threads(), "1") << "one thread for the one core, whatever the machine has";
  }
  EXPECT_EQ(CoresWeMayUse(), all) << "the cores come back with the affinity";
  {
    OneCore held("8");
    FitRasteriserThreadsToCores();
    EXPECT_EQ(Threads(), "8") << "a count named in the environment is kept, to compare";
  }
}

}  // namespace
}  // namespace platform
