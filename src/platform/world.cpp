/*
 * Runs the game's fixed frame and owns what it works on: update lists, routines, delayed calls,
 * phase hooks and the memory of destroyed objects. Enabling a component puts it in the update
 * lists and queues its Start for a Step. Hooks may change these lists while Step walks them, so
 * removal only nulls a slot or sets a flag, and Step clears the leftovers later. Destroyed objects
 * lose their registry handles at once, but their memory is held until near the end of Step, after
 * the ended routines are dropped.
 */
#include "platform/world.h"

#include <algorithm>
#include <unordered_map>

#include "platform/collider.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/pointer.h"
#include "platform/scene.h"

namespace platform {

struct World::Invocation {
  Handle owner;
  MethodKey key;
  std::function<void()> call;
  // Scaled clock time of the next call; a repeating call moves it on by its rate.
  double due = 0;
  double rate = -1;  // below 0: once
  bool cancelled = false;
};

struct PhaseHook {
  FramePhase phase;
  int order;
  // Registration number, which keeps hooks of equal phase and order in the order they were added.
  int seq;
  std::function<void()> hook;
};

struct World::Impl {
  std::vector<Component*> updaters;
  std::vector<Component*> lateUpdaters;
  std::vector<Ref<Component>> pendingStart;
  std::vector<Ref<Node>> destroyNodes;
  std::vector<Ref<Component>> destroyComponents;
  std::vector<std::unique_ptr<Node>> buriedNodes;
  std::vector<std::unique_ptr<Component>> buriedComponents;
  std::vector<std::unique_ptr<RoutineTask>> tasks;
  // Points into tasks without owning; an entry must go before its task does.
  std::unordered_map<std::uint64_t, RoutineTask*> taskById;
  std::vector<RoutineId> endOfFrame;
  std::uint64_t nextRoutine = 1;
  std::vector<Invocation> invocations;
  std::vector<PhaseHook> hooks;
  double accumulator = 0;
  bool realtimeExternal = false;  // a window drives real time
  int loadsStepped = 0;           // the scene loads a frame had begun after
};

namespace {
std::unique_ptr<World>& Slot() {
  static std::unique_ptr<World> world;
  return world;
}

// Nulls the entry instead of erasing it, so a walk under way keeps its indices and the other
// components' slots stay right. The slot becomes -1, so a second call does nothing.
void RemoveFrom(std::vector<Component*>& list, int& slot) {
  if (slot >= 0 && slot < static_cast<int>(list.size())) list[static_cast<std::size_t>(slot)] = nullptr;
  slot = -1;
}
}  // namespace

World::World() : impl_(std::make_unique<Impl>()) {
  // Touch is read before any update; trigger overlaps once everything moved.
  AddPhaseHook(
      FramePhase::kBeforeUpdate,
      [] {
        Input::BeginFrame();
        touch::Dispatch();
      },
      -1000);
  AddPhaseHook(FramePhase::kLate, [] { physics::UpdateTriggers(); }, 1000);
}
World::~World() = default;

World& World::Get() {
  auto& w = Slot();
  if (!w) w.reset(new World());
  return *w;
}

void World::Reset() {
  // Scenes are reset while the old world is still in its slot. Routine frames then go before the
  // buried objects they may refer to.
  SceneManager::ResetAll();
  auto& w = Slot();
  if (w) {
    w->impl_->tasks.clear();
    w->impl_->taskById.clear();
    w->impl_->buriedComponents.clear();
    w->impl_->buriedNodes.clear();
  }
  w.reset(new World());
}

void World::ReportException(const Component* owner, const char* what, const char* message) {
  std::string where = owner && owner->HasNode() ? owner->node().Path() : std::string("(no node)");
  LogError("exception in {} of {}: {}", what, where, message);
}

void World::AddPhaseHook(FramePhase phase, std::function<void()> hook, int order) {
  int seq = static_cast<int>(impl_->hooks.size());
  impl_->hooks.push_back({phase, order, seq, std::move(hook)});
  std::sort(impl_->hooks.begin(), impl_->hooks.end(), [](const PhaseHook& a, const PhaseHook& b) {
    if (a.phase != b.phase) return a.phase < b.phase;
    return a.order != b.order ? a.order < b.order : a.seq < b.seq;
  });
}

// ---------------------------------------------------------------- lifecycle

namespace {

void AddTo(std::vector<Component*>& list, Component* c, int& slot) {
  slot = static_cast<int>(list.size());
  list.push_back(c);
}

}  // namespace

void World::OnComponentAdded(Component& c) {
  if (building_ > 0) return;
  if (!c.node().ActiveInHierarchy()) return;
  // Set before the call, so that an enable made from inside Awake does not run Awake again.
  c.awoken_ = true;
  Guard(&c, "Awake", [&] { c.Awake(); });
  // Awake may have destroyed, disabled, deactivated or already enabled the component, so all of it
  // is checked afresh.
  if (c.Alive() && c.enabled_ && c.node().ActiveInHierarchy() && !c.enabledCalled_) EnableComponent(c);
}

void World::Activate(Node& n) {
  if (building_ > 0) return;
  // Walks by index and reads the size anew each time, because a hook may add components to this
  // node.
  for (std::size_t i = 0; i < n.components_.size(); ++i) {
    Component* c = n.components_[i].get();
    if (!c->Alive()) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      Guard(c, "Awake", [&] { c->Awake(); });
    }
    if (c->Alive() && c->enabled_ && !c->enabledCalled_ && n.activeInHierarchy_) EnableComponent(*c);
  }
}

