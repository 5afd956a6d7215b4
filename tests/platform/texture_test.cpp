// Pictures made from a PNG are decoded when first needed: the size is known at
// once from the header, the pixels are the written ones, and bytes that are no
// picture are refused. Pages go to the device no finer than the page scale
// asks, shrunk by area, and the drawn picture stays the same.

#include "platform/texture.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/log.h"
#include "platform/page_memo.h"
#include "platform/pixel_shrink.h"
#include "temp_folder.h"

namespace platform {
namespace {

// The pixels written as a PNG and read back as a page; null if that fails.
std::shared_ptr<Texture> WrittenPage(const std::vector<std::uint8_t>& rgba, int w, int h) {
  testing::TempFolder folder;
  const std::string path = (folder / "page.png").string();
  std::string error;
  EXPECT_TRUE(WritePng(path, rgba, w, h, &error)) << error;
  auto bytes = ReadFile(path);
  return bytes ? Texture::FromPng(*bytes, "page") : nullptr;
}

TEST(PngTexture, KnowsItsSizeAtOnceAndHoldsTheWrittenPixels) {
  const int w = 3, h = 2;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w * h * 4));
  for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 11);
  auto page = WrittenPage(rgba, w, h);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Width(), w);
  EXPECT_EQ(page->Height(), h);
  ASSERT_NE(page->Pixels(), nullptr);
  EXPECT_EQ(std::vector<std::uint8_t>(page->Pixels(), page->Pixels() + rgba.size()), rgba);
  EXPECT_EQ(page->Revision(), 1u);
}

TEST(PngTexture, BytesThatAreNoPictureAreRefused) {
  ResetLogErrors();
  const std::vector<std::uint8_t> shortBytes{1, 2, 3};
  EXPECT_EQ(Texture::FromPng(shortBytes, "short"), nullptr);
  std::vector<std::uint8_t> text(64, 'x');
  EXPECT_EQ(Texture::FromPng(text, "text"), nullptr);
  EXPECT_EQ(LogErrorCount(), 2);
  ResetLogErrors();
}

struct Rgba {
  int r, g, b, a;
};

