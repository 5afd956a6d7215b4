/*
 * Keeps at most one fault per path in a map behind a single lock; lookups return a copy, which
 * stays usable after another thread replaces or clears the entry.
 */
#include "sandbox/faults.h"

namespace sandbox {

void FaultSwitch::Set(std::string path, Fault fault) {
  std::lock_guard lock(mutex_);
  faults_[std::move(path)] = std::move(fault);
}

void FaultSwitch::Clear(std::string_view path) {
  std::lock_guard lock(mutex_);
  if (auto it = faults_.find(path); it != faults_.end()) faults_.erase(it);
}

void FaultSwitch::ClearAll() {
  std::lock_guard lock(mutex_);
  faults_.clear();
}

std::optional<Fault> FaultSwitch::For(std::string_view path) const {
  std::lock_guard lock(mutex_);
  if (auto it = faults_.find(path); it != faults_.end()) return it->second;
  // Reached only when the path has no entry.
  if (auto it = faults_.find(kEveryPath); it != faults_.end()) return it->second;
  return std::nullopt;
}

}  // namespace sandbox
