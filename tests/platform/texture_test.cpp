// Pictures made from a PNG are decoded when first needed: the size is known at
// once from the header, the pixels are the written ones, and bytes that are no
// picture are refused.

#include "platform/texture.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/log.h"
#include "temp_folder.h"

namespace platform {
namespace {

TEST(PngTexture, KnowsItsSizeAtOnceAndHoldsTheWrittenPixels) {
  testing::TempFolder folder;
  const int w = 3, h = 2;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w * h * 4));
  for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 11);
  const std::string path = (folder / "page.png").string();
  std::string error;
  ASSERT_TRUE(WritePng(path, rgba, w, h, &error)) << error;
  auto bytes = ReadFile(path);
  ASSERT_TRUE(bytes);

  auto page = Texture::FromPng(*bytes, "page");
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

}  // namespace
}  // namespace platform
