/*
 * Builds the canvas that reward icons fly on and wires up the spawner that lives on it. Hidden
 * template icons stand on one rect, and an empty sibling rect becomes the spawner's parentObj;
 * both sit at the canvas centre with no size, so local positions count from the middle of the
 * layout. Counters are bound at two moments: the menu HUD's while the layer is built, the level
 * HUD's through a separate call that finds the spawner by the canvas's root name. Each binding
 * needs its canvas to exist already, since a missing one is passed over in silence.
 */
#include "level/reward_icons_view.h"

#include "level/counter_pulse.h"
#include "level/generate_collectable_coins.h"
#include "level/reward_icons.h"
#include "platform/particle_system.h"
#include "shell/visual_helpers/unscaled_particles.h"
#include "shell/widgets/kit.h"

namespace kalvette {
namespace {

constexpr float kIconSide = 56;

// A short trail of sparks behind the icon.
void AddSparkle(platform::Node& icon, MoveCollectable& move) {
  platform::Node& sparkle = platform::CreateNode("Sparkle", &icon);
  auto& particles = sparkle.AddComponent<platform::ParticleSystem>();
  particles.startLifetime = {0.35f};
  particles.startSpeed = {0.6f};
  particles.startSize = {0.18f};
  // Thirty a second, each living 0.35 seconds, keeps about ten sparks alive behind one icon.
  particles.rateOverTime = 30;
  particles.spread = 180;
  particles.worldSpace = true;
  particles.startColor = {platform::Color{1.f, 0.95f, 0.6f, 0.9f}};
  particles.colorOverLifetime = {{0.f, platform::Color::White()}, {1.f, platform::Color{1, 1, 1, 0}}};
  // The icon holds references to both components, so its flight code can reach the sparks without
  // searching its children.
  move.particleSystemRenderer.emplace_back(&particles);
  move.particleAnimatorUnscaleTime.emplace_back(&sparkle.AddComponent<ParticleAnimatorUnscaleTime>());
}

platform::Ref<platform::Node> AddTemplate(platform::Node& holder, const char* name, kit::Icon icon) {
  platform::UiImage& image = kit::AddIcon(holder, name, icon, kIconSide, kit::at::kCenter, {0, 0});
  // This canvas sorts above the HUD, so an icon that took touches would block the buttons beneath
  // it.
  image.raycastTarget = false;
  AddSparkle(image.node(), image.node().AddComponent<MoveCollectable>());
  image.node().SetActive(false);
  return &image.node();
}

// Looks at top-level nodes only, by exact name. The first match wins; null means the scene has
// none.
platform::Node* Root(platform::Scene& scene, std::string_view name) {
  for (const auto& root : scene.Roots()) {
    if (root->name == name) return root.get();
  }
  return nullptr;
}

// The menu HUD's counters swell as their icons land, where the scene has the menu HUD.
void BindMenuCounters(platform::Scene& scene, GenerateCollectableCoins& spawner) {
  platform::Node* hud = Root(scene, "Canvas_MenuHUD");
  if (!hud) return;
  struct Counter {
    const char* node;
    const char* flag;
    platform::Ref<platform::Animator> GenerateCollectableCoins::* animator;
  };
  // Each row ties a HUD node to its pulse's animator flag and, as a pointer to member, to the
  // spawner field that receives the animator.
  static constexpr Counter kCounters[] = {
      {"Coins", "CoinAnim", &GenerateCollectableCoins::inMenuHUDCoinAnimator},
      {"Gems", "GoldAnim", &GenerateCollectableCoins::inMenuHUDGoldAnimator},
      {"LevelStar", "XPAnim", &GenerateCollectableCoins::inMenuHUDXPAnimator},
  };
  for (const Counter& c : kCounters) {
    // A counter the HUD lacks leaves its spawner field as it was.
    if (platform::Node* counter = hud->FindDeep(c.node)) spawner.*(c.animator) = &AddCounterPulse(*counter, c.flag);
  }
}

}  // namespace

// Takes effect only once BuildRewardIconsView has run for this scene; before that no root has the
// name and the call changes nothing.
void BindLevelCoinCounter(platform::Scene& scene, platform::Node& counter) {
  platform::Node* icons = Root(scene, "Canvas_RewardIcons");
  GenerateCollectableCoins* spawner = icons ? icons->GetComponent<GenerateCollectableCoins>() : nullptr;
  if (spawner) spawner->inGameHUDCoinAnimator = &AddCounterPulse(counter, "CoinAnim");
}

GenerateCollectableCoins& BuildRewardIconsView(platform::Scene& scene) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_RewardIcons", kRewardIconsSortOrder);
  // Positions are from the middle of the 1280 x 720 layout.
  platform::UiRect& flying = kit::AddRect(canvas.node(), "FlyingRewards", kit::at::kCenter, {0, 0}, {0, 0});
  platform::UiRect& shelf = kit::AddRect(canvas.node(), "RewardIconTemplates", kit::at::kCenter, {0, 0}, {0, 0});
  auto& spawner = canvas.node().AddComponent<GenerateCollectableCoins>();
  spawner.parentObj = &flying.node();
  spawner.coinObj = AddTemplate(shelf.node(), "CoinIcon", kit::Icon::kCoin);
  spawner.coinObjInGame = AddTemplate(shelf.node(), "CoinIconInGame", kit::Icon::kCoin);
  spawner.goldObj = AddTemplate(shelf.node(), "GemIcon", kit::Icon::kGem);
  spawner.xpObj = AddTemplate(shelf.node(), "XpIcon", kit::Icon::kXp);
  spawner.superChefTicketObject = AddTemplate(shelf.node(), "TicketIcon", kit::Icon::kStar);
  // The star is only the starting picture. Setting the sprite on the template means its copies
  // need no swap of their own.
  if (auto* ticket = spawner.superChefTicketObject->GetComponent<platform::UiImage>())
    kit::SetSprite(*ticket, "ChefTicket", "events");
  spawner.gemObjStarCollect = AddTemplate(shelf.node(), "StarHaulGemIcon", kit::Icon::kGem);
  if (auto* gem = spawner.gemObjStarCollect->GetComponent<platform::UiImage>())
    kit::SetSprite(*gem, "StarHaulGem", "star_haul");
  BindMenuCounters(scene, spawner);
  return spawner;
}

}  // namespace kalvette
