/*
 * Fills the career screen and answers its buttons and the back key. Entering it resets the two
 * grids, fills the cards and moves the strip, glow, dot and truck to the street played last;
 * tapping an open card moves the glow, dot and truck to that street and loads its friends. Friends
 * are filed by level in a static array, one of them is picked per level, and a routine downloads
 * the picture and hangs it on the level bar. TakeGridPositions has to run before the first entry,
 * because the grids are reset to what it saved.
 */
#include "map/career_state.h"

#include <algorithm>

#include "analytics/facebook_manager.h"
#include "map/career_places.h"
#include "map/city_progress.h"
#include "map/map_tables.h"
#include "platform/http.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/routine.h"
#include "platform/services.h"
#include "platform/texture.h"
#include "platform/ui_rect.h"
#include "shell/arabic_shaper.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "shell/text_language_store.h"
#include "shell/widgets/kit.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"
#include "state/stored_session.h"
#include "store/store_menu_state.h"
#include "title/main_menu_state.h"

namespace kalvette {

// ---------------------------------------------------------------------------
// The friend lists, shared with the level map.

void CareerState::ClearPlayerLists() {
  // Empties the lists but keeps the forty slots, which other code indexes by level.
  for (FriendList& list : levelPlayerList) list.clear();
}

// A null friend or a level outside the slots is dropped silently. The search before adding keeps a
// friend filed twice at one level from getting a double chance in the random pick.
void CareerState::SortPlayerListAccordingToLevelReached(int levelReached, const FriendRef& player) {
  if (!player || levelReached < 0 || levelReached >= kLevelSlots) return;
  FriendList& list = levelPlayerList[static_cast<std::size_t>(levelReached)];
  if (std::find(list.begin(), list.end(), player) == list.end()) list.push_back(player);
}

// ---------------------------------------------------------------------------
// Per-street values of the strip.

float CareerState::StripX(int city, float saved) { return career_places::StripX(city).value_or(saved); }

int CareerState::DotOf(int city) { return career_places::Dot(city); }

std::string CareerState::TitleOf(int city) { return TitleLinks::Localize(MapTables::NameKey(city)); }

// A text as a label shows it: shaped right to left in Arabic.
std::string CareerState::Presented(const std::string& text) {
  return TextLanguageStore::Chosen() == "Arabic" ? ArabicShaper::Shape(text) : text;
}

// ---------------------------------------------------------------------------
// Entering and leaving.

void CareerState::Awake() {
  // The friend lists are static and outlive any one screen object, so a new one starts by emptying
  // them.
  stateID = StateID::CareerState;
  SetEnabled(false);  // the back key runs only while the screen is current
  ClearPlayerLists();
}

// Call this before the player can scroll and before OnEnter, which writes these positions back. If
// it has not run, the saved positions are still zero and both grids jump there.
void CareerState::TakeGridPositions() {
  if (platform::UiRect* grid = streetCardGrid.Get()) streetCardGridPos = grid->anchoredPosition;
  if (platform::UiRect* grid = levelProgressGrid.Get()) levelProgressGridPos = grid->anchoredPosition;
}

namespace {
constexpr float kCareerSideRoom = 30;  // kept free beside the panel, for its close button

// The panel is made for a 16:9 screen; a narrower one (4:3) shows it smaller, whole.
void FitPanel(platform::Node* screen) {
  platform::Node* panel = screen ? screen->Find("CareerPanel") : nullptr;
  const auto* rect = panel ? panel->GetComponent<platform::UiRect>() : nullptr;
  // A width of zero or less would make the division below meaningless, so the panel keeps its
  // scale.
  if (!rect || rect->sizeDelta.x <= 0) return;
  // The scale comes from the screen's frame and the panel's unscaled width, so repeating this each
  // frame does not shrink the panel further. For a panel 1200 wide, a frame of 960 leaves room for
  // 900 and gives 0.75; a frame of 1600 leaves 1540 and the scale stops at 1.
  const float room = platform::FrameOf(*screen).box.size.x - 2 * kCareerSideRoom;
  const float fit = room > 0 ? std::min(1.f, room / rect->sizeDelta.x) : 1.f;
  panel->SetLocalScale({fit, fit, 1});
}
}  // namespace

void CareerState::OnEnter() {
  SetEnabled(true);
  SetShownWithParent(careerUI, true);
  FitPanel(careerUI.Get());
  SetCareerCityUI();
  SetShownWithParent(MenuHudCanvas, false);
}

// Mirrors OnEnter: the component stops updating and the HUD canvas that was hidden on entry comes
// back.
void CareerState::OnExit() {
  SetShownWithParent(careerUI, false);
  SetEnabled(false);
  SetShownWithParent(MenuHudCanvas, true);
}

void CareerState::Update() {
  FitPanel(careerUI.Get());  // every frame, so a resized window keeps it whole
  if (MenuSystem::BackPressed()) OnBack();
}

// A message over the screen closes first, then the invite popup; the next press leaves.
void CareerState::OnBack() {
  // One press closes one layer at most. The message popup belongs to the title screen, so it is
  // reached through that state's instance, which may be null.
  if (MenuSystem::isBackDisabled) return;
  MainMenuState* title = MainMenuState::instance();
  if (title && Shown(title->notificationPopUp)) return title->DisableNotificationPopUp();
  if (Shown(invitePopUp)) return OnClickCloseInvitePopUp();
  Leave();
}

void CareerState::OnClickClose() {
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP);
  Leave();
}

