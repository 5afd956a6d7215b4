// The streets of the game: one line a street. Everything else a street is
// lives in its folder under src/kitchens/.

#include "app/runtime.h"
#include "kitchens/alpine/alpine_street.h"
#include "kitchens/asian/asian_street.h"
#include "kitchens/bakery/bakery_street.h"
#include "kitchens/barbecue/bbq_street.h"
#include "kitchens/breakfast/breakfast_street.h"
#include "kitchens/bubbletea/bubbletea_street.h"
#include "kitchens/fishandchips/fishandchips_street.h"
#include "kitchens/icecream/icecream_street.h"
#include "kitchens/pasta/pasta_street.h"
#include "kitchens/pizza/pizza_street.h"
#include "kitchens/ramen/ramen_street.h"
#include "kitchens/sandwich/sandwich_street.h"
#include "kitchens/space/space_street.h"
#include "kitchens/taco/taco_street.h"
#include "kitchens/tapas/tapas_street.h"
#include "kitchens/texmex/texmex_street.h"
#include "kitchens/waffle/waffle_street.h"

namespace kalvette {

// Rebuilds the whole list of seventeen streets. Emptying it first means a second call in the same
// process ends with the same streets instead of two of each.
void RegisterStreets() {
  Street::RemoveAll();
  // Each street is built here and handed over as a temporary unique_ptr, so this function keeps no
  // pointer to it. The order of these calls is set by hand and differs from the alphabetical
  // includes above. A new street needs both its header there and a line here; without the line it
  // is not added by this function.
  Street::Add(std::make_unique<PastaStreet>());
  Street::Add(std::make_unique<PizzaStreet>());
  Street::Add(std::make_unique<TexMexStreet>());
  Street::Add(std::make_unique<BakeryStreet>());
  Street::Add(std::make_unique<SandwichStreet>());
  Street::Add(std::make_unique<AsianStreet>());
  Street::Add(std::make_unique<BbqStreet>());
  Street::Add(std::make_unique<BreakfastStreet>());
  Street::Add(std::make_unique<WaffleStreet>());
  Street::Add(std::make_unique<IcecreamStreet>());
  Street::Add(std::make_unique<BubbleTeaStreet>());
  Street::Add(std::make_unique<FishAndChipsStreet>());
  Street::Add(std::make_unique<AlpineStreet>());
  Street::Add(std::make_unique<TapasStreet>());
  Street::Add(std::make_unique<SpaceStreet>());
  Street::Add(std::make_unique<RamenStreet>());
  Street::Add(std::make_unique<TacoStreet>());
}

}  // namespace kalvette