void World::Deactivate(Node& n) {
  for (std::size_t i = 0; i < n.components_.size(); ++i) {
    Component* c = n.components_[i].get();
    // Routines stop here for disabled components too; DisableComponent alone leaves them running.
    StopRoutinesOf(*c);
    if (c->enabledCalled_) DisableComponent(*c);
  }
}

void World::EnableComponent(Component& c) {
  if (building_ > 0 || c.enabledCalled_ || !c.HasNode() || !c.node().ActiveInHierarchy()) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    Guard(&c, "Awake", [&] { c.Awake(); });
    if (!c.Alive() || c.enabledCalled_) return;
  }
  // Set before OnEnable, so a nested enable returns early and a disable from inside the hook takes
  // full effect.
  c.enabledCalled_ = true;
  if (c.wantsUpdate_) AddTo(impl_->updaters, &c, c.updaterSlot_);
  if (c.wantsLateUpdate_) AddTo(impl_->lateUpdaters, &c, c.lateUpdaterSlot_);
  Guard(&c, "OnEnable", [&] { c.OnEnable(); });
  // Queued at each enable until started, so a component can be listed twice; Step skips the second
  // entry by started_.
  if (!c.started_) impl_->pendingStart.emplace_back(&c);
}

void World::DisableComponent(Component& c) {
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  RemoveFrom(impl_->updaters, c.updaterSlot_);
  RemoveFrom(impl_->lateUpdaters, c.lateUpdaterSlot_);
  Guard(&c, "OnDisable", [&] { c.OnDisable(); });
}

void World::EndBuild(const std::vector<Node*>& roots) {
  // With two nested builds the count goes 2, 1, 0, and the inner call returns before looking at
  // its roots. The outermost roots must therefore cover everything built inside.
  if (--building_ > 0) return;
  // Creation hooks, each with its enable hook, in tree order; then the starts.
  std::function<void(Node&)> awaken = [&](Node& n) {
    if (!n.activeInHierarchy_ || !n.Alive()) return;
    Activate(n);
    for (std::size_t i = 0; i < n.children_.size(); ++i) awaken(*n.children_[i]);
  };
  for (Node* r : roots) {
    if (r && r->Alive()) awaken(*r);
  }
}

