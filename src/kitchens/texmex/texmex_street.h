#pragma once
// The Tex-Mex street (city 2) as the shared code sees it.

#include <array>

#include "kitchen/street.h"

namespace kalvette {

// The report sent when the street's last level is done, numbered as it
// always was.
inline constexpr AnalyticsEventName street_completed_tex_mex{184};

class TexMexStreet : public Street {
 public:
  // The city number, for code that needs it before the street list is made.
  static constexpr int kCity = 2;
  int City() const override { return kCity; }
  const StreetLevels& Levels() const override;  // texmex_levels.cpp
  // The art does not ship with the game: the city map downloads the bundle baked from this folder.
  std::string_view ArtFolder() const override { return "tex_mex"; }
  std::string_view KitchenArt() const override;
  Kitchen& AddKitchen(platform::Node& node) const override;
  void BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const override;
  std::string BackdropArt() const override;
  SkyBand AboveBackdrop() const override { return {0x50a8df, 0x3a8fd0}; }
  std::string Tune() const override { return "texmex_theme"; }
  int FirstProduct() const override { return 39; }
  int ProductCount() const override { return 27; }
  ProductKind KindOf(int productId) const override;
  const UnlockTable& Unlocks() const override;
  const ServeProfile& Serves() const override;
  std::shared_ptr<const PlateRules> Plates() const override;
  const StreetCards* Cards() const override;
  const StreetMissions* Missions() const override;
  const StreetExterior* Exterior() const override;
  const StreetMapCard* MapCard() const override;
  const std::vector<BurstMission>* Bursts() const override;
  void AddSounds(StreetSounds& sounds) const override;
  const OrderIconLayout* OrderIcons() const override;
  const CustomerStreet& Customers() const override;
  const SupportGrants* Grants() const override;  // texmex_support.cpp
};

struct CustomerStreet;
// Who comes to the Tex-Mex counter.
CustomerStreet TexMexCustomerStreet();

// Where the order icons stand in a customer's bubble, by slot, in the
// bubble's units (the street's layout uses the shared heights).
inline constexpr std::array<float, 3> kTexMexBubbleX = {-1.657501f, -1.605001f, -1.65f};
inline constexpr std::array<float, 3> kTexMexBubbleY = {1.344f, 0.58f, -0.1949999f};

}  // namespace kalvette