// The way out shared by the close button and the back key. It only hides the screen and asks for
// the city map; disabling the component and showing the HUD canvas again are OnExit's work.
void CareerState::Leave() {
  SetShownWithParent(careerUI, false);
  if (MenuSystem* menu = MenuSystem::instance()) menu->changeState(StateID::CitySelectionState, true);
}

// ---------------------------------------------------------------------------
// Filling the screen.

void CareerState::SetText(const platform::Ref<platform::UiLabel>& label, const std::string& text) {
  // A label that is not set is skipped, so a card lacking one still gets its other texts.
  if (platform::UiLabel* l = label.Get()) TitleLinks::Present(*l, text);
}

void CareerState::PlaceGrid(platform::Ref<platform::UiRect>& grid, glm::vec2 saved) {
  if (platform::UiRect* g = grid.Get()) g->anchoredPosition = saved;
}

void CareerState::SetCareerCityUI() {
  // Undoes any scrolling from the last visit. This has to come before the strip is moved to the
  // latest street further down, or that position would be overwritten.
  PlaceGrid(levelProgressGrid, levelProgressGridPos);
  PlaceGrid(streetCardGrid, streetCardGridPos);
  if (const StoreMenuState* store = node().GetComponent<StoreMenuState>()) {
    SetText(inviteFriendCoinReward, std::to_string(store->freePackCoinValues[1]));
    SetText(inviteFriendGemReward, std::to_string(store->freePackGemValues[1]));
  }
  // Stops at whichever ends first, the cards or the implemented cities. The city limit is
  // inclusive: a value of 16 fills cards 0 to 16.
  for (int id = 0; id < static_cast<int>(careerCityUI.size()) && id <= Global::totalCitiesImplemented; ++id) {
    SetCityName(id);
    CareerCityUI& card = careerCityUI[static_cast<std::size_t>(id)];
    SetText(card.numberOfStarsEarned,
            std::to_string(CityProgress::Count(id).stars) + "/" + std::to_string(MapTables::MaxStars(id)));
    SetText(card.xpRequiredToUnlock, std::to_string(Global::unlockCityExperienceLevel[id]));
    // Card 0 keeps its lock image whatever the stored flag says, because the street's name plate
    // is on it.
    SetShown(card.lockImage, id == 0 || !Global::citiesUnlocked[id]);
  }
  const int city = Global::LatestPlayedCityID.Get();
  // Only x follows the street, and y stays as saved. Street 3 puts the strip at 335, while a
  // number without a card falls back to the saved x.
  if (platform::UiRect* strip = streetCardGrid.Get()) strip->anchoredPosition.x = StripX(city, streetCardGridPos.x);
  SetKalvettePosition(city);
  if (city >= 0 && city < static_cast<int>(careerCityUI.size())) {
    platform::UiRect* glow = cardGlow.Get();
    platform::UiRect* card = careerCityUI[static_cast<std::size_t>(city)].cityCardParent.Get();
    if (glow && card) glow->anchoredPosition = card->anchoredPosition;
  }
  SetText(levelProgressBarTitle, TitleOf(city));
}

