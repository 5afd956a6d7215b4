#pragma once
// The pieces both chef events' screens are made of: an icon with a text
// beside it, a picture of the event sheet, the ticket count, and the way a
// label or popup is set.

#include <string>
#include <string_view>

#include "events/chef_event_boosters.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui_canvas.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "shell/widgets/kit.h"

namespace kalvette::chef_view {

// The events' canvases, under the order screen and the settings.
inline constexpr int kChefEventLayer = 30;

void SetLabel(const platform::Ref<platform::UiLabel>& label, const std::string& text);
void ShowPopup(const platform::Ref<platform::Node>& popup, bool shown);
void Tap();

template <typename T>
platform::Ref<T> RefTo(T& t) {
  return platform::Ref<T>(&t);
}

// A row of an icon from the event's sheet and a text beside it.
platform::UiLabel& IconRow(platform::Node& parent, std::string name, std::string_view sprite, std::string key,
                           glm::vec2 anchor, glm::vec2 position, glm::vec2 size, kit::TextRole role);
platform::UiImage& Picture(platform::Node& parent, std::string name, std::string_view sprite, glm::vec2 anchor,
                           glm::vec2 position, glm::vec2 size);
// Each event's tickets have a picture of their own: the two are spent and counted apart.
inline constexpr std::string_view kChefChallengeTicket = "ChefTicket";
inline constexpr std::string_view kCelebrityChefTicket = "CelebTicket";

// The event's ticket with the player's count beside it.
platform::UiLabel& TicketCount(platform::Node& parent, glm::vec2 anchor, glm::vec2 position, std::string_view ticket);
// A ticket shop's count, which swells as the bought tickets land on it; its row is where they fly.
platform::UiLabel& ShopTicketCount(platform::Node& parent, glm::vec2 anchor, glm::vec2 position,
                                   std::string_view ticket);
// Pack `pack` (0 to 2) bought: its tickets fly from its button to the shop's count.
void FlyTickets(std::size_t pack, const platform::Ref<platform::Node>& from, const platform::Ref<platform::Node>& to,
                std::string_view ticket);
// A result's count of the wallet's gems (the menu's counters sit under the result, which is as
// tall as the screen); it swells as a milestone's gems land on it.
struct GemCountView {
  platform::Node& row;  // where the gems land
  platform::UiLabel& count;
};
GemCountView WalletGemCount(platform::Node& parent, glm::vec2 anchor, glm::vec2 position);
// A milestone paid: its gems fly from the result to its gem count, once the result is laid out on
// screen. Nothing flies where either is missing.
void FlyMilestoneGems(platform::Component& owner, const platform::Ref<platform::Node>& from,
                      const platform::Ref<platform::Node>& to);
// A milestone paid where the event's result is not on screen (its main popup opening on the city
// map, or its week closing there): the gems fly from the popup's next reward to the map's gem counter.
void FlyMilestoneGemsToWallet(platform::Component& owner, const platform::Ref<platform::Node>& from);
// Whichever of the two the screen shows: the result's flight during the event's levels, the map's on the map.
void FlyMilestoneGemsHere(platform::Component& owner, const platform::Ref<platform::Node>& resultFrom,
                          const platform::Ref<platform::Node>& resultTo, const platform::Ref<platform::Node>& mapFrom);

// The popups and the HUD both events show alike; the caller names them,
// binds their buttons and keeps the references it needs.
struct EndView {
  kit::Popup popup;
  platform::UiLabel& likes;
  platform::UiLabel& gems;
  kit::Button ok;
};
EndView AddEndPopup(platform::Scene& scene, std::string name, std::string titleKey, std::string_view picture,
                    std::string_view likeSprite, int sortOrder);

kit::Popup AddNoInternetPopup(platform::Scene& scene, std::string name, std::string titleKey, std::string textKey,
                              int sortOrder);

struct TicketsEarnedView {
  kit::Popup popup;
  platform::UiLabel& count;
  kit::Button ok;
};
// The text names the event the tickets are for, as the title does.
TicketsEarnedView AddTicketsEarnedPopup(platform::Scene& scene, std::string name, std::string titleKey,
                                        std::string textKey, int sortOrder, std::string_view ticket);

// In place of the street's coin bar: an event level earns likes, not coins.
struct HudView {
  platform::UiCanvas& canvas;
  platform::UiLabel& lives;
  platform::UiLabel& likes;
  platform::UiLabel& tickets;
  platform::Node& bar;
};
HudView AddHud(platform::Scene& scene, std::string canvasName, std::string barName, std::string_view likeSprite,
               std::string_view ticket);

// The pause screen's restart (it pays again) and quit popups.
struct PauseView {
  kit::Popup restart;
  platform::UiLabel& count;
  platform::UiLabel& mode;
  platform::UiLabel& cost;
  kit::Button again;
  kit::Popup quit;
  kit::Button stay;
  kit::Button leave;
};
PauseView AddPausePopups(platform::Scene& scene, std::string restartName, std::string quitName, int sortOrder,
                         std::string_view ticket);

// The no-burn booster's switch on the level-start popup.
struct NoBurnView {
  kit::Button button;
  platform::UiLabel& cost;
  platform::Node& off;
};
NoBurnView AddNoBurn(platform::Node& page);

// The boosters' pieces: the extra-life offer, the pastry's button on the HUD
// (under the street's pause button, with its count or a plus when none is
// left) with its refill beside it, and the pool of blasts. `find`
// reaches the live event's boosters when a button is tapped.
using BoostersOf = ChefEventBoosters* (*)();
kit::Popup AddExtraLifePopup(platform::Scene& scene, std::string name, std::string titleKey, int sortOrder,
                             std::string_view likeSprite, std::string_view ticket, platform::Component& owner,
                             ChefEventBoosters& boosters, BoostersOf find);
void AddPastryButton(HudView& hud, std::string refillName, std::string_view ticket, platform::Component& owner,
                     ChefEventBoosters& boosters, BoostersOf find);
void AddBlastPool(platform::Scene& scene, std::string name, ChefEventParticleHandler& effects);

// A row of the event's result: its heading on the left, its value on the right.
platform::UiLabel& ResultLine(platform::Node& page, const char* name, const char* key, float y, float width);

}  // namespace kalvette::chef_view
