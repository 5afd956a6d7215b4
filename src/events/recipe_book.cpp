/*
 * Drives a paged book from two indexes, RecipePage and PageNo: the tap handlers move them and then
 * call ShowPage, which works out whether the recipe is locked and redraws from that. The text and
 * arrow queries read the same fields, so mbItemLocked holds for them once ShowPage has run after a
 * move. ShowCookBook must come first, as it takes the start date and period that the locking and
 * the dates rest on.
 */
#include "events/recipe_book.h"

#include <fmt/format.h>

#include <algorithm>

#include "events/celebrity_chef_calendar.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "shell/widgets/kit.h"

namespace kalvette {

namespace {

void SetLabel(const platform::Ref<platform::UiLabel>& label, const std::string& text) {
  if (platform::UiLabel* l = label.Get()) TitleLinks::Present(*l, text);
}

// The search resumes after the inserted text, so a replacement that contains the sought text is
// not replaced again.
std::string Replace(std::string text, std::string_view what, std::string_view with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

std::string ShortDate(platform::DateTime d) { return fmt::format("{:02}/{:02}/{}", d.Day(), d.Month(), d.Year()); }

void Tap() { SoundLink::PlaySFX(SoundLink::Sound::SFX_BUTTON_TAP); }

}  // namespace

const std::vector<RecipeDetails>& RecipeBookRecipes() {
  static const std::vector<RecipeDetails> kRecipes = {
      {"celebRecipe1", "celebRecipe1About", "CelebRecipeCroissant", {"celebRecipe1Page1", "celebRecipe1Page2"}},
      {"celebRecipe2", "celebRecipe2About", "CelebRecipeTart", {"celebRecipe2Page1", "celebRecipe2Page2"}},
      {"celebRecipe3", "celebRecipe3About", "CelebRecipeCake", {"celebRecipe3Page1", "celebRecipe3Page2"}},
  };
  return kRecipes;
}

// Never below 1, also for an index outside the book or a recipe without pages, so the counter
// reads at worst 1 of 1 and Pages - 1 stays a valid upper bound for clamping.
int CookBookHandler::Pages(int recipe) const {
  if (recipe < 0 || recipe >= static_cast<int>(Myrecipe.size())) return 1;
  return std::max(1, static_cast<int>(Myrecipe[static_cast<std::size_t>(recipe)].recipePages.size()));
}

void CookBookHandler::CheckunlockedRecipe(platform::DateTime start, platform::DateTime now) {
  EventStartDate = start;
  const RecipeUnlock unlock = UnlockRecipeOfPeriod(CelebrityChefPeriod(start, now));
  SetShown(_recipeUnlockText, unlock.unlockedNow);
  SetShown(RecipeLockedText, !unlock.unlockedNow);
  // Past the third period the book keeps opening on its last recipe.
  if (unlock.openOn) LastUnlockedRecipe = *unlock.openOn;
}

void CookBookHandler::ShowCookBook(platform::DateTime start, platform::DateTime now) {
  EventStartDate = start;
  PageNo = 0;
  // Needs at least one recipe, since the upper bound is the size less one.
  RecipePage = std::clamp(LastUnlockedRecipe, 0, static_cast<int>(Myrecipe.size()) - 1);
  GetMonthDetails = CelebrityChefPeriod(start, now);
  ShowPage();
  SetShownWithParent(_goCookbookPopup, true);
  Tap();
}

void CookBookHandler::OnDisableCookbook() {
  SetShownWithParent(_goCookbookPopup, false);
  Tap();
}

std::string CookBookHandler::LockedText() const {
  // Recipe 0 starts on the event's start date and each later one 28 days after: for RecipePage 1
  // the range runs from day 28 to day 56 after the start.
  const platform::DateTime from = EventStartDate.AddDays(28 * RecipePage);
  std::string middle = TitleLinks::Localize("superChefQuilloRecipeBookUnlockprerequisite1");
  middle = Replace(Replace(middle, "[startDate]", ShortDate(from)), "[endDate]", ShortDate(from.AddDays(28)));
  return TitleLinks::Localize("superChefQuilloRecipeBookUnlockprerequisite") + " " + middle + " " +
         TitleLinks::Localize("superChefQuilloRecipeBookUnlockprerequisite2");
}

std::string CookBookHandler::PageText() const {
  if (mbItemLocked || RecipePage >= static_cast<int>(Myrecipe.size())) return LockedText();
  const auto& pages = Myrecipe[static_cast<std::size_t>(RecipePage)].recipePages;
  if (pages.empty()) return {};
  return Replace(TitleLinks::Localize(pages[static_cast<std::size_t>(std::clamp(PageNo, 0, Pages(RecipePage) - 1))]),
                 "@", "\n");
}

std::string CookBookHandler::PageCounter() const { return fmt::format("Page {} of {}", PageNo + 1, Pages(RecipePage)); }

bool CookBookHandler::PreviousShown() const { return !(RecipePage == 0 && PageNo == 0); }

// A locked recipe counts as a single page, so on the last recipe the arrow goes at once when it is
// locked, and otherwise on its final page.
bool CookBookHandler::NextShown() const {
  const bool last = RecipePage == static_cast<int>(Myrecipe.size()) - 1;
  return !(last && (mbItemLocked || PageNo == Pages(RecipePage) - 1));
}

void CookBookHandler::ShowPage() {
  // A recipe whose period is still two or more ahead, or one not yet won, is locked.
  mbItemLocked = GetMonthDetails < RecipePage || !RecipeUnlocked(RecipePage);
  if (mbItemLocked) myEndDate = EventStartDate.AddDays(28 * (RecipePage + 1));
  if (RecipePage >= 0 && RecipePage < static_cast<int>(Myrecipe.size())) {
    const RecipeDetails& r = Myrecipe[static_cast<std::size_t>(RecipePage)];
    SetLabel(Title, TitleLinks::Localize(mbItemLocked ? "superChefQuilloRecipeBookTitle" : r.RecipeName));
    SetLabel(ItemDiscription, TitleLinks::Localize(r.ProductDiscription));
    if (platform::UiImage* image = ItemImage.Get()) kit::SetSprite(*image, r.RecipeUnlockedImage, "events");
  }
  SetLabel(RecipeText, PageText());
  SetLabel(ShowPageNumber, PageCounter());
  SetShown(HelpText, !mbItemLocked);
  for (std::size_t k = 0; k < EnabledButton.size(); ++k) SetShown(EnabledButton[k], static_cast<int>(k) != RecipePage);
  for (std::size_t k = 0; k < DisabledButton.size(); ++k)
    SetShown(DisabledButton[k], static_cast<int>(k) == RecipePage);
  SetShown(PreviousButton, PreviousShown());
  SetShown(NextButton, NextShown());
}

void CookBookHandler::NextButtonEnable() {
  const int last = static_cast<int>(Myrecipe.size()) - 1;
  // mbItemLocked still describes the page being left: a locked recipe has no further pages to
  // turn, so the tap goes straight to the next recipe. On the last page of the last recipe nothing
  // moves and the page is drawn again.
  if (!mbItemLocked && PageNo + 1 < Pages(RecipePage)) {
    ++PageNo;
  } else if (RecipePage < last) {
    PageNo = 0;
    ++RecipePage;
  }
  ShowPage();
  Tap();
}

void CookBookHandler::PreviousButonEnable() {
  if (mbItemLocked) {
    PageNo = 0;
    RecipePage = std::max(0, RecipePage - 1);
  } else if (PageNo > 0) {
    --PageNo;
  } else if (RecipePage > 0) {
    --RecipePage;
    // mbItemLocked belongs to the recipe just left, so the lock of the one entered is asked
    // afresh: going back from RecipePage 1 to a two-page recipe 0 gives PageNo 1 if that is
    // unlocked and 0 if not.
    PageNo = RecipeUnlocked(RecipePage) ? Pages(RecipePage) - 1 : 0;
  }
  ShowPage();
  Tap();
}

void CookBookHandler::selectRecipe(int recipe) {
  RecipePage = std::clamp(recipe, 0, static_cast<int>(Myrecipe.size()) - 1);
  PageNo = 0;
  ShowPage();
  Tap();
}

}  // namespace kalvette
