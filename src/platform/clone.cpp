// Deep copies of node subtrees.

#include "platform/log.h"
#include "platform/scene.h"
#include "platform/world.h"

namespace platform {

// Copies a subtree in two passes: Reserve gives the nodes and components new handles, then Copy
// builds them. Reserving first lets a reference to a node that is copied later still be remapped.
class NodeCloner {
 public:
  static void Reserve(const Node& n, CloneContext& ctx) {
    ctx.remap[CloneContext::Key(n.handle())] = registry::Reserve();
    for (auto& c : n.components_) ctx.remap[CloneContext::Key(c->handle())] = registry::Reserve();
    for (auto& child : n.children_) Reserve(*child, ctx);
  }

  // Builds the copy of n (already reserved) detached from any tree.
  static std::unique_ptr<Node> Copy(const Node& n, const CloneContext& ctx) {
    // The copy takes the slot reserved for it, so references to it remap.
    std::unique_ptr<Node> copy(new Node(n.name, Object::Reserved{ctx.Map(n.handle())}));
    copy->localPosition_ = n.localPosition_;
    copy->localRotation_ = n.localRotation_;
    copy->localScale_ = n.localScale_;
    copy->activeSelf_ = n.activeSelf_;
    for (auto& c : n.components_) {
      if (!c->Alive()) continue;
      std::unique_ptr<Component> cc = c->cloner_ ? c->cloner_(*c) : nullptr;
      if (!cc) {
        LogError("component of {} cannot be copied", n.Path());
        // Gives back the reserved handle, since no object will take it.
        registry::Release(ctx.Map(c->handle()));
        continue;
      }
      // Set only after the cloner has run, so a component's copy constructor can't call node() on
      // the new object.
      cc->node_ = copy.get();
      copy->components_.push_back(std::move(cc));
    }
    for (auto& child : n.children_) {
      if (!child->Alive()) continue;
      auto cc = Copy(*child, ctx);
      cc->parent_ = copy.get();
      copy->children_.push_back(std::move(cc));
    }
    return copy;
  }
};

Node& Instantiate(const Node& source, Node* parent, bool keepWorldTransform) {
  CloneContext ctx;
  NodeCloner::Reserve(source, ctx);
  CloneContext* previous = CloneContext::Current();
  // Makes the handle map reachable while component copies are built. The previous one is restored
  // even on an exception, so a nested Instantiate doesn't disturb the outer one.
  CloneContext::Current() = &ctx;
  std::unique_ptr<Node> copy;
  try {
    copy = NodeCloner::Copy(source, ctx);
  } catch (...) {
    CloneContext::Current() = previous;
    throw;
  }
  CloneContext::Current() = previous;
  copy->name = source.name + "(Clone)";

  World& world = World::Get();
  world.BeginBuild();
  // The node lives on the heap, so this reference outlasts the move of its owner below.
  Node& n = *copy;
  Scene* scene = parent ? parent->GetScene() : SceneManager::ActiveScene();
  glm::mat4 sourceWorld = source.LocalToWorld();
  n.parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(copy));
  } else {
    scene->roots_.push_back(std::move(copy));
  }
  n.SetSceneRecursive(scene);
  n.MarkDirty();
  // Without this the copied local transform applies under the new parent. Only the position is
  // carried over, not world rotation or scale.
  if (keepWorldTransform) n.SetPosition(glm::vec3(sourceWorld[3]));
  n.RefreshActiveInHierarchy(parent ? parent->ActiveInHierarchy() : true);
  world.EndBuild({&n});
  return n;
}

}  // namespace platform
