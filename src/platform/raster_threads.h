#pragma once
// How many threads the software rasteriser fills pixels on. Left to itself it
// starts one for every core the machine has, even when the game may run on
// fewer (a container's share, a laptop held to its slow cores), and a frame
// then waits for threads that wait for cores.

namespace platform {

// The cores this process may run on (its scheduling affinity); at least 1.
int CoresWeMayUse();

// Sets the rasteriser's thread count to CoresWeMayUse() unless the
// environment already names one (LP_NUM_THREADS, to compare). Before the
// window's renderer is made: the driver reads it once, when it starts.
void FitRasteriserThreadsToCores();

}  // namespace platform
