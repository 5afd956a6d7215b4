#pragma once
// The month card's four pictures as the stand-in hands them out: the panel
// with its heading and what the card gives, the buy button with the card's
// price as the store's buttons show theirs, and the claim and claimed buttons
// each saying what it does, written in the player's language.

#include <filesystem>
#include <string_view>

#include "platform/result.h"

namespace sandbox {

// What the month card costs, in the dollars of the store's own price buttons.
inline constexpr std::string_view kMonthCardPrice = "$4.99";

// True for "month_background", "month_buy", "month_claim" and "month_claimed".
bool IsMonthCardPicture(std::string_view name);

// The month card's picture `name` of `folder` with its words in `language`
// (English for a language the stand-in has no words for), written once under the
// folder and kept there until the pictures are cut again.
platform::Result<std::filesystem::path> WordedMonthCardPicture(const std::filesystem::path& folder,
                                                               std::string_view name, std::string_view language);

}  // namespace sandbox
