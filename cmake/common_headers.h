// The standard headers every file of the game may use without naming them:
// precompiled in a normal build, included directly when the precompiled
// header is off so that the compiler cache can reuse the compiles.
#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>
