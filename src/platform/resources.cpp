/*
 * Maps a resource name to a file on disk and reads it. Read and ReadText both go through Find,
 * which tries the override folder before the root. Both folders sit in one function-local static;
 * with no root set, Root searches near the program on first use and remembers its pick.
 */
#include "platform/resources.h"

#include <unistd.h>

#include "platform/bundle.h"
#include "platform/files.h"

namespace platform {
namespace {

struct Roots {
  std::filesystem::path root;
  std::filesystem::path override;
};

Roots& R() {
  static Roots r;
  return r;
}

}  // namespace

std::filesystem::path Resources::ProgramFolder() {
  char buf[4096];
  // readlink adds no terminator, so one byte is kept free for the zero written below.
  ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
  if (n <= 0) return std::filesystem::current_path();
  buf[n] = 0;
  return std::filesystem::path(buf).parent_path();
}

void Resources::SetRoot(std::filesystem::path root) { R().root = std::move(root); }
void Resources::SetOverride(std::filesystem::path folder) { R().override = std::move(folder); }

const std::filesystem::path& Resources::Root() {
  if (R().root.empty()) {
    // Programs live in build/ (tests one folder deeper) with res/ beside them;
    // an installed game keeps them in share/kalvette/ beside its bin/.
    std::filesystem::path here = ProgramFolder();
    const std::filesystem::path places[] = {here / "res", here.parent_path() / "res",
                                            here.parent_path() / "share" / "kalvette" / "res"};
    // When no candidate exists this second one is still remembered, and the search is not repeated
    // unless SetRoot stores an empty path.
    R().root = places[1];
    for (const std::filesystem::path& place : places) {
      if (std::filesystem::exists(place)) {
        R().root = place;
        break;
      }
    }
  }
  return R().root;
}

std::optional<std::filesystem::path> Resources::Find(std::string_view name) {
  // Names come from our own code and data, but refuse climbing out anyway.
  if (BundleNameProblem(name)) return std::nullopt;
  std::error_code ec;
  if (!R().override.empty()) {
    // For "bundles/engine.kvb" the override folder is tried for engine.kvb first, then for
    // bundles/engine.kvb.
    std::filesystem::path p = R().override / std::filesystem::path(name).filename();
    if (std::filesystem::is_regular_file(p, ec)) return p;
    p = R().override / name;
    if (std::filesystem::is_regular_file(p, ec)) return p;
  }
  std::filesystem::path p = Root() / name;
  if (std::filesystem::is_regular_file(p, ec)) return p;
  return std::nullopt;
}

std::optional<Bytes> Resources::Read(std::string_view name) {
  auto p = Find(name);
  if (!p) return std::nullopt;
  return ReadFile(*p);
}

std::optional<std::string> Resources::ReadText(std::string_view name) {
  auto bytes = Read(name);
  if (!bytes) return std::nullopt;
  return ToText(*bytes);
}

}  // namespace platform
