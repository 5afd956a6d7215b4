/*
 * Builds a zip in memory order and reads single entries back, using libzip. ZipWriter::Add only
 * queues names and bytes; Write creates the archive from the whole queue, and the data is written
 * out when zip_close runs.
 */
#include "zip_write.h"

#include <zip.h>

#include "bake_error.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

constexpr time_t kEntryTime = 946684800;  // 2000-01-01, any fixed date will do

// A failed zip_open returns no archive to ask for a message, only a code, which is turned into
// text here.
std::string ZipErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

}  // namespace

ZipWriter::ZipWriter(fs::path path) : path(std::move(path)) {}

void ZipWriter::Add(std::string name, std::string bytes, bool compress) {
  entries.push_back({std::move(name), std::move(bytes), compress});
}

void ZipWriter::Write() const {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  int code = 0;
  // libzip writes to a temporary file and renames it over `path` on close.
  zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!zip) Fail("{}: cannot create: {}", path.string(), ZipErrorText(code));
  for (const Entry& entry : entries) {
    // The final 0 leaves the buffer with `entries`. libzip reads it as late as zip_close, so the
    // entries must stay unchanged until then.
    zip_source_t* source = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
    // ZIP_FL_OVERWRITE is not passed, so a second entry with the same name fails.
    zip_int64_t index = source ? zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      // A successful add hands the source to the archive; it is freed here only when the add
      // failed.
      if (source) zip_source_free(source);
      // Copied first, because the message belongs to the archive that zip_discard frees.
      std::string message = zip_strerror(zip);
      zip_discard(zip);
      Fail("{}: cannot add {}: {}", path.string(), entry.name, message);
    }
    zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), entry.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 9);
    zip_file_set_mtime(zip, static_cast<zip_uint64_t>(index), kEntryTime, 0);
  }
  if (zip_close(zip) != 0) {
    std::string message = zip_strerror(zip);
    // A failed zip_close leaves the archive open, so it still has to be discarded.
    zip_discard(zip);
    Fail("{}: cannot write: {}", path.string(), message);
  }
}

std::string ReadZipEntry(const fs::path& path, const std::string& name) {
  int code = 0;
  zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (!zip) Fail("{}: cannot open: {}", path.string(), ZipErrorText(code));
  zip_stat_t stat;
  std::string bytes;
  bool read = false;
  if (zip_stat(zip, name.c_str(), 0, &stat) == 0) {
    if (zip_file_t* file = zip_fopen(zip, name.c_str(), 0)) {
      bytes.resize(stat.size);
      // A short read counts as failure; an empty entry passes, as 0 equals 0.
      read = zip_fread(file, bytes.data(), stat.size) == static_cast<zip_int64_t>(stat.size);
      zip_fclose(file);
    }
  }
  zip_close(zip);
  if (!read) Fail("{}: no readable entry {}", path.string(), name);
  return bytes;
}

}  // namespace bake
