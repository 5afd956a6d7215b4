#pragma once
// The seven sign-in days' pictures as the stand-in hands them out: the cut
// card with its heading (the activity and the day) and a line saying what the
// day gives or that it was collected, written in the player's language.

#include <filesystem>
#include <string_view>

#include "platform/result.h"

namespace sandbox {

// The language the words are written in: `tag` when the stand-in has words
// for it, English otherwise.
std::string_view SignInLanguage(std::string_view tag);

// True for "sign_day1" to "sign_day7" and their "_signed" forms.
bool IsSignInPicture(std::string_view name);

// The picture `name` (a sign-in day's) of `folder` with its words in
// `language`, written once under the folder and kept there until the pictures
// are cut again. The file's path, or why it cannot be made.
platform::Result<std::filesystem::path> WordedSignInPicture(const std::filesystem::path& folder, std::string_view name,
                                                            std::string_view language);

// Forgets the worded pictures, so the next ones are drawn over a new cut.
void ForgetWordedSignInPictures(const std::filesystem::path& folder);

}  // namespace sandbox
