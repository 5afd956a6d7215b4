#include "playtest/shots.h"

#include "playtest/event_shots.h"
#include "playtest/goals_shots.h"
#include "playtest/level_shots.h"
#include "playtest/map_shots.h"
#include "playtest/offer_shots.h"
#include "playtest/quest_shots.h"
#include "playtest/refill_shots.h"
#include "playtest/social_shots.h"
#include "playtest/star_haul_shots.h"
#include "playtest/store_shots.h"
#include "playtest/tutorial_shots.h"
#include "playtest/welfare_shots.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "analytics/swrve_manager.h"
#include "app/runtime.h"
#include "channel/hint_net_error.h"
#include "channel/splash_screen_manager.h"
#include "kitchen/kitchen.h"
#include "kitchen/street.h"
#include "kitchens/bakery/bakery_step_ids.h"
#include "kitchens/pasta/kitchen_manager.h"
#include "kitchens/pasta/pasta_stations.h"
#include "level/boost_ui_handler.h"
#include "level/game_manager.h"
#include "level/generate_collectable_coins.h"
#include "level/in_game_state.h"
#include "level/level_end.h"
#include "level/level_result_state.h"
#include "level/player_experience.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/page_memo.h"
#include "platform/scene.h"
#include "platform/ui_button.h"
#include "platform/ui_rect.h"
#include "platform/world.h"
#include "sandbox/cut_pictures.h"
#include "sandbox/sandbox.h"
#include "sandbox/welfare_book.h"
#include "save/sync_popup.h"
#include "save/upload_dialog.h"
#include "services/pn_permission_manager.h"
#include "services/rateus_manager.h"
#include "services/setting_script.h"
#include "shell/menu_system.h"
#include "shell/text_presentation.h"
#include "shell/widgets/kit.h"
#include "startup/agreement_checker.h"
#include "startup/city_download_popup.h"
#include "startup/config_response.h"
#include "startup/game_bundles.h"
#include "startup/level_data.h"
#include "startup/server_data_handler.h"
#include "startup/upgrade_manager.h"
#include "state/city_arrays.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/stored_account.h"
#include "state/stored_cookers.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"
#include "title/main_menu_state.h"
#include "title/main_menu_view.h"
#include "tutorial/guide_figure.h"
#include "tutorial/level_reselection.h"
#include "tutorial/on_boarding.h"
#include "upgrades/exterior_upgrade_state.h"
#include "upgrades/upgrade_menu_state.h"

