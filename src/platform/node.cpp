/*
 * Keeps the tree of nodes and the state that follows from it: ownership, scene, activity and world
 * matrix. A parent owns its children and a scene owns its roots, so moving a node takes the owning
 * pointer out of one list and puts it into another. Activity is pushed down the tree at once and
 * reported to World, while world matrices are only marked stale and are rebuilt when next read.
 */
#include "platform/node.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <stdexcept>

#include "platform/scene.h"
#include "platform/world.h"

namespace platform {

void NodeAccess::SetCloner(Component& c, std::unique_ptr<Component> (*cloner)(const Component&)) { c.cloner_ = cloner; }

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}

Node::~Node() {
  // Children and components go with the node; their handles are released by
  // their own destructors unless destruction released them already.
  components_.clear();
  children_.clear();
}

Node* Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw std::out_of_range("child index " + std::to_string(index) + " of " + Path());
  }
  return children_[static_cast<std::size_t>(index)].get();
}

// Takes one name per step: "a/b" looks for a among the children, then for b among a's. An empty
// path gives null, not this node.
Node* Node::Find(std::string_view path) const {
  const Node* at = this;
  while (!path.empty() && at) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    for (const auto& c : at->children_) {
      if (!c->destroying_ && c->name == part) {
        next = c.get();
        break;
      }
    }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(at == this ? nullptr : at);
}

// The whole list of direct children is tried before any of them is entered, so a direct child wins
// over a deeper match under an earlier sibling.
Node* Node::FindDeep(std::string_view wanted) const {
  for (const auto& c : children_) {
    if (!c->destroying_ && c->name == wanted) return c.get();
  }
  for (const auto& c : children_) {
    if (Node* n = c->FindDeep(wanted)) return n;
  }
  return nullptr;
}

// Hands the owning pointer to the caller, who must store it or the node dies. Null when no list
// holds this node. scene_ stays as it was, so SetParent sets it afterwards.
std::unique_ptr<Node> Node::DetachFromOwner() {
  std::vector<std::unique_ptr<Node>>* list = nullptr;
  if (parent_) {
    list = &parent_->children_;
  } else if (scene_) {
    list = &scene_->roots_;
  }
  std::unique_ptr<Node> owned;
  if (list) {
    for (auto it = list->begin(); it != list->end(); ++it) {
      if (it->get() == this) {
        owned = std::move(*it);
        list->erase(it);
        break;
      }
    }
  }
  parent_ = nullptr;
  return owned;
}

void Node::SetParent(Node* newParent, bool keepWorldTransform) {
  if (newParent == parent_ && newParent) {
    SetSiblingIndex(ChildCount() == 0 ? 0 : newParent->ChildCount());
    return;
  }
  // Starting at newParent itself also refuses a node as its own parent. Nothing is detached yet,
  // so a refusal leaves the tree unchanged.
  for (Node* p = newParent; p; p = p->parent_) {
    if (p == this) throw std::logic_error("cannot parent " + Path() + " under its own descendant");
  }
  // Read while the old parent is still linked, as the matrix is built through it.
  glm::mat4 world = LocalToWorld();
  Scene* targetScene = newParent ? newParent->scene_ : (scene_ ? scene_ : SceneManager::ActiveScene());
  std::unique_ptr<Node> owned = DetachFromOwner();
  if (!owned) throw std::logic_error("node " + name + " has no owner");
  parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(std::move(owned));
  } else {
    targetScene->roots_.push_back(std::move(owned));
  }
  // Must come before the activity refresh below, which counts a node without a scene as inactive.
  SetSceneRecursive(targetScene);
  if (keepWorldTransform) {
    glm::mat4 local = newParent ? glm::inverse(newParent->LocalToWorld()) * world : world;
    glm::vec3 skew;
    glm::vec4 perspective;
    glm::decompose(local, localScale_, localRotation_, localPosition_, skew, perspective);
  }
  MarkDirty();
  RefreshActiveInHierarchy(newParent ? newParent->activeInHierarchy_ : true);
}

void Node::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->SetSceneRecursive(scene);
}

int Node::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void Node::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  int from = SiblingIndex();
  if (from < 0) return;
  int last = static_cast<int>(list.size()) - 1;
  // This is the final position, with the node itself counted. Moving a in [a, b, c] to 2 leaves
  // [b, c] after the erase, and inserting at 2 gives [b, c, a].
  int to = index < 0 ? 0 : (index > last ? last : index);
  auto owned = std::move(list[static_cast<std::size_t>(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(owned));
}

std::string Node::Path() const {
  std::string path = name;
  for (const Node* p = parent_; p; p = p->parent_) path.insert(0, "/").insert(0, p->name);
  return path;
}

bool Node::IsChildOf(const Node& ancestor) const {
  for (const Node* p = this; p; p = p->parent_) {
    if (p == &ancestor) return true;
  }
  return false;
}

// Only this node's own switch changes. A child that was switched off by itself stays off when the
// parent comes back on.
void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void Node::RefreshActiveInHierarchy(bool parentActive) {
  bool now = parentActive && activeSelf_ && scene_ != nullptr && !destroying_;
  // An unchanged result ends the walk, as children depend on this node only through
  // activeInHierarchy_.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now) {
    World::Get().Activate(*this);
  } else {
    World::Get().Deactivate(*this);
  }
  // Hooks may add or remove children: walk by index and re-check.
  for (std::size_t i = 0; i < children_.size(); ++i) {
    Node* child = children_[i].get();
    child->RefreshActiveInHierarchy(activeInHierarchy_);
  }
}

void Node::AddComponentImpl(std::unique_ptr<Component> c) {
  c->node_ = this;
  Component& ref = *c;
  components_.push_back(std::move(c));
  World::Get().OnComponentAdded(ref);
}

// --- transform ---

void Node::MarkDirty() {
  // Relies on a stale node having only stale descendants, which holds because LocalToWorld brings
  // the ancestors up to date before the node. Repeated changes with no read between them therefore
  // walk the subtree once.
  if (worldDirty_) return;
  worldDirty_ = true;
  for (auto& c : children_) c->MarkDirty();
}

void Node::SetLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  MarkDirty();
}
void Node::SetLocalRotation(const glm::quat& r) {
  localRotation_ = r;
  MarkDirty();
}
void Node::SetLocalScale(const glm::vec3& s) {
  localScale_ = s;
  MarkDirty();
}
void Node::SetLocalEulerZ(float degrees) {
  SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}
float Node::LocalEulerZ() const { return glm::degrees(glm::eulerAngles(localRotation_).z); }

const glm::mat4& Node::LocalToWorld() const {
  if (worldDirty_) {
    // Scale acts first, then rotation, then translation. With scale 2, a quarter turn about z and
    // position (5, 0, 0), the point (1, 0, 0) goes to (2, 0, 0), then (0, 2, 0), then (5, 2, 0).
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1), localScale_);
    world_ = parent_ ? parent_->LocalToWorld() * local : local;
    worldDirty_ = false;
    ++version_;
  }
  return world_;
}

// Rebuilds first, so pending changes are counted. Several setters between two reads raise the
// number by one, since only a rebuild raises it.
std::uint64_t Node::TransformVersion() const {
  LocalToWorld();
  return version_;
}

void Node::SetPosition(const glm::vec3& world) {
  SetLocalPosition(parent_ ? glm::vec3(parent_->WorldToLocal() * glm::vec4(world, 1)) : world);
}

glm::quat Node::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

void Node::SetRotation(const glm::quat& world) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * world : world);
}

// Multiplies axis by axis and leaves rotation out of account.
glm::vec3 Node::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }

}  // namespace platform
