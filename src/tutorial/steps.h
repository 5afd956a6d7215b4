#pragma once
// The groups of guide steps the game brings itself.

#include "tutorial/step_table.h"

namespace kalvette {

void AddKitchenSteps();
void AddScreenSteps();
void AddFirstScreenSteps();
void AddCityMapSteps();
void AddChefEventSteps();
void AddDailyQuestSteps();

}  // namespace kalvette
