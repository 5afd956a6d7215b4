#pragma once
// The one place the interface finds its pictures, by name, in the baked art
// bundles (the interface's own, the title's, then the engine's). A name found
// nowhere is reported as a problem of the screen, which fails its picture.

#include <memory>
#include <string_view>

#include "platform/sprite.h"
#include "platform/ui_image.h"

namespace kalvette::kit {

std::shared_ptr<platform::Sprite> FindSprite(std::string_view name);
// The same, looking in firstBundle (baked or downloaded) before the others.
std::shared_ptr<platform::Sprite> FindSprite(std::string_view name, std::string_view firstBundle);

// Puts the picture on an image, nine-sliced when the art gives it borders.
void SetSprite(platform::UiImage& image, std::string_view name);
void SetSprite(platform::UiImage& image, std::string_view name, std::string_view firstBundle);

// A whole bundle ("ui", "pasta"), decoded once a run and shared by every
// screen and kitchen that draws from it; none when it is missing.
std::shared_ptr<platform::SpriteSheet> BundleSheet(std::string_view bundle);

// A bundle that does not ship with the game but was downloaded (a street's
// art): from now on it answers for `bundle`; none takes it back.
void UseDownloadedSheet(std::string_view bundle, std::shared_ptr<platform::SpriteSheet> sheet);

// Forgets loaded bundles (tests that bake or replace art).
void ForgetSprites();

}  // namespace kalvette::kit
