#pragma once
// The partner's policy pages, by path on the publisher's site, opened in the
// player's browser.

#include <string_view>

#include "shell/ui_localize_script.h"

namespace kalvette::PolicyPages {

inline constexpr std::string_view kUserAgreement = "/yszc/vorb/vorbyhxy.html";
inline constexpr std::string_view kPrivacy = "/yszc/vorb/vorbyszc.html";
inline constexpr std::string_view kPrivacySecond = "/yszc/vorb/vorbyszccsj.html";

inline void Open(std::string_view path) {
  if (ScriptLocalize::openPublisherPage) ScriptLocalize::openPublisherPage(path);
}

}  // namespace kalvette::PolicyPages
