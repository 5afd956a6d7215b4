#include "playtest/exterior_shots.h"

#include <string>

#include "level/game_manager.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "shell/menu_system.h"
#include "startup/config_response.h"
#include "startup/game_bundles.h"
#include "startup/upgrade_manager.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "upgrades/exterior_upgrade_state.h"

namespace playtest {
namespace {

namespace K = kalvette;

// A street whose art is downloaded has it in hand, as after the city map's download.
void HandInDownloadedArt(int city) {
  if (!K::Game::HasBundle(city) || K::Game::myBundle[static_cast<std::size_t>(city)]) return;
  auto baked = platform::Resources::Find("bundles/streets/" + K::Game::StreetArtName(city) + ".kvb");
  if (!baked) return;
  std::string why;
  auto sheet = platform::SpriteSheet::Load(baked->string(), &why);
  if (!sheet) platform::LogError("the street art of {} could not be read: {}", city, why);
  K::Game::myBundle[static_cast<std::size_t>(city)] = std::move(sheet);
}

// The exterior screen of a street, its items at the levels `level` gives them, one card chosen.
// With `coins` in the wallet and `buy`, its buy button is pressed too.
ShotPlan OnExterior(std::string name, int city, int (*level)(int item), int chosen, int coins = 6000,
                    bool buy = false) {
  return {std::move(name), [city, level, chosen, coins, buy](Driver& d, std::string* error) {
            platform::SceneManager::Load("MainMenu");
            d.Frames(2);
            d.Wait(0.5);
            K::ConfigResponse::LoadBalanceDocument();
            K::Global::cityID = city;
            K::Global::isUpgradeScreenOnBoardingDone.Set(true);
            K::Global::isExteriorUpgradeOnBoardingDone.Set(true);
            K::GameManager::SetTC(coins);
            K::GameManager::SetTG(30);
            HandInDownloadedArt(city);
            auto& rows = K::UpgradeManager::exteriorUpgradePerCity[static_cast<std::size_t>(city)].interiorUpgrade;
            for (std::size_t i = 0; i < rows.size(); ++i) rows[i].upgradeLevel = level(static_cast<int>(i));
            K::MenuSystem::instance()->changeState(K::StateID::ExteriorUpgradeState, true);
            d.Wait(0.5);
            if (!d.Tap("ExtCard_" + std::to_string(chosen), error)) return false;
            d.Wait(0.6);
            if (buy) {
              if (!d.Tap("ExtCard_" + std::to_string(chosen) + "/Detail/BuyButton", error)) return false;
              d.Wait(0.6);
            }
            return true;
          }};
}

// Half way along: some items up one or two levels, the rest still to buy.
int HalfDressed(int item) { return item % 4 == 3 ? 0 : item % 3 + 1 - (item % 5 == 0 ? 1 : 0); }
int FullyDressed(int) { return 3; }

}  // namespace

ShotPlan HalfDressedExterior(std::string name, int city) { return OnExterior(std::move(name), city, HalfDressed, 1); }

ShotPlan FullyDressedExterior(std::string name, int city) { return OnExterior(std::move(name), city, FullyDressed, 0); }

ShotPlan ShortOfCoinsExterior(std::string name, int city) {
  return OnExterior(std::move(name), city, [](int) { return 0; }, 1, 10, true);
}

}  // namespace playtest
