/*
 * Each flag handler passes its language and flag index to Choose, which selects the language,
 * refills the labels and swaps the flag picture.
 */
#include "shell/ui_localize_buttons.h"

#include "platform/node.h"
#include "shell/localization.h"
#include "shell/ui_localize.h"

namespace kalvette {

void Buttons::OnEnglish() { Choose("English", 0); }
void Buttons::OnFrench() { Choose("French", 1); }
void Buttons::OnHindi() { Choose("Hindi", 2); }

void Buttons::Choose(std::string_view language, int flagIndex) {
  Localization::SetLanguage(language);  // a successful choice is stored
  // Display selects the stored language again, so the choice has to be stored first.
  for (UiLocalize* text : node().GetComponentsInChildren<UiLocalize>(true)) text->Display();
  if (flagImg) flagImg->sprite = flags[static_cast<std::size_t>(flagIndex)];
}

}  // namespace kalvette
