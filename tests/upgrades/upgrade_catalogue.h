#pragma once
// The upgrade catalogue as the upgrade tests look at it, kept apart (its rows
// share a name with the save document's records).

#include "state/stored_upgrades.h"

namespace kalvette::testing {

// Empties the tables, so that every test starts from the shipped document alone.
void ClearCatalogue();
void BuyLevel(Global::KitchenUpgradeKind kind, int row);
// The seconds the pasta pans of one sauce take at their row's current level.
int RedPanSeconds();

struct ItemState {
  int level = 0;
  bool installing = false;
};
ItemState PastaItem(int item);
// The extra customers every level of the current street now gets.
int ExtraCustomers();

}  // namespace kalvette::testing
