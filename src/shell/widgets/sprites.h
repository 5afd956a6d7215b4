#pragma once
// The one place the interface finds its pictures, by name. The interface's
// own art is looked up first; a name it does not have yet falls back to a
// stand-in (an engine picture, tinted, or a plain colour), so screens can be
// built and looked at before every picture is drawn. A name found nowhere is
// reported as a problem of the screen.

#include <memory>
#include <string_view>

#include "platform/color.h"
#include "platform/sprite.h"
#include "platform/ui_image.h"

namespace kalvette::kit {

struct SpriteLook {
  std::shared_ptr<platform::Sprite> sprite;  // null: draw tint as a plain colour
  platform::Color tint = platform::Color::White();
  bool standIn = false;
};

SpriteLook FindSprite(std::string_view name);

// Puts the picture on an image, nine-sliced when it has borders; the image's
// colour becomes the look's tint.
void SetSprite(platform::UiImage& image, std::string_view name);

// Forgets loaded bundles (tests that bake or replace art).
void ForgetSprites();

}  // namespace kalvette::kit
