/*
 * Replaces the Products experience values with those of one downloaded record. A fixed table ties
 * a field name in the record to the value it replaces and to that value's built-in number.
 * ApplyProductXp goes through the table twice, first reading the whole record into a local array
 * and then writing the Products values, so a record refused halfway leaves them as they were.
 * Names in the record that the table lacks are ignored.
 */
#include "level/xp_tables_products.h"

#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "kitchen/products.h"

namespace kalvette {
namespace {

// The pointer aims at a static member of Products, so a write through it changes the value for the
// whole game. The name is the key looked up in the record and has to match it letter for letter.
struct ProductXpField {
  const char* name;
  int* value;
  int builtIn;
};

// Built on the first call and reused after that. The size 63 stands here twice and again in
// ApplyProductXp's array, so a new row means raising all three. A size larger than the number of
// rows would still compile, but the spare rows would hold a null name and a null pointer.
const std::array<ProductXpField, 63>& Fields() {
  static const std::array<ProductXpField, 63> fields = {{
      {"mainBeverageXP", &Products::mainBeverageXP, 2},
      {"SideBeverage1_XP", &Products::SideBeverage1_XP, 2},
      {"SideBeverage2_XP", &Products::SideBeverage2_XP, 2},
      {"SpecialItem1_XP", &Products::SpecialItem1_XP, 5},
      {"SpecialItem2_XP", &Products::SpecialItem2_XP, 5},
      {"AppetizerXP", &Products::AppetizerXP, 2},
      {"PeachIcedTeaXP", &Products::PeachIcedTeaXP, 3},
      {"ChickenWingsXP", &Products::ChickenWingsXP, 3},
      {"ChocolateTruffleXP", &Products::ChocolateTruffleXP, 6},
      {"smoothieXP", &Products::smoothieXP, 4},
      {"cornXP", &Products::cornXP, 4},
      {"churrosXP", &Products::churrosXP, 7},
      {"waffleXP", &Products::waffleXP, 7},
      {"donutXP", &Products::donutXP, 7},
      {"hotChocolateXP", &Products::hotChocolateXP, 4},
      {"sandwichColaXP", &Products::sandwichColaXP, 7},
      {"sandwichSoupXP", &Products::sandwichSoupXP, 6},
      {"sandwichCookiesXP", &Products::sandwichCookiesXP, 23},
      {"asianGreenTeaXP", &Products::asianGreenTeaXP, 10},
      {"asianDumplingXP", &Products::asianDumplingXP, 10},
      {"asianPuddingXP", &Products::asianPuddingXP, 31},
      {"bbqMiniKeyLimePieXP", &Products::bbqMiniKeyLimePieXP, 8},
      {"bbqcapXP", &Products::bbqcapXP, 3},
      {"bbqLollipopXP", &Products::bbqLollipopXP, 3},
      {"bbqcottonCandyXP", &Products::bbqcottonCandyXP, 3},
      {"bbqMugXP", &Products::bbqMugXP, 3},
      {"breakfastPancakeXP", &Products::breakfastPancakeXP, 5},
      {"breakfastDanishPastryXP", &Products::breakfastDanishPastryXP, 25},
      {"breakfastOrangeJuiceXP", &Products::breakfastOrangeJuiceXP, 6},
      {"waffleRedvelvetChocolateXP", &Products::waffleRedvelvetChocolateXP, 11},
      {"waffletCupCakeXP", &Products::waffletCupCakeXP, 38},
      {"waffletValinal_MilkShakeXP", &Products::waffletValinal_MilkShakeXP, 10},
      {"waffletChocolate_MilkShakeXP", &Products::waffletChocolate_MilkShakeXP, 10},
      {"spearmintSmoothieXP", &Products::spearmintSmoothieXP, 19},
      {"roseSmoothieXP", &Products::roseSmoothieXP, 20},
      {"forestBerrySmoothieXP", &Products::forestBerrySmoothieXP, 23},
      {"cakepopXP", &Products::cakepopXP, 8},
      {"BaloonXP", &Products::BaloonXP, 15},
      {"CupsXP", &Products::CupsXP, 17},
      {"LolipopXP", &Products::LolipopXP, 19},
      {"PopcornXP", &Products::PopcornXP, 20},
      {"PretzelXP", &Products::PretzelXP, 25},
      {"FortuneCookiesXP", &Products::FortuneCookiesXP, 20},
      {"CrumpetXP", &Products::CrumpetXP, 25},
      {"CiderXP", &Products::CiderXP, 22},
      {"CherrytratXp", &Products::CherrytratXp, 32},
      {"SchorleXP", &Products::SchorleXP, 20},
      {"CocolateFondueXP", &Products::CocolateFondueXP, 20},
      {"BlackForestXp", &Products::BlackForestXp, 50},
      {"cucumberFrescaXP", &Products::cucumberFrescaXP, 15},
      {"pineappleFrescaXP", &Products::pineappleFrescaXP, 15},
      {"tamarindFrescaXP", &Products::tamarindFrescaXP, 16},
      {"watermelonFrescaXP", &Products::watermelonFrescaXP, 16},
      {"tresLechesCakeXP", &Products::tresLechesCakeXP, 20},
      {"Space_neutronZingXP", &Products::Space_neutronZingXP, 4},
      {"Space_spaceKababXP", &Products::Space_spaceKababXP, 4},
      {"Space_tessaractChurrosXP", &Products::Space_tessaractChurrosXP, 7},
      {"Ramen_Mochi_XP", &Products::Ramen_Mochi_XP, 8},
      {"Ramen_JapaneseFan_XP", &Products::Ramen_JapaneseFan_XP, 3},
      {"Ramen_ChocolateStick_XP", &Products::Ramen_ChocolateStick_XP, 3},
      {"Ramen_KawaiiPlushies_XP", &Products::Ramen_KawaiiPlushies_XP, 3},
      {"Ramen_KitsuneMask_XP", &Products::Ramen_KitsuneMask_XP, 3},
      {"Taco_Flan_XP", &Products::Taco_Flan_XP, 50},
  }};
  return fields;
}

}  // namespace

// With {"cornXP": 9}, cornXP becomes 9 and churrosXP becomes 7, even if an earlier record had set
// churrosXP to 12: a missing field returns to the built-in number, not to the one in use.
void ApplyProductXp(const nlohmann::json& record) {
  std::array<int, 63> read{};
  for (std::size_t i = 0; i < Fields().size(); ++i) {
    const ProductXpField& f = Fields()[i];
    // A record that is not an object, such as null or a list, counts as one without fields, so it
    // brings back the built-in numbers instead of throwing.
    auto it = record.is_object() ? record.find(f.name) : record.end();
    if (it == record.end()) {
      read[i] = f.builtIn;
    } else if (it->is_number_integer()) {
      read[i] = it->get<int>();
    } else {
      // The test goes by how the number is written: 5 passes, while 5.0, "5" and null end up here.
      throw std::runtime_error(std::string("productXp.") + f.name + " is not a whole number");
    }
  }
  // Reached only when the whole record was readable.
  for (std::size_t i = 0; i < Fields().size(); ++i) *Fields()[i].value = read[i];
}

}  // namespace kalvette
