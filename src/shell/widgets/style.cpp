/*
 * Turns a text role into a complete label style. A table gives each role its sizes, wrapping and
 * alignment, and TextStyle adds the parts that depend on whether the text lies over a picture.
 */
#include "shell/widgets/style.h"

#include <array>

namespace kalvette::kit {
namespace {

struct RoleLook {
  float size;
  // The floor for shrinkToFit, which TextStyle turns on for every role.
  float minSize;
  bool wrap;
  platform::UiAlign alignment;
  bool outlined;  // always drawn over a picture (wood, a button face)
};

// Indexed by TextRole.
constexpr std::array<RoleLook, 7> kRoles = {{
    {36, 20, false, platform::UiAlign::kCenter, true},  // title
    {30, kMinTextSize, true, platform::UiAlign::kCenter, false},
    {26, kMinTextSize, true, platform::UiAlign::kCenter, false},
    {30, kMinTextSize, false, platform::UiAlign::kCenter, true},  // button
    {28, kMinTextSize, false, platform::UiAlign::kCenter, true},  // counter
    {22, kMinTextSize, true, platform::UiAlign::kCenter, false},
    {120, 48, false, platform::UiAlign::kCenter, true},  // logo
}};

}  // namespace

platform::UiTextStyle TextStyle(TextRole role, bool overPicture) {
  // A new role needs its row at the same position in kRoles.
  const RoleLook& look = kRoles[static_cast<std::size_t>(role)];
  platform::UiTextStyle s;
  s.bold = true;
  s.size = look.size;
  s.minSize = look.minSize;
  s.shrinkToFit = true;
  s.wrap = look.wrap;
  s.alignment = look.alignment;
  s.color = ink::kOutline;
  // overPicture can add the outline but not remove it: a title has one either way, body text only
  // when asked.
  if (look.outlined || overPicture) {
    s.color = role == TextRole::kTitle || role == TextRole::kLogo ? ink::kCream : platform::Color::White();
    s.outlineColor = ink::kOutline;
    s.outlineWidth = role == TextRole::kLogo ? 8 : 3;
  }
  return s;
}

}  // namespace kalvette::kit
