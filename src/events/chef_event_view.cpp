#include "events/chef_event_view.h"

#include "map/map_view_kit.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"

namespace kalvette::chef_view {

namespace at = kit::at;
using mapview::Text;

void SetLabel(const platform::Ref<platform::UiLabel>& label, const std::string& text) {
  if (platform::UiLabel* l = label.Get()) TitleLinks::Present(*l, text);
}

void ShowPopup(const platform::Ref<platform::Node>& popup, bool shown) { SetShownWithParent(popup, shown); }

void Tap() { SoundLink::PlaySFX(SoundLink::Sound::SFX_BUTTON_TAP); }

platform::UiLabel& IconRow(platform::Node& parent, std::string name, std::string_view sprite, std::string key,
                           glm::vec2 anchor, glm::vec2 position, glm::vec2 size, kit::TextRole role) {
  platform::UiRect& row = kit::AddRect(parent, std::move(name), anchor, position, size);
  platform::UiRect& icon = kit::AddRect(row.node(), "Icon", at::kLeft, {0, 0}, {size.y, size.y});
  kit::SetSprite(icon.node().AddComponent<platform::UiImage>(), sprite, "events");
  platform::UiLabel& label =
      Text(row.node(), "Text", std::move(key), role, at::kLeft, {size.y + 10, 0}, {size.x - size.y - 10, size.y});
  // A number reads the same way in every language; a sentence follows the language's side.
  label.style.alignment = role == kit::TextRole::kCounter ? platform::UiAlign::kCenter : platform::UiAlign::kLeft;
  return label;
}

platform::UiImage& Picture(platform::Node& parent, std::string name, std::string_view sprite, glm::vec2 anchor,
                           glm::vec2 position, glm::vec2 size) {
  platform::UiRect& rect = kit::AddRect(parent, std::move(name), anchor, position, size);
  platform::UiImage& image = rect.node().AddComponent<platform::UiImage>();
  kit::SetSprite(image, sprite, "events");
  return image;
}

platform::UiLabel& TicketCount(platform::Node& parent, glm::vec2 anchor, glm::vec2 position) {
  platform::UiRect& row = kit::AddRect(parent, "Tickets", anchor, position, {190, 56});
  Picture(row.node(), "Icon", "ChefTicket", at::kLeft, {0, 0}, {56, 56});
  platform::UiLabel& count = Text(row.node(), "Count", "", kit::TextRole::kCounter, at::kLeft, {62, 0}, {128, 48});
  count.style.alignment = platform::UiAlign::kLeft;
  return count;
}

}  // namespace kalvette::chef_view
