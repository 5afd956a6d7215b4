/*
 * Builds the popups, HUD and flying icons that both chef events put on screen. The small builders
 * (a picture, an icon with a text, a ticket count) are assembled by the popup builders into a node
 * tree, and the views they return hold references into that tree, valid only while its nodes live.
 * Labels that show numbers start empty, for the caller or the boosters to fill. Buttons come back
 * unbound, except the boosters' own, which look up the live boosters at each tap. The flights take
 * references that may have gone empty, and do nothing when one has.
 */
#include "events/chef_event_view.h"

#include <array>

#include "level/counter_pulse.h"
#include "level/generate_collectable_coins.h"
#include "map/map_view_kit.h"
#include "platform/particle_system.h"
#include "platform/ui_button.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "title/main_menu_state.h"

namespace kalvette::chef_view {

namespace at = kit::at;
using mapview::Text;

// An empty reference is passed over, so a screen can be refreshed before its label is built or
// after it is gone.
void SetLabel(const platform::Ref<platform::UiLabel>& label, const std::string& text) {
  if (platform::UiLabel* l = label.Get()) TitleLinks::Present(*l, text);
}

void ShowPopup(const platform::Ref<platform::Node>& popup, bool shown) { SetShownWithParent(popup, shown); }

void Tap() { SoundLink::PlaySFX(SoundLink::Sound::SFX_BUTTON_TAP); }

// The row's height sets the icon, a square of that side, and the text takes what is left after a
// gap of 10. A size of 160 by 54 gives an icon of 54 and a text that starts at 64 and is 96 wide,
// ending at 160. The width must exceed the height by more than 10, or the text has no room.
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

// The icon's 56, a gap of 6 and the count's 128 add up to the row's 190.
platform::UiLabel& TicketCount(platform::Node& parent, glm::vec2 anchor, glm::vec2 position, std::string_view ticket) {
  platform::UiRect& row = kit::AddRect(parent, "Tickets", anchor, position, {190, 56});
  Picture(row.node(), "Icon", ticket, at::kLeft, {0, 0}, {56, 56});
  platform::UiLabel& count = Text(row.node(), "Count", "", kit::TextRole::kCounter, at::kLeft, {62, 0}, {128, 48});
  // Aligned left so that the number stays next to its ticket, however many digits it has.
  count.style.alignment = platform::UiAlign::kLeft;
  return count;
}

platform::UiLabel& ShopTicketCount(platform::Node& parent, glm::vec2 anchor, glm::vec2 position,
                                   std::string_view ticket) {
  platform::UiLabel& count = TicketCount(parent, anchor, position, ticket);
  // The pulse goes on the row, not on the label, so that icon and number swell together.
  // TicketCount makes the row the label's direct parent, which is why it is used here without a
  // check; a node put between the two would take the pulse instead.
  AddCounterPulse(*count.node().Parent(), kTicketPulseFlag);
  return count;
}

void FlyTickets(std::size_t pack, const platform::Ref<platform::Node>& from, const platform::Ref<platform::Node>& to,
                std::string_view ticket) {
  // The ticket icons each pack asks for; the spawner flies one a request.
  constexpr std::array<int, 3> kIconsAskedFor = {1, 5, 10};
  // Without a spawner, with either end gone or for a pack past the third, the flight is dropped
  // silently. The pack is tested before it indexes the table, so 3 returns here instead of reading
  // past the end.
  GenerateCollectableCoins* icons = GenerateCollectableCoins::instance();
  if (!icons || pack >= kIconsAskedFor.size() || !from || !to) return;
  platform::Node* icon =
      icons->GenerateTickets(kIconsAskedFor[pack], GenerateCollectableCoins::HolderPosition(from.Get()),
                             GenerateCollectableCoins::HolderPosition(to.Get()), to.Get());
  // Both events fly their tickets through the same spawner, so the icon it hands back is given
  // this event's picture. With no icon, or one without an image, the pointer stays null and the
  // step is skipped.
  if (platform::UiImage* picture = icon ? icon->GetComponent<platform::UiImage>() : nullptr)
    kit::SetSprite(*picture, ticket, "events");
}

namespace {

// The references are taken by value because a coroutine outlives the call that starts it: a
// parameter taken by reference could point at a caller's variable that is gone by the next frame.
// Waiting a frame lets a result that has just been shown be laid out before its positions are
// read.
platform::Routine FlyGemsNextFrame(platform::Ref<platform::Node> from, platform::Ref<platform::Node> to) {
  co_await platform::NextFrame();
  // One icon flies whatever the count; ten is what a milestone asks for.
  constexpr int kIconsAskedFor = 10;
  // Looked up and tested after the wait, not before it: the spawner or either end may have gone in
  // the meantime.
  GenerateCollectableCoins* icons = GenerateCollectableCoins::instance();
  if (!icons || !from || !to) co_return;
  icons->GenerateGolds(kIconsAskedFor, GenerateCollectableCoins::HolderPosition(from.Get()),
                       GenerateCollectableCoins::HolderPosition(to.Get()), to.Get());
}

}  // namespace

GemCountView WalletGemCount(platform::Node& parent, glm::vec2 anchor, glm::vec2 position) {
  platform::UiRect& row = kit::AddRect(parent, "WalletGems", anchor, position, {150, 52});
  kit::AddIcon(row.node(), "Icon", kit::Icon::kGem, 48, at::kLeft, {0, 0});
  // A number reads the same way in every language: centred beside the gem, whichever side text starts.
  platform::UiLabel& count = Text(row.node(), "Count", "", kit::TextRole::kCounter, at::kLeft, {52, 0}, {98, 46});
  count.style.alignment = platform::UiAlign::kCenter;
  // The pulse sits on the row, which is also the landing place handed back, so the gem and its
  // number swell together.
  AddCounterPulse(row.node(), "GoldAnim");
  return {row.node(), count};
}

// With an end already missing no routine starts; the routine tests both again a frame later.
void FlyMilestoneGems(platform::Component& owner, const platform::Ref<platform::Node>& from,
                      const platform::Ref<platform::Node>& to) {
  if (from && to) owner.StartRoutine(FlyGemsNextFrame(from, to));
}

// The caller gives only the start; the end is the menu's own gem counter, reached through the
// title state. If that state, its label or the label's parent is missing, nothing flies.
void FlyMilestoneGemsToWallet(platform::Component& owner, const platform::Ref<platform::Node>& from) {
  MainMenuState* title = MainMenuState::instance();
  platform::UiLabel* count = title ? title->menuHudTotalGolds.Get() : nullptr;
  // The counter's row swells as the gem lands; the spawner knows it as the menu's gem counter.
  if (count && count->node().Parent())
    FlyMilestoneGems(owner, from, platform::Ref<platform::Node>(count->node().Parent()));
}

// The screen is read at the moment of the call. On the city map only `mapFrom` is used, so the two
// result references may be empty; in any other state, or without a menu system, the result's pair
// is used and `mapFrom` is ignored.
void FlyMilestoneGemsHere(platform::Component& owner, const platform::Ref<platform::Node>& resultFrom,
                          const platform::Ref<platform::Node>& resultTo, const platform::Ref<platform::Node>& mapFrom) {
  MenuSystem* menu = MenuSystem::instance();
  if (menu && menu->CurrentStateID() == StateID::CitySelectionState) return FlyMilestoneGemsToWallet(owner, mapFrom);
  FlyMilestoneGems(owner, resultFrom, resultTo);
}

EndView AddEndPopup(platform::Scene& scene, std::string name, std::string titleKey, std::string_view picture,
                    std::string_view likeSprite, int sortOrder) {
  kit::Popup p = mapview::PopupOn(scene, std::move(name), std::move(titleKey), {640, 540}, sortOrder);
  platform::Node& page = p.content;
  Picture(page, "Hat", picture, at::kTop, {0, -4}, {120, 120});
  platform::UiLabel& likes =
      IconRow(page, "Likes", likeSprite, "", at::kCenter, {-10, 20}, {220, 60}, kit::TextRole::kCounter);
  // Built by hand because the gem is one of the kit's icons and not a picture of the event sheet,
  // which is all IconRow can show. The text starts at 70, where IconRow puts it for a row 60 high,
  // so it lines up with the likes above.
  platform::UiRect& gems = kit::AddRect(page, "Gems", at::kCenter, {-10, -50}, {220, 60});
  kit::AddIcon(gems.node(), "Icon", kit::Icon::kGem, 56, at::kLeft, {2, 0});
  platform::UiLabel& gemText = Text(gems.node(), "Text", "", kit::TextRole::kCounter, at::kLeft, {70, 0}, {150, 60});
  gemText.style.alignment = platform::UiAlign::kLeft;
  kit::Button ok = mapview::Go(page, "Ok", "chefHome", at::kBottom, {0, 14});
  return {p, likes, gemText, ok};
}

// The message is fixed when the popup is built, so the popup alone is handed back, with no label
// or button to bind.
kit::Popup AddNoInternetPopup(platform::Scene& scene, std::string name, std::string titleKey, std::string textKey,
                              int sortOrder) {
  kit::Popup p = mapview::PopupOn(scene, std::move(name), std::move(titleKey), {600, 340}, sortOrder);
  Text(p.content, "Text", std::move(textKey), kit::TextRole::kBody, at::kCenter, {0, 10}, {500, 160});
  return p;
}

// Only the count differs from one showing to the next, so it is returned beside the OK button;
// title, text and ticket picture are settled here.
TicketsEarnedView AddTicketsEarnedPopup(platform::Scene& scene, std::string name, std::string titleKey,
                                        std::string textKey, int sortOrder, std::string_view ticket) {
  kit::Popup p = mapview::PopupOn(scene, std::move(name), std::move(titleKey), {560, 440}, sortOrder);
  Text(p.content, "Text", std::move(textKey), kit::TextRole::kBody, at::kTop, {0, -14}, {480, 80});
  Picture(p.content, "Ticket", ticket, at::kCenter, {-50, 10}, {96, 96});
  platform::UiLabel& count = Text(p.content, "Count", "", kit::TextRole::kCounter, at::kCenter, {50, 10}, {110, 60});
  // A popup that only tells something closes on an OK, as the game's other notices do.
  kit::Button ok = mapview::Go(p.content, "Ok", "ok", at::kBottom, {0, 14});
  return {p, count, ok};
}

// The three counters are 160 wide and start at 24, 210 and 396. That leaves 26 between neighbours,
// and 396 + 160 = 556 leaves 24 at the right of the 580 bar, as at its left. A change to one width
// or start means moving the others.
HudView AddHud(platform::Scene& scene, std::string canvasName, std::string barName, std::string_view likeSprite,
               std::string_view ticket) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, std::move(canvasName), kChefEventLayer);
  platform::UiRect& bar = kit::AddRect(canvas.node(), std::move(barName), at::kTop, {0, -10}, {580, 72});
  kit::AddImage(bar.node(), "Toast");
  platform::UiLabel& lives =
      IconRow(bar.node(), "Lives", "ChefHeart", "", at::kLeft, {24, 0}, {160, 54}, kit::TextRole::kCounter);
  platform::UiLabel& likes =
      IconRow(bar.node(), "Likes", likeSprite, "", at::kLeft, {210, 0}, {160, 54}, kit::TextRole::kCounter);
  platform::UiLabel& tickets =
      IconRow(bar.node(), "Tickets", ticket, "", at::kLeft, {396, 0}, {160, 54}, kit::TextRole::kCounter);
  // The canvas is returned beside the bar because AddPastryButton hangs its button and refill from
  // it, outside the bar's box.
  return {canvas, lives, likes, tickets, bar.node()};
}

