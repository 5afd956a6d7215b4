#pragma once
// Pages decoded earlier in this process. A process that starts the game many
// times over (the screen pictures start a fresh game for each) would decode
// and shrink the same PNGs at every start; with a budget it keeps the pixels
// and copies them instead. Off unless given a budget: the game starts once
// and holds each page's pixels only on the way to the device.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace platform::page_memo {

// Bytes of pixels to keep, the least recently used going first; 0 turns it off and forgets them.
void SetBudget(std::size_t bytes);

// A copy of the pixels kept for this PNG at this size, or null.
std::unique_ptr<std::uint8_t[]> Find(std::span<const std::uint8_t> png, int width, int height);

// Keeps a copy of width x height RGBA8 pixels made from this PNG, within the budget.
void Keep(std::span<const std::uint8_t> png, int width, int height, const std::uint8_t* rgba);

struct Stats {
  std::size_t found = 0, kept = 0, bytes = 0;
};
Stats Counts();

}  // namespace platform::page_memo
