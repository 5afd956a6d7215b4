#include "map/city_banner.h"

#include <algorithm>
#include <vector>

#include "map/map_tables.h"
#include "platform/ui_rect.h"
#include "shell/main_menu_links.h"
#include "shell/widgets/nodes.h"
#include "title/main_menu_state.h"

namespace kalvette {
namespace {

// The streets that have a banner, in city order, one slot each.
std::vector<int> BannerStreets() {
  std::vector<int> streets;
  for (int city = 0; city < MapTables::kStreets; ++city)
    if (MapTables::Look(city).bannerSlot) streets.push_back(city);
  return streets;
}

}  // namespace

int EnableCityBanner::SlotOf(int city) {
  if (!MapTables::IsStreet(city) || !MapTables::Look(city).showsBanner) return -1;
  const std::vector<int> streets = BannerStreets();
  const auto at = std::ranges::find(streets, city);
  return at == streets.end() ? -1 : static_cast<int>(at - streets.begin());
}

void EnableCityBanner::OnEnableCustom() {
  const int slot = SlotOf(index);
  if (slot < 0 || slot >= static_cast<int>(cityBanner.size()) || !cityBanner[slot]) return;
  cityBanner[slot]->SetActive(true);
  if (platform::Node* picture = defaultPicture.Get()) {
    // The banner stands where the picture stands now: beside a second street's picture it is halved too.
    const platform::UiRect* place = picture->GetComponent<platform::UiRect>();
    if (auto* rect = cityBanner[slot]->GetComponent<platform::UiRect>(); rect && place) {
      rect->anchoredPosition = place->anchoredPosition;
      rect->sizeDelta = place->sizeDelta;
      cityBanner[slot]->SetLocalScale(picture->LocalScale());
    }
    picture->SetActive(false);
  }
}

void EnableCityBanner::OnDisableCustom() {
  const int slot = SlotOf(index);
  if (slot >= 0 && slot < static_cast<int>(cityBanner.size()) && cityBanner[slot]) cityBanner[slot]->SetActive(false);
  if (platform::Node* picture = defaultPicture.Get()) picture->SetActive(true);
  index = -1;
}

std::string NoticeShopFront(int city) { return "notice.StreetShop" + std::to_string(city); }

void AddCityBanners(MainMenuState& title) {
  platform::UiImage* picture = title.unlockScreenImage.Get();
  platform::Node* popup = title.newCityUnlockLevelUpScreen.Get();
  if (!picture || !popup) return;
  // Each banner takes the picture's place beside the announcement: the picture is
  // its own rect, which goes away while a banner shows, so the banners are its
  // siblings, laid out as it is (not the whole page, over the words and rewards).
  platform::Node& frame = *picture->node().Parent();
  const platform::UiRect* place = picture->node().GetComponent<platform::UiRect>();
  auto& banners = popup->AddComponent<EnableCityBanner>();
  banners.defaultPicture = platform::Ref<platform::Node>(&picture->node());
  for (const int city : BannerStreets()) {
    platform::UiRect& rect = kit::AddFill(frame, "CityBanner" + std::to_string(city + 1));
    if (place) {
      rect.anchorMin = place->anchorMin;
      rect.anchorMax = place->anchorMax;
      rect.pivot = place->pivot;
      rect.anchoredPosition = place->anchoredPosition;
      rect.sizeDelta = place->sizeDelta;
    }
    platform::Node& banner = rect.node();
    platform::UiRect& food = kit::AddFill(banner, "foodImage", {20, 40, 20, 0});
    kit::AddImage(food.node(), NoticeShopFront(city)).preserveAspect = true;
    platform::UiRect& name = kit::AddRect(banner, "nameObject", kit::at::kBottom, {0, 0}, {270, 58});
    kit::AddImage(name.node(), "Toast");
    platform::UiLabel& label = kit::AddLabel(name.node(), "Name", "", kit::TextRole::kSmall, {16, 6, 16, 4}, true);
    label.style.shrinkToFit = true;
    TitleLinks::LocalizeLabel(label, MapTables::NameKey(city));
    banner.SetActive(false);
    banners.cityBanner.emplace_back(&banner);
  }
}

}  // namespace kalvette