PauseView AddPausePopups(platform::Scene& scene, std::string restartName, std::string quitName, int sortOrder,
                         std::string_view ticket) {
  kit::Popup restart = mapview::PopupOn(scene, std::move(restartName), "chefRestart", {620, 420}, sortOrder);
  platform::UiLabel& count = TicketCount(restart.content, at::kTop, {0, -10}, ticket);
  kit::Button again = kit::AddButton(
      restart.content, "Restart", {.kind = kit::ButtonKind::kGo, .text = " ", .size = {280, 80}}, at::kBottom, {0, 24});
  // Mode, ticket and cost are laid over the button in place of a caption. On its width of 280 the
  // mode spans 16 to 86, the ticket 126 to 174 and the cost 174 to 264, so the cost begins right
  // where the ticket ends and a larger picture would run into it.
  platform::UiLabel& mode = Text(again.node, "Mode", "", kit::TextRole::kButton, at::kLeft, {16, 2}, {70, 48}, true);
  Picture(again.node, "Ticket", ticket, at::kCenter, {10, 2}, {48, 48});
  platform::UiLabel& cost = Text(again.node, "Cost", "", kit::TextRole::kButton, at::kRight, {-16, 2}, {90, 48}, true);
  Text(restart.content, "Text", "chefRestartText", kit::TextRole::kBody, at::kCenter, {0, 10}, {520, 110});

  kit::Popup quit = mapview::PopupOn(scene, std::move(quitName), "chefLeaveTitle", {620, 400}, sortOrder);
  Text(quit.content, "Text", "chefLeaveText", kit::TextRole::kBody, at::kTop, {0, -20}, {520, 150});
  kit::Button stay = mapview::Go(quit.content, "Stay", "chefStay", at::kBottomLeft, {40, 20});
  // Only this answer names a button kind of its own, which sets leaving apart from staying in the
  // opposite corner.
  kit::Button leave =
      mapview::Go(quit.content, "Leave", "chefLeave", at::kBottomRight, {-40, 20}, kit::ButtonKind::kClose);
  return {restart, count, mode, cost, again, quit, stay, leave};
}

