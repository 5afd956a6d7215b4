#pragma once
// Where the chosen language name is kept between runs: one text under the
// key "Language" in the player's store. The text layer reads and writes it
// only through here.
//
// Two readers of the same key have different defaults: the text tables read
// it with "English", while the player's chosen language (what screens show)
// reads "Chinese" until something is stored.

#include <string>
#include <string_view>

namespace kalvette {

struct TextLanguageStore {
  // The stored name, or fallback when nothing is stored.
  static std::string Stored(std::string_view fallback);
  static void Store(std::string_view name);
  static void Forget();

  // The player's chosen language, default "Chinese"; written unchanged.
  static std::string Chosen();
  static void Choose(std::string_view name);
};

}  // namespace kalvette
