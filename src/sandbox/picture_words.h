#pragma once
// Words the stand-in draws over the panel pictures it hands out, in the
// player's language: each worded picture is drawn once over the cut art and
// kept beside it until the art is cut again.

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "platform/text.h"

namespace sandbox {

// One line over a picture, its box in the art's units.
struct PictureLine {
  std::string text;
  float left, top, width, height, size;
  platform::TextColour colour;
  bool outlined;
};

// The row of a per-language word table for `tag`, the first row (English) when no row has it.
template <typename Words, std::size_t N>
const Words& WordsForTag(const Words (&table)[N], std::string_view tag) {
  auto it = std::find_if(std::begin(table), std::end(table), [tag](const Words& w) { return w.tag == tag; });
  return it == std::end(table) ? table[0] : *it;
}

// `pattern` with its first "#" replaced by `number`.
std::string WithNumber(std::string_view pattern, int number);

// The languages the stand-in writes in; `tag` when it is one of them, English otherwise.
std::string_view PictureLanguage(std::string_view tag);

// The picture `name` of `folder` with `lines` drawn over it (the art is `artWidth` units
// wide, however many pixels it was cut at), written once under the folder for `language`,
// which must be one PictureLanguage gives. The file's path, or why it cannot be made.
platform::Result<std::filesystem::path> WordedPicture(const std::filesystem::path& folder, std::string_view name,
                                                      std::string_view language, float artWidth,
                                                      const std::vector<PictureLine>& lines);

// Forgets every worded picture of the folder, so the next ones are drawn over a new cut.
void ForgetWordedPictures(const std::filesystem::path& folder);

}  // namespace sandbox