// -------------------------------------------------------------- destruction

namespace {

void CollectSubtree(Node& n, std::vector<Node*>& out) {
  out.push_back(&n);
  for (auto& c : n.Children()) CollectSubtree(*c, out);
}

}  // namespace

// Immediate teardown runs in stages over the whole subtree: disable, OnDestroy, then release of
// the handles, then detachment. No handle is released here until the OnDestroy pass over the
// subtree is done.
void World::Destroy(Node& n, bool immediate) {
  if (!n.Alive()) return;
  if (!immediate) {
    impl_->destroyNodes.emplace_back(&n);
    return;
  }
  // A disable or destroy hook may ask for this node again; the flag ends that nested call.
  if (n.destroying_) return;
  n.destroying_ = true;
  // Disable hooks first (parents before children), then the destroy hooks.
  n.RefreshActiveInHierarchy(false);
  std::vector<Node*> subtree;
  CollectSubtree(n, subtree);
  for (Node* node : subtree) {
    node->destroying_ = true;
    for (auto& c : node->components_) {
      if (c->awoken_ && c->Alive()) Guard(c.get(), "OnDestroy", [&] { c->OnDestroy(); });
    }
  }
  for (Node* node : subtree) {
    for (auto& c : node->components_) {
      StopRoutinesOf(*c);
      // A null key cancels every delayed call of the component.
      CancelInvoke(*c, nullptr);
      RemoveFrom(impl_->updaters, c->updaterSlot_);
      RemoveFrom(impl_->lateUpdaters, c->lateUpdaterSlot_);
      registry::Release(c->handle());
    }
    registry::Release(node->handle());
  }
  std::unique_ptr<Node> owned = n.DetachFromOwner();
  n.scene_ = nullptr;
  if (owned) Bury(std::move(owned));
}

void World::Destroy(Component& c, bool immediate) {
  if (!c.Alive()) return;
  if (!immediate) {
    impl_->destroyComponents.emplace_back(&c);
    return;
  }
  if (c.destroying_) return;
  c.destroying_ = true;
  if (c.enabledCalled_) DisableComponent(c);
  if (c.awoken_) Guard(&c, "OnDestroy", [&] { c.OnDestroy(); });
  StopRoutinesOf(c);
  CancelInvoke(c, nullptr);
  RemoveFrom(impl_->updaters, c.updaterSlot_);
  RemoveFrom(impl_->lateUpdaters, c.lateUpdaterSlot_);
  registry::Release(c.handle());
  auto& list = c.node().components_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == &c) {
      // Moved out before the erase, so the erase drops an empty pointer and the object lives on in
      // the graveyard.
      std::unique_ptr<Component> owned = std::move(*it);
      list.erase(it);
      Bury(std::move(owned));
      break;
    }
  }
}

void World::Bury(std::unique_ptr<Node> n) { impl_->buriedNodes.push_back(std::move(n)); }
void World::Bury(std::unique_ptr<Component> c) { impl_->buriedComponents.push_back(std::move(c)); }

void Destroy(Node& n) { World::Get().Destroy(n, false); }
void Destroy(Component& c) { World::Get().Destroy(c, false); }
void DestroyImmediate(Node& n) { World::Get().Destroy(n, true); }
void DestroyImmediate(Component& c) { World::Get().Destroy(c, true); }

// ------------------------------------------------------------------ routines

