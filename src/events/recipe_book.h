#pragma once
// The recipe book's pages: one recipe a four-week period of the celebrity-chef
// event, each spread over pages. A recipe not yet won shows, in place of its
// text, the dates of the period in which it can be won.

#include <string>
#include <vector>

#include "events/recipe_book_unlock.h"
#include "platform/dates.h"
#include "platform/node.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"

namespace kalvette {

struct RecipeDetails {
  std::string RecipeName;  // text keys
  std::string ProductDiscription;
  std::string RecipeUnlockedImage;  // sprite of the event sheet
  std::vector<std::string> recipePages;
};

// The book's three recipes.
const std::vector<RecipeDetails>& RecipeBookRecipes();

class CookBookHandler {
 public:
  std::vector<RecipeDetails> Myrecipe = RecipeBookRecipes();
  int PageNo = 0;
  int RecipePage = 0;
  bool mbItemLocked = false;
  int LastUnlockedRecipe = 0;  // the recipe the book opens on
  int GetMonthDetails = 0;     // the period when the book was opened
  platform::DateTime EventStartDate;
  platform::DateTime myEndDate;

  platform::Ref<platform::Node> _goCookbookPopup;
  platform::Ref<platform::Node> NextButton, PreviousButton, HelpText;
  platform::Ref<platform::UiLabel> Title, ItemDiscription, RecipeText, ShowPageNumber;
  platform::Ref<platform::UiImage> ItemImage;
  std::vector<platform::Ref<platform::Node>> EnabledButton, DisabledButton;  // a tab's normal and selected looks
  platform::Ref<platform::Node> _recipeUnlockText, RecipeLockedText;

  // A version closed with all ten milestones: this period's recipe unlocks.
  void CheckunlockedRecipe(platform::DateTime start, platform::DateTime now);
  void ShowCookBook(platform::DateTime start, platform::DateTime now);
  void OnDisableCookbook();
  void NextButtonEnable();
  void PreviousButonEnable();
  void selectRecipe(int recipe);

  // What the page shows, for the view and the tests.
  std::string PageText() const;
  std::string PageCounter() const;
  bool NextShown() const;
  bool PreviousShown() const;

 private:
  int Pages(int recipe) const;
  void ShowPage();
  std::string LockedText() const;
};

}  // namespace kalvette
