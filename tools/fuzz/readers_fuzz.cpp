// A libFuzzer target for the readers of outside text: the save document (the
// local copy and the server's), a level record and a text table. The first
// byte chooses the reader; the rest is its input. Built only on request
// (the "fuzz" preset).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  fuzz::ReadWith(data[0], input);
  return 0;
}
