#include "shell/widgets/sprites.h"

#include <array>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/bundle.h"
#include "platform/inspect.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace kalvette::kit {
namespace {

// Bundles that hold interface pictures, searched in this order.
constexpr std::array<std::string_view, 14> kBundles = {"ui",       "title",  "map",      "startup", "engine",
                                                       "exterior", "pasta",  "quests",   "goals",   "pizza",
                                                       "tutorial", "bakery", "barbecue", "texmex"};

class SpriteStore {
 public:
  std::shared_ptr<platform::Sprite> Find(std::string_view bundle, std::string_view name) {
    const auto& sheet = Sheet(bundle);
    return sheet ? sheet->Find(name) : nullptr;
  }
  const std::shared_ptr<platform::SpriteSheet>& Sheet(std::string_view bundle) {
    if (auto handed = downloaded_.find(bundle); handed != downloaded_.end()) return handed->second;
    auto [it, fresh] = sheets_.try_emplace(std::string(bundle));
    if (fresh) it->second = Load(bundle);
    return it->second;
  }
  // Whether the bundle has a picture of that name, read from its atlas
  // description alone: a search need not decode the bundles it passes.
  bool Lists(std::string_view bundle, std::string_view name) {
    if (auto handed = downloaded_.find(bundle); handed != downloaded_.end()) {
      return handed->second && handed->second->Find(name) != nullptr;
    }
    if (auto decoded = sheets_.find(bundle); decoded != sheets_.end()) {
      return decoded->second && decoded->second->Find(name) != nullptr;
    }
    auto [it, fresh] = listed_.try_emplace(std::string(bundle));
    if (fresh) it->second = ReadNames(bundle);
    return it->second.contains(name);
  }
  // A picture of a street's downloaded art that no bundle of the list names.
  std::shared_ptr<platform::Sprite> FindDownloaded(std::string_view name) const {
    for (const auto& [bundle, sheet] : downloaded_) {
      if (auto sprite = sheet ? sheet->Find(name) : nullptr) return sprite;
    }
    return nullptr;
  }
  void Clear() {
    sheets_.clear();
    listed_.clear();
  }
  void Use(std::string_view bundle, std::shared_ptr<platform::SpriteSheet> sheet) {
    if (sheet) {
      downloaded_.insert_or_assign(std::string(bundle), std::move(sheet));
    } else if (auto it = downloaded_.find(bundle); it != downloaded_.end()) {
      downloaded_.erase(it);
    }
  }

 private:
  static std::shared_ptr<platform::SpriteSheet> Load(std::string_view bundle) {
    auto path = platform::Resources::Find("bundles/" + std::string(bundle) + ".kvb");
    if (!path) return nullptr;
    std::string error;
    auto sheet = platform::SpriteSheet::Load(path->string(), &error);
    if (!sheet) platform::LogError("The interface art {} could not be read: {}", bundle, error);
    return sheet;
  }
  // The names in a bundle's atlas description; a bundle that cannot be read lists
  // nothing here and reports its fault when it is decoded.
  static std::set<std::string, std::less<>> ReadNames(std::string_view bundle) {
    std::set<std::string, std::less<>> names;
    auto path = platform::Resources::Find("bundles/" + std::string(bundle) + ".kvb");
    if (!path) return names;
    auto opened = platform::Bundle::Open(*path);
    if (!opened) return names;
    auto atlas = opened->Read("atlas.json");
    if (!atlas) return names;
    nlohmann::json j = nlohmann::json::parse(atlas->begin(), atlas->end(), nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("sprites") || !j["sprites"].is_object()) return names;
    for (auto it = j["sprites"].begin(); it != j["sprites"].end(); ++it) names.insert(it.key());
    return names;
  }
  std::map<std::string, std::shared_ptr<platform::SpriteSheet>, std::less<>> sheets_;
  std::map<std::string, std::set<std::string, std::less<>>, std::less<>> listed_;
  // Kept apart from the baked ones: a downloaded bundle has no file among the resources to read again.
  std::map<std::string, std::shared_ptr<platform::SpriteSheet>, std::less<>> downloaded_;
};

SpriteStore& Store() {
  static SpriteStore store;
  return store;
}

}  // namespace

std::shared_ptr<platform::Sprite> FindSprite(std::string_view name) { return FindSprite(name, {}); }

std::shared_ptr<platform::Sprite> FindSprite(std::string_view name, std::string_view firstBundle) {
  // Streets share picture names ("plate_1"): a street's own art answers first for its own screens.
  if (!firstBundle.empty() && Store().Lists(firstBundle, name)) {
    if (auto sprite = Store().Find(firstBundle, name)) return sprite;
  }
  for (std::string_view bundle : kBundles) {
    if (!Store().Lists(bundle, name)) continue;
    if (auto sprite = Store().Find(bundle, name)) return sprite;
  }
  if (auto sprite = Store().FindDownloaded(name)) return sprite;
  platform::inspect::ReportProblem("no interface picture named " + std::string(name));
  return nullptr;
}

void SetSprite(platform::UiImage& image, std::string_view name) { SetSprite(image, name, {}); }

void SetSprite(platform::UiImage& image, std::string_view name, std::string_view firstBundle) {
  std::shared_ptr<platform::Sprite> sprite = FindSprite(name, firstBundle);
  image.sprite = sprite;
  image.type = sprite && sprite->Sliced() ? platform::UiImageType::kSliced : platform::UiImageType::kSimple;
  image.preserveAspect = sprite && !sprite->Sliced();
  // Without its picture an image would be a white block: show nothing instead.
  image.color = sprite ? platform::Color::White() : platform::Color::Clear();
}

std::shared_ptr<platform::SpriteSheet> BundleSheet(std::string_view bundle) { return Store().Sheet(bundle); }

void UseDownloadedSheet(std::string_view bundle, std::shared_ptr<platform::SpriteSheet> sheet) {
  Store().Use(bundle, std::move(sheet));
}

void ForgetSprites() { Store().Clear(); }

}  // namespace kalvette::kit