RoutineId World::StartRoutine(Component& owner, Routine r) {
  if (!r.handle()) return {};
  if (!owner.Alive() || !owner.HasNode() || !owner.node().ActiveInHierarchy()) {
    LogWarning("routine not started: {} is inactive", owner.HasNode() ? owner.node().Path() : "(no node)");
    return {};
  }
  auto task = std::make_unique<RoutineTask>();
  RoutineTask* t = task.get();
  t->root = std::move(r);
  t->owner = owner.handle();
  t->id = RoutineId{impl_->nextRoutine++};
  t->current = t->root.handle();
  t->root.handle().promise().task = t;
  // Makes Ready answer false for the rest of this frame: with a start in frame 10, the first frame
  // that can pass is 11.
  t->sinceFrame = clock_.frame;
  impl_->taskById[t->id.value] = t;
  impl_->tasks.push_back(std::move(task));
  // The routine runs to its first wait inside this call. The task is already listed, so
  // StopRoutinesOf can mark it from within, and while running is set Step neither resumes nor
  // drops it.
  t->running = true;
  t->current.resume();
  t->running = false;
  return t->id;
}

void World::StopRoutine(RoutineId id) {
  auto it = impl_->taskById.find(id.value);
  // Only marks the task, since its frame may be executing right now; Step frees it at the end of
  // the frame.
  if (it != impl_->taskById.end()) it->second->stopped = true;
}

void World::StopRoutinesOf(const Component& owner) {
  for (auto& t : impl_->tasks) {
    if (t->owner == owner.handle()) t->stopped = true;
  }
}

void World::StopRoutinesUnder(const Node& n) {
  for (auto& c : n.Components()) StopRoutinesOf(*c);
  for (auto& child : n.Children()) StopRoutinesUnder(*child);
}

std::size_t World::RoutineCount() const {
  std::size_t n = 0;
  for (auto& t : impl_->tasks) n += (!t->stopped && !t->finished) ? 1 : 0;
  return n;
}

// Keeps the id rather than the task, so a routine dropped in the meantime is simply not found.
void World::QueueEndOfFrame(RoutineTask& task) { impl_->endOfFrame.push_back(task.id); }

namespace {

bool Ready(RoutineTask& t, const FrameClock& clock) {
  if (clock.frame <= t.sinceFrame) return false;
  switch (t.kind) {
    case WaitKind::kNextFrame:
      return true;
    case WaitKind::kScaled:
      // The small margin absorbs rounding in the summed steps: sixty additions of 1/60 may land
      // just under 1, and a one-second wait would then end a frame late.
      return clock.time + 1e-9 >= t.until;
    case WaitKind::kRealtime:
      return clock.realtime + 1e-9 >= t.until;
    case WaitKind::kUntil: {
      bool ready = false;
      Component* owner = static_cast<Component*>(registry::Find(t.owner));
      // Stays true when the condition throws, because the assignment below is skipped; the routine
      // then ends instead of throwing again each frame.
      bool failed = true;
      World::Guard(owner, "routine condition", [&] {
        ready = t.condition();
        failed = false;
      });
      if (failed) t.finished = true;
      return ready && !failed;
    }
    default:
      return false;
  }
}

void Resume(RoutineTask& t) {
  // The old wait is cleared before resuming, since clearing it afterwards would wipe the next
  // wait, set while the routine runs.
  t.kind = WaitKind::kNone;
  t.condition = nullptr;
  t.running = true;
  t.current.resume();
  t.running = false;
}

}  // namespace

// ----------------------------------------------------------------- the frame

namespace {

template <typename List, typename F>
void ForEachLive(List& list, F&& f) {
  // The size is read anew each time, so entries appended by f are visited in the same pass.
  for (std::size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    if (c) f(c);
  }
}

void CompactList(std::vector<Component*>& list) { std::erase(list, nullptr); }

}  // namespace

