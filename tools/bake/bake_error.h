#pragma once
// Every bad input ends the bake with one message that names the file (and the
// line or sprite where that helps); main prints it and exits non-zero so the
// build stops.

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace bake {

class BakeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> f, Args&&... args) {
  throw BakeError(fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace bake
