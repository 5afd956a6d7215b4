#include "map/career_state.h"

#include "map/city_progress.h"
#include "map/map_tables.h"
#include "platform/input.h"
#include "shell/main_menu_links.h"
#include "shell/main_menu_state.h"
#include "shell/menu_system.h"
#include "shell/menu_system_nodes.h"
#include "state/city_arrays.h"

namespace kalvette {
namespace {

void SetText(const platform::Ref<platform::UiLabel>& label, std::string_view text) {
  if (platform::UiLabel* l = label.Get()) TitleLinks::Present(*l, text);
}

std::string Of(int n, int total) { return std::to_string(n) + "/" + std::to_string(total); }

}  // namespace

void CareerState::OnEnter() {
  SetEnabled(true);
  Refresh();
  SetShownWithParent(careerScreen, true);
}

void CareerState::OnExit() {
  SetEnabled(false);
  SetShownWithParent(careerScreen, false);
}

void CareerState::Update() {
  if (platform::Input::BackPressed()) OnBack();
}

// A message over the screen is closed first; the next press leaves.
void CareerState::OnBack() {
  if (MenuSystem::isBackDisabled) return;
  MainMenuState* title = MainMenuState::instance();
  if (title && title->notificationPopUp && title->notificationPopUp->ActiveInHierarchy()) {
    title->DisableNotificationPopUp();
    return;
  }
  Close();
}

void CareerState::Close() {
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP);
  if (MenuSystem* menu = MenuSystem::instance()) menu->changeState(StateID::CitySelectionState, false);
}

void CareerState::Refresh() {
  int stars = 0, maxStars = 0, levels = 0, maxLevels = 0;
  for (int city = 0; city < static_cast<int>(rows.size()) && MapTables::IsStreet(city); ++city) {
    const CityProgress::Counts counts = CityProgress::Count(city);
    CareerRow& row = rows[city];
    SetText(row.name, TitleLinks::Localize(MapTables::NameKey(city)));
    SetText(row.stars, Of(counts.stars, MapTables::MaxStars(city)));
    SetText(row.levels, Of(counts.levelsWithStars, MapTables::LevelsIn(city)));
    if (platform::UiImage* bar = row.bar.Get()) {
      bar->fillAmount = static_cast<float>(counts.stars) / static_cast<float>(MapTables::MaxStars(city));
    }
    SetShown(row.lock, city != 0 && !Global::citiesUnlocked[city]);
    stars += counts.stars;
    maxStars += MapTables::MaxStars(city);
    levels += counts.levelsWithStars;
    maxLevels += MapTables::LevelsIn(city);
  }
  SetText(totalStars, Of(stars, maxStars));
  SetText(totalLevels, Of(levels, maxLevels));
}

}  // namespace kalvette
