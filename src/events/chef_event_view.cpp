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

EndView AddEndPopup(platform::Scene& scene, std::string name, std::string titleKey, std::string_view picture,
                    std::string_view likeSprite, int sortOrder) {
  kit::Popup p = mapview::PopupOn(scene, std::move(name), std::move(titleKey), {640, 540}, sortOrder);
  platform::Node& page = p.content;
  Picture(page, "Hat", picture, at::kTop, {0, -4}, {120, 120});
  platform::UiLabel& likes =
      IconRow(page, "Likes", likeSprite, "", at::kCenter, {-10, 20}, {220, 60}, kit::TextRole::kCounter);
  platform::UiRect& gems = kit::AddRect(page, "Gems", at::kCenter, {-10, -50}, {220, 60});
  kit::AddIcon(gems.node(), "Icon", kit::Icon::kGem, 56, at::kLeft, {2, 0});
  platform::UiLabel& gemText = Text(gems.node(), "Text", "", kit::TextRole::kCounter, at::kLeft, {70, 0}, {150, 60});
  gemText.style.alignment = platform::UiAlign::kLeft;
  kit::Button ok = mapview::Go(page, "Ok", "chefHome", at::kBottom, {0, 14});
  return {p, likes, gemText, ok};
}

kit::Popup AddNoInternetPopup(platform::Scene& scene, std::string name, std::string titleKey, std::string textKey,
                              int sortOrder) {
  kit::Popup p = mapview::PopupOn(scene, std::move(name), std::move(titleKey), {600, 340}, sortOrder);
  Text(p.content, "Text", std::move(textKey), kit::TextRole::kBody, at::kCenter, {0, 10}, {500, 160});
  return p;
}

TicketsEarnedView AddTicketsEarnedPopup(platform::Scene& scene, std::string name, std::string titleKey, int sortOrder) {
  kit::Popup p = mapview::PopupOn(scene, std::move(name), std::move(titleKey), {560, 380}, sortOrder);
  Text(p.content, "Text", "chefTicketsEarned", kit::TextRole::kBody, at::kTop, {0, -14}, {480, 80});
  Picture(p.content, "Ticket", "ChefTicket", at::kCenter, {-50, -20}, {96, 96});
  platform::UiLabel& count = Text(p.content, "Count", "", kit::TextRole::kCounter, at::kCenter, {50, -20}, {110, 60});
  return {p, count};
}

HudView AddHud(platform::Scene& scene, std::string canvasName, std::string barName, std::string_view likeSprite) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, std::move(canvasName), 30);
  platform::UiRect& bar = kit::AddRect(canvas.node(), std::move(barName), at::kTop, {0, -10}, {580, 72});
  kit::AddImage(bar.node(), "Toast");
  platform::UiLabel& lives =
      IconRow(bar.node(), "Lives", "ChefHeart", "", at::kLeft, {24, 0}, {160, 54}, kit::TextRole::kCounter);
  platform::UiLabel& likes =
      IconRow(bar.node(), "Likes", likeSprite, "", at::kLeft, {210, 0}, {160, 54}, kit::TextRole::kCounter);
  platform::UiLabel& tickets =
      IconRow(bar.node(), "Tickets", "ChefTicket", "", at::kLeft, {396, 0}, {160, 54}, kit::TextRole::kCounter);
  return {canvas, lives, likes, tickets};
}

PauseView AddPausePopups(platform::Scene& scene, std::string restartName, std::string quitName, int sortOrder) {
  kit::Popup restart = mapview::PopupOn(scene, std::move(restartName), "chefRestart", {620, 420}, sortOrder);
  platform::UiLabel& count = TicketCount(restart.content, at::kTop, {0, -10});
  kit::Button again = kit::AddButton(
      restart.content, "Restart", {.kind = kit::ButtonKind::kGo, .text = " ", .size = {280, 80}}, at::kBottom, {0, 24});
  platform::UiLabel& mode = Text(again.node, "Mode", "", kit::TextRole::kButton, at::kLeft, {16, 2}, {70, 48}, true);
  Picture(again.node, "Ticket", "ChefTicket", at::kCenter, {10, 2}, {48, 48});
  platform::UiLabel& cost = Text(again.node, "Cost", "", kit::TextRole::kButton, at::kRight, {-16, 2}, {90, 48}, true);
  Text(restart.content, "Text", "chefRestartText", kit::TextRole::kBody, at::kCenter, {0, 10}, {520, 110});

  kit::Popup quit = mapview::PopupOn(scene, std::move(quitName), "chefLeaveTitle", {620, 400}, sortOrder);
  Text(quit.content, "Text", "chefLeaveText", kit::TextRole::kBody, at::kTop, {0, -20}, {520, 150});
  kit::Button stay = mapview::Go(quit.content, "Stay", "chefStay", at::kBottomLeft, {40, 20});
  kit::Button leave =
      mapview::Go(quit.content, "Leave", "chefLeave", at::kBottomRight, {-40, 20}, kit::ButtonKind::kClose);
  return {restart, count, mode, cost, again, quit, stay, leave};
}

NoBurnView AddNoBurn(platform::Node& page) {
  kit::Button noBurn = kit::AddButton(page, "NoBurn", {.kind = kit::ButtonKind::kOther, .text = " ", .size = {330, 70}},
                                      at::kBottomLeft, {30, 20});
  Picture(noBurn.node, "Icon", "ChefNoBurn", at::kLeft, {10, 2}, {54, 54});
  Text(noBurn.node, "Label", "chefNoBurn", kit::TextRole::kButton, at::kLeft, {70, 2}, {150, 48}, true);
  platform::UiLabel& cost = Text(noBurn.node, "Cost", "", kit::TextRole::kButton, at::kRight, {-52, 2}, {60, 44}, true);
  Picture(noBurn.node, "On", "ChefDotLit", at::kRight, {-10, 2}, {38, 38});
  platform::UiImage& off = Picture(noBurn.node, "Off", "ChefDotUnlit", at::kRight, {-10, 2}, {38, 38});
  return {noBurn, cost, off.node()};
}

platform::UiLabel& ResultLine(platform::Node& page, const char* name, const char* key, float y, float width) {
  platform::UiRect& row = kit::AddRect(page, name, at::kTop, {0, y}, {width, 44});
  Text(row.node(), "Heading", key, kit::TextRole::kBody, at::kLeft, {0, 0}, {300, 42}).style.alignment =
      platform::UiAlign::kLeft;
  platform::UiLabel& value = Text(row.node(), "Value", "", kit::TextRole::kCounter, at::kRight, {0, 0}, {160, 42});
  value.style.alignment = platform::UiAlign::kRight;
  return value;
}

}  // namespace kalvette::chef_view
