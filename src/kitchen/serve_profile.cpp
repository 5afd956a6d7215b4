/*
 * Looks up a street's serving and discard rules. The lists are searched in order and the first fit
 * wins, so a narrow rule must stand before a broad one. The pointers returned lead into the
 * profile's own lists and hold only while those stay unchanged.
 */
#include "kitchen/serve_profile.h"

#include <algorithm>

namespace kalvette {

bool ServeKindProfile::Serves(int id) const { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// A product's own sound wins even when the kind itself is silent.
std::optional<SoundState> ServeKindProfile::SoundOf(int id) const {
  for (const auto& [product, own] : soundById)
    if (product == id) return own;
  return sound;
}

// Dishes skip the id list, so the first dish kind answers for every dish whose id equals the
// icon's.
const ServeKindProfile* ServeProfile::Match(int iconId, int deliveredId, bool isDish) const {
  if (iconId != deliveredId) return nullptr;
  for (const ServeKindProfile& k : kinds)
    if ((k.kind == ProductKind::dish) == isDish && (isDish || k.Serves(deliveredId))) return &k;
  return nullptr;
}

const ServeKindProfile* ServeProfile::For(int productId) const {
  for (const ServeKindProfile& k : kinds)
    if (k.Serves(productId)) return &k;
  return nullptr;
}

const ServeKindProfile* ServeProfile::Of(ProductKind kind) const {
  for (const ServeKindProfile& k : kinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

// A rule without a takes test is passed over.
const DiscardRule* ServeProfile::DiscardFor(const platform::Node& held) const {
  for (const DiscardRule& rule : discards)
    if (rule.takes && rule.takes(held)) return &rule;
  return nullptr;
}

}  // namespace kalvette