NoBurnView AddNoBurn(platform::Node& page) {
  kit::Button noBurn = kit::AddButton(page, "NoBurn", {.kind = kit::ButtonKind::kOther, .text = " ", .size = {330, 70}},
                                      at::kBottomLeft, {30, 20});
  Picture(noBurn.node, "Icon", "ChefNoBurn", at::kLeft, {10, 2}, {54, 54});
  Text(noBurn.node, "Label", "chefNoBurn", kit::TextRole::kButton, at::kLeft, {70, 2}, {150, 48}, true);
  // The 52 on the right keeps the cost clear of the switch's dot, which takes 10 + 38 = 48.
  platform::UiLabel& cost = Text(noBurn.node, "Cost", "", kit::TextRole::kButton, at::kRight, {-52, 2}, {60, 44}, true);
  Picture(noBurn.node, "On", "ChefDotLit", at::kRight, {-10, 2}, {38, 38});
  // Same place and size as the lit dot, and added after it. Only this one is handed back: the lit
  // dot stays on, and the caller changes the switch by showing or hiding the unlit one.
  platform::UiImage& off = Picture(noBurn.node, "Off", "ChefDotUnlit", at::kRight, {-10, 2}, {38, 38});
  return {noBurn, cost, off.node()};
}

// The heading takes 300 from the left and the value 160 from the right, so a `width` below 460
// makes them overlap.
platform::UiLabel& ResultLine(platform::Node& page, const char* name, const char* key, float y, float width) {
  platform::UiRect& row = kit::AddRect(page, name, at::kTop, {0, y}, {width, 44});
  Text(row.node(), "Heading", key, kit::TextRole::kBody, at::kLeft, {0, 0}, {300, 42}).style.alignment =
      platform::UiAlign::kLeft;
  platform::UiLabel& value = Text(row.node(), "Value", "", kit::TextRole::kCounter, at::kRight, {0, 0}, {160, 42});
  value.style.alignment = platform::UiAlign::kRight;
  return value;
}

