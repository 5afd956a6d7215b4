/*
 * Writes sprites of a bundle as PNG files, either from bytes remembered in the process or by
 * decoding the bundle. StoreCutPictures looks up the whole list in the memo and skips the decoding
 * only if every picture is there; otherwise it cuts them all and, with the memo on, reads the
 * finished files back into it. One mutex guards the memo, and it is not held while the art is
 * decoded and cut.
 */
#include "sandbox/cut_pictures.h"

#include <fstream>
#include <map>
#include <mutex>
#include <optional>

#include "platform/files.h"
#include "platform/sprite.h"
#include "sandbox/welfare_pictures.h"

namespace sandbox {
namespace {

// Several stand-ins of one process may fill their storage at once, each on a thread of its own.
struct Memo {
  std::mutex lock;
  bool enabled = false;
  std::map<std::string, platform::Bytes> files;
};

Memo& TheMemo() {
  static Memo memo;
  return memo;
}

// The same sprite of a rebuilt bundle is another picture.
std::string KeyOf(const std::filesystem::path& bundle, const std::string& sprite) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(bundle, ec);
  const auto when = std::filesystem::last_write_time(bundle, ec).time_since_epoch().count();
  return bundle.string() + '\n' + std::to_string(size) + '\n' + std::to_string(when) + '\n' + sprite;
}

// As the encoder writes them: through a temporary file renamed into place.
platform::Status WriteKept(const std::filesystem::path& file, const platform::Bytes& bytes) {
  const std::filesystem::path temp = file.string() + ".part";
  {
    // The block ends the stream's life, so the file is flushed and closed before it is renamed.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) return platform::Status::Failure("cannot write " + file.string());
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return platform::Status::Failure("cannot write " + file.string());
  }
  return platform::Status::Success();
}

// Every picture's kept file, or nothing when one of them was never kept.
std::optional<std::vector<const platform::Bytes*>> FindAll(Memo& memo, const std::filesystem::path& bundle,
                                                           std::span<const PictureCut> cuts) {
  // The pointers lead into the memo's map, so they hold only while the caller keeps the lock:
  // SetEnabled(false) clears that map.
  std::vector<const platform::Bytes*> found;
  for (const PictureCut& cut : cuts) {
    auto it = memo.files.find(KeyOf(bundle, cut.sprite));
    if (it == memo.files.end()) return std::nullopt;
    found.push_back(&it->second);
  }
  return found;
}

}  // namespace

platform::Status StoreCutPictures(const std::filesystem::path& bundle, std::span<const PictureCut> cuts) {
  Memo& memo = TheMemo();
  {
    std::lock_guard hold(memo.lock);
    if (memo.enabled) {
      if (auto kept = FindAll(memo, bundle, cuts)) {
        for (std::size_t i = 0; i < cuts.size(); ++i) {
          if (platform::Status s = WriteKept(cuts[i].file, *(*kept)[i]); !s) return s;
        }
        return platform::Status::Success();
      }
    }
  }
  std::string error;
  std::shared_ptr<platform::SpriteSheet> sheet = platform::SpriteSheet::LoadForWorker(bundle.string(), &error);
  if (!sheet) return platform::Status::Failure("the art cannot be read: " + error);
  for (const PictureCut& cut : cuts) {
    if (platform::Status s = CutSpriteToPng(*sheet, cut.sprite, cut.file); !s) return s;
  }
  std::lock_guard hold(memo.lock);
  // Asked again because the lock was free during the cutting, and SetEnabled may have run
  // meanwhile.
  if (!memo.enabled) return platform::Status::Success();
  for (const PictureCut& cut : cuts) {
    // A file that cannot be read back is left out without failing the call; the next call that
    // lists it decodes the bundle again.
    if (std::optional<platform::Bytes> bytes = platform::ReadFile(cut.file)) {
      memo.files[KeyOf(bundle, cut.sprite)] = std::move(*bytes);
    }
  }
  return platform::Status::Success();
}

namespace cut_memo {

void SetEnabled(bool on) {
  Memo& memo = TheMemo();
  std::lock_guard hold(memo.lock);
  memo.enabled = on;
  if (!on) memo.files.clear();
}

}  // namespace cut_memo
}  // namespace sandbox
