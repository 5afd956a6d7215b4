#pragma once
// The bakery's lessons: the first square cake (sponge, cream, oven, customer,
// then the waffle iron), the first glazed cake, and the raspberry announcement
// at the start of the level that brings raspberries. The kitchen tells each
// thing the player did; a call does nothing unless it answers the step shown.

namespace kalvette {
class ProductManager;
}

namespace kalvette::bakery_lessons {

// The bakery's rows of the step table.
void AddSteps();

// A sponge went onto a plate.
void BaseSet();
// Butter cream (or glaze) was taken from its tub.
void CreamTaken(bool glaze);
// A layer went onto a cake.
void LayerLanded(const ProductManager& cake);
// A raspberry was taken from its tray.
void RaspberryTaken();
// A dressed cake was picked up from its plate.
void CakePicked();
// The cake went into an oven.
void CakeInOven();
// An oven finished its cake.
void CakeBaked();
// The baked cake was taken from its oven.
void CakeTakenOut();
// A cake reached its customer.
void CakeServed();
// The waffle iron started a batch.
void WafflesStarted();
// A held item went back unused: the step that asks to pick it up shows again.
void ReturnedUnused();
// The goals panel closed and the customers start coming.
void PlayStarted(int levelNo, int raspberryLevel);

}  // namespace kalvette::bakery_lessons