namespace playtest {
namespace {

// --- the title screen and its popups ---

// The menu scene as the game builds it (the scene list), with the title screen brought back.
bool ReachTitle(Driver& d, std::string* error) {
  if (!platform::SceneManager::IsRegistered("MainMenu")) {
    if (error) *error = "no menu scene in the scene list";
    return false;
  }
  platform::SceneManager::Load("MainMenu");
  d.Frames(2);
  if (!kalvette::MainMenuState::instance()) {
    if (error) *error = "the menu scene has no title screen";
    return false;
  }
  // The scene's start hands the player on to the map; come back to the title from there.
  d.Wait(0.5);
  if (kalvette::TitleLinks::CurrentScreen() != kalvette::StateID::MainMenuState) {
    kalvette::TitleLinks::ChangeScreen(kalvette::StateID::MainMenuState);
  }
  d.Wait(0.5);
  return d.Until("MainMenuScreen/Logo", 2, error);
}

// Reaches the title screen, does something there, and waits for popups to ease in.
ShotPlan OnTitle(std::string name, std::function<void(kalvette::MainMenuState&, Driver&)> act) {
  return {std::move(name), [act](Driver& d, std::string* error) {
            if (!ReachTitle(d, error)) return false;
            act(*kalvette::MainMenuState::instance(), d);
            d.Wait(0.6);
            return true;
          }};
}

// --- the city download popup, over the menu scene ---

// The popup as the city map shows it for the sandwich street.
ShotPlan CityDownload(std::string name, bool online, bool retrying) {
  return OnTitle(std::move(name), [online, retrying](kalvette::MainMenuState&, Driver&) {
    kalvette::CityDownloadPopup& popup = *kalvette::Game::instance()->downloadCityPopup;
    popup.SetCity(4);
    popup.Show(online);
    popup.SetRetrying(retrying);
    popup.progressBar->fillAmount = retrying ? 0 : 0.42f;
    kalvette::PresentText(*popup.progressText, kalvette::PercentText(popup.progressBar->fillAmount));
  });
}

// --- every widget of the kit on one screen ---

void BuildShowroom(platform::Scene& scene) {
  namespace kit = kalvette::kit;
  using namespace kit::at;
  platform::Node& cam = scene.CreateNode("Main Camera");
  cam.SetLocalPosition({0, 0, -30});
  cam.AddComponent<platform::Camera>();
  platform::Node& root = kit::AddCanvas(scene, "Canvas_Showroom", 0).node();
  kit::AddFill(root, "Floor").node().AddComponent<platform::UiImage>().color = platform::Color::Hex(0x9fd8ef);

  // Left: tabs on a panel, a bar, a countdown and the icons.
  kit::AddTabs(root, "Tabs", {"Coins", "Gems", "Offers"}, kTopLeft, {40, -20}, {124, 68});
  kit::Panel panel = kit::AddPanel(root, "Panel", "Panel title", {420, 280}, kTopLeft, {20, -84});
  kit::AddLabel(panel.content, "Body", "Body text wraps inside the panel and shrinks when it must.",
                kit::TextRole::kBody);
  kit::ProgressBar bar = kit::AddProgressBar(root, "Progress", kTopLeft, {20, -384}, {420, 52});
  kit::SetProgress(bar, 0.62f);
  bar.label.text = "86 / 120";
  kit::CountdownWidget clock = kit::AddCountdown(root, "Countdown", kTopLeft, {20, -456});
  clock.countdown.SetRemaining(3 * 3600 + 25 * 60 + 7);
  float x = 20;
  for (kit::Icon icon : {kit::Icon::kCoin, kit::Icon::kGem, kit::Icon::kStar, kit::Icon::kStarUnlit, kit::Icon::kXp,
                         kit::Icon::kClock, kit::Icon::kLock}) {
    kit::AddIcon(root, "Icon", icon, 56, kTopLeft, {x, -530});
    x += 64;
  }

  // Right: the buttons, a badge and two cards with prices.
  glm::vec2 wide{210, 88};
  kit::AddButton(root, "GoButton", {.kind = kit::ButtonKind::kGo, .text = "Buy", .icon = "IconCoin", .size = wide},
                 kTopLeft, {470, -20});
  kit::AddButton(root, "OtherButton", {.kind = kit::ButtonKind::kOther, .text = "Details", .size = wide}, kTopLeft,
                 {690, -20});
  kit::AddButton(root, "CloseButton", {.kind = kit::ButtonKind::kClose, .text = "Close", .size = wide}, kTopLeft,
                 {470, -112});
  kit::AddButton(root, "GreyButton", {.kind = kit::ButtonKind::kUnavailable, .text = "Locked", .size = wide}, kTopLeft,
                 {690, -112});
  kit::AddButton(root, "RoundButton", {.kind = kit::ButtonKind::kOther, .icon = "GlyphSettings"}, kTopLeft,
                 {470, -204});
  kit::AddCloseButton(root, "RoundClose", kTopLeft, {570, -204});
  kit::AddBadge(root, "Badge", 7, kTopLeft, {520, -198});
  kit::AddBadge(root, "Dot", 0, kTopLeft, {620, -198});
  kit::Card card = kit::AddCard(root, "Card", "Card title", kTopLeft, {470, -300});
  kit::AddPriceTag(card.footer, "Price", kit::Currency::kCoins, 1250, kCenter, {0, 0}, {148, 56});
  kit::Card chosen = kit::AddCard(root, "ChosenCard", "Chosen", kTopLeft, {690, -300});
  kit::SetCardSelected(chosen, true);
  kit::AddPriceTag(chosen.footer, "Price", kit::Currency::kGems, 25, kCenter, {0, 0}, {148, 56});
}

void BuildToastRoom(platform::Scene& scene) {
  platform::Node& cam = scene.CreateNode("Main Camera");
  cam.SetLocalPosition({0, 0, -30});
  cam.AddComponent<platform::Camera>();
  platform::Node& root = kalvette::kit::AddCanvas(scene, "Canvas_Toast", 0).node();
  kalvette::kit::AddFill(root, "Floor").node().AddComponent<platform::UiImage>().color = platform::Color::Hex(0x9fd8ef);
  kalvette::kit::AddToast(root, "Toast").Show("A toast slides in, then fades out", 10);
}

ShotPlan InRoom(const std::string& name, std::function<void(platform::Scene&)> build) {
  return {name, [name, build](Driver& d, std::string*) {
            if (!platform::SceneManager::IsRegistered(name)) platform::SceneManager::Register(name, build);
            platform::SceneManager::Load(name);
            d.Wait(0.8);
            return true;
          }};
}

}  // namespace

void LoadCityMap(Driver& d, double seconds) {
  kalvette::MenuSystem::ResetRunStatics();
  kalvette::Global::isGamePlayState = false;
  kalvette::Global::loadCitySelectionState = true;
  platform::SceneManager::Load("MainMenu");
  d.Wait(seconds);
}

bool DragOnto(Driver& d, const std::string& from, const std::string& to, std::string* error) {
  auto start = d.Centre(from, error);
  auto target = d.Centre(to, error);
  if (!start || !target) return false;
  const glm::vec2 end = *target + glm::vec2{0, kalvette::Kitchen::Current()->offsetY};
  d.TouchAt(*start, true);
  for (int i = 1; i <= 12; ++i) {
    platform::Input::FeedPointerMove(*start + (end - *start) * (static_cast<float>(i) / 12));
    d.Frames(1);
  }
  d.TouchAt(end, false);
  d.Wait(0.6);
  return true;
}

namespace {

// The shell's screens live in the menu and street scenes of the scene list.
bool EnterScene(Driver& d, const std::string& scene, std::string* error) {
  if (!platform::SceneManager::IsRegistered(scene)) {
    if (error) *error = scene + " is not in the scene list";
    return false;
  }
  platform::SceneManager::Load(scene);
  d.Frames(2);
  if (kalvette::MenuSystem::instance()) return true;
  if (error) *error = scene + " has no screen machine (the shell is built into it with BuildShellInto)";
  return false;
}

}  // namespace

bool EnterLevel(Driver& d, bool behindCurtain, std::string* error, int city) {
  kalvette::MenuSystem::ResetRunStatics();
  kalvette::MenuSystem::isBackDisabled = behindCurtain;
  kalvette::Global::isGamePlayState = true;
  kalvette::Global::cityID = city;
  // The balance document as the start-up reads it: without it the kitchen has no rows
  // (no plates, no pans), and a shot taken alone would differ from one taken after others.
  kalvette::ConfigResponse::LoadBalanceDocument();
  // The kitchen's levels as this profile stores them, not as an earlier shot left them.
  kalvette::UpgradeManager::LoadUpgradeLevel();
  kalvette::UpgradeManager::UpdateUpgradeLevelIngredients();
  kalvette::UpgradeManager::UpdateUpgradeLevelProduct();
  kalvette::UpgradeManager::UpdateUpgradeLevelAppliance();
  return EnterScene(d, kalvette::Street::At(city).SceneName(), error);
}

namespace {

bool Paused(Driver& d, std::string* error) {
  if (!EnterLevel(d, false, error)) return false;
  kalvette::MenuSystem::instance()->node().GetComponent<kalvette::InGameState>()->OnClickPauseButton();
  d.Wait(0.3);
  return true;
}

// --- the start-up road ---

// The first scene with the consent panel up, as on a first start.
bool OnConsent(Driver& d, std::string* error) {
  if (!d.Until("Agree", 3, error)) return false;
  d.Wait(0.4);  // the panel eases in
  return true;
}

// Through the consent and the login to the splash pictures.
bool OnSplashPictures(Driver& d, double seconds, std::string* error) {
  if (!OnConsent(d, error) || !d.Tap("TickBox", error) || !d.Tap("Agree", error)) return false;
  if (!d.Until("AllLoginBtn", 3, error) || !d.Tap("AllLoginBtn", error)) return false;
  d.Wait(seconds);
  return true;
}

// The splash scene waiting on its login panel.
bool OnLoginPanel(Driver& d, std::string* error) {
  platform::SceneManager::Load("Splash");
  if (!d.Until("GuestLogin", 8, error)) return false;
  d.Wait(0.5);  // the links are laid out
  return true;
}

ShotPlan OnSplash(std::string name, std::function<void(kalvette::ServerDataHandler&, Driver&)> act) {
  return {std::move(name), [act](Driver& d, std::string* error) {
            if (!OnLoginPanel(d, error)) return false;
            act(*kalvette::ServerDataHandler::instance(), d);
            d.Wait(0.6);
            return true;
          }};
}

void BuildHintRoom(platform::Scene& scene) {
  platform::Node& cam = scene.CreateNode("Main Camera");
  cam.SetLocalPosition({0, 0, -30});
  cam.AddComponent<platform::Camera>();
  platform::Node& root = kalvette::kit::AddCanvas(scene, "Canvas_Floor", 0).node();
  kalvette::kit::AddBackdrop(root, "Backdrop", {"TitleBackdropLeft", "TitleBackdropRight"});
  kalvette::BuildHintNetError(scene);
}

ShotPlan InHintRoom(std::string name, bool error) {
  return {std::move(name), [error](Driver& d, std::string*) {
            if (!platform::SceneManager::IsRegistered("HintRoom"))
              platform::SceneManager::Register("HintRoom", BuildHintRoom);
            platform::SceneManager::Load("HintRoom");
            d.Frames(2);
            kalvette::HintNetError* hint = kalvette::HintNetError::Instance();
            if (error)
              hint->OpenErrorLayer();
            else
              hint->OpenLoadingLayer();
            d.Wait(0.6);
            return true;
          }};
}

// The level-start announcement tapped away, as the player does before playing on:
// it stands the level still, so nothing that play brings (coins, the end of the
// clock, an empty stand) comes while it shows.
void AnswerAnnouncement(Driver& d) {
  const kalvette::GuideFigure* figure = kalvette::GuideFigure::Instance();
  if (!figure || !figure->WantsAnyTap()) return;
  d.TouchAt(figure->AnyTapPoint(), true);
  d.TouchAt(figure->AnyTapPoint(), false);
  d.Wait(0.3);
}

// A pasta level entered from the level map, looked at after some seconds of play;
// what the shot stages comes once its announcement is answered.
ShotPlan InLevel(std::string name, double seconds, std::function<void(Driver&)> act = {}) {
  return {std::move(name), [seconds, act](Driver& d, std::string* error) {
            kalvette::Global::levelNumber = 20;
            if (!EnterLevel(d, false, error)) return false;
            d.Wait(seconds);
            if (act) {
              AnswerAnnouncement(d);
              act(d);
            }
            d.Wait(0.5);
            return true;
          }};
}

}  // namespace

void UpgradesAt(int city, int at) {
  // The rows come from the balance document: without it there is nothing to raise.
  kalvette::ConfigResponse::LoadBalanceDocument();
  using Kind = kalvette::KitchenUpgradeKind;
  for (Kind kind : {Kind::kIngredient, Kind::kProduct, Kind::kAppliance}) {
    for (int row = 0; int* level = kalvette::UpgradeManager::StoredLevel(kind, city, row); ++row) *level = at;
  }
  kalvette::UpgradeManager::SaveUpgradeLevel();
  kalvette::UpgradeManager::UpdateUpgradeLevelIngredients();
  kalvette::UpgradeManager::UpdateUpgradeLevelProduct();
  kalvette::UpgradeManager::UpdateUpgradeLevelAppliance();
}

void TopUpgrades(int city) { UpgradesAt(city, 3); }

bool PlayingLevel(Driver& d, int number, const std::vector<kalvette::LevelData::CustomerRow>* customers,
                  std::string* error, int city) {
  kalvette::Global::levelNumber = number;
  if (!EnterLevel(d, false, error, city)) return false;
  // The level file is read as the goal panel comes in; its customers when the level starts.
  d.Wait(1.2);
  if (customers) {
    kalvette::LevelData::level = *customers;
    kalvette::LevelData::maxCustomer = static_cast<int>(customers->size());
  }
  d.Wait(3.3);
  kalvette::GameManager* level = kalvette::GameManager::instance();
  if (level && level->node().ActiveInHierarchy()) return true;
  if (error) *error = "the level did not start";
  return false;
}

bool TapAndWait(Driver& d, const std::string& node, std::string* error) {
  if (!d.Tap(node, error)) return false;
  d.Wait(0.3);
  return true;
}

namespace {

// --- the upgrade screens, in the menu scene on the pasta street ---

// A player some way into the pasta street: coins and gems to spend, the white
// sauce and the garlic bread open, a few levels bought, the red plates' fine
// look next.
void PastaPlayer() {
  kalvette::ConfigResponse::LoadBalanceDocument();
  kalvette::Global::cityID = 0;
  kalvette::GameManager::SetTC(1500);
  kalvette::GameManager::SetTG(12);
  kalvette::Global::WhiteSaucePastaUnlocked.Set(1);
  kalvette::Global::isAppetizerUnlocked.Set(true);
  kalvette::Global::Ingredient2Unlocked.Set(1);
  kalvette::Global::isUpgradeScreenOnBoardingDone.Set(true);  // the first screens are known by now
  kalvette::Global::isExteriorUpgradeOnBoardingDone.Set(true);
  using Kind = kalvette::Global::KitchenUpgradeKind;
  kalvette::UpgradeManager::BuyKitchenUpgrade(Kind::kAppliance, 2, 2);
  kalvette::UpgradeManager::BuyKitchenUpgrade(Kind::kAppliance, 0, 2);
  kalvette::UpgradeManager::BuyKitchenUpgrade(Kind::kAppliance, 0, 0);  // the red plates' look still to buy
  kalvette::UpgradeManager::BuyKitchenUpgrade(Kind::kIngredient, 0, 1);
}

}  // namespace

ShotPlan OnUpgrades(std::string name, kalvette::StateID screen, std::function<void(Driver&)> before,
                    std::function<void(Driver&)> after) {
  return {std::move(name), [screen, before, after](Driver& d, std::string* error) {
            if (!ReachTitle(d, error)) return false;
            PastaPlayer();
            if (before) before(d);
            kalvette::MenuSystem::instance()->changeState(screen, true);
            d.Wait(0.5);
            if (after) after(d);
            d.Wait(0.6);
            return true;
          }};
}

bool TapOrFail(Driver& d, const std::string& node) {
  std::string error;
  return d.Tap(node, &error);
}

namespace {

// Levels of the street's items as a player half way through it has them.
void DressStreet(std::initializer_list<int> levels) {
  auto& rows = kalvette::UpgradeManager::exteriorUpgradePerCity[0].interiorUpgrade;
  std::size_t i = 0;
  for (int level : levels) {
    if (i < rows.size()) rows[i].upgradeLevel = level;
    ++i;
  }
}

// A pasta level ended with `stars` stars lit, on the result screen after its reveal.
bool EndedLevel(Driver& d, int stars, std::string* error) {
  // The level's lessons hold its clock, so a level only ends once they are done:
  // the first orders' and the white sauce's, which this level starts.
  for (const auto* done :
       {&kalvette::Global::isPastaOnBoardingDone, &kalvette::Global::isCoffeeOnBoardingDone,
        &kalvette::Global::isGarlicBreadOnBoardingDone, &kalvette::Global::isWhitePastaOnBoardingDone})
    done->Set(true);
  // The result screen counts the stars the running level lit on its bar.
  if (!PlayingLevel(d, 7, nullptr, error)) return false;
  kalvette::GameManager& level = *kalvette::GameManager::instance();
  kalvette::GameManager::levelNumber = 6;
  for (std::size_t i = 0; i < level.goldStar.size(); ++i) {
    if (platform::Node* star = level.goldStar[i].Get()) star->SetActive(static_cast<int>(i) < stars);
  }
  kalvette::Global::noOfCustomersServedInCurrentLevel = 11;
  kalvette::Global::totalNoOfCustomers = stars > 0 ? 11 : 14;
  kalvette::Global::tipEarnedInCurrentLevel = 24;
  // Coins earned, so the result offers to double them; short of the third star's target below
  // three stars, as the stars lit say.
  const int third = kalvette::LevelData::levelTarget[2];
  kalvette::GameManager::coinsCollected = stars < 3 ? std::max(1, third - 1) : third;
  kalvette::MenuSystem& menu = *kalvette::MenuSystem::instance();
  menu.changeState(kalvette::StateID::LevelResultState, false);
  // What the level end writes into the earnings rows: the earnings leave out the 24 coins of
  // tips, and the total is every coin of the level with the bonus.
  kalvette::LevelResultState& result = *menu.node().GetComponent<kalvette::LevelResultState>();
  result.scoreLabel->text = stars > 0 ? "186" : "64";
  result.bonusAmountLabel->text = stars > 0 ? "19" : "0";
  result.totalBalanceLabel->text = stars > 0 ? "229" : "88";
  kalvette::PresentText(*result.bonusStatusLabel, kalvette::BonusStatusText(0, 2).status);
  d.Wait(1.6);
  return true;
}

// The result panel on its own, as a player sees it once the guide's talks are answered and
// the level's lesson is put away.
bool PlainResult(Driver& d, int stars, std::string* error) {
  if (!EndedLevel(d, stars, error)) return false;
  if (kalvette::OnBoarding* guide = kalvette::OnBoarding::Instance();
      guide && guide->currentBoardingID != kalvette::defaultID) {
    guide->HideInGameOnBoarding(static_cast<kalvette::InGameBoardingIDs>(guide->currentBoardingID));
  }
  if (kalvette::LevelReselection* talks = kalvette::LevelReselection::instance()) {
    // Only a talk that is open is answered: a press with none open would start one.
    for (int page = 0; page < 2 && talks->IsOpen(); ++page) talks->PressFromButton();
  }
  d.Wait(1.6);
  return true;
}

// The won result with the level's coins and experience on their way from the total to the counters.
bool ResultIconsInFlight(Driver& d, std::string* error) {
  if (!PlainResult(d, 2, error)) return false;
  kalvette::GenerateCollectableCoins* icons = kalvette::GenerateCollectableCoins::instance();
  kalvette::LevelResultState& result =
      *kalvette::MenuSystem::instance()->node().GetComponent<kalvette::LevelResultState>();
  if (!icons || !icons->inGameHUDCoinAnimator) {
    if (error) *error = "no reward icons in the level";
    return false;
  }
  const glm::vec3 from = kalvette::GenerateCollectableCoins::HolderPosition(&result.totalBalanceLabel->node());
  const glm::vec3 to = kalvette::GenerateCollectableCoins::HolderPosition(&icons->inGameHUDCoinAnimator->node());
  icons->GenerateCoinsInGame(10, from, to);
  icons->GenerateXP(5, from + glm::vec3(120, 0, 0), to + glm::vec3(0, -60, 0));
  d.Frames(24);
  return true;
}

}  // namespace

std::vector<ShotPlan> Joined(std::vector<ShotPlan> first, std::vector<ShotPlan> more) {
  for (ShotPlan& plan : more) first.push_back(std::move(plan));
  return first;
}

namespace {

// By city; filled while the program starts, so it is built on first use.
std::map<int, std::vector<ShotPlan> (*)()>& StreetTables() {
  static std::map<int, std::vector<ShotPlan> (*)()> tables;
  return tables;
}

std::vector<ShotPlan> StreetShots() {
  std::vector<ShotPlan> plans;
  for (const auto& [city, shots] : StreetTables()) plans = Joined(std::move(plans), shots());
  return plans;
}

// A server copy further on than the fresh title's player.
constexpr kalvette::save::PlayerStanding kServerAhead{
    .level = 4, .experience = 30, .experienceTarget = 120, .coins = 5200, .gems = 45};

}  // namespace

bool AddStreetShots(int city, std::vector<ShotPlan> (*shots)()) {
  StreetTables()[city] = shots;
  return true;
}

std::vector<int> PicturedStreets() {
  std::vector<int> cities;
  for (const auto& [city, shots] : StreetTables()) cities.push_back(city);
  return cities;
}

const std::vector<ShotPlan>& AllShots() {
  static const std::vector<ShotPlan> plans = Joined({
      {"road_consent", OnConsent},
      {"road_consent_hint",
       [](Driver& d, std::string* error) {
         if (!OnConsent(d, error) || !d.Tap("Agree", error)) return false;
         d.Wait(0.3);
         return true;
       }},
      {"road_consent_ticked",
       [](Driver& d, std::string* error) {
         if (!OnConsent(d, error) || !d.Tap("TickBox", error)) return false;
         d.Wait(0.2);
         return true;
       }},
      {"road_age_hint",
       [](Driver& d, std::string* error) {
         if (!OnConsent(d, error) || !d.Tap("AgeHintButton", error)) return false;
         d.Wait(0.5);
         return true;
       }},
      {"road_login_button",
       [](Driver& d, std::string* error) {
         if (!OnConsent(d, error) || !d.Tap("TickBox", error) || !d.Tap("Agree", error)) return false;
         return d.Until("AllLoginBtn", 3, error);
       }},
      {"road_splash_picture", [](Driver& d, std::string* error) { return OnSplashPictures(d, 2.0, error); }},
      {"road_splash_logo", [](Driver& d, std::string* error) { return OnSplashPictures(d, 6.5, error); }},
      {"road_agreement",
       [](Driver& d, std::string* error) {
         platform::SceneManager::Load("AgreementScene");
         d.Wait(0.5);
         return true;
       }},
      {"road_agreement_popup",
       [](Driver& d, std::string*) {
         platform::SceneManager::Load("AgreementScene");
         d.Frames(2);
         if (auto* checker = platform::FindObjectOfType<kalvette::AgreementChecker>()) {
           checker->agreementPopUp->SetActive(true);
         }
         // Stays on the popup: the scene would go on to the splash after a second.
         platform::Time::SetTimeScale(0);
         d.Wait(0.5);
         return true;
       }},
      {"road_splash_loading",
       [](Driver& d, std::string*) {
         platform::SceneManager::Load("Splash");
         d.Wait(0.8);
         return true;
       }},
      {"road_login_panel", OnLoginPanel},
      OnSplash("road_exit_prompt", [](kalvette::ServerDataHandler&, Driver& d) { d.Back(); }),
      OnSplash("road_update_popup", [](kalvette::ServerDataHandler& s, Driver&) { s.ShowUpdatePopUp(); }),
      OnSplash("road_error_popup", [](kalvette::ServerDataHandler& s, Driver&) { s.ShowErrorPopUp(1); }),
      OnSplash("road_no_internet", [](kalvette::ServerDataHandler& s, Driver&) { s.ShowInternetConnectionPopup(); }),
      OnSplash("road_other_device",
               [](kalvette::ServerDataHandler& s, Driver&) { s.multipleDeviceOnlinePopUp->SetActive(true); }),
      OnSplash("road_permission", [](kalvette::ServerDataHandler& s, Driver&) { s.permissionPopup->SetActive(true); }),
      InHintRoom("road_hint_loading", false),
      InHintRoom("road_hint_error", true),
      {"boot",
       [](Driver& d, std::string*) {
         d.Wait(0.5);
         return true;
       }},
      InRoom("kit", BuildShowroom),
      InRoom("kit_toast", BuildToastRoom),
      {"title", ReachTitle},
      OnTitle("title_all_buttons",
              [](kalvette::MainMenuState&, Driver&) {
                // Buttons of features still to come, shown to check the layout has room for them.
                if (platform::Node* n = platform::FindNode("Canvas_MenuHUD")) {
                  if (platform::Node* b = n->FindDeep("SettingsButton")) b->SetActive(true);
                }
              }),
      OnTitle("title_text_popup",
              [](kalvette::MainMenuState& t, Driver&) {
                t.xForLooping = 0;
                t.DisplayTextPopUp(true, kalvette::TitleLinks::Localize("notEnoughCoins"), true, 0);
              }),
      OnTitle("title_notification", [](kalvette::MainMenuState& t, Driver&) { t.ShowNoInternetPopup(); }),
      OnTitle("title_level_up",
              [](kalvette::MainMenuState& t, Driver&) {
                // What the experience code writes when a level is reached.
                t.playerLevelText->text = "5";
                t.levelUpCoinRewardText->text = "250";
                t.levelUpGoldRewardText->text = "3";
                t.StartRoutine(t.ShowPlayerLevelUp());
              }),
      OnTitle("title_city_unlock",
              [](kalvette::MainMenuState& t, Driver&) {
                t.playerLevelTextCityUnlock->text = "You reached level 4! The pizza street is open.";
                t.levelUpCoinRewardTextCityUnlock->text = "500";
                t.levelUpGoldRewardTextCityUnlock->text = "5";
                kalvette::kit::ShowWithParent(*t.newCityUnlockLevelUpScreen, true);
              }),
      // The notices a settled level writes: two streets side by side, and the cruise with its caption.
      OnTitle("title_city_unlock_pair",
              [](kalvette::MainMenuState& t, Driver&) {
                kalvette::Global::citiesUnlocked = {};
                kalvette::Global::citiesUnlocked[0] = true;
                kalvette::PlayerExperience::SetPL(3);
                kalvette::PlayerExperience::SetPX(100000);
                kalvette::PlayerExperience::CalculatePlayerExperience();
                kalvette::kit::ShowWithParent(*t.newCityUnlockLevelUpScreen, true);
              }),
      OnTitle("title_city_unlock_cruise",
              [](kalvette::MainMenuState& t, Driver&) {
                kalvette::Global::ZBK_Feature_Enabled.Set(1);
                kalvette::PlayerExperience::SetPL(5);
                kalvette::PlayerExperience::SetPX(100000);
                kalvette::PlayerExperience::CalculatePlayerExperience();
                kalvette::kit::ShowWithParent(*t.newCityUnlockLevelUpScreen, true);
              }),
      OnTitle("title_download", [](kalvette::MainMenuState& t,
                                   Driver&) { kalvette::kit::ShowWithParent(*t.assetDownloadingScreen, true); }),
      // --- the settings screen and the save popups ---
      OnTitle("settings", [](kalvette::MainMenuState&, Driver& d) { d.Tap("SettingsButton", nullptr); }),
      OnTitle("settings_languages",
              [](kalvette::MainMenuState&, Driver& d) {
                d.Tap("SettingsButton", nullptr);
                d.Frames(2);
                if (auto* s = platform::FindObjectOfType<kalvette::SettingScript>(true)) s->OnClickLanguageChange();
              }),
      OnTitle("settings_arabic",
              [](kalvette::MainMenuState&, Driver& d) {
                d.Tap("SettingsButton", nullptr);
                d.Frames(2);
                if (auto* s = platform::FindObjectOfType<kalvette::SettingScript>(true))
                  s->OnClickLocalizationOption(static_cast<int>(kalvette::Languages::kArabic));
              }),
      OnTitle("settings_reset_confirm",
              [](kalvette::MainMenuState&, Driver& d) {
                d.Tap("SettingsButton", nullptr);
                d.Frames(2);
                if (auto* s = platform::FindObjectOfType<kalvette::SettingScript>(true)) s->OnClickSettingEvents(0);
              }),
      OnTitle("settings_delete_profile",
              [](kalvette::MainMenuState&, Driver& d) {
                d.Tap("SettingsButton", nullptr);
                d.Frames(2);
                if (auto* s = platform::FindObjectOfType<kalvette::SettingScript>(true)) s->OnClickSettingEvents(4);
              }),
      // Logged in to the social network: the logout button and its confirmation.
      OnTitle("settings_social_logged_in",
              [](kalvette::MainMenuState&, Driver& d) {
                sandbox::SocialStandIn& social = kalvette::Runtime::LocalSandbox()->Social();
                social.LogIn([](std::optional<sandbox::SocialAccount>) {});
                social.Poll();
                d.Tap("SettingsButton", nullptr);
              }),
      OnTitle("settings_social_logout",
              [](kalvette::MainMenuState&, Driver& d) {
                sandbox::SocialStandIn& social = kalvette::Runtime::LocalSandbox()->Social();
                social.LogIn([](std::optional<sandbox::SocialAccount>) {});
                social.Poll();
                d.Tap("SettingsButton", nullptr);
                d.Frames(2);
                d.Tap("Logout", nullptr);
              }),
      OnTitle("save_upload_running",
              [](kalvette::MainMenuState&, Driver&) {
                if (auto* ui = platform::FindObjectOfType<kalvette::GamePlayerDataUI>(true)) {
                  ui->node().SetActive(true);
                  ui->fSpeed = 0;
                }
              }),
      OnTitle("save_upload_done",
              [](kalvette::MainMenuState&, Driver&) {
                if (auto* ui = platform::FindObjectOfType<kalvette::GamePlayerDataUI>(true)) {
                  ui->node().SetActive(true);
                  ui->ShowResult(true);
                }
              }),
      OnTitle("save_upload_failed",
              [](kalvette::MainMenuState&, Driver&) {
                if (auto* ui = platform::FindObjectOfType<kalvette::GamePlayerDataUI>(true)) {
                  ui->node().SetActive(true);
                  ui->ShowResult(false);
                }
              }),
      OnTitle("save_conflict",
              [](kalvette::MainMenuState&, Driver&) {
                kalvette::save::PlayerStanding server{.level = 1, .experience = 0, .experienceTarget = 50,
                                                      .coins = 800, .gems = 20};
                kalvette::save::OpenSyncPopup(server, [](bool) {}).OnClickSelectSyncOption(2);
              }),
      OnTitle("save_conflict_confirm",
              [](kalvette::MainMenuState&, Driver&) {
                kalvette::save::PlayerStanding server{.level = 1, .experience = 0, .experienceTarget = 50,
                                                      .coins = 800, .gems = 20};
                kalvette::save::SyncPopup& popup = kalvette::save::OpenSyncPopup(server, [](bool) {});
                popup.OnClickSelectSyncOption(2);
                popup.OnClickConfirm();
              }),
      OnTitle("save_conflict_ahead",
              [](kalvette::MainMenuState&, Driver&) {
                kalvette::save::OpenSyncPopup(kServerAhead, [](bool) {}, {}, "syncServerAhead")
                    .OnClickSelectSyncOption(2);
              }),
      OnTitle("save_conflict_ahead_confirm",
              [](kalvette::MainMenuState&, Driver&) {
                kalvette::save::SyncPopup& popup =
                    kalvette::save::OpenSyncPopup(kServerAhead, [](bool) {}, {}, "syncServerAhead");
                popup.OnClickSelectSyncOption(2);
                popup.OnClickConfirm();
              }),
      // --- end of the settings screen and the save popups ---
      // --- the device notices over the menus ---
      OnTitle("notice_pn_permission",
              [](kalvette::MainMenuState&, Driver&) {
                if (auto* pn = kalvette::PNPermissionManager::Instance()) pn->ShowPnPermissionPopup();
              }),
      OnTitle("notice_pn_permission_again",
              [](kalvette::MainMenuState&, Driver&) {
                kalvette::Global::IsPnPermissionPopupShownOnce.Set(true);
                if (auto* pn = kalvette::PNPermissionManager::Instance()) {
                  pn->ShowPnPermissionPopup();
                  pn->OnDontShowToggleValueChanged(true);
                }
              }),
      OnTitle("notice_rate_us",
              [](kalvette::MainMenuState&, Driver& d) {
                if (auto* rate = kalvette::RateusManager::Instance()) {
                  rate->OpenRateUsPopup();
                  d.Wait(0.3);
                  rate->SelectStars(3);
                }
              }),
      OnTitle("notice_rate_us_reward",
              [](kalvette::MainMenuState&, Driver& d) {
                auto* rate = kalvette::RateusManager::Instance();
                auto* live = kalvette::SwrveManager::GetInstance();
                if (!rate || !live) return;
                live->rateUsVariant = kalvette::RateUsVariantNew::var_rate_us_with_reward;
                kalvette::RateusManager::GemRewardOnRate = 10;
                rate->OpenRateUsPopup();
                d.Wait(0.3);
                rate->SelectStars(4);
                d.Wait(0.3);
                rate->OnSubmitButtonTap();
              }),
      CityDownload("city_download", true, false),
      CityDownload("city_download_offline", false, false),
      CityDownload("city_download_retry", true, true),
      InLevel("level_goal", 0.8),
      InLevel("level_hud", 3.5,
              [](Driver&) {
                // Enough coins for the first star, as a tapped pile gives them.
                kalvette::GameManager::coinsCollected = kalvette::LevelData::levelTarget[0] + 5;
              }),
      InLevel("level_booster", 3.5,
              [](Driver&) {
                kalvette::GameManager::canGoInside = false;
                kalvette::BoostUIHandler::instance()->EnableBoostPopUp();
              }),
      InLevel("level_refill", 3.5,
              [](Driver&) {
                kalvette::InGameState& level = *kalvette::InGameState::instance();
                level.refillSpecialItem2->SetActive(true);
                level.refillPopup->SetActive(true);
                // The street's dessert stand writes its price.
                level.refillButtonGemCostText->text = "5";
              }),
      {"shell_pause", Paused},
      {"shell_pause_leave",
       [](Driver& d, std::string* error) {
         if (!Paused(d, error) || !d.Tap("Pause_Home", error)) return false;
         d.Wait(0.2);
         return true;
       }},
      {"shell_curtain_closing",
       [](Driver& d, std::string* error) {
         if (!Paused(d, error) || !d.Tap("Pause_Home", error) || !d.Tap("ExitGame_Yes", error)) return false;
         d.Wait(0.5);
         return true;
       }},
      {"shell_curtain_closed",
       [](Driver& d, std::string* error) {
         // The level screen opens the curtain; until then a street entered behind it stays closed.
         if (!EnterLevel(d, true, error)) return false;
         d.Wait(0.3);
         return true;
       }},
      {"result_won", [](Driver& d, std::string* error) { return EndedLevel(d, 2, error); }},
      {"result_three_stars", [](Driver& d, std::string* error) { return EndedLevel(d, 3, error); }},
      {"result_failed", [](Driver& d, std::string* error) { return EndedLevel(d, 0, error); }},
      {"result_plain_won", [](Driver& d, std::string* error) { return PlainResult(d, 2, error); }},
      {"result_plain_failed", [](Driver& d, std::string* error) { return PlainResult(d, 0, error); }},
      {"result_icons_in_flight", ResultIconsInFlight},
      {"result_bonus_help",
       [](Driver& d, std::string* error) {
         if (!EndedLevel(d, 2, error)) return false;
         // Past the three-star talk, so the row with the button shows.
         if (kalvette::LevelReselection* talks = kalvette::LevelReselection::instance()) {
           talks->PressFromButton();
           talks->PressFromButton();
         }
         d.Wait(1.6);
         kalvette::LevelResultState::instance()->levelSuccessParticle->Play();
         kalvette::LevelResultState::instance()->OnClickBonusHelp(1);
         d.Wait(0.4);
         return true;
       }},
      {"result_level_up",
       [](Driver& d, std::string* error) {
         // The settlement of a level that completes a player level, then the popup over the result.
         if (!EndedLevel(d, 3, error)) return false;
         kalvette::PlayerExperience::SetPL(3);
         kalvette::PlayerExperience::SetPX(200);
         kalvette::PlayerExperience::CalculatePlayerExperience();
         kalvette::MainMenuState* title = kalvette::MainMenuState::instance();
         title->StartRoutine(title->ShowPlayerLevelUp());
         d.Wait(0.8);
         return true;
       }},
      {"reward_icons",
       [](Driver& d, std::string* error) {
         if (!EndedLevel(d, 3, error)) return false;
         kalvette::GenerateCollectableCoins& icons = *kalvette::GenerateCollectableCoins::instance();
         // From the totals row toward the HUD's coin, gem and experience counters.
         icons.GenerateCoins(5, {200, -170, 0}, {215, 310, 0});
         icons.GenerateGolds(1, {200, -170, 0}, {440, 310, 0});
         icons.GenerateXP(1, {-200, -170, 0}, {-590, 310, 0});
         d.Wait(0.32);
         return true;
       }},
      OnUpgrades("upgrade_appliances", kalvette::StateID::UpgradeMenuState, {}),
      OnUpgrades("upgrade_ingredients", kalvette::StateID::UpgradeMenuState, {},
                 [](Driver& d) { TapOrFail(d, "UpgradeTab1"); }),
      OnUpgrades("upgrade_dessert_locked", kalvette::StateID::UpgradeMenuState,
                 [](Driver&) { kalvette::GameManager::SetTG(40); },
                 [](Driver& d) { TapOrFail(d, "UpgradeTab1"); }),
      OnUpgrades("upgrade_dessert_refill", kalvette::StateID::UpgradeMenuState,
                 [](Driver&) {
                   kalvette::Global::IsSpecialItem_2_Unlocked.Set(1);
                   kalvette::Global::SI_2_Count.Set(0);
                 },
                 [](Driver& d) { TapOrFail(d, "UpgradeTab1"); }),
      // The bruschetta bought, finished beside the cheesecake still for sale.
      OnUpgrades("upgrade_bruschetta_bought", kalvette::StateID::UpgradeMenuState,
                 [](Driver&) {
                   kalvette::Global::IsSpecialItem_1_Unlocked.Set(1);
                   kalvette::GameManager::SetTG(40);
                 },
                 [](Driver& d) { TapOrFail(d, "UpgradeTab1"); }),
      // The bruschetta just bought: its first lesson word on the screen, beside the card.
      OnUpgrades("upgrade_bruschetta_lesson", kalvette::StateID::UpgradeMenuState,
                 [](Driver&) {
                   kalvette::Global::isUpgradeScreenOnBoardingDone.Set(true);
                   kalvette::Global::isCheeseCakeOnBoardingDone.Set(false);
                   kalvette::Global::isBruschettaOnBoardingDone.Set(false);
                   kalvette::Global::IsSpecialItem_1_Unlocked.Set(0);
                   kalvette::GameManager::SetTG(40);
                 },
                 [](Driver& d) {
                   TapOrFail(d, "UpgradeTab1");
                   TapOrFail(d, "UpgCard_P4/UnlockButton");
                   d.Wait(0.6);
                 }),
      // The last levels cost coins and gems: four digits beside the gem part.
      OnUpgrades("upgrade_last_levels", kalvette::StateID::UpgradeMenuState,
                 [](Driver&) {
                   UpgradesAt(0, 2);
                   kalvette::GameManager::SetTC(6000);
                 }),
      OnUpgrades("upgrade_not_enough", kalvette::StateID::UpgradeMenuState,
                 [](Driver&) { kalvette::GameManager::SetTC(10); },
                 [](Driver& d) { TapOrFail(d, "UpgCard_A1/BuyButton"); }),
      OnUpgrades("upgrade_cooker_offer", kalvette::StateID::UpgradeMenuState,
                 [](Driver&) {
                   kalvette::GameManager::SetTG(20);
                   for (int i = 0; i < 17; ++i) kalvette::Global::starsAchievedPerLevel[static_cast<std::size_t>(i)] = 2;
                   kalvette::Global::SaveStarsAchievedPerLevel();
                 }),
      OnUpgrades("upgrade_cooker_owned", kalvette::StateID::UpgradeMenuState,
                 [](Driver&) {
                   kalvette::Global::isAutoCookerUnlockedForPasta.Set(true);
                   kalvette::Global::isAutoCookerPurchased.Set(true);
                   kalvette::Global::isAutoCookerEnabledForPasta.Set(true);
                 }),
      OnUpgrades("exterior", kalvette::StateID::ExteriorUpgradeState, [](Driver&) {}),
      OnUpgrades("exterior_selected", kalvette::StateID::ExteriorUpgradeState, [](Driver&) { DressStreet({1, 2}); },
                 [](Driver& d) { TapOrFail(d, "ExtCard_2"); }),
      OnUpgrades("exterior_info", kalvette::StateID::ExteriorUpgradeState, [](Driver&) { DressStreet({1, 2}); },
                 [](Driver& d) {
                   TapOrFail(d, "ExtCard_2");
                   TapOrFail(d, "ExtCard_2/Detail/InfoButton");
                   d.Wait(0.5);
                 }),
      OnUpgrades("exterior_installing", kalvette::StateID::ExteriorUpgradeState, [](Driver&) { DressStreet({1, 1}); },
                 [](Driver& d) {
                   TapOrFail(d, "ExtCard_1");
                   TapOrFail(d, "ExtCard_1/Detail/BuyButton");
                   d.Wait(1.2);
                 }),
      // An install runs on while another item is chosen: its narrow card shows the time left.
      OnUpgrades("exterior_installing_other", kalvette::StateID::ExteriorUpgradeState,
                 [](Driver&) { DressStreet({1, 1}); },
                 [](Driver& d) {
                   TapOrFail(d, "ExtCard_1");
                   TapOrFail(d, "ExtCard_1/Detail/BuyButton");
                   d.Wait(1.2);
                   TapOrFail(d, "ExtCard_2");
                 }),
      OnUpgrades("exterior_level1", kalvette::StateID::ExteriorUpgradeState,
                 [](Driver&) { DressStreet({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}); }),
      OnUpgrades("exterior_level2", kalvette::StateID::ExteriorUpgradeState,
                 [](Driver&) { DressStreet({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}); }),
      OnUpgrades("exterior_level3", kalvette::StateID::ExteriorUpgradeState,
                 [](Driver&) { DressStreet({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}); },
                 [](Driver& d) { TapOrFail(d, "ExtCard_4"); }),
      {"shell_connection_lost",
       [](Driver& d, std::string* error) {
         kalvette::MenuSystem::ResetRunStatics();
         kalvette::Global::isGamePlayState = false;
         if (!EnterScene(d, "MainMenu", error)) return false;
         kalvette::MenuSystem::instance()->showConnectionLostPopUP();
         d.Wait(3.2);
         return true;
       }},
  }, Joined(Joined(Joined(Joined(Joined(Joined(Joined(MapShots(), QuestShots()), GoalsShots()), TutorialShots()), StreetShots()), Joined(StoreShots(), OfferShots())), StarHaulShots()), Joined(Joined(Joined(ChefChallengeShots(), CelebrityChefShots()), WelfareShots()), Joined(Joined(SeasonalShots(), SocialShots()), RefillShots()))));
  return plans;
}

namespace {

std::string OffScreen(const platform::inspect::NodeView& v, glm::vec2 screen) {
  // A backdrop that covers the screen is larger than it on purpose; something that would fit and
  // still reaches past an edge cannot all be seen or touched (what a scroll view cuts off is cut already).
  constexpr float kTolerance = 2;
  if (!v.touchable || v.rect.z >= screen.x || v.rect.w >= screen.y) return {};
  const float left = -v.rect.x, top = -v.rect.y;
  const float right = v.rect.x + v.rect.z - screen.x, bottom = v.rect.y + v.rect.w - screen.y;
  if (std::max({left, top, right, bottom}) <= kTolerance) return {};
  return fmt::format("reaches off the screen (at {:.0f},{:.0f} size {:.0f}x{:.0f})", v.rect.x, v.rect.y, v.rect.z,
                     v.rect.w);
}

// The kitchen's pieces count only while it is played: over a street's other screens it is covered
// and not yet framed for the screen.
bool KitchenInPlay() {
  kalvette::MenuSystem* menu = kalvette::MenuSystem::instance();
  kalvette::InGameState* play = menu ? menu->node().GetComponent<kalvette::InGameState>() : nullptr;
  return play && play->Enabled();
}

}  // namespace

std::vector<std::string> ScreenProblems() {
  std::vector<std::string> problems = platform::inspect::TakeProblems();
  const glm::vec2 screen = platform::Camera::ScreenSize();
  const bool kitchen = KitchenInPlay();
  for (auto& [n, v] : platform::inspect::VisibleNodes()) {
    for (auto& p : v.problems) problems.push_back(n->Path() + ": " + p);
    // Of the interface, only what is pressed must be all there: a curtain's clouds slide in from the sides.
    const bool ui = n->GetComponent<platform::UiRect>() != nullptr;
    if (ui ? !n->GetComponent<platform::UiButton>() : !kitchen) continue;
    if (std::string off = OffScreen(v, screen); !off.empty()) problems.push_back(n->Path() + ": " + off);
  }
  return problems;
}

bool TakeShots(const DriverOptions& options, const std::filesystem::path& folder, std::ostream& out,
               const std::string& only, ShotPart part) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // The pictures that went wrong, named again at the end: their own lines are lost among the others.
  std::vector<std::string> failed;
  auto fail = [&](const std::string& name, const std::string& why) {
    out << fmt::format("{}: {}\n", name, why);
    if (failed.empty() || failed.back() != name) failed.push_back(name);
  };
  // Every picture starts a fresh game, but the pages it decodes are the same
  // each time: kept, they are decoded once (the whole set is about 150 MiB).
  platform::page_memo::SetBudget(std::size_t{256} << 20);
  // The stand-in's pictures likewise, which each fresh start would cut and encode again.
  sandbox::cut_memo::SetEnabled(true);
  int matching = 0;
  int tried = 0;
  for (const ShotPlan& plan : AllShots()) {
    if (!plan.name.starts_with(only)) continue;
    if (matching++ % part.count != part.index - 1) continue;
    ++tried;
    Driver driver;
    std::string error;
    DriverOptions fresh = options;
    fresh.profile.clear();  // every screen from a fresh start
    if (!driver.Start(fresh, &error)) {
      fail(plan.name, error);
      continue;
    }
    // The partner's welfare activities run only in their own pictures: elsewhere the
    // day's sign-in would open over the screen and pay its coins.
    if (!plan.name.starts_with("welfare")) {
      sandbox::Sandbox* local = kalvette::Runtime::LocalSandbox();
      if (local && local->HasServer()) local->GetServer().Welfare().SetActivityEnd(1);
    }
    if (!plan.reach(driver, &error)) {
      fail(plan.name, error);
      continue;
    }
    std::filesystem::path file = folder / (plan.name + ".png");
    if (!driver.Shot(file, &error)) {
      fail(plan.name, error);
      continue;
    }
    for (const std::string& p : ScreenProblems()) fail(plan.name, p);
    if (driver.Errors() > 0) fail(plan.name, fmt::format("the game logged {} error(s)", driver.Errors()));
    out << file.string() << "\n";
  }
  if (!failed.empty()) {
    out << fmt::format("shots: {} of {} pictures went wrong (their lines above say why): {}\n", failed.size(), tried,
                       fmt::join(failed, ", "));
  }
  return failed.empty();
}

}  // namespace playtest