void World::Step() {
  Impl& im = *impl_;
  clock_.frame += 1;
  // A time scale of 0.5 gives 1/120 s here; at 0 scaled time stands still while frames and
  // unscaled time go on.
  clock_.deltaTime = FrameClock::kStep * clock_.timeScale;
  clock_.time += clock_.deltaTime;
  clock_.unscaledTime += FrameClock::kStep;
  if (!im.realtimeExternal) clock_.realtime += FrameClock::kStep;
  // Taken before the loads at the end of this step, so a load made there leaves SceneStepped false
  // until the next step.
  im.loadsStepped = SceneManager::LoadCount();

  auto runHooks = [&](FramePhase phase) {
    for (std::size_t i = 0; i < im.hooks.size(); ++i) {
      if (im.hooks[i].phase == phase) {
        try {
          im.hooks[i].hook();
        } catch (const std::exception& e) {
          LogError("exception in frame hook: {}", e.what());
        }
      }
    }
  };

  // Start hooks of components enabled since the last frame.
  for (int round = 0; round < 16 && !im.pendingStart.empty(); ++round) {
    // Swapping the list out lets a Start enable further components, which land in a fresh list for
    // the next round. What is left after 16 rounds waits for the next frame.
    std::vector<Ref<Component>> starting;
    starting.swap(im.pendingStart);
    for (auto& ref : starting) {
      Component* c = ref.Get();
      // A component disabled before its Start is dropped here and queued again when it is next
      // enabled.
      if (!c || c->started_ || !c->enabledCalled_) continue;
      c->started_ = true;
      Guard(c, "Start", [&] { c->Start(); });
    }
  }

  runHooks(FramePhase::kBeforeUpdate);

  ForEachLive(im.updaters, [&](Component* c) {
    // Components first enabled after the start rounds are already in the list but not started, so
    // they wait for the next frame.
    if (!c->started_ || !c->wantsUpdate_) return;
    Guard(c, "Update", [&] { c->Update(); });
    if (c->Alive() && !c->wantsUpdate_) RemoveFrom(im.updaters, c->updaterSlot_);
  });

  // Routines in the order they were started; those started this frame wait.
  for (std::size_t i = 0; i < im.tasks.size(); ++i) {
    // The list holds pointers, so this reference survives a resumed routine starting others and
    // growing the vector.
    RoutineTask& t = *im.tasks[i];
    if (t.stopped || t.finished || t.running) continue;
    if (Ready(t, clock_)) Resume(*im.tasks[i]);
  }

  // Delayed calls (scaled time).
  for (std::size_t i = 0; i < im.invocations.size(); ++i) {
    Invocation& inv = im.invocations[i];
    if (inv.cancelled) continue;
    auto* owner = static_cast<Component*>(registry::Find(inv.owner));
    if (!owner) {
      inv.cancelled = true;
      continue;
    }
    if (clock_.time + 1e-9 < inv.due) continue;
    // Copied because the call may schedule more and move the vector's storage, leaving inv
    // dangling. For the same reason due and cancelled are settled before the call, not after it.
    std::function<void()> call = inv.call;
    if (inv.rate < 0) {
      inv.cancelled = true;
    } else {
      // Counts from the due time, not from now, so lateness does not add up: due 1.00 at rate 0.5
      // gives 1.50 even when the call ran at 1.01. A rate of 0 becomes one step.
      inv.due += std::max(inv.rate, FrameClock::kStep);
    }
    Guard(owner, "delayed call", call);
  }
  std::erase_if(im.invocations, [](const Invocation& inv) { return inv.cancelled; });

  runHooks(FramePhase::kAfterUpdate);

  ForEachLive(im.lateUpdaters, [&](Component* c) {
    if (!c->started_ || !c->wantsLateUpdate_) return;
    Guard(c, "LateUpdate", [&] { c->LateUpdate(); });
    if (c->Alive() && !c->wantsLateUpdate_) RemoveFrom(im.lateUpdaters, c->lateUpdaterSlot_);
  });

  runHooks(FramePhase::kLate);

  // Deferred destruction: components first, then nodes.
  {
    std::vector<Ref<Component>> comps;
    // A component queued by one of these destroy hooks lands in the fresh list and waits for the
    // next frame; a node queued by them is still taken by the swap below.
    comps.swap(im.destroyComponents);
    for (auto& r : comps) {
      if (Component* c = r.Get()) Destroy(*c, true);
    }
    std::vector<Ref<Node>> nodes;
    nodes.swap(im.destroyNodes);
    for (auto& r : nodes) {
      if (Node* n = r.Get()) Destroy(*n, true);
    }
  }

  // End-of-frame routines, in the order they began to wait.
  {
    std::vector<RoutineId> waiting;
    // A routine that queues itself again while resumed goes into the new list and so waits for the
    // next frame; otherwise this loop might never end.
    waiting.swap(im.endOfFrame);
    for (RoutineId id : waiting) {
      auto it = im.taskById.find(id.value);
      if (it == im.taskById.end()) continue;
      RoutineTask& t = *it->second;
      if (t.stopped || t.finished || t.kind != WaitKind::kEndOfFrame) continue;
      Resume(t);
    }
  }

  runHooks(FramePhase::kEndOfFrame);

  // Drop ended routines (their frames) before the memory of destroyed objects goes.
  for (auto& t : im.tasks) {
    // Index entries go first, while the task can still be read for its id.
    if ((t->stopped || t->finished) && !t->running) im.taskById.erase(t->id.value);
  }
  std::erase_if(im.tasks,
                [](const std::unique_ptr<RoutineTask>& t) { return (t->stopped || t->finished) && !t->running; });
  CompactList(im.updaters);
  // Compacting moves entries, so each slot is rewritten; with a stale one RemoveFrom would null
  // another component's entry.
  for (std::size_t i = 0; i < im.updaters.size(); ++i) im.updaters[i]->updaterSlot_ = static_cast<int>(i);
  CompactList(im.lateUpdaters);
  for (std::size_t i = 0; i < im.lateUpdaters.size(); ++i) {
    im.lateUpdaters[i]->lateUpdaterSlot_ = static_cast<int>(i);
  }
  im.buriedComponents.clear();
  im.buriedNodes.clear();

  // Loads come last, when none of the walks above is under way.
  SceneManager::ProcessPendingLoads();
}

