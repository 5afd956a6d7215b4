#include "customers/customer_characters.h"

#include <algorithm>
#include <array>

#include "customers/customer_id.h"
#include "customers/move_customer.h"
#include "customers/order_bubble_sizes.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "platform/warm_pages.h"
#include "shell/sound_clips.h"
#include "state/global_tables.h"

namespace kalvette {
namespace {

using platform::AnimationClip;
using platform::Node;

// Each standing mood and the walk that goes with it; the face is the sprite's number.
struct Mood {
  std::string_view stand;
  std::string_view walk;  // empty: this mood walks with another's walk
  int face;
};
constexpr std::array<Mood, 5> kMoods = {{{"Normal", "Walk", 1},
                                         {"NoExpression", "NoExpressionWalk", 2},
                                         {"Disappointed", "DisappointedWalk", 3},
                                         {"Angry", "AngryWalk", 4},
                                         {"Furious", "", 5}}};
constexpr int kBlink = 0;

// Where the parts sit on a character, in world units from its feet: the bubble
// at its left with its tail at the face, the bar down the bubble's left edge,
// the dessert's bubble a small gap right of the order bubble's tail, over the
// customer's own head and hung a little below a one-dish bubble's top, so its
// tail drops straight onto that head: level with the order's top it floated
// between two customers and pointed at neither, and much lower it strays off a
// one-dish order. Tucked under the order bubble's edge it read as a scrap stuck
// on that bubble's side, its bar as a thermometer between the two. The
// dessert's own bar runs down its left edge like every other bubble's.
constexpr glm::vec3 kBubble{-1.8f, 3.0f, -0.1f};
constexpr glm::vec3 kDessert{0.22f, 3.55f, -0.1f};
constexpr glm::vec3 kDessertBar{kDessert.x - 0.43f, kDessert.y - 0.45f, -0.15f};
// The dessert reads at the size of the dishes in the order bubble.
constexpr float kDessertScale = 0.9f;
constexpr glm::vec3 kBar{-2.65f, 2.05f, -0.15f};
constexpr glm::vec3 kLike{0, 3.9f, -0.1f};
// The hearts sit on the customer's own shoulder, under the tip of the
// bubble's tail: hung under the bubble's far corner they read as the
// neighbour's, or as a thing in the backdrop.
constexpr glm::vec3 kHearts{-0.85f, 0.72f, -0.2f};
// The bubble for one, two or three dishes and the bar along its left edge:
// the first dish sits at the top, so the smaller bubbles are the top of the
// largest, and their bars shorter.
struct BubbleSize {
  std::string_view frame;
  glm::vec3 bar;
  float barLength;
};
constexpr std::array<BubbleSize, 3> kBubbleSizes = {{{"orderBubble1", {kBar.x, 3.45f, kBar.z}, 0.45f},
                                                     {"orderBubble2", {kBar.x, 2.88f, kBar.z}, 0.7f},
                                                     {"orderBubble3", kBar, 1.0f}}};
constexpr std::array<glm::vec3, 3> kItemMarks = {glm::vec3{-2.0f, 3.76f, 0}, {-2.0f, 2.97f, 0}, {-2.0f, 2.22f, 0}};

std::string FaceName(std::string_view kind, int face) { return std::string(kind) + std::to_string(face); }

// Standing: the mood's face, with a blink now and then.
std::shared_ptr<AnimationClip> StandClip(std::string_view kind, const Mood& m, const SpriteFinder& art) {
  auto clip =
      std::make_shared<AnimationClip>(AnimationClip{.name = std::string(m.stand), .length = 3.2f, .loop = true});
  auto face = art(FaceName(kind, m.face));
  clip->sprite.push_back({"", {{0, face}, {3.0f, art(FaceName(kind, kBlink))}, {3.12f, face}}});
  clip->localPosition.push_back({"", {{0, {0, 0, 0}}, {1.6f, {0, 0.04f, 0}}, {3.2f, {0, 0, 0}}}});
  // Upright: a walk that ends part way through its sway would otherwise leave the body leaning.
  clip->rotationZ.push_back({"", {{0, 0}}});
  return clip;
}

// How a person of each age walks: a stride's length in seconds, how high the
// body bobs and how far it sways. A child bounces quick and high, the old
// take short gentle steps, so a row of people walking in never moves as one.
struct Gait {
  float stride, bob, sway;
};
constexpr std::array<Gait, 4> kGaits = {{{0.48f, 0.2f, 6}, {0.6f, 0.14f, 4}, {0.64f, 0.12f, 3.5f}, {0.8f, 0.07f, 2}}};

// Walking has no frames of its own: the body bobs twice a stride and sways from side to side.
std::shared_ptr<AnimationClip> WalkClip(std::string_view kind, const Mood& m, const SpriteFinder& art, Age age) {
  const Gait& g = kGaits[static_cast<std::size_t>(age)];
  const float q = g.stride / 4;
  auto clip =
      std::make_shared<AnimationClip>(AnimationClip{.name = std::string(m.walk), .length = g.stride, .loop = true});
  clip->sprite.push_back({"", {{0, art(FaceName(kind, m.face))}}});
  clip->localPosition.push_back(
      {"", {{0, {0, 0, 0}}, {q, {0, g.bob, 0}}, {2 * q, {0, 0, 0}}, {3 * q, {0, g.bob, 0}}, {g.stride, {0, 0, 0}}}});
  clip->rotationZ.push_back({"", {{0, 0}, {q, g.sway}, {2 * q, 0}, {3 * q, -g.sway}, {g.stride, 0}}});
  return clip;
}

platform::SpriteRenderer& Picture(Node& n, const SpriteFinder& art, std::string_view name, int order) {
  auto& r = n.AddComponent<platform::SpriteRenderer>();
  r.sprite = art(name);
  r.sortingLayer = Global::defaultCharacterLayer[0];
  r.sortingOrder = order;
  return r;
}

Node& Part(Node& parent, std::string name, glm::vec3 at) {
  Node& n = platform::CreateNode(std::move(name), &parent);
  n.SetLocalPosition(at);
  return n;
}

}  // namespace

SpriteFinder CustomerArt() {
  // Read once a run: every street scene builds its customers from the same pages.
  static const std::shared_ptr<platform::SpriteSheet> sheet = [] {
    std::shared_ptr<platform::SpriteSheet> loaded;
    if (auto path = platform::Resources::Find("bundles/customers.kvb")) {
      std::string error;
      loaded = platform::SpriteSheet::Load(path->string(), &error);
      if (!loaded) platform::LogError("The customers' art could not be read: {}", error);
    }
    return loaded;
  }();
  return [](std::string_view name) { return sheet ? sheet->Find(name) : nullptr; };
}

std::shared_ptr<const platform::AnimatorController> CustomerAnimations(std::string_view kind, const SpriteFinder& art,
                                                                       Age age) {
  auto c = std::make_shared<platform::AnimatorController>();
  c->name = std::string(kind) + "Moods";
  c->initialState = "Normal";
  for (const Mood& m : kMoods) {
    c->states.push_back({std::string(m.stand), StandClip(kind, m, art)});
    c->parameters.push_back({std::string(m.stand)});
    c->transitions.push_back(
        {.to = std::string(m.stand), .conditions = {platform::Condition::Trigger(std::string(m.stand))}});
    if (m.walk.empty()) continue;
    c->states.push_back({std::string(m.walk), WalkClip(kind, m, art, age)});
    c->parameters.push_back({std::string(m.walk)});
    c->transitions.push_back(
        {.to = std::string(m.walk), .conditions = {platform::Condition::Trigger(std::string(m.walk))}});
  }
  return c;
}

Node& BuildCustomerCharacter(Node& parent, int index, const CustomerLook& look, const SpriteFinder& art) {
  Node& root = platform::CreateNode("Customer" + std::to_string(index + 1), &parent);
  std::string kind(look.kind.substr(0, look.kind.size() - 1));  // the prefix without its underscore

  Node& body = Part(root, kind, {0, 0, 0});
  Picture(body, art, FaceName(look.kind, 1), 0);
  auto& animator = body.AddComponent<platform::Animator>(CustomerAnimations(look.kind, art, look.age));

  Node& bubble = Part(root, "ItemPlace", kBubble);
  Picture(bubble, art, "orderBubble3", 1).SetEnabled(false);
  Node& marks = Part(root, "Item Pos", {0, 0, 0});
  for (int i = 0; i < 3; ++i) Part(marks, "Item pos" + std::to_string(i + 1), kItemMarks[static_cast<size_t>(i)]);
  // The dessert's bubble shows and hides with its node, while a dessert is asked for.
  Node& dessert = Part(root, "Special Item Pos", kDessert);
  Picture(dessert, art, "dessertBubble", 0);  // under the order bubble, over the body
  dessert.SetActive(false);

  Node& barFrame = Part(root, "WaitingBar", kBar);
  Picture(barFrame, art, "waitingBarFrame", 2);
  Node& barFill = Part(barFrame, "Fill", {0, 0.02f, -0.01f});
  Picture(barFill, art, "waitingBarFill", 3);
  barFrame.SetActive(false);
  // Upright like the patience bar: the dessert's patience is the fill's height.
  Node& dessertBar = Part(root, "SpecialItemWaitingBar", kDessertBar);
  Picture(dessertBar, art, "dessertBarFrame", 2);
  Picture(Part(dessertBar, "Fill", {0, 0.02f, -0.01f}), art, "dessertBarFill", 3);
  dessertBar.SetActive(false);

  Node& like = Part(root, "LikeMarker", kLike);
  Picture(like, art, "likeMarker", 4);
  like.SetActive(false);
  Node& hearts = Part(root, "Hearts", kHearts);
  Picture(hearts, art, "heartFull", 4);
  auto& heartFaces = hearts.AddComponent<PatienceHearts>();
  heartFaces.bar = platform::Ref(&barFill);
  heartFaces.faces = {art("heartFull"), art("heartHalf"), art("heartEmpty")};

  auto& bubbleSizes = root.AddComponent<OrderBubbleSizes>();
  for (std::size_t i = 0; i < kBubbleSizes.size(); ++i) {
    const BubbleSize& size = kBubbleSizes[i];
    bubbleSizes.sizes[i] = {art(size.frame), size.bar, size.barLength, kHearts};
  }

  auto& move = root.AddComponent<MoveCustomer>();
  move.customerAnimator = platform::Ref(&animator);
  move.CustomerAnimatorController = animator.Controller();
  move.LikeObjForSuperChef = move.LikeObjForQuilloEvent = platform::Ref(&like);
  move.specialItemBg = platform::Ref(&dessert);
  move.customerNumber = index;
  move.specialItemScale = kDessertScale;
  for (const auto& voice : SoundClips::CharacterVoices(index)) move.customerVoices.push_back(voice);
  move.SetEnabled(false);
  auto& traits = root.AddComponent<CustomerCharacterstics>();
  traits.isWearingGlasses = look.glasses;
  traits.isKid = look.kid;
  traits.isWoman = look.woman;
  root.AddComponent<CustomerID>();
  auto& touch = root.AddComponent<platform::BoxCollider>();
  touch.offset = {0, 1.8f};
  touch.size = {2.0f, 3.6f};
  root.SetActive(false);
  return root;
}

std::vector<platform::Ref<Node>> BuildCustomers(Node& parent, const std::array<platform::Ref<Node>, 2>& exits,
                                                const std::vector<CustomerLook>& cast) {
  const SpriteFinder art = CustomerArt();
  std::vector<platform::Ref<Node>> characters;
  auto& warm = parent.AddComponent<platform::WarmPages>();
  for (size_t i = 0; i < cast.size(); ++i) {
    if (auto face = art(FaceName(cast[i].kind, 1));
        face && std::find(warm.pages.begin(), warm.pages.end(), face->texture) == warm.pages.end())
      warm.pages.push_back(face->texture);
    Node& c = BuildCustomerCharacter(parent, static_cast<int>(i), cast[i], art);
    c.GetComponent<MoveCustomer>()->customerGoingTarget = exits;
    if (exits[0]) c.SetPosition(exits[0]->Position());  // they come in from the side
    characters.push_back(platform::Ref(&c));
  }
  return characters;
}

void PatienceHearts::Update() {
  auto* picture = node().GetComponent<platform::SpriteRenderer>();
  if (!bar || !picture || faces.size() < 3) return;
  // The hearts tell the patience the bar shows, so they come and go with it: a customer walking in or out
  // shows none, or one passing behind a seated customer would add a second heart to that customer's place.
  picture->SetEnabled(bar->ActiveInHierarchy());
  const float h = bar->LocalScale().y;
  picture->sprite = faces[h >= MoveCustomer::kDisappointed ? 0 : h >= MoveCustomer::kAngry ? 1 : 2];
}

}  // namespace kalvette
