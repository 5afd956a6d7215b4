#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/bundle.h"
#include "platform/sprite.h"

namespace platform {

std::shared_ptr<Sprite> SpriteSheet::Find(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : it->second;
}

namespace {

// The sheets loaded and still held, by file: two parts of the game that read
// the same bundle share its pages (with software GL each page on the device is
// megabytes of our memory). The file's size and time tell a replaced bundle
// from the one read before.
struct Loaded {
  std::mutex lock;
  std::map<std::string, std::weak_ptr<SpriteSheet>> sheets;
};

Loaded& Sheets() {
  static Loaded* loaded = new Loaded();  // outlives sheets freed at exit
  return *loaded;
}

// A bundle shared by its pages, which read from it on decoding threads.
struct OpenBundle {
  explicit OpenBundle(Bundle opened) : file(std::move(opened)) {}
  Bundle file;
  std::mutex lock;
  Bytes Read(const std::string& entry) {
    std::lock_guard hold(lock);
    auto bytes = file.Read(entry);
    return bytes ? std::move(*bytes) : Bytes{};
  }
};

std::string FileKey(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  const auto time = std::filesystem::last_write_time(path, ec);
  if (ec) return {};
  return path + "|" + std::to_string(size) + "|" + std::to_string(time.time_since_epoch().count());
}

}  // namespace

std::shared_ptr<SpriteSheet> SpriteSheet::Load(const std::string& bundlePath, std::string* error) {
  const std::string key = FileKey(bundlePath);
  if (key.empty()) return Read(bundlePath, error);
  std::lock_guard hold(Sheets().lock);
  std::erase_if(Sheets().sheets, [](const auto& kept) { return kept.second.expired(); });
  if (auto held = Sheets().sheets[key].lock()) return held;
  auto sheet = Read(bundlePath, error);
  if (sheet) Sheets().sheets[key] = sheet;
  return sheet;
}

std::shared_ptr<SpriteSheet> SpriteSheet::LoadForWorker(const std::string& bundlePath, std::string* error) {
  return Read(bundlePath, error, Pages::kDecodedNow);
}

std::shared_ptr<SpriteSheet> SpriteSheet::Read(const std::string& bundlePath, std::string* error, Pages kind) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<SpriteSheet> {
    if (error) *error = bundlePath + ": " + why;
    return nullptr;
  };
  auto opened = Bundle::Open(bundlePath);
  if (!opened) return fail(opened.Error());
  // Kept open for the pages to read their PNGs again once they are on the
  // device: the open file stays the one read here even if it is replaced.
  auto bundle = std::make_shared<OpenBundle>(std::move(*opened));
  auto atlas = bundle->file.Read("atlas.json");
  if (!atlas) return fail(atlas.Error());
  std::string text(reinterpret_cast<const char*>(atlas->data()), atlas->size());
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.contains("pages") || !j["pages"].is_array()) return fail("atlas.json has no pages");
  // The pages are read here and decoded side by side: decoding is most of a
  // bundle's load, and a street's first frame waits for all of it.
  std::vector<std::string> names;
  std::vector<std::future<std::shared_ptr<Texture>>> decoding;
  for (const auto& name : j["pages"]) {
    if (!name.is_string()) return fail("a page name is not text");
    auto png = bundle->file.Read(name.get<std::string>());
    if (!png) return fail(png.Error());
    names.push_back(name.get<std::string>());
    decoding.push_back(std::async(std::launch::async, [bytes = std::move(*png), label = bundlePath + "/" + names.back(),
                                                       kind, bundle, entry = names.back()] {
      if (kind == Pages::kDecodedNow) return Texture::DecodedFromPng(bytes, label);
      return Texture::FromPng(bytes, label, [bundle, entry] { return bundle->Read(entry); });
    }));
  }
  std::vector<std::shared_ptr<Texture>> pages;
  pages.reserve(decoding.size());
  for (std::size_t i = 0; i < decoding.size(); ++i) pages.push_back(decoding[i].get());
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (!pages[i]) return fail("page " + names[i] + " is not a picture");
  }
  std::string why;
  auto sheet = FromAtlas(text, pages, &why);
  if (!sheet) return fail(why);
  return sheet;
}

std::shared_ptr<SpriteSheet> SpriteSheet::FromAtlas(std::string_view atlasJson,
                                                    const std::vector<std::shared_ptr<Texture>>& pages,
                                                    std::string* error) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<SpriteSheet> {
    if (error) *error = why;
    return nullptr;
  };
  nlohmann::json atlas = nlohmann::json::parse(atlasJson, nullptr, false);
  if (atlas.is_discarded() || !atlas.is_object()) return fail("atlas description is not JSON");
  float density = atlas.value("density", 1.0f);
  if (!(density > 0)) return fail("atlas density must be above 0");
  auto sheet = std::make_shared<SpriteSheet>();
  const auto& sprites = atlas.value("sprites", nlohmann::json::object());
  for (auto it = sprites.begin(); it != sprites.end(); ++it) {
    const auto& e = it.value();
    int page = e.value("page", 0);
    if (page < 0 || page >= static_cast<int>(pages.size()) || !pages[static_cast<std::size_t>(page)]) {
      return fail("sprite " + it.key() + " names a missing page");
    }
    auto s = std::make_shared<Sprite>();
    s->name = it.key();
    s->texture = pages[static_cast<std::size_t>(page)];
    s->density = density;
    s->texturePosition = {e.value("x", 0.f), e.value("y", 0.f)};
    s->textureSize = {e.value("w", 0.f), e.value("h", 0.f)};
    s->trimOffset = glm::vec2(e.value("ox", 0.f), e.value("oy", 0.f)) / density;
    s->trimSize = s->textureSize / density;
    s->size = glm::vec2(e.value("sw", 0.f), e.value("sh", 0.f)) / density;
    s->pivot = {e.value("px", 0.5f), e.value("py", 0.5f)};
    if (e.contains("slice") && e["slice"].is_array() && e["slice"].size() == 4) {
      s->border = {e["slice"][0].get<float>(), e["slice"][1].get<float>(), e["slice"][2].get<float>(),
                   e["slice"][3].get<float>()};
    }
    glm::vec2 texSize(s->texture->Width(), s->texture->Height());
    if (s->textureSize.x <= 0 || s->textureSize.y <= 0 ||
        glm::any(glm::greaterThan(s->texturePosition + s->textureSize, texSize + 0.5f))) {
      return fail("sprite " + it.key() + " lies outside its page");
    }
    sheet->sprites_[s->name] = s;
  }
  return sheet;
}

}  // namespace platform
