/*
 * Fills a storage slot's renderer reference at start; a childless slot keeps it empty.
 */
#include "kitchen/kitchen_records.h"

namespace kalvette {

void StorageDetails::Start() {
  if (node().ChildCount() > 0) spriteRenderer = node().Child(0)->GetComponent<platform::SpriteRenderer>();
}

}  // namespace kalvette