namespace {

// The boosters are looked up at each tap instead of being captured, so the handler keeps no
// pointer to them that could go stale; when `find` gives null the tap does nothing. Both `find`
// and `act` are plain function pointers copied into the handler, so a lambda passed as `act`
// cannot capture anything.
void OnTap(platform::UiButton& button, platform::Component& owner, BoostersOf find, void (*act)(ChefEventBoosters&)) {
  button.onClick.Add(owner, [find, act] {
    if (ChefEventBoosters* b = find()) act(*b);
  });
}

}  // namespace

// `boosters` is only used while building, to store references to the labels that change and to the
// popup itself; the button's tap goes through `find`.
kit::Popup AddExtraLifePopup(platform::Scene& scene, std::string name, std::string titleKey, int sortOrder,
                             std::string_view likeSprite, std::string_view ticket, platform::Component& owner,
                             ChefEventBoosters& boosters, BoostersOf find) {
  kit::Popup p = mapview::PopupOn(scene, std::move(name), std::move(titleKey), {680, 560}, sortOrder);
  platform::Node& page = p.content;
  Picture(page, "Heart", "ChefExtraLife", at::kTop, {-70, -6}, {130, 130});
  boosters.extraLife_Count =
      RefTo(Text(page, "Lives", "", kit::TextRole::kTitle, at::kTop, {70, -40}, {130, 64}, true));
  Text(page, "Text", "chefExtraLifeText", kit::TextRole::kBody, at::kTop, {0, -148}, {580, 80});
  boosters.extraLife_LikesCount =
      RefTo(IconRow(page, "Likes", likeSprite, "", at::kBottomLeft, {60, 116}, {180, 56}, kit::TextRole::kCounter));
  boosters.extraLife_TicketsCount =
      RefTo(IconRow(page, "Tickets", ticket, "", at::kBottomRight, {-60, 116}, {180, 56}, kit::TextRole::kCounter));
  // The button's top is at 18 + 76 = 94 from the page's bottom, below the likes and tickets, which
  // start at 116.
  kit::Button buy = kit::AddButton(page, "Refill", {.kind = kit::ButtonKind::kGo, .text = " ", .size = {240, 76}},
                                   at::kBottom, {0, 18});
  Picture(buy.node, "Ticket", ticket, at::kLeft, {24, 2}, {52, 52});
  boosters.extraLife_TicketCost =
      RefTo(Text(buy.node, "Cost", "", kit::TextRole::kButton, at::kRight, {-24, 2}, {130, 50}, true));
  OnTap(buy.button, owner, find, [](ChefEventBoosters& b) { b.RefillExtraLife(); });
  boosters.extraLifePopUp = RefTo(p.node);
  return p;
}

