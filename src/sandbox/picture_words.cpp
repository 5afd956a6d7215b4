/*
 * Draws lines of text over a PNG and keeps the result as a file per language in a "worded"
 * subfolder. WordedPicture returns the kept file when there is one; otherwise it decodes the art,
 * has each line rendered and blended into a copy of the pixels, and writes that out. Only folder,
 * language and name identify a kept file, so changed lines or new art show up only after
 * ForgetWordedPictures has cleared the folder. One mutex makes drawing and clearing take turns.
 */
#include "sandbox/picture_words.h"

#include <algorithm>
#include <mutex>

#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/texture.h"

namespace sandbox {
namespace {

// The tags the word tables have rows for, English first.
constexpr std::string_view kLanguages[] = {"en", "zh", "de", "es", "fr", "id", "it",
                                           "ja", "ko", "pt", "ru", "ar", "hi"};

// Lays straight-alpha text pixels over a straight-alpha picture.
void Blend(std::vector<std::uint8_t>& rgba, int width, int height, const platform::TextImage& text, int left, int top) {
  // Text may reach past the picture's edges; the pixels outside are skipped, which keeps the index
  // into rgba within the buffer.
  for (int y = 0; y < text.height; ++y) {
    const int py = top + y;
    if (py < 0 || py >= height) continue;
    for (int x = 0; x < text.width; ++x) {
      const int px = left + x;
      if (px < 0 || px >= width) continue;
      const std::uint8_t* s = &text.pixels[(static_cast<std::size_t>(y) * text.width + x) * 4];
      std::uint8_t* d = &rgba[(static_cast<std::size_t>(py) * width + px) * 4];
      const float sa = s[3] / 255.f, da = d[3] / 255.f;
      const float a = sa + da * (1 - sa);
      // Where both pixels are fully transparent, the division by a below would be by zero.
      if (a <= 0) continue;
      // Each colour is weighted by its alpha and divided by the combined alpha, as straight alpha
      // requires. White text at alpha 128 over opaque black gives 255 * 0.502 = 128 with alpha
      // 255. The 0.5 rounds to the nearest value.
      for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>((s[c] * sa + d[c] * da * (1 - sa)) / a + 0.5f);
      d[3] = static_cast<std::uint8_t>(a * 255 + 0.5f);
    }
  }
}

void Write(std::vector<std::uint8_t>& rgba, int width, int height, float scale, const PictureLine& line,
           std::string_view language) {
  platform::TextStyle style;
  style.size = line.size * scale;
  style.colour = line.colour;
  if (line.outlined) style.outline = platform::TextOutline{{0x4a, 0x2a, 0x1c, 255}, 5 * scale};
  style.align = platform::TextAlign::kCentre;
  style.verticalAlign = platform::TextVerticalAlign::kMiddle;
  style.language = std::string(language);
  const platform::TextImage text = platform::RenderText(line.text, style, line.width * scale, line.height * scale, 1,
                                                        true, std::max(1.f, line.size * scale / 2));
  if (text.width <= 0 || text.pixels.empty()) return;
  Blend(rgba, width, height, text, static_cast<int>(line.left * scale + text.offsetX + 0.5f),
        static_cast<int>(line.top * scale + text.offsetY + 0.5f));
}

std::filesystem::path WordedFolder(const std::filesystem::path& folder) { return folder / "worded"; }

// A function-local static is constructed once, on first use, even when several threads arrive
// together. The same mutex serves every folder.
std::mutex& Drawing() {
  static std::mutex drawing;
  return drawing;
}

}  // namespace

// Only the first mark is replaced: "# of #" with 3 gives "3 of #". A pattern without one comes
// back unchanged.
std::string WithNumber(std::string_view pattern, int number) {
  std::string text(pattern);
  if (std::size_t at = text.find('#'); at != std::string::npos) text.replace(at, 1, std::to_string(number));
  return text;
}

// Returns the table's own entry, not the argument, so the view stays valid after the caller's tag
// is gone.
std::string_view PictureLanguage(std::string_view tag) {
  auto it = std::find(std::begin(kLanguages), std::end(kLanguages), tag);
  return it == std::end(kLanguages) ? kLanguages[0] : *it;
}

platform::Result<std::filesystem::path> WordedPicture(const std::filesystem::path& folder, std::string_view name,
                                                      std::string_view language, float artWidth,
                                                      const std::vector<PictureLine>& lines) {
  using Path = platform::Result<std::filesystem::path>;
  // Passing the tag through PictureLanguage makes unknown languages share the "en" folder and
  // keeps the raw tag out of the path.
  const std::filesystem::path file = WordedFolder(folder) / PictureLanguage(language) / (std::string(name) + ".png");
  // Taken before the existence test, so a second caller for the same picture waits and then finds
  // the finished file instead of drawing it again.
  std::lock_guard lock(Drawing());
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) return file;
  std::optional<platform::Bytes> png = platform::ReadFile(folder / (std::string(name) + ".png"));
  if (!png) return Path::Failure("no picture " + std::string(name));
  std::shared_ptr<platform::Texture> picture = platform::Texture::DecodedFromPng(*png, std::string(name));
  if (!picture || !picture->Pixels()) return Path::Failure("the picture " + std::string(name) + " is broken");
  const int width = picture->Width(), height = picture->Height();
  // Drawing goes into a copy, leaving the decoded texture's pixels as they were.
  std::vector<std::uint8_t> rgba(picture->Pixels(), picture->Pixels() + static_cast<std::size_t>(width) * height * 4);
  // Turns art units into pixels: art 100 units wide cut at 200 pixels gives 2, so a box at left 10
  // starts at pixel 20 before the renderer's offset.
  const float scale = static_cast<float>(width) / artWidth;
  for (const PictureLine& line : lines) Write(rgba, width, height, scale, line, PictureLanguage(language));
  // The error code is not looked at here; without the folder the write below fails and its message
  // is returned.
  std::filesystem::create_directories(file.parent_path(), ec);
  std::string error;
  if (!platform::WritePng(file.string(), rgba, width, height, &error)) return Path::Failure(error);
  return file;
}

void ForgetWordedPictures(const std::filesystem::path& folder) {
  std::lock_guard lock(Drawing());
  std::error_code ec;
  std::filesystem::remove_all(WordedFolder(folder), ec);
}

}  // namespace sandbox
