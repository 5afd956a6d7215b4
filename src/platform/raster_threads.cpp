/*
 * Counts the cores open to this process and puts the number in the environment, leaving a
 * non-empty LP_NUM_THREADS alone.
 */
#include "platform/raster_threads.h"

#include <sched.h>

#include <cstdlib>
#include <string>
#include <thread>

namespace platform {

int CoresWeMayUse() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    int count = CPU_COUNT(&set);
    if (count > 0) return count;
  }
  unsigned all = std::thread::hardware_concurrency();
  return all > 0 ? static_cast<int>(all) : 1;
}

void FitRasteriserThreadsToCores() {
  const char* named = std::getenv("LP_NUM_THREADS");
  if (named && *named) return;
  // Overwriting is on because the variable may exist but be empty.
  setenv("LP_NUM_THREADS", std::to_string(CoresWeMayUse()).c_str(), 1);
}

}  // namespace platform