void AddPastryButton(HudView& hud, std::string refillName, std::string_view ticket, platform::Component& owner,
                     ChefEventBoosters& boosters, BoostersOf find) {
  kit::Button pastry =
      kit::AddButton(hud.canvas.node(), "PastryButton",
                     {.kind = kit::ButtonKind::kOther, .text = " ", .size = {116, 116}}, at::kTopRight, {-24, -96});
  Picture(pastry.node, "Pastry", "ChefPastry", at::kCenter, {0, 4}, {96, 96});
  platform::UiImage& count = Picture(pastry.node, "Count", "ChefDotLit", at::kBottomRight, {8, -8}, {50, 50});
  boosters.pastryCount =
      RefTo(Text(count.node(), "Text", "", kit::TextRole::kCounter, at::kCenter, {0, 1}, {44, 40}, true));
  // The plus shares the corner and size of the count's dot, so the two are meant to be seen one at
  // a time; the boosters keep a reference to each node to switch them.
  platform::UiImage& plus = Picture(pastry.node, "Plus", "ChefDotLit", at::kBottomRight, {8, -8}, {50, 50});
  // Written straight into the label and not through a text key, as the sign needs no translation.
  Text(plus.node(), "Text", "", kit::TextRole::kCounter, at::kCenter, {0, 1}, {44, 40}, true).text = "+";
  boosters.pastryButton = RefTo(pastry.node);
  boosters.countObject = RefTo(count.node());
  boosters.plusButton = RefTo(plus.node());
  OnTap(pastry.button, owner, find, [](ChefEventBoosters& b) { b.OnTastryPastryButtonClick(); });

  // The refill sits beside the button over the level, which runs on: a touch of the kitchen closes it.
  platform::UiRect& refill =
      kit::AddRect(hud.canvas.node(), std::move(refillName), at::kTopRight, {-152, -96}, {440, 250});
  kit::AddImage(refill.node(), "Card");
  Text(refill.node(), "Title", "chefPastryRefill", kit::TextRole::kHeading, at::kTop, {40, -12}, {340, 46});
  Picture(refill.node(), "Pastry", "ChefPastry", at::kTopLeft, {14, -10}, {64, 64});
  Text(refill.node(), "Text", "chefPastryRefillText", kit::TextRole::kBody, at::kCenter, {0, 8}, {400, 80});
  kit::Button buy = kit::AddButton(
      refill.node(), "Refill", {.kind = kit::ButtonKind::kGo, .text = " ", .size = {220, 70}}, at::kBottom, {0, 14});
  Picture(buy.node, "Ticket", ticket, at::kLeft, {22, 2}, {50, 50});
  boosters.pastryRefillCost =
      RefTo(Text(buy.node, "Cost", "", kit::TextRole::kButton, at::kRight, {-22, 2}, {120, 48}, true));
  OnTap(buy.button, owner, find, [](ChefEventBoosters& b) { b.RefillTastryPastry(); });
  // Starts hidden with its pieces already built and tied, so opening it only takes showing the
  // node.
  refill.node().SetActive(false);
  boosters.pastryRefillPopUp = RefTo(refill.node());
  // Comes last: the count, its dot and the plus must be tied to the boosters before the update can
  // reach them.
  boosters.UpdateTastryPastryCountInHUD();
}

