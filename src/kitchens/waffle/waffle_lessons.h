#pragma once
// The waffle street's lessons: the first waffle with chocolate syrup (level
// 1), the waffle with ice cream and strawberry syrup (level 15) and the ice
// cream dish with blueberry syrup (level 25). The kitchen tells each thing
// the player did; a call does nothing unless it answers the step shown.

namespace kalvette::waffle_lessons {

// The street's rows of the step table.
void AddSteps();
// The maker was pressed; its batch is laid out.
void MakerStarted();
void BatchReady();
// A waffle was taken from the maker, and laid on the board.
void WaffleTaken();
void WaffleOnBoard();
// A syrup was taken (`chocolate`, strawberry or blueberry), and poured on the board.
void SyrupTaken(int ingredientId);
void SyrupOnBoard(int ingredientId);
// The ice cream went onto the board.
void IceCreamTapped();
// A clean plate was set out.
void PlateSet();
// The board's stack was lifted, and laid on a plate.
void StackTaken();
void StackPlated();
// A held item went back unused: the step that asks to pick it up shows again.
void ReturnedUnused();
// A plated dish reached its customer.
void DishServed(int productId);
// The level started with the domes new in the kitchen: the guide shows them once.
void ShowDomes();

}  // namespace kalvette::waffle_lessons
