#include "events/recipe_book_unlock.h"

#include <algorithm>
#include <string>

#include "state/stored_unlocks.h"

namespace kalvette {

namespace {

// One character a recipe, "1" when unlocked; a short stored text reads as locked for what it lacks.
std::string UnlockText() {
  std::string text = Global::QuilloEventRecipeUnlockNo.Get();
  if (text.size() < kRecipeBookRecipes) text.resize(kRecipeBookRecipes, '0');
  return text;
}

}  // namespace

bool RecipeUnlocked(int recipe) {
  return recipe >= 0 && recipe < kRecipeBookRecipes && UnlockText()[static_cast<std::size_t>(recipe)] == '1';
}

RecipeUnlock UnlockRecipeOfPeriod(int period) {
  RecipeUnlock result;
  if (period < 1) return result;
  const int recipe = period - 1;
  if (recipe < kRecipeBookRecipes && !RecipeUnlocked(recipe)) {
    std::string text = UnlockText();
    text[static_cast<std::size_t>(recipe)] = '1';
    Global::QuilloEventRecipeUnlockNo.Set(text);
    result.unlockedNow = true;
  }
  result.openOn = std::min(recipe, kRecipeBookRecipes - 1);
  return result;
}

}  // namespace kalvette
