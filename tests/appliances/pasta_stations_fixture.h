#pragma once
// The pasta street's stations in a street scene on the level screen, with a
// small upgrade catalogue whose levels a test picks, driven like the game.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "appliances/pasta_catalogue.h"
#include "kitchens/pasta/pasta_stations.h"
#include "level/game_manager.h"
#include "platform/resources.h"
#include "platform/sprite.h"
#include "shell/menu_fixture.h"
#include "state/global_tables.h"
#include "state/session_state.h"

namespace kalvette::testing {

inline std::shared_ptr<platform::SpriteSheet> PastaArt() {
  static std::shared_ptr<platform::SpriteSheet> sheet = [] {
    auto path = platform::Resources::Find("bundles/pasta.kvb");
    std::string error;
    return path ? platform::SpriteSheet::Load(path->string(), &error) : nullptr;
  }();
  return sheet;
}

class PastaStationsTest : public ShellTest {
 protected:
  // Opens the pasta street's scene on the level screen with the stations built.
  void Open(PastaLevels levels = {}) {
    InstallPastaCatalogue(levels);
    registerExtra = [this] {
      platform::SceneManager::Register("City1", [this](platform::Scene& s) {
        BuildTestScene(s, ShellSceneKind::kStreet);
        if (prepare) prepare();
        auto art = PastaArt();
        ASSERT_TRUE(art) << "the pasta art is baked with the build";
        platform::Node& kitchen = s.CreateNode("Kitchen");
        stations = BuildPastaStations(kitchen, [art](std::string_view name) { return art->Find(name); });
      });
    };
    Global::isGamePlayState = true;
    Start("City1");
    ASSERT_EQ(Current(), StateID::InGameState);
  }
  void TearDown() override {
    ShellTest::TearDown();
    Global::isNoBurnBoosterOn = false;
    Global::dishBurnTime = Global::normalModeBurnTime;
    GameManager::canGoInside = false;
    ClearPastaCatalogue();
  }

  FryingPanDetails& Pan(int id) {
    return id < PastaRows::kFirstWhitePan ? *stations.redPans[static_cast<size_t>(id)]
                                          : *stations.whitePans[static_cast<size_t>(id - PastaRows::kFirstWhitePan)];
  }
  const PastaPanCooking& Rules() {
    return stations.redPans[0]->node().Parent()->Parent()->GetComponent<PastaStationRules>()->pans;
  }
  // The kitchen's tap on a sauce tray: the first free, unlocked pan of its kind starts.
  void StartPan(int id) { Rules().Start(Pan(id)); }
  std::string ItemName(int id) { return Pan(id).Item().name; }
  // Waits whole seconds plus a little, as the pans count on whole steps.
  void Seconds(double s) { driver.Wait(s); }

  PastaStations stations;
  // Runs on the fresh profile just before the stations are built: stored values go here.
  std::function<void()> prepare;
};

}  // namespace kalvette::testing