Rgba PixelOf(const std::uint8_t* rgba, int width, int x, int y) {
  const std::uint8_t* p = rgba + (static_cast<std::size_t>(y) * width + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

TEST(ShrinkPixels, KeepsFlatColoursAndTheColourOfTransparentEdges) {
  // 3 x 3 to 2 x 2: the left column opaque red, the rest clear black.
  std::vector<std::uint8_t> rgba(3 * 3 * 4, 0);
  for (int y = 0; y < 3; ++y) {
    rgba[static_cast<std::size_t>(y) * 12 + 0] = 255;
    rgba[static_cast<std::size_t>(y) * 12 + 3] = 255;
  }
  auto small = ShrinkPixels(rgba.data(), 3, 3, 2, 2);
  const Rgba left = PixelOf(small.get(), 2, 0, 1), right = PixelOf(small.get(), 2, 1, 1);
  EXPECT_EQ(left.r, 255) << "red does not darken where it meets the clear part";
  EXPECT_EQ(left.g + left.b, 0);
  EXPECT_EQ(left.a, 170) << "two thirds of the new pixel is covered";
  EXPECT_EQ(right.a, 0);

  std::vector<std::uint8_t> flat(30 * 30 * 4);
  for (std::size_t i = 0; i < flat.size(); i += 4)
    flat[i] = 40, flat[i + 1] = 120, flat[i + 2] = 200, flat[i + 3] = 255;
  auto shrunk = ShrinkPixels(flat.data(), 30, 30, 20, 20);
  for (int i = 0; i < 20 * 20; ++i) {
    const Rgba p = PixelOf(shrunk.get(), 20, i % 20, i / 20);
    ASSERT_TRUE(p.r == 40 && p.g == 120 && p.b == 200 && p.a == 255) << "pixel " << i;
  }
}

// Draws the page over the whole of a 40 x 40 picture and gives the centre.
Rgba DrawnCentre(GraphicsDevice& device, Texture& page) {
  DrawList list;
  const glm::vec2 corners[4] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
  const glm::vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  list.AddQuad({}, &page, corners, uv, Color{1, 1, 1, 1});
  list.Sort();
  device.Draw(list, Color{0, 0, 0, 1});
  std::vector<std::uint8_t> rgba;
  int w = 0, h = 0;
  if (!device.ReadPixels(rgba, w, h)) return {-1, -1, -1, -1};
  return PixelOf(rgba.data(), w, w / 2, h / 2);
}

TEST(PngTexture, GoesToTheDeviceAtThePageScaleAndWholeAgainWhenItChanges) {
  const int side = 30;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side * side * 4));
  for (std::size_t i = 0; i < rgba.size(); i += 4) rgba[i] = 200, rgba[i + 1] = 60, rgba[i + 2] = 20, rgba[i + 3] = 255;
  auto page = WrittenPage(rgba, side, side);
  ASSERT_NE(page, nullptr);
  std::string error;
  auto device = GraphicsDevice::Offscreen(40, 40, &error);
  ASSERT_NE(device, nullptr) << error;
  const std::size_t before = Texture::Count().deviceBytes;

  const std::pair<float, int> cases[] = {{2.f / 3, 20}, {1.f, 30}, {0.5f, 15}};
  for (auto [scale, shownSide] : cases) {
    Texture::SetPageScale(scale);
    const Rgba centre = DrawnCentre(*device, *page);
    EXPECT_TRUE(std::abs(centre.r - 200) <= 1 && std::abs(centre.g - 60) <= 1 && std::abs(centre.b - 20) <= 1)
        << "at " << scale << ": " << centre.r << " " << centre.g << " " << centre.b;
    EXPECT_EQ(Texture::Count().deviceBytes - before, static_cast<std::size_t>(shownSide * shownSide * 4))
        << "at " << scale;
    EXPECT_EQ(page->Width(), side) << "the page keeps its own size for the sprites on it";
  }
  // Shrunk aside for one scale and drawn at another: made again at the new one.
  Texture::SetPageScale(2.f / 3);
  Texture::PrepareForDrawing({page.get()}, false);
  Texture::SetPageScale(1);
  const Rgba centre = DrawnCentre(*device, *page);
  EXPECT_TRUE(std::abs(centre.r - 200) <= 1 && std::abs(centre.g - 60) <= 1 && std::abs(centre.b - 20) <= 1);
  EXPECT_EQ(Texture::Count().deviceBytes - before, static_cast<std::size_t>(side * side * 4));
  EXPECT_EQ(std::vector<std::uint8_t>(page->Pixels(), page->Pixels() + rgba.size()), rgba)
      << "its pixels, asked for, are the whole ones";
}

// A page decoded aside and then not drawn lets its pixels go when the scene
// settles, and is made again from its PNG when it is drawn after all.
TEST(PngTexture, PixelsDecodedAsideAndNotDrawnAreLetGo) {
  const int side = 30;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side * side * 4));
  for (std::size_t i = 0; i < rgba.size(); i += 4) rgba[i] = 40, rgba[i + 1] = 90, rgba[i + 2] = 210, rgba[i + 3] = 255;
  auto page = WrittenPage(rgba, side, side);
  ASSERT_NE(page, nullptr);
  std::string error;
  auto device = GraphicsDevice::Offscreen(40, 40, &error);
  ASSERT_NE(device, nullptr) << error;
  Texture::SetPageScale(1);
  Texture::NextFrame();
  Texture::ReleaseIdle(1);  // other tests' pages, first
  const std::size_t before = Texture::Count().pixelBytes;
  Texture::PrepareForDrawing({page.get()}, false);
  Texture::PrepareForDrawing({page.get()}, true);  // waits for the worker
  EXPECT_EQ(Texture::Count().pixelBytes - before, static_cast<std::size_t>(side * side * 4));

  Texture::NextFrame();
  Texture::ReleaseIdle(1);
  EXPECT_EQ(Texture::Count().pixelBytes, before) << "the undrawn page's pixels are let go";
  const Rgba centre = DrawnCentre(*device, *page);
  EXPECT_TRUE(std::abs(centre.r - 40) <= 1 && std::abs(centre.g - 90) <= 1 && std::abs(centre.b - 210) <= 1);
}

std::vector<std::uint8_t> Flat(int side, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side * side * 4));
  for (std::size_t i = 0; i < rgba.size(); i += 4) rgba[i] = r, rgba[i + 1] = g, rgba[i + 2] = b, rgba[i + 3] = 255;
  return rgba;
}