bool World::SceneStepped() const { return impl_->loadsStepped == SceneManager::LoadCount(); }

int World::Advance(double realSeconds, int maxSteps) {
  Impl& im = *impl_;
  // From the first call on, Step leaves realtime alone and the measured seconds are added here
  // instead, ahead of the steps that read them.
  im.realtimeExternal = true;
  im.accumulator += realSeconds;
  clock_.realtime += realSeconds;
  int steps = 0;
  // From an empty accumulator, 0.04 s runs two steps and carries about 0.007 s over. A stall of 1
  // s with maxSteps 5 runs five, and the rest is cut to half a step.
  while (im.accumulator >= FrameClock::kStep && steps < maxSteps) {
    im.accumulator -= FrameClock::kStep;
    Step();
    ++steps;
  }
  // A long stall is dropped rather than replayed.
  if (im.accumulator > FrameClock::kStep) im.accumulator = FrameClock::kStep * 0.5;
  return steps;
}

// ------------------------------------------------------------ delayed calls

void World::Schedule(Component& owner, MethodKey key, std::function<void()> call, double delay, double rate) {
  // The delay counts in scaled time, so it stands still while the time scale is 0.
  impl_->invocations.push_back({owner.handle(), key, std::move(call), clock_.time + delay, rate, false});
}

void World::CancelInvoke(const Component& owner, const MethodKey* key) {
  for (auto& inv : impl_->invocations) {
    // Only marks the entry, since this may be called from a delayed call while Step walks the
    // list; Step erases it after the walk.
    if (inv.owner == owner.handle() && (!key || inv.key == *key)) inv.cancelled = true;
  }
}

bool World::IsInvoking(const Component& owner, const MethodKey& key) const {
  for (auto& inv : impl_->invocations) {
    if (!inv.cancelled && inv.owner == owner.handle() && inv.key == key) return true;
  }
  return false;
}

}  // namespace platform
