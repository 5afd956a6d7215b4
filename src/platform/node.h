#pragma once
// A node of the scene tree: a name, a 3D transform, ordered children and
// components. Being active (itself and through its parents) is a switch of its
// own; components, renderers and colliders have their own switches on top.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"

namespace platform {

class Component;
class Scene;

class Node final : public Object {
 public:
  explicit Node(std::string name);
  ~Node() override;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  std::string name;

  // --- tree ---
  Node* Parent() const { return parent_; }
  Scene* GetScene() const { return scene_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node* Child(int index) const;  // checked: throws std::out_of_range
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  // Looks up a direct child by name, or a path "a/b/c"; inactive ones included.
  Node* Find(std::string_view path) const;
  // Depth-first search of the subtree (self excluded) by name; inactive ones included.
  Node* FindDeep(std::string_view name) const;
  // Appends this node as the last child of parent (nullptr: a root of its scene).
  void SetParent(Node* parent, bool keepWorldTransform = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  std::string Path() const;  // "Root/Child/Leaf"
  bool IsChildOf(const Node& ancestor) const;

  // --- activity ---
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // --- components ---
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args);
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // --- transform ---
  const glm::vec3& LocalPosition() const { return localPosition_; }
  const glm::quat& LocalRotation() const { return localRotation_; }
  const glm::vec3& LocalScale() const { return localScale_; }
  void SetLocalPosition(const glm::vec3& p);
  void SetLocalRotation(const glm::quat& r);
  void SetLocalScale(const glm::vec3& s);
  void SetLocalEulerZ(float degrees);
  float LocalEulerZ() const;

  glm::vec3 Position() const { return glm::vec3(LocalToWorld()[3]); }
  void SetPosition(const glm::vec3& world);
  glm::quat Rotation() const;
  void SetRotation(const glm::quat& world);
  glm::vec3 LossyScale() const;
  const glm::mat4& LocalToWorld() const;
  glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
  glm::vec3 TransformPoint(const glm::vec3& local) const { return glm::vec3(LocalToWorld() * glm::vec4(local, 1)); }
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1));
  }

  // Bumped whenever this node's world transform may have changed.
  std::uint64_t TransformVersion() const;

 private:
  friend class Scene;
  friend class SceneManager;
  friend class World;
  friend class Component;
  friend Node& Instantiate(const Node&, Node*, bool);
  friend class NodeCloner;

  Node(std::string name, Reserved slot) : Object(slot), name(std::move(name)) {}
  void AddComponentImpl(std::unique_ptr<Component> c);
  void MarkDirty();
  void RefreshActiveInHierarchy(bool parentActive);
  void SetSceneRecursive(Scene* scene);
  std::unique_ptr<Node> DetachFromOwner();

  Node* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  bool persistent_ = false;  // survives scene loads

  glm::vec3 localPosition_{0};
  glm::quat localRotation_{1, 0, 0, 0};
  glm::vec3 localScale_{1};
  mutable glm::mat4 world_{1};
  mutable bool worldDirty_ = true;
  mutable std::uint64_t version_ = 1;
};

}  // namespace platform

#include "platform/node_inl.h"
