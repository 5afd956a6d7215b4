#pragma once
// The look every screen shares: the palette, the sizes a finger needs, and
// the few text styles labels are drawn in. Quicksand Bold throughout; text
// over a picture gets an ink outline so it reads on any backdrop.

#include "platform/color.h"
#include "platform/ui_text_style.h"

namespace kalvette::kit {

namespace ink {
inline constexpr platform::Color kOutline = platform::Color::Hex(0x4a2a1c);
inline constexpr platform::Color kCream = platform::Color::Hex(0xfffdf6);
inline constexpr platform::Color kWood = platform::Color::Hex(0xc97f3c);
inline constexpr platform::Color kGo = platform::Color::Hex(0x47a82c);
inline constexpr platform::Color kTeal = platform::Color::Hex(0x1f8f8f);
inline constexpr platform::Color kRed = platform::Color::Hex(0xc9302a);
inline constexpr platform::Color kGrey = platform::Color::Hex(0xaaa39b);
inline constexpr platform::Color kGold = platform::Color::Hex(0xf2a516);
inline constexpr platform::Color kDim = platform::Color::Hex(0x1a0f0a, 0.6f);
inline constexpr platform::Color kTrack = platform::Color::Hex(0x4a2a1c, 0.85f);
}  // namespace ink

// A finger needs this much; smaller buttons are refused by the kit.
inline constexpr float kMinButtonHeight = 56;
// No text is drawn smaller, in any language.
inline constexpr float kMinTextSize = 18;

enum class TextRole {
  kTitle,    // a panel's header, over wood
  kHeading,  // a line that leads a panel's body
  kBody,     // wrapped text inside a panel
  kButton,   // one line on a button face
  kCounter,  // a number on a pill (coins, gems, prices)
  kSmall,    // captions and hints
  kLogo,     // the game's name when its picture is missing
};

// The style of a role; overPicture adds the ink outline and turns the ink cream.
platform::UiTextStyle TextStyle(TextRole role, bool overPicture = false);

}  // namespace kalvette::kit
