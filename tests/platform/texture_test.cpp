// Pictures decoded on a worker: the size is known at once, the pixels are the
// ones a plain decoding gives, and bytes that are no picture are refused.

#include "platform/texture.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/log.h"
#include "temp_folder.h"

namespace platform {
namespace {

TEST(DecodingTexture, KnowsItsSizeAtOnceAndHoldsThePixelsOfAPlainDecoding) {
  testing::TempFolder folder;
  const int w = 3, h = 2;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w * h * 4));
  for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 11);
  const std::string path = (folder / "page.png").string();
  std::string error;
  ASSERT_TRUE(WritePng(path, rgba, w, h, &error)) << error;
  auto bytes = ReadFile(path);
  ASSERT_TRUE(bytes);

  auto deferred = Texture::DecodingPng(*bytes, "page");
  ASSERT_NE(deferred, nullptr);
  EXPECT_EQ(deferred->Width(), w);
  EXPECT_EQ(deferred->Height(), h);
  auto plain = Texture::FromPng(*bytes, "page");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(std::vector<std::uint8_t>(deferred->Pixels(), deferred->Pixels() + rgba.size()),
            std::vector<std::uint8_t>(plain->Pixels(), plain->Pixels() + rgba.size()));
  EXPECT_EQ(deferred->Revision(), 1u);
}

TEST(DecodingTexture, BytesThatAreNoPictureAreRefused) {
  ResetLogErrors();
  EXPECT_EQ(Texture::DecodingPng({1, 2, 3}, "short"), nullptr);
  std::vector<std::uint8_t> text(64, 'x');
  EXPECT_EQ(Texture::DecodingPng(text, "text"), nullptr);
  EXPECT_EQ(LogErrorCount(), 2);
  ResetLogErrors();
}

}  // namespace
}  // namespace platform