// Meant to run once for a handler: the four blasts are appended to its list, so a second run would
// leave eight there. With four, several can play at the same time; the button's burst is a single
// one, kept in its own reference.
void AddBlastPool(platform::Scene& scene, std::string name, ChefEventParticleHandler& effects) {
  platform::Node& pool = scene.CreateNode(std::move(name));
  // One burst at time 0 and no steady rate: a `count` of 16 gives 16 to 20 particles. They live
  // 0.5 seconds, within the duration of 0.6, and nothing loops, so one start gives one blast.
  auto dress = [](platform::Node& node, float size, int count, platform::Color color) {
    auto& particles = node.AddComponent<platform::ParticleSystem>();
    particles.startLifetime = {0.5f};
    particles.startSpeed = {2.5f};
    particles.startSize = {size};
    particles.duration = 0.6f;
    particles.looping = false;
    // Runs on real time, so a blast still plays out while the game's time is slowed or stopped.
    particles.unscaledTime = true;
    particles.rateOverTime = 0;
    particles.bursts = {{.time = 0, .minCount = count, .maxCount = count + 4}};
    particles.spread = 180;
    particles.startColor = {color};
    // White leaves the start colour's tint as it is; only the alpha falls, from 1 to 0 over a
    // particle's life.
    particles.colorOverLifetime = {{0.f, platform::Color::White()}, {1.f, platform::Color{1, 1, 1, 0}}};
    // Left inactive so that it does not go off when created, but waits in the pool.
    node.SetActive(false);
  };
  for (int k = 0; k < 4; ++k) {
    platform::Node& blast = scene.CreateNode("Blast" + std::to_string(k + 1), &pool);
    dress(blast, 0.3f, 16, platform::Color{1.f, 0.8f, 0.35f, 1.f});
    effects.tastryPastryPlayerParticle.emplace_back(&blast);
  }
  platform::Node& burst = scene.CreateNode("ButtonBurst", &pool);
  dress(burst, 0.2f, 10, platform::Color{1.f, 0.95f, 0.7f, 1.f});
  effects.tastryPastryButtonClickParticle = RefTo(burst);
}

}  // namespace kalvette::chef_view
