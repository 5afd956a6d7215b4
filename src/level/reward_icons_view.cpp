#include "level/reward_icons_view.h"

#include "level/generate_collectable_coins.h"
#include "level/reward_icons.h"
#include "shell/widgets/kit.h"

namespace kalvette {
namespace {

constexpr float kIconSide = 56;

platform::Ref<platform::Node> AddTemplate(platform::Node& holder, const char* name, kit::Icon icon, RewardIcon kind) {
  platform::UiImage& image = kit::AddIcon(holder, name, icon, kIconSide, kit::at::kCenter, {0, 0});
  image.raycastTarget = false;
  image.node().AddComponent<MoveCollectable>().kind = kind;
  image.node().SetActive(false);
  return &image.node();
}

}  // namespace

GenerateCollectableCoins& BuildRewardIconsView(platform::Scene& scene) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_RewardIcons", kRewardIconsSortOrder);
  // Positions are from the middle of the 1280 x 720 layout.
  platform::UiRect& flying = kit::AddRect(canvas.node(), "FlyingRewards", kit::at::kCenter, {0, 0}, {0, 0});
  platform::UiRect& shelf = kit::AddRect(canvas.node(), "RewardIconTemplates", kit::at::kCenter, {0, 0}, {0, 0});
  auto& spawner = canvas.node().AddComponent<GenerateCollectableCoins>();
  spawner.parentObj = &flying.node();
  spawner.coinObj = AddTemplate(shelf.node(), "CoinIcon", kit::Icon::kCoin, RewardIcon::kCoin);
  spawner.coinObjInGame = AddTemplate(shelf.node(), "CoinIconInGame", kit::Icon::kCoin, RewardIcon::kCoinInGame);
  spawner.goldObj = AddTemplate(shelf.node(), "GemIcon", kit::Icon::kGem, RewardIcon::kGem);
  spawner.xpObj = AddTemplate(shelf.node(), "XpIcon", kit::Icon::kXp, RewardIcon::kXp);
  spawner.superChefTicketObject = AddTemplate(shelf.node(), "TicketIcon", kit::Icon::kStar, RewardIcon::kTicket);
  // TODO(level): the HUD counters' animators ("CoinAnim", "GoldAnim", "XPAnim") once the HUD counters have them.
  return spawner;
}

}  // namespace kalvette
