#include "platform/frame_builder.h"

#include "platform/camera.h"
#include "platform/drawable.h"
#include "platform/node.h"
#include "platform/world.h"

namespace platform {

Color BuildFrame(DrawList& list, glm::vec2 screenSize) {
  list.Clear();
  Camera::SetScreenSize(screenSize);
  float pixelScale = screenSize.y / 720.f;
  static Camera noCamera;  // screens still draw in a scene without a camera
  Camera* main = Camera::Main();
  Camera* cam = main ? main : &noCamera;
  Color clear = main ? main->background : Color::Black();
  {
    DrawContext ctx{list, *cam, screenSize, pixelScale};
    // Copy: a draw hook must not change the list, but be safe if it does.
    std::vector<Drawable*> drawables = Drawable::All();
    for (Drawable* d : drawables) {
      if (main) World::Guard(d, "Draw", [&] { d->Draw(ctx); });
    }
    int pass = 1;
    for (ScreenLayer* layer : ScreenLayer::ByDrawOrder()) {
      DrawContext screen{list, *cam, screenSize, pixelScale};
      list.SetClip(nullptr);
      std::size_t before = list.Commands().size();
      layer->DrawScreen(screen);
      for (std::size_t i = before; i < list.Commands().size(); ++i) list.Commands()[i].key.pass = pass;
      ++pass;
    }
    list.SetClip(nullptr);
  }
  list.Sort();
  return clear;
}

}  // namespace platform