bool Near(Rgba p, int r, int g, int b) {
  return std::abs(p.r - r) <= 1 && std::abs(p.g - g) <= 1 && std::abs(p.b - b) <= 1;
}

// A page that can read its PNG again holds no PNG once on the device, reads
// it back when it must be decoded again, and is not drawn from a PNG that is
// no longer the one first read.
TEST(PngTexture, APageWithASourceLetsItsPngGoAndReadsItBack) {
  const int side = 30;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side * side * 4));
  for (std::size_t i = 0; i < rgba.size(); i += 4) rgba[i] = 30, rgba[i + 1] = 170, rgba[i + 2] = 90, rgba[i + 3] = 255;
  testing::TempFolder folder;
  const std::string path = (folder / "page.png").string();
  std::string error;
  ASSERT_TRUE(WritePng(path, rgba, side, side, &error)) << error;
  auto device = GraphicsDevice::Offscreen(40, 40, &error);
  ASSERT_NE(device, nullptr) << error;
  Texture::SetPageScale(1);

  for (const bool changed : {false, true}) {
    Texture::NextFrame();
    Texture::ReleaseIdle(1);  // other tests' pages, first
    auto png = ReadFile(path);
    ASSERT_TRUE(png);
    int reads = 0;
    auto page = Texture::FromPng(*png, "page", [&, changed] {
      ++reads;
      auto again = *ReadFile(path);
      if (changed) again.back() ^= 1;
      return again;
    });
    ASSERT_NE(page, nullptr);
    const std::size_t before = Texture::Count().sourceBytes;
    EXPECT_TRUE(Near(DrawnCentre(*device, *page), 30, 170, 90));
    EXPECT_EQ(Texture::Count().sourceBytes, before - png->size()) << "the PNG goes once the page is up";
    EXPECT_EQ(reads, 0);

    Texture::NextFrame();
    Texture::ReleaseIdle(1);  // off the device: drawn again, it is decoded again
    ResetLogErrors();
    const Rgba again = DrawnCentre(*device, *page);
    EXPECT_EQ(reads, 1);
    if (changed) {
      EXPECT_TRUE(Near(again, 0, 0, 0)) << "not drawn from another PNG";
      EXPECT_EQ(LogErrorCount(), 1);
    } else {
      EXPECT_TRUE(Near(again, 30, 170, 90));
      EXPECT_EQ(LogErrorCount(), 0);
    }
    ResetLogErrors();
  }
}

// A page made in code that can be made again holds no pixels once on the
// device, and is made again, the same, whenever it must go up again: idle, or
// its device lost. Made wrong, it is not drawn.
TEST(MadeTexture, LetsItsPixelsGoOnceOnTheDeviceAndMakesThemAgain) {
  const int side = 30;
  const std::vector<std::uint8_t> rgba = Flat(side, 220, 40, 120);
  Texture::SetPageScale(2.f / 3);  // a page made in code is already at its density: sent up whole
  std::string error;
  auto device = GraphicsDevice::Offscreen(40, 40, &error);
  ASSERT_NE(device, nullptr) << error;
  Texture::NextFrame();
  Texture::ReleaseIdle(1);  // other tests' pages, first
  int makes = 0;
  bool wrong = false;
  auto page = Texture::FromPixels(side, side, rgba, "made", [&] {
    ++makes;
    return wrong ? std::vector<std::uint8_t>(7) : rgba;
  });
  ASSERT_NE(page, nullptr);
  const Texture::Census before = Texture::Count();
  EXPECT_TRUE(Near(DrawnCentre(*device, *page), 220, 40, 120));
  const Texture::Census up = Texture::Count();
  EXPECT_EQ(before.pixelBytes - up.pixelBytes, static_cast<std::size_t>(side * side * 4)) << "let go once up";
  EXPECT_EQ(up.deviceBytes - before.deviceBytes, static_cast<std::size_t>(side * side * 4)) << "whole";
  EXPECT_EQ(makes, 0);

  Texture::NextFrame();
  Texture::ReleaseIdle(1);  // idle: off the device
  EXPECT_TRUE(Near(DrawnCentre(*device, *page), 220, 40, 120));
  EXPECT_EQ(makes, 1);
  device.reset();  // the device lost, and another made
  device = GraphicsDevice::Offscreen(40, 40, &error);
  ASSERT_NE(device, nullptr) << error;
  EXPECT_TRUE(Near(DrawnCentre(*device, *page), 220, 40, 120));
  EXPECT_EQ(makes, 2);
  ASSERT_NE(page->Pixels(), nullptr);
  EXPECT_EQ(std::vector<std::uint8_t>(page->Pixels(), page->Pixels() + rgba.size()), rgba) << "asked for";

  Texture::NextFrame();
  Texture::ReleaseIdle(1);
  wrong = true;
  ResetLogErrors();
  EXPECT_TRUE(Near(DrawnCentre(*device, *page), 0, 0, 0)) << "not drawn from pixels of another size";
  EXPECT_EQ(LogErrorCount(), 1);
  ResetLogErrors();
  Texture::SetPageScale(1);
}

