#pragma once
// Upgrade levels of a street's rows, as the kitchens read them. Every read
// says which level it wants: the stored one (what the player paid for) or the
// effective one (what the kitchen shows; event modes lift it to the top).

#include <vector>

namespace kalvette {

enum class RowKind { ingredient, appliance, product };

// One row of a street's upgrade tables. The index is the row's position in
// the street's list, not an ingredient or product id.
struct Row {
  RowKind kind = RowKind::ingredient;
  int index = 0;
  friend bool operator==(Row, Row) = default;
};

constexpr Row IngredientRow(int index) { return {RowKind::ingredient, index}; }
constexpr Row ApplianceRow(int index) { return {RowKind::appliance, index}; }
constexpr Row ProductRow(int index) { return {RowKind::product, index}; }

// The highest upgrade level; picture lists hold one entry per level up to it.
inline constexpr int kTopLevel = 3;

namespace street_rows {
// Reads of one street's loaded rows. A row the tables do not have reads as
// level 0, unlock level 0, capacity 0 and price 0, so a short balance document
// shows less rather than reading past a list.
int StoredLevel(int city, Row row);
int UnlockLevel(int city, Row row);
// The capacity entry at the given level (clamped to the row's list).
int CapacityAt(int city, Row row, int level);
// The price entry at the given level (clamped to the row's list).
int PriceAt(int city, Row row, int level);
// An appliance row's preparation seconds at the given level (clamped to the row's list).
int PreparationAt(int city, Row row, int level);
}  // namespace street_rows

}  // namespace kalvette
