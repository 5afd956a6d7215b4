#pragma once
// Where each button round the city map's edges stands. Every one has a slot of its own, so none covers
// another whatever set of events and offers shows; a launcher that is off leaves its slot empty. The
// canvas is always 720 high and 960 wide at the narrowest (4:3).
//
// The cards scroll under the buttons, so the buttons keep to the three bands that no card's words ever
// cross: the upper cards' shops, the lower cards' shops and the road between them, and the strip under
// the lower cards. A round button carries its name under it, inside its band:
//   under the lower cards        the career and the daily quests, the two wide buttons, and at the
//                                right the way back to the street played last;
//   over the lower cards' shops  the video offers, the gem TV, the goals, the store, the party bus, the
//                                wheel and the gift code, and at the right the cook-off's button;
//   over the upper cards' shops  the partner's welfare icons and the star haul's jar at the left, and
//                                under the counters at the right the chef challenge's launcher, the
//                                celebrity chef's beside it and the seasonal event's badge, each with
//                                its timer under it.
// Bottom-left slots are from the screen's bottom left corner, top-right ones from its top right.

#include <glm/glm.hpp>

namespace kalvette::mapslots {

// The bands, from the screen's bottom: a lower card's words lie from 111 to 227 and an upper card's
// from 351 to 467; the counters' "Next reward" line starts at 600.
constexpr float kLowerWordsTop = 227;
constexpr float kUpperWordsBottom = 351;
constexpr float kUpperWordsTop = 467;

constexpr float kRowLeft = 110;  // the wide buttons start right of one round slot
constexpr glm::vec2 kCareer{kRowLeft, 12};
constexpr glm::vec2 kDailyQuest{kRowLeft + 230, 12};

constexpr float kRoundSize = 80;
constexpr float kRoundStep = 86;       // a round button and its gap, as wide as its name
constexpr float kCaptionHeight = 26;   // a round button's name, over the foot of its frame
constexpr float kCaptionOverlap = 10;  // of the frame's 88, the shadow the name stands on
constexpr float kCaptionBelow = kCaptionHeight - kCaptionOverlap;

// Over the lower cards' shops: the frames' bottoms clear of the lower cards' names with the captions
// under them, their tops (and the bus's timer over its top) under the upper cards' level lines.
constexpr float kShopRow = kLowerWordsTop + 3 + kCaptionBelow;
constexpr glm::vec2 ShopRow(int at) { return {20 + kRoundStep * static_cast<float>(at), kShopRow}; }
constexpr glm::vec2 kCoinVideo = ShopRow(0);
constexpr glm::vec2 kGemVideo = ShopRow(1);
constexpr glm::vec2 kGemTv = ShopRow(2);
constexpr glm::vec2 kGoals = ShopRow(3);
constexpr glm::vec2 kStore = ShopRow(4);
constexpr glm::vec2 kPartyBus = ShopRow(5);
constexpr glm::vec2 kLuckyDraw = ShopRow(6);
constexpr glm::vec2 kGiftCode = ShopRow(7);
constexpr float kRowsRight = kGiftCode.x + kRoundSize;  // where the shop row's round buttons end (702)

// The cook-off's button (its announcement, or its shortcut once it is open) at the shop row's right end,
// its timer under it.
constexpr float kCookOffRow = kLowerWordsTop + 31;

// Over the upper cards' shops: the welfare icons, then the jar, its timer under it, all right of 4:3's
// third event launcher's timer (from x 484).
constexpr float kUpperRow = kUpperWordsTop + 3 + kCaptionBelow;
constexpr glm::vec2 kWelfare{20, kUpperRow};  // four round icons kRoundStep apart
constexpr glm::vec2 kStarHaulJar{20 + 4 * kRoundStep, kUpperWordsTop + 3};
constexpr glm::vec2 kStarHaulJarSize{112, 124};

// The event launchers' buttons carry a timer under them, wider than the button: each takes a stretch
// of the timer's width, the first 10 from the edge and 8 apart. They hang from under the counters (which
// end 102 down) to 248 down, above where the upper cards' names begin (254), and at 4:3 the third still
// keeps right of the next level's reward line (which ends at x 478).
constexpr float kLauncherSize = 100;
constexpr float kLauncherTimerWidth = 150;
constexpr float kLaunchersTop = -106;
constexpr glm::vec2 Launcher(int at) {
  const float inset = (kLauncherTimerWidth - kLauncherSize) / 2;
  return {-(10 + inset + (kLauncherTimerWidth + 8) * static_cast<float>(at)), kLaunchersTop};
}
constexpr glm::vec2 kChefChallenge = Launcher(0);
constexpr glm::vec2 kCelebrityChef = Launcher(1);
constexpr glm::vec2 kSeasonalBadge = Launcher(2);

}  // namespace kalvette::mapslots
