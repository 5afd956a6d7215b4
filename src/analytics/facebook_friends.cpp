// The friends' markers on the city map: which friends of a city are shown,
// and each one's picture and name in its slot.

#include <algorithm>
#include <memory>

#include "analytics/facebook_manager.h"
#include "map/city_selection_state.h"
#include "platform/http.h"
#include "platform/services.h"
#include "platform/sprite.h"
#include "platform/texture.h"
#include "shell/menu_system_nodes.h"
#include "state/city_arrays.h"

namespace kalvette {
namespace {

constexpr int kPicksPerCity = 3;

// Null while no city map exists; both users of the markers then stop early.
FbFriendUI* MapMarkers() {
  CitySelectionState* map = CitySelectionState::instance();
  return map ? &map->fbFriendUI : nullptr;
}

// The downloaded picture as a sprite; none when the answer is no picture.
std::shared_ptr<platform::Sprite> PictureOf(const platform::HttpReply& reply, const std::string& url) {
  if (!reply.ok) return nullptr;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(reply.body.data());
  std::shared_ptr<platform::Texture> texture = platform::Texture::FromPng({bytes, reply.body.size()}, url);
  // A texture without pixels counts as no picture, just like a failed request.
  if (!texture || !texture->Pixels()) return nullptr;
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->name = url;
  sprite->texture = texture;
  // All three sizes are the full texture, so the sprite is shown untrimmed.
  sprite->textureSize = sprite->trimSize = sprite->size = {texture->Width(), texture->Height()};
  return sprite;
}

}  // namespace

void FacebookManager::SetCityFriendsUI() {
  FbFriendUI* ui = MapMarkers();
  if (!ui) return;
  const int m = maxFriendsToBeShownPerCity;
  // The first street's corner belongs to the cook-off once it has opened there.
  const int from = Global::isChallangeUnlocked.front() ? 1 : 0;
  for (int city = from; city < kCitySlots; ++city) {
    const FriendList& friends = cityFriends[static_cast<std::size_t>(city)];
    const int n = static_cast<int>(friends.size());
    // A city with at most m friends shows all of them in list order; a larger one shows m drawn at
    // random. In both cases k chooses the marker, while the last argument chooses the friend.
    if (n <= m) {
      for (int k = 0; k < n; ++k) {
        SetShown(ui->picParent, true);
        StartRoutine(ConverUrlToTexture(friends[static_cast<std::size_t>(k)]->profilePicUrl, k, city, k));
      }
    } else if (m > 0) {
      for (int k = 0; k < m; ++k) {
        SetShown(ui->picParent, true);
        const int r = GetMyrandomNum(n, k, kPicksPerCity);
        StartRoutine(ConverUrlToTexture(friends[static_cast<std::size_t>(r)]->profilePicUrl, k, city, r));
      }
    }
  }
}

int FacebookManager::GetMyrandomNum(int friendCount, int pick, int picksEach) {
  // cityfriend remembers the indices already taken for the current city. With 10 friends, pick 0
  // may draw 4, and pick 1 may draw 4 again, reject it and take 7. The number of draws is capped,
  // so the loop ends even if each one hits a taken index; the last number drawn is then returned.
  for (int draw = 0; draw < friendCount; ++draw) {
    randomnum = random_.Range(0, friendCount);
    if (std::find(cityfriend.begin(), cityfriend.end(), randomnum) == cityfriend.end()) {
      cityfriend.push_back(randomnum);
      break;
    }
  }
  // The final pick of a city empties the memory, so the next city starts fresh.
  if (pick + 1 == picksEach) cityfriend.clear();
  return randomnum;
}

// The name and marker show whether or not the picture came: a friend without
// one keeps the frame's waiting face.
platform::Routine FacebookManager::ConverUrlToTexture(std::string url, int pick, int city, int friendIndex) {
  // The url is a parameter by value because the routine outlives the call that started it.
  std::shared_ptr<platform::HttpReply> reply = platform::Services::Http().Send(platform::HttpRequest::Get(url));
  co_await platform::Until([reply] { return reply->done; });
  // The friend is looked up again after the wait, since a logout or a new friend list may have
  // changed the city's list meanwhile. A city out of range yields an empty list and ends here too.
  const FriendList& friends = FriendsOfCity(city);
  if (friendIndex < 0 || friendIndex >= static_cast<int>(friends.size())) co_return;
  const FriendRef player = friends[static_cast<std::size_t>(friendIndex)];
  if (!player) co_return;
  // Each city owns three consecutive slots, filled from the last to the first: for city 4, picks
  // 0, 1 and 2 go to slots 14, 13 and 12.
  int slot = 0;
  switch (pick) {
    case 0:
      slot = 3 * city + 2;
      break;
    case 1:
      slot = 3 * city + 1;
      break;
    case 2:
      slot = 3 * city;
      break;
    default:
      co_return;
  }
  FbFriendUI* ui = MapMarkers();
  if (!ui || slot >= static_cast<int>(ui->profilePics.size()) || slot >= static_cast<int>(ui->name.size())) co_return;
  if (platform::UiLabel* name = ui->name[static_cast<std::size_t>(slot)].Get()) name->text = ShortName(*player);
  platform::UiImage* image = ui->profilePics[static_cast<std::size_t>(slot)].Get();
  if (!image) co_return;
  // The picture sits inside its marker, so the parent has to be active as well for it to show.
  if (platform::Node* marker = image->node().Parent()) marker->SetActive(true);
  image->node().SetActive(true);
  if (std::shared_ptr<platform::Sprite> picture = PictureOf(*reply, url)) image->sprite = std::move(picture);
}

}  // namespace kalvette
