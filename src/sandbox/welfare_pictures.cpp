/*
 * Cuts pictures out of packed art into PNG files. StoreWelfarePictures prepares the folder, lists
 * a cut for each row of the table and hands the list to StoreCutPictures, then drops the sign-in
 * pictures already drawn with words. CutSpriteToPng does a single cut from a sheet already loaded:
 * it finds the sprite, checks its rectangle, copies the pixels and writes them.
 */
#include "sandbox/welfare_pictures.h"

#include <string_view>
#include <vector>

#include "platform/graphics.h"
#include "platform/sprite.h"
#include "platform/texture.h"
#include "sandbox/cut_pictures.h"
#include "sandbox/server.h"
#include "sandbox/sign_in_pictures.h"

namespace sandbox {
namespace {

struct Picture {
  std::string_view sprite;
  std::string_view file;
};

// The file names must match those the welfare routes build, such as "sign_day" plus the day, with
// "_signed" behind it for the second picture. They keep to small letters, digits and underscores,
// since the picture route matches no other names.
constexpr Picture kPictures[] = {
    {"WelfareMonthBackground", "month_background"},
    {"WelfareMonthClaim", "month_claim"},
    {"WelfareMonthClaimed", "month_claimed"},
    {"WelfareMonthBuy", "month_buy"},
    {"WelfareSignDay1", "sign_day1"},
    {"WelfareSignDay1Signed", "sign_day1_signed"},
    {"WelfareSignDay2", "sign_day2"},
    {"WelfareSignDay2Signed", "sign_day2_signed"},
    {"WelfareSignDay3", "sign_day3"},
    {"WelfareSignDay3Signed", "sign_day3_signed"},
    {"WelfareSignDay4", "sign_day4"},
    {"WelfareSignDay4Signed", "sign_day4_signed"},
    {"WelfareSignDay5", "sign_day5"},
    {"WelfareSignDay5Signed", "sign_day5_signed"},
    {"WelfareSignDay6", "sign_day6"},
    {"WelfareSignDay6Signed", "sign_day6_signed"},
    {"WelfareSignDay7", "sign_day7"},
    {"WelfareSignDay7Signed", "sign_day7_signed"},
};

}  // namespace

platform::Status CutSpriteToPng(const platform::SpriteSheet& sheet, std::string_view name,
                                const std::filesystem::path& file) {
  std::shared_ptr<platform::Sprite> sprite = sheet.Find(name);
  if (!sprite || !sprite->texture) return platform::Status::Failure("no picture " + std::string(name));
  const platform::Texture& page = *sprite->texture;
  const std::uint8_t* pixels = page.Pixels();
  if (!pixels) return platform::Status::Failure("the page of " + std::string(name) + " is broken");
  const int x0 = static_cast<int>(sprite->texturePosition.x), y0 = static_cast<int>(sprite->texturePosition.y);
  const int w = static_cast<int>(sprite->textureSize.x), h = static_cast<int>(sprite->textureSize.y);
  // Rejecting a rectangle that leaves the page keeps the row copies below inside the page's
  // pixels; an empty one has nothing to write.
  if (w <= 0 || h <= 0 || x0 < 0 || y0 < 0 || x0 + w > page.Width() || y0 + h > page.Height()) {
    return platform::Status::Failure("the picture " + std::string(name) + " lies off its page");
  }
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    // Four bytes a pixel, rows packed without gaps: on a page 256 wide, a sprite at x 10, y 20
    // starts at byte (20 * 256 + 10) * 4 = 20520.
    const std::uint8_t* row = pixels + (static_cast<std::size_t>(y0 + y) * page.Width() + x0) * 4;
    std::copy(row, row + static_cast<std::size_t>(w) * 4, rgba.begin() + static_cast<std::size_t>(y) * w * 4);
  }
  std::string error;
  if (!platform::WritePng(file.string(), rgba, w, h, &error)) {
    return platform::Status::Failure("cannot write " + file.string() + ": " + error);
  }
  return platform::Status::Success();
}

platform::Status StoreWelfarePictures(const std::filesystem::path& filesDir, const std::filesystem::path& bundle) {
  const std::filesystem::path folder = WelfarePictureFolder(filesDir);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return platform::Status::Failure("cannot create " + folder.string() + ": " + ec.message());
  std::vector<PictureCut> cuts;
  for (const Picture& picture : kPictures) {
    cuts.push_back({std::string(picture.sprite), folder / (std::string(picture.file) + ".png")});
  }
  // A failure returns here, before the worded pictures are dropped, so that step runs only after
  // the new cuts are in place.
  if (platform::Status s = StoreCutPictures(bundle, cuts); !s) {
    return platform::Status::Failure("the welfare pictures: " + s.Error());
  }
  // The words were drawn over the last cut, which may have been other art.
  ForgetWordedSignInPictures(folder);
  return platform::Status::Success();
}

}  // namespace sandbox
