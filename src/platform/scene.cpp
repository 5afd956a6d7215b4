/*
 * Keeps the active and the persistent scene, the registered builders and the load requests in one
 * function-local static. Load and LoadAsync only record a request; ProcessPendingLoads later
 * destroys the active scene's roots and runs the new scene's builder. Node lookups and walks go
 * through the active scene first, then the persistent one.
 */
#include "platform/scene.h"

#include <map>

#include "platform/frame_notes.h"
#include "platform/log.h"
#include "platform/world.h"

namespace platform {
namespace {

struct Scenes {
  std::map<std::string, SceneManager::Builder, std::less<>> builders;
  std::unique_ptr<Scene> active;
  std::unique_ptr<Scene> persistent;
  std::string pending;
  // Shared with the callers of LoadAsync, who may change allowActivation while a load waits here.
  std::vector<std::shared_ptr<SceneLoad>> asyncLoads;
  int loads = 0;
};

Scenes& S() {
  static Scenes s;
  return s;
}

void DestroyRoots(Scene& scene) {
  // Copy first: destroying detaches the roots from the list.
  std::vector<Node*> roots;
  for (auto& r : scene.Roots()) roots.push_back(r.get());
  for (Node* r : roots) DestroyImmediate(*r);
}

void LoadNow(const std::string& name) {
  Scenes& s = S();
  auto it = s.builders.find(name);
  // An unknown name returns before anything is destroyed, so the current scene stays.
  if (it == s.builders.end()) {
    LogError("scene '{}' is not registered", name);
    return;
  }
  if (s.active) DestroyRoots(*s.active);
  auto scene = std::make_unique<Scene>(name);
  Scene* raw = scene.get();
  // The old scene's memory stays until the next frame ends (routines may still be unwinding).
  s.active.swap(scene);
  // After the swap this holds the replaced scene, or null on the first load. One replaced scene is
  // kept at a time, and the next replacement frees it.
  if (scene) {
    static std::vector<std::unique_ptr<Scene>> old;
    old.clear();
    old.push_back(std::move(scene));
  }
  World& world = World::Get();
  world.BeginBuild();
  FrameNotes::Timed noted(FrameWork::sceneBuilt, raw->name);
  try {
    it->second(*raw);
  } catch (const std::exception& e) {
    LogError("building scene '{}' failed: {}", name, e.what());
  }
  std::vector<Node*> roots;
  for (auto& r : raw->Roots()) roots.push_back(r.get());
  world.EndBuild(roots);
  ++s.loads;
}

}  // namespace

Scene::~Scene() = default;

Node& Scene::CreateNode(std::string nodeName, Node* parent) {
  auto owned = std::make_unique<Node>(std::move(nodeName));
  Node& n = *owned;
  // A child takes its parent's scene, even when CreateNode is called on a different one.
  n.scene_ = parent ? parent->scene_ : this;
  n.parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(owned));
  } else {
    roots_.push_back(std::move(owned));
  }
  // Runs after linking and starts from the parent's state, so a node made under an inactive parent
  // is inactive in the hierarchy too.
  n.RefreshActiveInHierarchy(parent ? parent->ActiveInHierarchy() : true);
  return n;
}

void SceneManager::Register(std::string name, Builder builder) { S().builders[std::move(name)] = std::move(builder); }

bool SceneManager::IsRegistered(std::string_view name) { return S().builders.find(name) != S().builders.end(); }

void SceneManager::Load(std::string name) { S().pending = std::move(name); }

// The load starts with activation allowed, so a caller who wants it held back must clear
// allowActivation before the next ProcessPendingLoads.
std::shared_ptr<SceneLoad> SceneManager::LoadAsync(std::string name) {
  auto load = std::make_shared<SceneLoad>();
  load->name = std::move(name);
  S().asyncLoads.push_back(load);
  return load;
}

Scene* SceneManager::ActiveScene() {
  Scenes& s = S();
  // An unnamed scene is made on demand, so nodes can be created before any load.
  if (!s.active) s.active = std::make_unique<Scene>("");
  return s.active.get();
}

Scene& SceneManager::Persistent() {
  Scenes& s = S();
  if (!s.persistent) s.persistent = std::make_unique<Scene>("DontDestroyOnLoad");
  return *s.persistent;
}

