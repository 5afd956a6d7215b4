#pragma once
// The stand-in's pictures cut from baked art, one PNG file each. A process
// that starts the game many times over (the screen pictures start a fresh game
// for each) would decode the art and encode the same PNGs at every start; with
// the memo on, it keeps the encoded files and writes them again instead. Off
// unless turned on: the game fills a new storage once, and keeps nothing.

#include <filesystem>
#include <span>
#include <string>

#include "platform/result.h"

namespace sandbox {

struct PictureCut {
  std::string sprite;
  std::filesystem::path file;
};

// Writes each sprite of the art bundle at `bundle` as a PNG file of its own.
platform::Status StoreCutPictures(const std::filesystem::path& bundle, std::span<const PictureCut> cuts);

namespace cut_memo {
// On keeps every picture encoded from here on; off forgets them.
void SetEnabled(bool on);
}  // namespace cut_memo

}  // namespace sandbox
