/*
 * Tells the filling machinery how long a cup takes, which level it shows and what the full drink
 * is worth. Each answer is looked up through the row when asked; nothing is cached here.
 */
#include "appliances/row_drink_filling.h"

#include "appliances/pan_cooking_rows.h"
#include "level/play_mode.h"
#include "state/global_tables.h"
#include "state/run_context.h"

namespace kalvette {

int RowDrinkFilling::FillSeconds() const {
  if (PlayMode::Current().ChefKitchen()) return Global::superChefModeCookingTime;
  const ApplianceUpgrade* dispensers = rows::Appliance(row_.applianceRow);
  // Without an appliance entry the time is 0 seconds.
  return dispensers ? rows::At(dispensers->preprationTime, dispensers->upgradeLevel) : 0;
}

int RowDrinkFilling::DrinkLevel() const { return rows::Shown(rows::Product(row_.productRow)); }

DrinkProduct RowDrinkFilling::Ready() const {
  return {row_.productId, rows::PriceAtStored(rows::Product(row_.productRow)), row_.xp ? *row_.xp : 0};
}

}  // namespace kalvette
