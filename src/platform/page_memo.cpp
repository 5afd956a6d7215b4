/*
 * Remembers decoded pages by their PNG bytes and dimensions, so the same image need not be decoded
 * twice. Find hands out a copy of a kept page, and Keep stores one, dropping the least recently
 * used to stay within the budget. One lock guards the pages, the counts and the clock that orders
 * their use. With a budget of 0, as at the start, Find gives nothing.
 */
#include "platform/page_memo.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

namespace platform::page_memo {
namespace {

struct Page {
  std::size_t hash = 0;
  std::vector<std::uint8_t> png;  // compared whole: a hash alone could hand back another page
  int width = 0, height = 0;
  std::unique_ptr<std::uint8_t[]> rgba;
  std::uint64_t used = 0;
  // The cast on the first factor carries the whole product in std::size_t, so it is not limited to
  // the range of int.
  std::size_t Bytes() const { return static_cast<std::size_t>(width) * height * 4; }
};

// Pages are decoded on worker threads, hence the lock.
struct Memo {
  std::mutex lock;
  std::size_t budget = 0;
  std::vector<Page> pages;
  std::uint64_t clock = 0;
  Stats stats;
};
Memo& M() {
  static Memo memo;
  return memo;
}

std::size_t HashOf(std::span<const std::uint8_t> png) {
  return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

bool Same(const Page& page, std::size_t hash, std::span<const std::uint8_t> png, int width, int height) {
  return page.hash == hash && page.width == width && page.height == height && page.png.size() == png.size() &&
         std::memcmp(page.png.data(), png.data(), png.size()) == 0;
}

}  // namespace

void SetBudget(std::size_t bytes) {
  std::lock_guard hold(M().lock);
  // Lowering the budget to a value above 0 drops nothing here; the next page that Keep stores
  // makes the room.
  M().budget = bytes;
  if (bytes == 0) {
    M().pages.clear();
    M().stats = {};
  }
}

std::unique_ptr<std::uint8_t[]> Find(std::span<const std::uint8_t> png, int width, int height) {
  Memo& m = M();
  std::lock_guard hold(m.lock);
  if (m.budget == 0) return nullptr;
  const std::size_t hash = HashOf(png);
  for (Page& page : m.pages) {
    if (!Same(page, hash, png, width, height)) continue;
    page.used = ++m.clock;
    // The caller owns this copy, so a later eviction cannot touch it.
    auto copy = std::make_unique_for_overwrite<std::uint8_t[]>(page.Bytes());
    std::memcpy(copy.get(), page.rgba.get(), page.Bytes());
    ++m.stats.found;
    return copy;
  }
  return nullptr;
}

void Keep(std::span<const std::uint8_t> png, int width, int height, const std::uint8_t* rgba) {
  Memo& m = M();
  std::lock_guard hold(m.lock);
  const std::size_t bytes = static_cast<std::size_t>(width) * height * 4;
  if (bytes > m.budget || rgba == nullptr) return;
  const std::size_t hash = HashOf(png);
  // Checked before eviction, so a page already kept pushes nothing out.
  if (std::ranges::any_of(m.pages, [&](const Page& p) { return Same(p, hash, png, width, height); })) return;
  // The least recently used go until the new page fits.
  while (m.stats.bytes + bytes > m.budget) {
    // With a budget of 1000 and two pages of 400, a third makes 1200, so one goes. The list is
    // never empty here: the new page fits the budget alone, so the loop ends once the last old
    // page is gone.
    auto oldest = std::ranges::min_element(m.pages, {}, &Page::used);
    m.stats.bytes -= oldest->Bytes();
    m.pages.erase(oldest);
  }
  Page& page = m.pages.emplace_back();
  page.hash = hash;
  page.png.assign(png.begin(), png.end());
  page.width = width;
  page.height = height;
  page.rgba = std::make_unique_for_overwrite<std::uint8_t[]>(bytes);
  std::memcpy(page.rgba.get(), rgba, bytes);
  page.used = ++m.clock;
  m.stats.bytes += bytes;
  ++m.stats.kept;
}

Stats Counts() {
  std::lock_guard hold(M().lock);
  return M().stats;
}

}  // namespace platform::page_memo
