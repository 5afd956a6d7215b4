// What the live-operations service shows and sends besides events: in-app
// messages (a layer keeps touches off the game while one shows), pushes that
// carry a support grant, and links of the game's own scheme.

#include <algorithm>
#include <cctype>

#include "analytics/analytics_manager.h"
#include "analytics/swrve_manager.h"
#include "events/seasonal_event_manager.h"
#include "map/city_selection_state.h"
#include "offers/ad_manager.h"
#include "platform/browser.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/split.h"
#include "platform/world.h"
#include "services/cust_support.h"
#include "shell/menu_system.h"
#include "state/run_context.h"
#include "state/stored_account.h"
#include "store/in_app_purchase_script.h"

namespace kalvette {
namespace {

constexpr double kLayerHideDelay = 0.1;
constexpr std::string_view kOwnScheme = "zembrook";

float Now() { return static_cast<float>(platform::Time::realtimeSinceStartup()); }

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The scheme of an absolute link ("zembrook://..." gives "zembrook"); none
// when the text is no link a platform could open.
std::optional<std::string> SchemeOf(std::string_view link) {
  const std::size_t colon = link.find(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  const std::string_view scheme = link.substr(0, colon);
  if (!std::isalpha(static_cast<unsigned char>(scheme[0]))) return std::nullopt;
  for (char c : scheme) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return std::nullopt;
  }
  for (char c : link) {
    if (std::isspace(static_cast<unsigned char>(c))) return std::nullopt;
  }
  return Lower(scheme);
}

// The city of a street target's block, by its place in the block.
int StreetOfBlock(int target, int blockStart) {
  return kDeeplinkStreetCities[static_cast<std::size_t>(target - blockStart)];
}

std::string CitySceneName(int city) { return "City" + std::to_string(city + 1); }

bool InSceneOf(int city) {
  const platform::Scene* scene = platform::SceneManager::ActiveScene();
  return scene && scene->name == CitySceneName(city);
}

}  // namespace

void SwrveManager::MessageStep() {
  if (doubleVerificationStatus != -1) {
    const int status = doubleVerificationStatus;
    doubleVerificationStatus = -1;
    using E = AnalyticsManager::AnalyticsEventName;
    // The store stops waiting for the verification: its no-answer report is not due any more.
    InAppPurchaseScript::adjustDoubleVerificationProcessStartTime = -1;
    if (status == 1) {
      AnalyticsManager::SendAnalyticsEvent(E::iap_gp_double_verification_succesful);
      AnalyticsManager::SendAnalyticsEvent(E::iap_dia_double_verification_succesful);
    } else {
      AnalyticsManager::SendAnalyticsEvent(E::iap_gp_double_verification_failed);
      AnalyticsManager::SendAnalyticsEvent(E::iap_dia_double_verification_failed);
    }
    AnalyticsManager::SendAnalyticsEvent(E::iap_dia_transaction_process_concluded);
  }
  if (iamClosedTime != -1 && Now() - iamClosedTime >= kLayerHideDelay) {
    if (colliderObjectForIAM) colliderObjectForIAM->SetActive(false);
    iamClosedTime = -1;
  }
  // A stored support message is looked at again whenever the player enters
  // another screen, so one that came during a level (or an earlier run) is
  // applied on the next calm one.
  const MenuSystem* menus = MenuSystem::instance();
  const int screen = menus ? static_cast<int>(menus->CurrentStateID()) : -1;
  if (screen != lastScreen_) {
    lastScreen_ = screen;
    if (menus) CustSupport::ScreenEntered(menus->CurrentStateID());
    // The service's messages are looked for whenever the player comes back to the city map.
    if (menus && menus->CurrentStateID() == StateID::CitySelectionState) CheckInAppMessages();
  }
  if (CustSupport::canGo) CustSupport::SavePlayerLostData();
}

void SwrveManager::EnableIamCollider() {
  if (colliderObjectForIAM) colliderObjectForIAM->SetActive(true);
}

void SwrveManager::OnShow() { EnableIamCollider(); }

void SwrveManager::OnDismiss() { iamClosedTime = Now(); }

void SwrveManager::DisableIamCollider() { iamClosedTime = Now(); }

bool SwrveManager::IsIamEnabled() const { return colliderObjectForIAM && colliderObjectForIAM->ActiveSelf(); }

void SwrveManager::OnNotificationReceived(const PushData& push) { HandlePush(push); }

void SwrveManager::OnOpenedFromPushNotification(const PushData& push) {
  if (!pushOnce) return;
  pushOnce = false;
  HandlePush(push);
}

// Every support entry of one push goes into one message, in the push's
// order: a push with both keys grants both.
void SwrveManager::HandlePush(const PushData& push) {
  std::string message;
  for (const auto& [key, value] : push) {
    const std::string lower = Lower(key);
    if (lower == "cs")
      message += "PUSH|" + value + "|";
    else if (lower == "carnival_cs")
      message += "ENABLE|" + value + "|";
  }
  if (message.empty()) return;
  Global::FirebaseMessage.Set(message);
  CustSupport::CheckSavePlayerLostData();
}

void SwrveManager::HandleCsPush(std::string_view payload) {
  Global::FirebaseMessage.Set("PUSH|" + std::string(payload) + "|");
  CustSupport::CheckSavePlayerLostData();
}

void SwrveManager::HandleCarnivalChallengeCsPush(std::string_view payload) {
  Global::FirebaseMessage.Set("ENABLE|" + std::string(payload) + "|");
  CustSupport::CheckSavePlayerLostData();
}

SwrveManager::LinkQuery SwrveManager::HandleDeeplink(std::string_view link) {
  const std::optional<std::string> scheme = SchemeOf(link);
  if (!scheme) {
    platform::LogInfo("not a link: {}", link);
    return {};
  }
  if (*scheme != kOwnScheme) {
    platform::OpenInBrowser(std::string(link));
    return {};
  }
  LinkQuery query;
  const std::size_t mark = link.find('?');
  if (mark == std::string_view::npos) return query;
  std::string_view rest = link.substr(mark + 1);
  rest = rest.substr(0, rest.find('#'));
  for (std::string_view part : platform::Split(rest, '&')) {
    const std::vector<std::string_view> pieces = platform::Split(part, '=');
    if (pieces.size() == 2)
      query.emplace_back(std::string(pieces[0]), std::string(pieces[1]));
    else
      query.emplace_back(std::string(pieces.empty() ? std::string_view() : pieces[0]), std::string());
  }
  for (const auto& [name, value] : query) platform::LogInfo("link {} = {}", name, value);
  return query;
}

void SwrveManager::OpenScreen(DeeplinkHost target, const LinkQuery&) {
  const int t = static_cast<int>(target);
  constexpr int kStreets = 2, kFood = kStreets + 16, kExterior = kFood + kDeeplinkBlock,
                kAchievements = kExterior + kDeeplinkBlock;
  if (target == DeeplinkHost::view_ad) {
    if (AdManager* ads = AdManager::instance()) ads->ShowAdForFreeCoin();
    return;
  }
  if (t >= kStreets && t < kFood) {
    if (t == kDeeplinkPartyBus) return;
    const int city = StreetOfBlock(t < kDeeplinkPartyBus ? t : t - 1, kStreets);
    if (InSceneOf(city)) return;
    SeasonalEventManager::IsSeasonalEventClicked = city;
    if (CitySelectionState* map = CitySelectionState::instance()) map->OnClickStatPlayButton();
    return;
  }
  if (t >= kFood && t < kExterior) {
    const int city = StreetOfBlock(t, kFood);
    if (InSceneOf(city)) {
      if (MenuSystem* menus = MenuSystem::instance()) menus->changeState(StateID::UpgradeMenuState, true);
      return;
    }
    Global::cityID = city;
    CitySelectionState::isPlayButtonClicked = true;
    if (CitySelectionState* map = CitySelectionState::instance()) map->LoadInteriorUpgradeScreen();
    return;
  }
  if (t >= kExterior && t < kAchievements) {
    const int city = StreetOfBlock(t, kExterior);
    if (InSceneOf(city)) {
      if (MenuSystem* menus = MenuSystem::instance()) menus->changeState(StateID::ExteriorUpgradeState, true);
      return;
    }
    Global::cityID = city;
    if (CitySelectionState* map = CitySelectionState::instance()) map->LoadExteriorUpgradeScreen();
    return;
  }
  // Of the achievement targets only the first three streets' choose the street.
  if (target == DeeplinkHost::achievements_at_pasta_street || target == DeeplinkHost::achievements_at_pizza_street ||
      target == DeeplinkHost::achievements_at_tex_mex_street)
    Global::cityID = StreetOfBlock(t, kAchievements);
}

}  // namespace kalvette
