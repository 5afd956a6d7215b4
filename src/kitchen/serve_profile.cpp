#include "kitchen/serve_profile.h"

#include <algorithm>

namespace kalvette {

bool ServeKindProfile::Serves(int id) const { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

const ServeKindProfile* ServeProfile::Match(int iconId, int deliveredId, bool isDish) const {
  if (iconId != deliveredId) return nullptr;
  for (const ServeKindProfile& k : kinds)
    if ((k.kind == ServeKind::kDish) == isDish && (isDish || k.Serves(deliveredId))) return &k;
  return nullptr;
}

const ServeKindProfile* ServeProfile::Of(ServeKind kind) const {
  for (const ServeKindProfile& k : kinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

}  // namespace kalvette
