#pragma once
// Scenes and loading. A scene is built by a C++ function registered under its
// name. Loading happens after the current frame (code after the call still
// runs); a load may be prepared with activation held back. Nodes marked to
// survive, and all statics, outlive a load.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/node.h"

namespace platform {

class Scene {
 public:
  explicit Scene(std::string sceneName) : name(std::move(sceneName)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string name;

  // A new node, active, appended last under parent (or as a root).
  Node& CreateNode(std::string nodeName, Node* parent = nullptr);
  const std::vector<std::unique_ptr<Node>>& Roots() const { return roots_; }

 private:
  friend class Node;
  friend class SceneManager;
  friend Node& Instantiate(const Node&, Node*, bool);
  std::vector<std::unique_ptr<Node>> roots_;
};

// A scene load started with LoadAsync.
struct SceneLoad {
  std::string name;
  bool allowActivation = true;  // false holds the load back once prepared
  bool isDone = false;
  float progress = 0;  // 0.9 while held back, 1 when done
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  static void Register(std::string name, Builder builder);
  static bool IsRegistered(std::string_view name);
  // Loads after the current frame; the last request of a frame wins.
  static void Load(std::string name);
  static std::shared_ptr<SceneLoad> LoadAsync(std::string name);
  // The scene new nodes go to; never null once the world runs.
  static Scene* ActiveScene();
  static Scene& Persistent();
  // Moves a root node into the scene that survives loads.
  static void DontDestroyOnLoad(Node& root);
  // Runs pending loads now (the world calls this at the end of a frame).
  static void ProcessPendingLoads();
  static int LoadCount();  // loads completed since reset
  static void ResetAll();  // destroys every scene, forgets builders
};

// A new node in the active scene.
Node& CreateNode(std::string name, Node* parent = nullptr);

// A deep copy: components with their values, references inside the subtree
// remapped into the copy, named source + "(Clone)", placed under parent (or
// as a root of the active scene).
Node& Instantiate(const Node& source, Node* parent = nullptr, bool keepWorldTransform = false);

// Finds an active node by name or path ("a/b") across loaded scenes.
Node* FindNode(std::string_view nameOrPath);

// Calls f on every node of the loaded scenes, depth first; f returns false to stop.
void ForEachNode(const std::function<bool(Node&)>& f, bool includeInactive);

template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
  T* found = nullptr;
  ForEachNode(
      [&](Node& n) {
        found = n.GetComponent<T>();
        return found == nullptr;
      },
      includeInactive);
  return found;
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> all;
  ForEachNode(
      [&](Node& n) {
        for (T* t : n.GetComponents<T>()) all.push_back(t);
        return true;
      },
      includeInactive);
  return all;
}

// The "instance" pattern: found by type on first use, none once destroyed.
// A search that found nothing is not repeated until a component is made, since
// several per-frame rules ask for managers that a scene may not have.
template <typename T>
class Instance {
 public:
  static T* Get() {
    if (!ref_ && missedAt_ != Component::Made()) {
      ref_ = FindObjectOfType<T>(true);
      if (!ref_) missedAt_ = Component::Made();
    }
    return ref_.Get();
  }
  static void Set(T* t) { ref_ = Ref<T>(t); }

 private:
  static inline Ref<T> ref_;
  static inline std::uint64_t missedAt_ = ~std::uint64_t{0};
};

}  // namespace platform
