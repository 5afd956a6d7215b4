#include <nlohmann/json.hpp>

#include "platform/sprite.h"

namespace platform {

std::shared_ptr<Sprite> SpriteSheet::Find(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : it->second;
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
