/*
 * Fills a label by selecting the stored language, looking the key up and presenting the text.
 * Display does this on enabling or on request, while Update compares the stored name with prevLang
 * and refills only on a difference.
 */
#include "shell/ui_localize.h"

#include "platform/node.h"
#include "shell/localization.h"
#include "shell/text_language_store.h"
#include "shell/text_presentation.h"

namespace kalvette {

void UiLocalize::OnEnable() {
  resultText = node().GetComponent<platform::UiLabel>();
  Display();
}

std::string UiLocalize::Text() const {
  return formatNLocalize ? Localization::LocalizeAndReplaceVal(key) : Localization::Get(key);
}

void UiLocalize::Display() {
  std::string chosen = TextLanguageStore::Chosen();
  Localization::SetLanguage(chosen);
  if (!key.empty() && resultText) PresentText(*resultText, Text());
  prevLang = chosen;
}

void UiLocalize::CheckLocalization() {
  platform::Node* parent = node().Parent();
  if ((parent ? *parent : node()).ActiveInHierarchy()) Display();
}

void UiLocalize::Update() {
  if (!LocalizeOnChangeLang) return Component::Update();  // stop visiting this one
  std::string chosen = TextLanguageStore::Chosen();
  if (chosen == prevLang) return;
  if (!key.empty() && resultText) PresentText(*resultText, Text(), ArabicDigits::kEastern);
  // Recorded even when there is no key or label, so one language change is handled once, not again
  // each frame.
  prevLang = chosen;
}

}  // namespace kalvette