void CareerState::SetCityName(int city) {
  if (city < 0 || city >= static_cast<int>(careerCityUI.size())) return;
  const std::string name = TitleOf(city);
  // The name goes on the card and on its lock image, so it reads the same whether the street is
  // open or locked.
  SetText(careerCityUI[static_cast<std::size_t>(city)].cityName, name);
  SetText(careerCityUI[static_cast<std::size_t>(city)].lockImageCityName, name);
}

void CareerState::SetKalvettePosition(int city) {
  // All dots go dark first, so at most one is lit afterwards. A street without a card gives -1 and
  // leaves them all dark.
  for (const auto& dot : scrollBarDots) SetShown(dot, false);
  const int dot = DotOf(city);
  if (dot >= 0 && dot < static_cast<int>(scrollBarDots.size()))
    SetShown(scrollBarDots[static_cast<std::size_t>(dot)], true);
  // Progress here is the number of levels that have stars, not the highest level played.
  const int completed = CityProgress::Count(city).levelsWithStars;
  if (platform::UiImage* picture = kalvetteImage.Get()) {
    if (city >= 0 && city < static_cast<int>(kalvettes.size())) {
      kit::SetSprite(*picture, kalvettes[static_cast<std::size_t>(city)]);
    }
    if (auto* rect = picture->node().GetComponent<platform::UiRect>())
      rect->sizeDelta = career_places::MarkerSize(city);
  }
  // With 12 levels completed the truck stands under anchor 11 with no offset, with 7 under anchor
  // 6 moved by (-12, -8), and with none under anchor 0 moved by (-30, 0). The anchor is never
  // negative, so only the upper end is checked below.
  const career_places::MarkerPlace place = career_places::MarkerAt(completed);
  platform::UiRect* marker = truck.Get();
  if (!marker || place.anchor >= static_cast<int>(levelProgressBarPositions.size())) return;
  platform::UiRect* anchor = levelProgressBarPositions[static_cast<std::size_t>(place.anchor)].Get();
  if (!anchor) return;
  marker->node().SetParent(&anchor->node(), false);
  // The position is an offset from the anchor, so it is written once the truck hangs under it.
  marker->anchoredPosition = place.position;
}

// ---------------------------------------------------------------------------
// The cards.

void CareerState::OnClickCityCard(int city) {
  if (city < 0 || city >= static_cast<int>(careerCityUI.size())) return;
  // The first street is always open, whatever its stored flag says.
  if (!MapTables::Look(city).openFromStart && !Global::citiesUnlocked[city])
    return TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE);
  const std::string title = TitleOf(city);
  // The title on the bar doubles as the record of which street is chosen, so tapping that street
  // again does nothing. The label holds the text as displayed, hence the comparison with the
  // shaped form; the plain Arabic title would not match it.
  if (levelProgressBarTitle && levelProgressBarTitle->text == Presented(title)) return;
  PlaceGrid(levelProgressGrid, levelProgressGridPos);
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP);
  SetText(levelProgressBarTitle, title);
  platform::UiRect* glow = cardGlow.Get();
  platform::UiRect* card = careerCityUI[static_cast<std::size_t>(city)].cityCardParent.Get();
  if (glow && card) glow->anchoredPosition = card->anchoredPosition;
  // SetLevelProgress also clears the lists, but only after its connection check. Clearing here
  // keeps the previous street's friends out of them when there is no connection.
  ClearPlayerLists();
  SetLevelProgress(city);
  SetKalvettePosition(city);
}

// ---------------------------------------------------------------------------
// The friends' pictures.

