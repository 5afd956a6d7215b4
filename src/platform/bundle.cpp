/*
 * Reads and writes zip bundles through libzip. Bundle::Open checks the whole directory against the
 * limits before a Bundle exists, then keeps the archive handle beside a name index, and Read
 * unpacks one entry at a time through that handle. BundleWriter::Write checks names and sizes
 * before BuildZip assembles the archive in memory, and the finished bytes reach disk in one
 * WriteFileAtomic call. Both directions share BundleNameProblem, so a change to it alters what can
 * be written as well as what is accepted.
 */
#include "platform/bundle.h"

#include <zip.h>

#include <unordered_map>
#include <unordered_set>

#include "platform/files.h"

namespace platform {
namespace {

struct ZipClose {
  // Discarding closes the archive without writing anything back, which suits the read-only handles
  // held here.
  void operator()(zip_t* zip) const { zip_discard(zip); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipClose>;

struct ZipFileClose {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

std::string ZipErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // The text belongs to the error object, so it is copied out before zip_error_fini releases it.
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

// What the central directory says of one entry.
struct Entry {
  std::string name;
  zip_uint64_t index = 0;
  zip_uint64_t size = 0;
};

// Checks one entry; nothing when it is fine.
std::optional<std::string> EntryProblem(const zip_stat_t& stat, const BundleLimits& limits) {
  constexpr zip_uint64_t kNeeded = ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_METHOD;
  // libzip marks in valid which fields it filled in; the others must not be read. The name is
  // tested first because the later messages print it.
  if ((stat.valid & kNeeded) != kNeeded) return "an entry has no name or size";
  if (std::optional<std::string> problem = BundleNameProblem(stat.name)) return problem;
  if (stat.size > limits.maxEntrySize) return fmt::format("entry {} is too large ({} bytes)", stat.name, stat.size);
  if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && stat.encryption_method != ZIP_EM_NONE) {
    return fmt::format("entry {} is encrypted", stat.name);
  }
  // The second argument asks about unpacking (0) rather than packing, so a method this libzip
  // build can't read is refused at open, not at the first Read.
  if (zip_compression_method_supported(stat.comp_method, 0) == 0) {
    return fmt::format("entry {} uses an unknown compression", stat.name);
  }
  return std::nullopt;
}

// Reads the central directory, refusing the whole bundle on the first problem.
Result<std::vector<Entry>> ReadDirectory(zip_t* zip, const BundleLimits& limits) {
  using Out = Result<std::vector<Entry>>;
  const zip_int64_t count = zip_get_num_entries(zip, 0);
  if (count < 0 || static_cast<zip_uint64_t>(count) > limits.maxEntries) {
    return Out::Failure(fmt::format("too many entries ({})", count));
  }
  std::vector<Entry> entries;
  std::unordered_set<std::string> seen;
  zip_uint64_t total = 0;
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
    zip_stat_t stat;
    if (zip_stat_index(zip, i, 0, &stat) != 0) return Out::Failure(zip_strerror(zip));
    if (std::optional<std::string> problem = EntryProblem(stat, limits)) return Out::Failure(*problem);
    // Folder entries count here and in the total too, although they are left out of the result
    // below.
    if (!seen.insert(stat.name).second) return Out::Failure(fmt::format("entry {} is stored twice", stat.name));
    total += stat.size;
    // Testing after each addition keeps the sum from wrapping: with the default limits it never
    // passes 512 MiB + 64 MiB before the loop stops.
    if (total > limits.maxTotalSize)
      return Out::Failure(fmt::format("the entries add up to more than {} bytes", limits.maxTotalSize));
    const std::string_view name = stat.name;
    // Keeps i, the position in the archive, because skipped folders make it differ from the
    // position in this vector.
    if (!name.ends_with('/')) entries.push_back({std::string(name), i, stat.size});
  }
  return entries;
}

// An empty archive is the end record alone (libzip writes nothing for one).
const Bytes kEmptyZip = {'P', 'K', 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// Builds the whole zip in memory.
Result<Bytes> BuildZip(const std::map<std::string, Bytes>& entries) {
  if (entries.empty()) return kEmptyZip;
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_t* zip = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
  if (zip == nullptr) {
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (buffer) zip_source_free(buffer);
    return Result<Bytes>::Failure(text);
  }
  // The archive owns one reference to the buffer and drops it when it closes. This extra one keeps
  // the buffer alive to be read back, and each path below must free it.
  zip_source_keep(buffer);
  for (const auto& [name, bytes] : entries) {
    // The final 0 means libzip neither copies nor frees the data, so the map must stay unchanged
    // until zip_close has read it.
    zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = source ? zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    // A fixed date (2000-01-01) keeps rebuilt bundles byte for byte the same.
    if (index < 0 || zip_file_set_mtime(zip, static_cast<zip_uint64_t>(index), 946684800, 0) != 0) {
      std::string text = fmt::format("cannot add {}: {}", name, zip_strerror(zip));
      // A successful zip_file_add hands the source to the archive. It is freed here only when
      // adding failed, or it would be freed twice.
      if (source && index < 0) zip_source_free(source);
      zip_discard(zip);
      zip_source_free(buffer);
      return Result<Bytes>::Failure(text);
    }
  }
  // The entries are packed into the buffer only now. A failed close leaves the archive open, so it
  // still has to be discarded.
  if (zip_close(zip) != 0) {
    std::string text = zip_strerror(zip);
    zip_discard(zip);
    zip_source_free(buffer);
    return Result<Bytes>::Failure(text);
  }
  Bytes out;
  zip_stat_t stat;
  if (zip_source_stat(buffer, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) != 0 && zip_source_open(buffer) == 0) {
    out.resize(stat.size);
    const zip_int64_t n = zip_source_read(buffer, out.data(), out.size());
    zip_source_close(buffer);
    // A short read empties the result, so it ends in the same failure as a buffer that could not
    // be opened.
    if (n != static_cast<zip_int64_t>(out.size())) out.clear();
  }
  zip_source_free(buffer);
  if (out.empty()) return Result<Bytes>::Failure("cannot read back the built archive");
  return out;
}

}  // namespace

std::optional<std::string> BundleNameProblem(std::string_view name) {
  if (name.empty()) return "an entry has an empty name";
  if (name.front() == '/') return fmt::format("entry {} has an absolute name", name);
  if (name.find('\\') != std::string_view::npos) return fmt::format("entry {} has a backslash", name);
  if (name.ends_with('/')) name.remove_suffix(1);  // a folder entry
  // Walks the parts between slashes. For "art/ui" it checks "art" (0 to 3), then "ui" (4 to 6),
  // and stops at start 7. The <= lets an empty last part be seen: "a//" has become "a/", so start
  // reaches 2, the size, and the name is refused.
  for (std::size_t start = 0; start <= name.size();) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return fmt::format("entry {} has a bad path component", name);
    start = end + 1;
  }
  return std::nullopt;
}

// The handle serves every later Read, names keeps the stored order, and entries finds the archive
// index and declared size by name.
struct Bundle::Impl {
  ZipHandle zip;
  std::vector<std::string> names;
  std::unordered_map<std::string, Entry> entries;
};

Bundle::Bundle(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Bundle::Bundle(Bundle&&) noexcept = default;
Bundle& Bundle::operator=(Bundle&&) noexcept = default;
// Defaulted here rather than in the header, because unique_ptr needs the complete Impl to delete
// it.
Bundle::~Bundle() = default;

Result<Bundle> Bundle::Open(const std::filesystem::path& path, const BundleLimits& limits) {
  const auto fail = [&](std::string_view why) {
    return Result<Bundle>::Failure(fmt::format("Bundle {} refused: {}", path.string(), why));
  };
  int code = 0;
  // ZIP_CHECKCONS asks libzip for stricter consistency checks on the archive. The handle closes it
  // on each early return below.
  ZipHandle zip(zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
  if (!zip) return fail(ZipErrorText(code));
  Result<std::vector<Entry>> directory = ReadDirectory(zip.get(), limits);
  if (!directory) return fail(directory.Error());
  auto impl = std::make_unique<Impl>();
  for (Entry& entry : *directory) {
    // The name is copied before the next line moves the entry away.
    impl->names.push_back(entry.name);
    impl->entries.emplace(entry.name, std::move(entry));
  }
  impl->zip = std::move(zip);
  return Bundle(std::move(impl));
}

const std::vector<std::string>& Bundle::Names() const { return impl_->names; }

bool Bundle::Has(std::string_view name) const { return impl_->entries.contains(std::string(name)); }

Result<Bytes> Bundle::Read(std::string_view name) const {
  const auto fail = [&](std::string_view why) { return Result<Bytes>::Failure(fmt::format("{}: {}", name, why)); };
  auto it = impl_->entries.find(std::string(name));
  if (it == impl_->entries.end()) return fail("not in the bundle");
  const Entry& entry = it->second;
  std::unique_ptr<zip_file_t, ZipFileClose> file(zip_fopen_index(impl_->zip.get(), entry.index, 0));
  if (!file) return fail(zip_strerror(impl_->zip.get()));
  // One byte more than declared, so data longer than its record is caught
  // without ever holding more than the limit.
  Bytes bytes(entry.size + 1);
  zip_uint64_t done = 0;
  // A read may return less than asked, so it repeats until the data ends or the buffer is full.
  // With 10 bytes declared the buffer holds 11: data of 12 bytes stops at 11 and data of 9 stops
  // at 9, and both fail the size test below.
  while (done < bytes.size()) {
    const zip_int64_t n = zip_fread(file.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0) return fail(zip_file_strerror(file.get()));
    if (n == 0) break;
    done += static_cast<zip_uint64_t>(n);
  }
  if (done != entry.size) return fail(fmt::format("holds {} bytes where {} are declared", done, entry.size));
  bytes.resize(done);
  return bytes;
}

// Nothing is checked here; bad names and sizes come to light in Write.
void BundleWriter::Add(std::string name, Bytes bytes) { entries_.insert_or_assign(std::move(name), std::move(bytes)); }

Status BundleWriter::Write(const std::filesystem::path& path) const {
  if (entries_.size() > limits_.maxEntries)
    return Status::Failure(fmt::format("too many entries ({})", entries_.size()));
  std::uint64_t total = 0;
  for (const auto& [name, bytes] : entries_) {
    if (std::optional<std::string> problem = BundleNameProblem(name)) return Status::Failure(*problem);
    // BundleNameProblem accepts one trailing slash for folders, but Open would leave such an entry
    // out and its bytes could not be read.
    if (name.ends_with('/')) return Status::Failure(fmt::format("entry {} is a folder name", name));
    total += bytes.size();
    if (bytes.size() > limits_.maxEntrySize || total > limits_.maxTotalSize) {
      return Status::Failure(fmt::format("entry {} makes the bundle too large", name));
    }
  }
  // Reached only once each entry has passed, so a refused bundle leaves the target path untouched.
  Result<Bytes> zip = BuildZip(entries_);
  if (!zip) return Status::Failure(zip.Error());
  return WriteFileAtomic(path, *zip);
}

}  // namespace platform
