/*
 * Counts seconds on a steady clock from static initialisation, not from main's first line.
 */
#include <chrono>

#include "bench.h"

namespace bench {
namespace {

const auto kStart = std::chrono::steady_clock::now();

}  // namespace

double SecondsSinceStart() { return std::chrono::duration<double>(std::chrono::steady_clock::now() - kStart).count(); }

}  // namespace bench
