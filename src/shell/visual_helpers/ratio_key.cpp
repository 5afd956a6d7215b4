/*
 * Cuts a ratio's text to four characters without rounding there, so 1.7777778 gives "1.77".
 */
#include "shell/visual_helpers/ratio_key.h"

#include <fmt/format.h>

namespace kalvette {

std::string RatioKey(float ratio) {
  std::string text = fmt::format("{:.7g}", ratio);
  if (text.size() > 4) text.resize(4);
  return text;
}

}  // namespace kalvette
