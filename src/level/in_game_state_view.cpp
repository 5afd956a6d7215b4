// A street scene's level: the backdrop, the level's controllers and its screens.

#include "level/in_game_state_view.h"

#include <vector>

#include "customers/customer_handler.h"
#include "kitchen/street.h"
#include "level/boost_ui_handler.h"
#include "level/game_manager.h"
#include "level/game_play_timer.h"
#include "level/in_game_state.h"
#include "level/sky_band.h"
#include "platform/log.h"
#include "platform/sprite.h"
#include "platform/sprite_bands.h"
#include "platform/sprite_renderer.h"
#include "shell/effects_ahead.h"
#include "shell/menu_system.h"
#include "shell/widgets/sprites.h"
#include "state/run_context.h"

namespace kalvette {

namespace {

// A street that names no backdrop of its own shows the pasta street's.
constexpr std::string_view kStreetArt = "bundles/pasta.kvb";
constexpr std::string_view kBundleFolder = "bundles/";
constexpr std::string_view kBundleEnding = ".kvb";
constexpr int kBackdropOrder = -100;  // behind everything the kitchen draws
// The houses draw on a layer of their own, under the customers who stand
// between them and the counter.
constexpr const char* kStreetLayer = "Street";

// Besides the kitchen's loops, the level's sounds that take longest to decode,
// the stars won in play and the result screen's (whose first frames are the
// level's busiest), and those every level plays from its first customer on.
constexpr SoundState kSoundsAhead[] = {
    SoundState::SFX_STAR_IN_GAME_1,  SoundState::SFX_STAR_IN_GAME_2,  SoundState::SFX_STAR_IN_GAME_3,
    SoundState::SFX_STAR_ACHIEVED_1, SoundState::SFX_STAR_ACHIEVED_2, SoundState::SFX_STAR_ACHIEVED_3,
    SoundState::SFX_CROWD_CHEER,     SoundState::SFX_WIN_3_STARS,     SoundState::SFX_STARS_FALL,
    SoundState::SFX_ORDER_POP,       SoundState::SFX_COIN_PICK,       SoundState::SFX_COIN_DROP,
};

std::shared_ptr<platform::SpriteSheet> StreetArt() {
  // A street with no backdrop of its own uses the shared one. The bundle is
  // the one its kitchen and the interface draw from, decoded once a run.
  const Street* street = Street::Current();
  std::string bundle = street ? street->BackdropArt() : std::string();
  if (bundle.empty()) bundle = kStreetArt;
  std::string_view name = bundle;
  if (name.starts_with(kBundleFolder)) name.remove_prefix(kBundleFolder.size());
  if (name.ends_with(kBundleEnding)) name.remove_suffix(kBundleEnding.size());
  auto sheet = kit::BundleSheet(name);
  if (!sheet) platform::LogError("The street's art {} could not be read", bundle);
  return sheet;
}

platform::SpriteRenderer* Picture(platform::Scene& scene, platform::Node& parent, const char* name, glm::vec3 at,
                                  int order) {
  auto sheet = StreetArt();
  std::shared_ptr<platform::Sprite> sprite = sheet ? sheet->Find(name) : nullptr;
  if (!sprite) return nullptr;
  platform::Node& node = scene.CreateNode(name, &parent);
  node.SetLocalPosition(at);
  auto& renderer = node.AddComponent<platform::SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.sortingOrder = order;
  return &renderer;
}

constexpr float kHalfHeight = 5.3f;  // the camera's half-height: the scene's top and bottom
constexpr float kStretch = 40;       // world width the sliced counter pieces stretch to, for any screen
// A street's wide pieces are drawn 1360 across: the 1280 middle and 40 more at each side, where the
// pattern of the awning starts over. A sprite's frame can come out a pixel or two wider than that (a
// line's round end past the edge), so the pieces are laid side by side by these widths, not by their
// frames, or a sliver of the window shows between them.
constexpr float kBackdropWidth = 1360 / platform::kReferencePixelsPerUnit;
constexpr float kAwningRepeat = 1280 / platform::kReferencePixelsPerUnit;

float HeightOf(const platform::SpriteRenderer* r) { return r ? r->sprite->WorldSize().y : 0; }

// Pieces laid side by side each draw only their own span, so that no piece's soft edge (the
// filtered last pixels of its picture) lies over its neighbour. The outer end of the outermost
// piece stays open.
constexpr float kOpen = 1000;

void KeepTo(platform::SpriteRenderer& piece, float left, float right) {
  const glm::mat4& toWorld = piece.node().Parent()->LocalToWorld();
  const float worldLeft = left <= -kOpen ? -kOpen : (toWorld * glm::vec4(left, 0, 0, 1)).x;
  const float worldRight = right >= kOpen ? kOpen : (toWorld * glm::vec4(right, 0, 0, 1)).x;
  piece.clipWorld = {worldLeft, -kOpen, worldRight, kOpen};
}

// The backdrop keeps to its width and a wing follows each of its edges.
void AddBackdropWings(platform::Scene& scene, platform::Node& gamePlay, platform::SpriteRenderer& backdrop,
                      float streetY) {
  KeepTo(backdrop, -kBackdropWidth / 2, kBackdropWidth / 2);
  for (float side : {-1.f, 1.f}) {
    platform::SpriteRenderer* wing = Picture(scene, gamePlay, "backdropWing", {0, 0, 1}, kBackdropOrder);
    if (!wing) return;
    wing->node().SetLocalPosition({side * (kBackdropWidth + wing->sprite->WorldSize().x) / 2, streetY, 1});
    wing->flipX = side < 0;
    wing->opaque = true;
    wing->sortingLayer = kStreetLayer;
    if (side < 0)
      KeepTo(*wing, -kOpen, -kBackdropWidth / 2);
    else
      KeepTo(*wing, kBackdropWidth / 2, kOpen);
  }
}

// The awning's pattern repeats across the middle, so copies laid one middle apart carry it on to
// the counter's ends at either side.
void AddAwning(platform::Scene& scene, platform::Node& gamePlay) {
  platform::SpriteRenderer* awning = Picture(scene, gamePlay, "awning", {0, 0, 0.8f}, kBackdropOrder + 4);
  if (!awning) return;
  const float y = kHalfHeight - HeightOf(awning) / 2;
  awning->node().SetLocalPosition({0, y, 0.8f});
  const float halfWidth = awning->sprite->WorldSize().x / 2;
  int copies = 0;
  while (copies * kAwningRepeat + halfWidth < kStretch / 2) ++copies;
  if (copies > 0) KeepTo(*awning, -kAwningRepeat / 2, kAwningRepeat / 2);
  for (int i = 1; i <= copies; ++i) {
    const float offset = i * kAwningRepeat;
    const float outer = i == copies ? kOpen : offset + kAwningRepeat / 2;
    for (float side : {-1.f, 1.f}) {
      platform::SpriteRenderer* copy = Picture(scene, gamePlay, "awning", {side * offset, y, 0.8f}, kBackdropOrder + 4);
      if (!copy) return;
      copy->node().name = "awning side";
      if (side < 0)
        KeepTo(*copy, -outer, -offset + kAwningRepeat / 2);
      else
        KeepTo(*copy, offset - kAwningRepeat / 2, outer);
    }
  }
}

// The street behind the counter, wide enough for any screen: the backdrop with a wing at each side,
// the awning over it, and the counter and kitchen top from the bottom of the screen up.
void AddBackdrop(platform::Scene& scene, platform::Node& gamePlay) {
  platform::SpriteRenderer* top = Picture(scene, gamePlay, "kitchenTop", {0, 0, 0.9f}, kBackdropOrder + 2);
  platform::SpriteRenderer* counter = Picture(scene, gamePlay, "counter", {0, 0, 0.9f}, kBackdropOrder + 3);
  float y = -kHalfHeight;
  for (platform::SpriteRenderer* piece : {top, counter}) {
    if (!piece) continue;
    piece->drawSize = {kStretch, HeightOf(piece)};
    piece->node().SetLocalPosition({0, y + HeightOf(piece) / 2, 0.9f});
    y += HeightOf(piece);
  }
  const float streetBottom = y - HeightOf(counter) / 2;
  platform::SpriteRenderer* backdrop = Picture(scene, gamePlay, "backdrop", {0, 0, 1}, kBackdropOrder);
  if (backdrop) {
    backdrop->opaque = true;
    backdrop->sortingLayer = kStreetLayer;
    const float streetY = streetBottom + HeightOf(backdrop) / 2;
    backdrop->node().SetLocalPosition({0, streetY, 1});
    AddBackdropWings(scene, gamePlay, *backdrop, streetY);
  }
  AddAwning(scene, gamePlay);
  AddSkyBand(scene, gamePlay, kStreetLayer, kBackdropOrder - 1);
}

}  // namespace

namespace {

// The street's pieces in the level's root that pick says are hidden, drawn only around covered.
template <typename Pick>
void CoverPieces(platform::Scene& scene, const glm::vec4& covered, Pick pick) {
  for (const auto& root : scene.Roots()) {
    if (root->name != "GamePlay") continue;
    // Copied first: the copies are children of the pieces, not of the root.
    std::vector<platform::SpriteRenderer*> pieces;
    for (const auto& child : root->Children()) {
      auto* piece = child->GetComponent<platform::SpriteRenderer>();
      if (piece && piece->Enabled() && pick(*piece)) pieces.push_back(piece);
    }
    for (platform::SpriteRenderer* piece : pieces) platform::DrawAround(*piece, covered);
  }
}

}  // namespace

void CoverBackdrop(platform::Scene& scene, const glm::vec4& covered) {
  CoverPieces(scene, covered, [](const platform::SpriteRenderer& p) { return p.sortingLayer == kStreetLayer; });
}

void CoverStreetFront(platform::Scene& scene, const glm::vec4& covered) {
  // The awning is the frontmost of the street's pieces; the level's own pictures draw in front of it.
  constexpr int kFrontmost = kBackdropOrder + 4;
  CoverPieces(scene, covered, [](const platform::SpriteRenderer& p) {
    return p.sortingLayer != kStreetLayer && p.sortingOrder <= kFrontmost;
  });
}

void BuildLevelInto(platform::Scene& scene) {
  MenuSystem* menu = MenuSystem::instance();
  InGameState* screen = menu ? menu->node().GetComponent<InGameState>() : nullptr;
  if (!screen) {
    platform::LogError("A street scene was built without its level screen");
    return;
  }
  DecodeEffectsAhead(kSoundsAhead, Global::cityID);
  platform::Node& gamePlay = scene.CreateNode("GamePlay");
  AddBackdrop(scene, gamePlay);
  gamePlay.SetActive(false);

  platform::Node& levelNode = scene.CreateNode("GameManager");
  GameManager& level = levelNode.AddComponent<GameManager>();
  platform::Node& customerNode = scene.CreateNode("CustomerHandler");
  customerNode.AddComponent<CustomerHandler>();
  scene.CreateNode("GamePlayTimer").AddComponent<GamePlayTimer>();
  BoostUIHandler& booster = scene.CreateNode("BoostUIHandler").AddComponent<BoostUIHandler>();

  BuildLevelHud(scene, *screen, level);
  BuildGoalPanel(scene, *screen);
  BuildDessertRefill(scene, *screen);
  BuildTimeBooster(scene, booster);

  screen->gamePlay = &gamePlay;
  screen->gameManager = &levelNode;
  screen->customerHandler = &customerNode;
  level.totalCustomerRemainingLabel = screen->totalCustomerRemainingLabel;
  // Both wait for the level's start.
  levelNode.SetActive(false);
  customerNode.SetActive(false);
}

}  // namespace kalvette