// Turns the kept pages on for one test, and off (forgetting them) after it.
struct MemoOn {
  explicit MemoOn(std::size_t budget) { page_memo::SetBudget(budget); }
  ~MemoOn() { page_memo::SetBudget(0); }
};

// A process that starts the game over and over keeps decoded pages: a page
// made again from the same PNG is drawn from them, never another's pixels.
TEST(PageMemo, APageMadeAgainFromTheSamePngIsDrawnFromTheKeptPixels) {
  MemoOn memo(1 << 20);
  Texture::SetPageScale(2.f / 3);
  std::string error;
  auto device = GraphicsDevice::Offscreen(40, 40, &error);
  ASSERT_NE(device, nullptr) << error;
  auto red = WrittenPage(Flat(30, 200, 60, 20), 30, 30);
  auto blue = WrittenPage(Flat(30, 20, 60, 200), 30, 30);
  ASSERT_TRUE(red && blue);
  EXPECT_TRUE(Near(DrawnCentre(*device, *red), 200, 60, 20));
  EXPECT_EQ(page_memo::Counts().found, 0u);

  auto again = WrittenPage(Flat(30, 200, 60, 20), 30, 30);
  EXPECT_TRUE(Near(DrawnCentre(*device, *again), 200, 60, 20));
  EXPECT_EQ(page_memo::Counts().found, 1u) << "decoded once";
  EXPECT_TRUE(Near(DrawnCentre(*device, *blue), 20, 60, 200)) << "a page of the same size is not mixed up";
  EXPECT_EQ(page_memo::Counts().found, 1u);
  Texture::SetPageScale(1);
  EXPECT_TRUE(Near(DrawnCentre(*device, *again), 200, 60, 20)) << "at another scale it is made again";
  EXPECT_EQ(page_memo::Counts().found, 1u);
}

TEST(PageMemo, KeepsWithinItsBudgetTheLeastRecentlyUsedGoingFirst) {
  const std::vector<std::uint8_t> a{1}, b{2}, c{3};
  const std::vector<std::uint8_t> pixels(16, 7);  // 2 x 2
  EXPECT_EQ(page_memo::Find(a, 2, 2), nullptr) << "off without a budget";
  page_memo::Keep(a, 2, 2, pixels.data());
  EXPECT_EQ(page_memo::Find(a, 2, 2), nullptr);

  MemoOn memo(2 * pixels.size());
  page_memo::Keep(a, 2, 2, pixels.data());
  page_memo::Keep(b, 2, 2, pixels.data());
  ASSERT_NE(page_memo::Find(a, 2, 2), nullptr);  // a is now the more recent
  page_memo::Keep(c, 2, 2, pixels.data());
  EXPECT_EQ(page_memo::Find(b, 2, 2), nullptr);
  auto kept = page_memo::Find(a, 2, 2);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(std::vector<std::uint8_t>(kept.get(), kept.get() + pixels.size()), pixels);
  EXPECT_NE(page_memo::Find(c, 2, 2), nullptr);
  EXPECT_EQ(page_memo::Find(a, 1, 4), nullptr) << "another size is another page";
  EXPECT_EQ(page_memo::Counts().bytes, 2 * pixels.size());

  page_memo::SetBudget(0);
  EXPECT_EQ(page_memo::Find(c, 2, 2), nullptr) << "turned off, it forgets";
}

}  // namespace
}  // namespace platform