void SceneManager::DontDestroyOnLoad(Node& root) {
  Node* top = &root;
  while (top->Parent()) top = top->Parent();
  if (top != &root) LogWarning("{} is not a root: its root survives loads instead", root.Path());
  // Repeating the call for a node that already survives changes nothing.
  if (top->GetScene() == &Persistent()) return;
  top->persistent_ = true;
  auto owned = top->DetachFromOwner();
  if (!owned) return;
  Persistent().roots_.push_back(std::move(owned));
  top->SetSceneRecursive(&Persistent());
}

void SceneManager::ProcessPendingLoads() {
  Scenes& s = S();
  std::string name;
  // Taking the request out before building means that a Load made by a builder waits for the next
  // call instead of being lost.
  name.swap(s.pending);
  std::vector<std::shared_ptr<SceneLoad>> ready;
  for (auto& load : s.asyncLoads) {
    if (load->allowActivation) {
      ready.push_back(load);
    } else {
      load->progress = 0.9f;
    }
  }
  // Ready loads leave the queue before any builder runs, so a LoadAsync made while building stays
  // queued; the ready list keeps these alive.
  std::erase_if(s.asyncLoads, [](const std::shared_ptr<SceneLoad>& l) { return l->allowActivation; });
  if (!name.empty()) LoadNow(name);
  // The plain load runs first, then the ready ones in request order, each replacing the scene
  // before it. Load("A") with B and C ready builds all three and ends with C active.
  for (auto& load : ready) {
    LoadNow(load->name);
    load->progress = 1;
    // Set even when the name was not registered or the builder failed.
    load->isDone = true;
  }
}

int SceneManager::LoadCount() { return S().loads; }

void SceneManager::ResetAll() {
  Scenes& s = S();
  // Roots of both scenes go before either Scene object, and requests are cleared after that, so a
  // load asked for during teardown is dropped. Handles to dropped async loads never become done.
  if (s.active) DestroyRoots(*s.active);
  if (s.persistent) DestroyRoots(*s.persistent);
  s.active.reset();
  s.persistent.reset();
  s.builders.clear();
  s.pending.clear();
  s.asyncLoads.clear();
  s.loads = 0;
}

Node& CreateNode(std::string name, Node* parent) {
  return parent && parent->GetScene() ? parent->GetScene()->CreateNode(std::move(name), parent)
                                      : SceneManager::ActiveScene()->CreateNode(std::move(name), parent);
}

Node* FindNode(std::string_view nameOrPath) {
  std::size_t slash = nameOrPath.find('/');
  // For "a/b" this is "a", which must name a root; the rest, "b", is looked up beneath it. A name
  // without a slash matches a root or anything below one.
  std::string_view first = nameOrPath.substr(0, slash);
  Scene* scenes[] = {SceneManager::ActiveScene(), &SceneManager::Persistent()};
  for (Scene* scene : scenes) {
    for (auto& root : scene->Roots()) {
      if (!root->ActiveInHierarchy()) continue;
      if (slash == std::string_view::npos) {
        if (root->name == nameOrPath) return root.get();
        if (Node* n = root->FindDeep(nameOrPath); n && n->ActiveInHierarchy()) return n;
      } else if (root->name == first) {
        if (Node* n = root->Find(nameOrPath.substr(slash + 1)); n && n->ActiveInHierarchy()) return n;
      }
    }
  }
  return nullptr;
}

namespace {
// False means that f asked to stop, and it ends the walk at every level. An inactive node returns
// true, so its subtree is skipped but its siblings are still visited.
bool Walk(Node& n, const std::function<bool(Node&)>& f, bool includeInactive) {
  if (!includeInactive && !n.ActiveInHierarchy()) return true;
  if (!f(n)) return false;
  // Indexing with a fresh size each time lets f append children without breaking the loop; those
  // are visited too.
  for (std::size_t i = 0; i < n.Children().size(); ++i) {
    if (!Walk(*n.Children()[i], f, includeInactive)) return false;
  }
  return true;
}
}  // namespace

void ForEachNode(const std::function<bool(Node&)>& f, bool includeInactive) {
  Scene* scenes[] = {SceneManager::ActiveScene(), &SceneManager::Persistent()};
  for (Scene* scene : scenes) {
    for (std::size_t i = 0; i < scene->Roots().size(); ++i) {
      if (!Walk(*scene->Roots()[i], f, includeInactive)) return;
    }
  }
}

}  // namespace platform