void CareerState::SetLevelProgress(int city) {
  if (!MenuSystem::CheckInternetConnection()) return;
  ClearPlayerLists();
  // Pictures are hidden before the new ones are requested, so a level without a friend on this
  // street shows none.
  for (const auto& picture : fbFriendUI.profilePics) {
    if (picture) picture->node().SetActive(false);
  }
  for (const FriendRef& player : FacebookManager::FriendsOfCity(city)) {
    if (!player) continue;
    SortPlayerListAccordingToLevelReached(player->levelReached, player);
    SetFriendPictures();
  }
}

void CareerState::SetFriendPictures() {
  for (int level = 0; level < kLevelSlots; ++level) {
    const FriendList& list = levelPlayerList[static_cast<std::size_t>(level)];
    if (list.empty()) continue;
    std::size_t pick = 0;
    if (list.size() > 1) {
      // The numbers already drawn belong to another level's list, so they are forgotten before
      // drawing for this one.
      textID.clear();
      pick = static_cast<std::size_t>(GetRandomNo(0, static_cast<int>(list.size())));
    }
    const FriendRef& player = list[pick];
    // The first number chooses the picture slot and the second the anchor on the bar. They agree
    // because lists are filed by level reached: a friend at 12 uses slot 12 and anchor 12.
    StartRoutine(ConverUrlToTexture(player->profilePicUrl, level, player->levelReached));
  }
}

// Draws until it finds a number not yet in textID, then remembers it there. Once as many numbers
// are remembered as max allows, the memory is emptied, which keeps the loop from running forever:
// with max 3 and 0, 1 and 2 all drawn, the next repeat clears the list and the following draw is
// accepted. After a repeat the range starts at 0, whatever min was.
int CareerState::GetRandomNo(int min, int max) {
  for (;;) {
    const int drawn = platform::GameRandom().Range(min, max);
    if (std::find(textID.begin(), textID.end(), drawn) == textID.end()) {
      textID.push_back(drawn);
      return drawn;
    }
    if (static_cast<int>(textID.size()) >= max) textID.clear();
    min = 0;
  }
}

// A picture that did not arrive, or is not a picture, leaves its slot as it was.
platform::Routine CareerState::ConverUrlToTexture(std::string url, int picture, int level) {
  std::shared_ptr<platform::HttpReply> reply = platform::Services::Http().Send(platform::HttpRequest::Get(url));
  // The lambda holds its own share of the reply, which keeps it alive while the routine waits.
  co_await platform::Until([reply] { return reply->done; });
  if (!reply->ok) co_return;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(reply->body.data());
  std::shared_ptr<platform::Texture> texture = platform::Texture::FromPng({bytes, reply->body.size()}, url);
  if (!texture || !texture->Pixels()) co_return;
  if (picture < 0 || picture >= static_cast<int>(fbFriendUI.profilePics.size())) co_return;
  if (level < 0 || level >= static_cast<int>(levelProgressBarPositions.size())) co_return;
  // The image and anchor are looked up after the wait, so no raw pointer is held across it.
  platform::UiImage* image = fbFriendUI.profilePics[static_cast<std::size_t>(picture)].Get();
  platform::UiRect* anchor = levelProgressBarPositions[static_cast<std::size_t>(level)].Get();
  if (!image || !anchor) co_return;
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->name = url;
  sprite->texture = texture;
  // The three sizes are equal because the sprite is the whole picture, with nothing trimmed away.
  sprite->textureSize = sprite->trimSize = sprite->size = {texture->Width(), texture->Height()};
  image->sprite = std::move(sprite);
  // The parent is switched on as well, since an active image under an inactive parent would stay
  // invisible.
  if (platform::Node* parent = image->node().Parent()) parent->SetActive(true);
  image->node().SetActive(true);
  image->node().SetParent(&anchor->node(), false);
  if (auto* rect = image->node().GetComponent<platform::UiRect>()) rect->anchoredPosition = {0, careerFbPicOffset};
}

// ---------------------------------------------------------------------------
// The popups.

void CareerState::OnClickInviteFriends() {
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP);
  SetShownWithParent(invitePopUp, true);
}

// OnBack closes the popup through here too, so the back key makes the same tap sound as the
// button.
void CareerState::OnClickCloseInvitePopUp() {
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP);
  SetShownWithParent(invitePopUp, false);
}

}  // namespace kalvette
