#pragma once
// The partner's policy pages, by path on the publisher's site, opened in the
// player's browser.

#include <string_view>

namespace kalvette::PolicyPages {

inline constexpr std::string_view kUserAgreement = "/yszc/vorb/vorbyhxy.html";
inline constexpr std::string_view kPrivacy = "/yszc/vorb/vorbyszc.html";
inline constexpr std::string_view kPrivacySecond = "/yszc/vorb/vorbyszccsj.html";

// Where no browser takes the page (none installed, or a run with no network
// to find the site), a short notice says so: the link never just does nothing.
void Open(std::string_view path);

}  // namespace kalvette::PolicyPages
