// The Tex-Mex street's levels and their result, as the level and result screens ask.

#include "analytics/analytics_event_name.h"
#include "kitchens/texmex/texmex_scene.h"
#include "kitchens/texmex/texmex_street.h"

namespace kalvette {

namespace {

constexpr AnalyticsEventName kCompleted[] = {street_completed_tex_mex};

}  // namespace

const StreetLevels& TexMexStreet::Levels() const {
  static const StreetLevels kLevels{.completedReports = kCompleted};
  return kLevels;
}

std::string_view TexMexStreet::KitchenArt() const { return kTexMexArt; }

}  // namespace kalvette
