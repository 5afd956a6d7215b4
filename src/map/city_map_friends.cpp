/*
 * Builds a stack of three markers on each street's card and fans or folds a stack when it is
 * tapped. The builder fills the sorter's and the map's lists in one slot order, three slots to a
 * street, and the sorter finds a marker's stack from its index alone. A tap sends the markers home
 * first and then spreads the stack, while ReSet puts homes and lean back; isSort carries the state
 * between them. Start has to record the homes after the markers are built and before a tap reads
 * them. Filling in the friends is left to FacebookManager.
 */
#include "map/city_map_friends.h"

#include <glm/gtc/quaternion.hpp>

#include "analytics/facebook_manager.h"
#include "map/city_selection_state.h"
#include "map/map_tables.h"
#include "map/map_view_kit.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "shell/menu_system.h"
#include "shell/widgets/kit.h"

namespace kalvette {
namespace {

using kit::at::kBottomLeft;
using kit::at::kCenter;
using mapview::RefTo;

constexpr glm::vec2 kMarkerSize{64, 64};
constexpr glm::vec2 kPlateSize{124, 34};
constexpr float kFanOffset = 128;
// The stack sits on a card's top-right corner, a little outside it.
constexpr glm::vec2 kStackOnCard{84, 92};
// The three markers of a stack lean as a hand of cards does.
constexpr float kLean[3] = {10, 5, 0};
// and peek out from under the top one.
constexpr float kPeek[3] = {-12, -6, 0};

glm::vec3 Degrees(const glm::quat& q) { return {q.x, q.y, q.z}; }

void SetAngles(platform::Node& node, glm::vec3 degrees) { node.SetLocalRotation(glm::quat(glm::radians(degrees))); }

}  // namespace

// The first sorter to wake keeps the place, and OnDestroy clears it only for that one, so a second
// sorter coming and going changes nothing.
void FacebookFriendDisplaySorter::Awake() {
  if (!instance_) instance_ = this;
}

void FacebookFriendDisplaySorter::Start() {
  startPos.clear();
  // An empty marker still gets an entry, which keeps startPos in step with fbFriends for the
  // unchecked indexing below.
  for (const auto& marker : fbFriends) startPos.push_back(marker ? marker->anchoredPosition : glm::vec2{0});
}

void FacebookFriendDisplaySorter::OnDestroy() {
  if (instance_.Get() == this) instance_ = nullptr;
}

int FacebookFriendDisplaySorter::GroupStart(int index) const {
  // At least 1, so the division cannot fail. With 3 to a stack, index 7 gives 7 / 3 * 3 = 6, the
  // first of slots 6 to 8.
  const int per = maxFriendsToDisplay > 0 ? maxFriendsToDisplay : 1;
  return (index / per) * per;
}

void FacebookFriendDisplaySorter::OnTapFbFriendPicture(int index) {
  if (index < 0 || index >= Count()) return;
  currentIndex = index;
  for (int i = 0; i < Count(); ++i) {
    if (fbFriendBgLabel[static_cast<std::size_t>(i)]) fbFriendBgLabel[static_cast<std::size_t>(i)]->SetActive(false);
    if (platform::UiRect* marker = fbFriends[static_cast<std::size_t>(i)].Get())
      marker->anchoredPosition = startPos[static_cast<std::size_t>(i)];
  }
  const int first = GroupStart(index);
  const int end = std::min(first + maxFriendsToDisplay, Count());
  // Counted before the fold below, since ReSet reads it to decide whether markers move.
  numberOfFriendsActive = 0;
  for (int i = first; i < end; ++i) {
    if (const platform::UiRect* marker = fbFriends[static_cast<std::size_t>(i)].Get();
        marker && marker->node().ActiveSelf())
      ++numberOfFriendsActive;
  }
  if (isSort) {
    ReSet(currentIndex);
    return;
  }
  isSort = true;
  if (bgImg) bgImg->SetActive(true);
  const MenuSystem* menus = MenuSystem::instance();
  const bool onCityMap = menus && menus->CurrentStateID() == StateID::CitySelectionState;
  int k = -1;
  // k runs -1, 0, 1 over the stack and moves on past an empty marker too, so a place belongs to
  // the slot.
  for (int i = first; i < end; ++i, ++k) {
    platform::UiRect* marker = fbFriends[static_cast<std::size_t>(i)].Get();
    if (!marker) continue;
    if (numberOfFriendsActive == 2 || numberOfFriendsActive == 3) {
      glm::vec2 at = marker->anchoredPosition;
      if (numberOfFriendsActive == 2) {
        // With offset 128, a k of -1 or 1 moves 128 to the right and 0 stays, which parts two
        // neighbours.
        at.x -= offset * static_cast<float>(k == 1 ? -1 : k);
      } else {
        // Three spread by -108, 20 and 148 at offset 128.
        at.x += offset * static_cast<float>(k) + 20;
      }
      if (onCityMap) at.y += 15;
      marker->anchoredPosition = at;
      const glm::quat q = marker->node().LocalRotation();
      // Zero takes the lean out, so the name plate under the marker stands level.
      SetAngles(marker->node(), {q.x, q.y, 0});
    }
    if (fbFriendBgLabel[static_cast<std::size_t>(i)]) fbFriendBgLabel[static_cast<std::size_t>(i)]->SetActive(true);
  }
}

void FacebookFriendDisplaySorter::ReSet(int index) {
  if (index < 0 || index >= Count()) {
    isSort = false;
    return;
  }
  const int first = GroupStart(index);
  const int end = std::min(first + maxFriendsToDisplay, Count());
  int lean = 2;
  for (int i = first; i < end; ++i) {
    if (fbFriendBgLabel[static_cast<std::size_t>(i)]) fbFriendBgLabel[static_cast<std::size_t>(i)]->SetActive(false);
    platform::UiRect* marker = fbFriends[static_cast<std::size_t>(i)].Get();
    // With one friend or none the fan moved nothing, so place and angle are left alone.
    if (!marker || numberOfFriendsActive <= 1) continue;
    marker->anchoredPosition = startPos[static_cast<std::size_t>(i)];
    const glm::vec3 q = Degrees(marker->node().LocalRotation());
    // lean counts 2, 1, 0, so this term adds 10, 5 and 0 degrees, the steps of kLean.
    SetAngles(marker->node(), {q.x, q.y, q.z + 5.0f * static_cast<float>(lean)});
    if (lean > 0) --lean;
  }
  isSort = false;
}

void FacebookFriendDisplaySorter::Close() {
  ReSet(currentIndex);
  if (bgImg) bgImg->SetActive(false);
}

void FacebookFriendDisplaySorter::FoldIfFanned() {
  if (isSort) ReSet(currentIndex);
  if (bgImg) bgImg->SetActive(false);
}

void AddCityFriendMarkers(platform::Node& grid, CitySelectionState& s) {
  platform::UiRect& layer = kit::AddFill(grid, "FriendMarkers");
  auto& sorter = layer.node().AddComponent<FacebookFriendDisplaySorter>();
  sorter.offset = kFanOffset;
  // A tap beside a fanned stack folds it.
  platform::UiRect& backdrop = kit::AddFill(layer.node(), "FriendBackdrop");
  kit::AddImage(backdrop.node(), "Dimmer", true).color = platform::Color::Black().WithAlpha(0.3f);
  auto& close = backdrop.node().AddComponent<platform::UiButton>();
  FacebookFriendDisplaySorter* owner = &sorter;
  close.onClick.Add(sorter, [owner] { owner->Close(); });
  backdrop.node().SetActive(false);
  sorter.bgImg = RefTo(backdrop.node());

  FbFriendUI& ui = s.fbFriendUI;
  ui.picParent = RefTo(layer.node());
  for (int city = 0; city < MapTables::kStreets; ++city) {
    const MapTables::CardPlace card = MapTables::CardAt(city);
    for (int k = 0; k < 3; ++k) {
      // This number is the marker's index in all four lists filled below, so every pass must push
      // to each; street 2 with k 1 is slot 7. The 3 has to match maxFriendsToDisplay.
      const int slot = 3 * city + k;
      platform::UiRect& marker = kit::AddRect(layer.node(), "Friend_" + std::to_string(slot), kBottomLeft,
                                              glm::vec2{card.x + kPeek[k], card.y} + kStackOnCard, kMarkerSize);
      marker.pivot = {0.5f, 0.5f};
      marker.node().SetLocalEulerZ(kLean[k]);
      platform::UiRect& plate = kit::AddRect(marker.node(), "Plate", kCenter, {0, -48}, kPlateSize);
      kit::AddImage(plate.node(), "FriendNamePlate");
      platform::UiLabel& name = mapview::Text(plate.node(), "Name", "", kit::TextRole::kSmall, kCenter, {0, 0},
                                              kPlateSize - glm::vec2{10, 4});
      name.style.wrap = false;  // a name is cut to fit one line before it comes here
      plate.node().SetActive(false);
      platform::UiRect& face = kit::AddFill(marker.node(), "Picture", {5, 5, 5, 5});
      platform::UiImage& picture = kit::AddImage(face.node(), "FriendPictureNone");
      platform::UiRect& ring = kit::AddFill(marker.node(), "Frame");
      kit::AddImage(ring.node(), "FriendFrame", true);
      auto& tap = marker.node().AddComponent<platform::UiButton>();
      tap.onClick.Add(sorter, [owner, slot] { owner->OnTapFbFriendPicture(slot); });
      marker.node().SetActive(false);
      sorter.fbFriends.push_back(RefTo(marker));
      sorter.fbFriendBgLabel.push_back(RefTo(plate.node()));
      ui.profilePics.push_back(RefTo(picture));
      ui.name.push_back(RefTo(name));
    }
  }
  layer.node().SetActive(false);
}

void CitySelectionState::SetFriendsUI() {
  // Offline or with an empty list, whatever shows now stays as it is.
  if (!MenuSystem::CheckInternetConnection() || FacebookManager::playerLeaderBoardList.empty()) return;
  if (FacebookManager* social = FacebookManager::instance()) social->SetCityFriendsUI();
}

void CitySelectionState::HideFriendsUI() {
  // Folded first, so the stack is back home the next time the layer shows.
  if (FacebookFriendDisplaySorter* sorter = FacebookFriendDisplaySorter::instance()) sorter->FoldIfFanned();
  for (const auto& picture : fbFriendUI.profilePics) {
    platform::UiImage* image = picture.Get();
    if (!image) continue;
    // The image sits on the Picture node, whose parent is the marker itself.
    if (platform::Node* marker = image->node().Parent()) marker->SetActive(false);
  }
  if (fbFriendUI.picParent) fbFriendUI.picParent->SetActive(false);
}

}  // namespace kalvette
