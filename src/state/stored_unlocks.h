/*
 * Keeps what each street's kitchen may use as lasting marks that start out locked, so an item
 * reads as locked until its unlock is stored. The handles hold only a kind, a key and a default;
 * comparing a street's level with an item's unlock level is left to the code that sets them. Most
 * marks are scrambled integers used as 0 or 1, and some are flags, so the kind decides whether a
 * caller writes 1 or true. A few values at the end are no such marks: a city, an event level and a
 * text of recipe digits.
 */
#pragma once
// Stored unlocks of the kitchens' items: 1 (or true) once the street's level
// reaches the item's unlock level, and never set back in play. Desserts are in
// stored_desserts.h, automatic cookers in stored_cookers.h.

#include "state/stored.h"

namespace kalvette::Global {

// clang-format off: one stored value, one line.

// Pasta street.
inline constexpr Stored<Flag> isAppetizerUnlocked{"isAppetUnlocked", false};
inline constexpr Stored<ScrambledA> WhiteSaucePastaUnlocked{"WhiteSaucePastaUnlocked", 0};
// The key is an abbreviation, as are many in the pasta, pizza and bakery groups. Saved games are
// filed under these short texts, so they cannot be spelled out to match the names without locking
// the items again for existing players.
inline constexpr Stored<ScrambledA> Ingredient2Unlocked{"Ing2U", 0};
inline constexpr Stored<ScrambledA> Ingredient3Unlocked{"Ing3U", 0};
inline constexpr Stored<Flag> isBasilUnlocked{"isBasilUnlocked", false};
// A flag here and in the tapas street, but a scrambled integer in the fish-and-chips street. Code
// that handles the food warmers of several streets has to treat the kinds separately.
inline constexpr Stored<Flag> isFoodWarmerUnlocked{"isFoodWarmerUnlocked", false};
inline constexpr Stored<ScrambledA> SideBeverage2Unlocked{"SB2U", 0};

// Pizza street.
inline constexpr Stored<Flag> isChickenWingsUnlockedPizzaStreet{"isChickenWingsUnlockedPizzaStreet", false};
// In the pizza keys the shape's letter comes first: "SPBU" is the square base and "TPBU" the
// triangular one.
inline constexpr Stored<ScrambledA> PizzaBaseSquareUnlocked{"SPBU", 0};
inline constexpr Stored<ScrambledA> PizzaBaseTriangleUnlocked{"TPBU", 0};
// The topping keys differ by a single letter, "POU", "PPU" and "PJU", and the bakery has a "BPU"
// of its own. Keys share one store, so a new abbreviation must be checked against the other
// streets too: two handles with the same key would unlock together.
inline constexpr Stored<ScrambledA> PizzaOliveUnlocked{"POU", 0};
inline constexpr Stored<ScrambledA> PizzaPepperoniUnlocked{"PPU", 0};
inline constexpr Stored<ScrambledA> PizzaJalapenoUnlocked{"PJU", 0};

// Tex-Mex street.
inline constexpr Stored<ScrambledA> CornUnlocked{"CornUnlocked", 0};
inline constexpr Stored<ScrambledA> ChickenSteakUnlocked{"ChickenSteakUnlocked", 0};
inline constexpr Stored<ScrambledA> ChimichangaUnlocked{"ChimichangaUnlocked", 0};
inline constexpr Stored<ScrambledA> RiceUnlocked{"RiceUnlocked", 0};

// Bakery street.
inline constexpr Stored<Flag> isBakeryWaffleUnlocked{"isBakeryWaffleUnlocked", false};
// Waffles in this street are a flag, while the cake base and toppings are integers. AnyStoredInt
// accepts only kinds whose value is an int, so a table built on it can list this entry and those
// below, but not the flag.
inline constexpr Stored<ScrambledA> BakeryRoundCakeBaseUnlocked{"BRCBU", 0};
inline constexpr Stored<ScrambledA> BakeryGlazeUnlocked{"BGU", 0};
inline constexpr Stored<ScrambledA> BakeryStrawberryUnlocked{"BSU", 0};
// "BPU" is the bakery's pineapple; the pizza street's pepperoni is "PPU". Mixing up the two would
// tie a cake topping to a pizza topping.
inline constexpr Stored<ScrambledA> BakeryPineappleUnlocked{"BPU", 0};
inline constexpr Stored<ScrambledA> BakeryCherryUnlocked{"BCU", 0};
inline constexpr Stored<ScrambledA> BakeryKiwiUnlocked{"BKU", 0};

// Sandwich street.
inline constexpr Stored<ScrambledA> SoupUnlocked{"SoupUnlocked", 0};
inline constexpr Stored<ScrambledA> SandwichAvocadoUnlocked{"SandwichAvocadoUnlocked", 0};
inline constexpr Stored<ScrambledA> SandwichTomatoUnlocked{"SandwichTomatoUnlocked", 0};
inline constexpr Stored<ScrambledA> SandwichLettuceUnlocked{"SandwichLettuceUnlocked", 0};
inline constexpr Stored<ScrambledA> SandwichHamUnlocked{"SandwichHamUnlocked", 0};
inline constexpr Stored<ScrambledA> SandwichOnionUnlocked{"SandwichOnionUnlocked", 0};

// Asian street.
inline constexpr Stored<ScrambledA> DumplingUnlocked{"DumplingUnlocked", 0};
inline constexpr Stored<ScrambledA> FishUnlocked{"FishUnlocked", 0};
inline constexpr Stored<ScrambledA> SteakUnlocked{"SteakUnlocked", 0};
// An unlock mark like the others in this group, though neither name nor key says so. The number of
// gravies served is a separate value, NoOfAsianSoyGravyServed in stored_street_counters.h.
inline constexpr Stored<ScrambledA> SoyGravy{"SoyGravy", 0};

// Barbecue street.
inline constexpr Stored<ScrambledA> BBQGrilledCornUnlock{"BBQGrilledCornUnlock", 0};
inline constexpr Stored<ScrambledA> BBQRootBeerUnlock{"BBQRootBeerUnlock", 0};
inline constexpr Stored<ScrambledA> BBQGrilledZucchiniUnlock{"BBQGrilledZucchiniUnlock", 0};
inline constexpr Stored<ScrambledA> BBQMacCheeseUnlock{"BBQMacCheeseUnlock", 0};
inline constexpr Stored<ScrambledA> BBQBreadUnlock{"BBQBreadUnlock", 0};
inline constexpr Stored<ScrambledA> BBQBakedBeansUnlock{"BBQBakedBeansUnlock", 0};
inline constexpr Stored<ScrambledA> BBQCornDogUnlock{"BBQCornDogUnlock", 0};
inline constexpr Stored<ScrambledA> BBQLollipopUnlock{"BBQLollipopUnlock", 0};
inline constexpr Stored<ScrambledA> BBQMugsUnlock{"BBQMugsUnlock", 0};
inline constexpr Stored<ScrambledA> BBQCapsUnlock{"BBQCapsUnlock", 0};

// Breakfast street.
inline constexpr Stored<ScrambledA> PancakeUnlocked{"PancakeUnlocked", 0};
inline constexpr Stored<ScrambledA> BaconUnlocked{"BaconUnlocked", 0};
inline constexpr Stored<ScrambledA> SausageUnlocked{"SausageUnlocked", 0};
inline constexpr Stored<ScrambledA> BakedBeanUnlocked{"BakedBeanUnlocked", 0};

// Waffle street.
inline constexpr Stored<ScrambledA> StrawberryUnlock{"StrawberryUnlock", 0};
inline constexpr Stored<ScrambledA> BlackberryUnlock{"BlackberryUnlock", 0};
// The three syrups drop "Unlock" from their keys, while the rest of this street uses the name
// itself as the key. A key built from the C++ name would therefore miss the saved syrup unlocks.
inline constexpr Stored<ScrambledA> WaffleStrawberrySyrupUnlock{"WaffleStrawberrySyrup", 0};
inline constexpr Stored<ScrambledA> WaffleMapleSyrupUnlock{"WaffleMapleSyrup", 0};
// "IceCrean" is spelled the same way in name and key. The name can be changed freely along with
// its users, but the key has to keep the spelling for saved unlocks to be found.
inline constexpr Stored<ScrambledA> IceCreanUnlock{"IceCreanUnlock", 0};
inline constexpr Stored<ScrambledA> WaffleBlueBerrySyrupUnlock{"WaffleBlueBerrySyrup", 0};
inline constexpr Stored<ScrambledA> VanilaMilkShakeUnlock{"VanilaMilkShakeUnlock", 0};
inline constexpr Stored<ScrambledA> ChocolateMilkShakeUnlock{"ChocolateMilkShakeUnlock", 0};
inline constexpr Stored<ScrambledA> WaffleDomePlateUnlocked{"WaffleDomePlateUnlocked", 0};

// Ice-cream street.
inline constexpr Stored<ScrambledA> SpearmintSmoothieUnlock{"SpearmintSmoothieUnlock", 0};
inline constexpr Stored<ScrambledA> RoseSmoothieUnlock{"RoseSmoothieUnlock", 0};
inline constexpr Stored<ScrambledA> ForestBerrySmoothieUnlock{"ForestBerrySmoothieUnlock", 0};
inline constexpr Stored<ScrambledA> ToffeePopcornUnlock{"ToffeePopcornUnlock", 0};
inline constexpr Stored<ScrambledA> CaramalIcecreamUnlock{"CaramalIcecreamUnlock", 0};
inline constexpr Stored<ScrambledA> WaferCigarUnlock{"WaferCigarUnlock", 0};
inline constexpr Stored<ScrambledA> MatchaIcecreamUnlock{"MatchaIcecreamUnlock", 0};
inline constexpr Stored<ScrambledA> ChocolateCandyUnlock{"ChocolateCandyUnlock", 0};
inline constexpr Stored<ScrambledA> CrystalizedFlowerUnlock{"CrystalizedFlowerUnlock", 0};
// Equipment rather than an ingredient, yet stored like the ingredients: 0 while locked and 1 once
// open, not false and true.
inline constexpr Stored<ScrambledA> fridgeUnlockedForIceCream{"fridgeUnlockedForIceCream", 0};

// Bubble-tea street.
inline constexpr Stored<ScrambledA> BubbleTeaCoconutAndVanillaUnlock{"BubbleTeaCoconutAndVanillaUnlock", 0};
// One mark covers both flavours in the name, so mango and passion fruit open together; the same
// holds for the other paired flavours of this street. Opening one without the other would take a
// second key.
inline constexpr Stored<ScrambledA> BubbleTeaMangoAndPassionFruitUnlock{"BubbleTeaMangoAndPassionFruitUnlock", 0};
inline constexpr Stored<ScrambledA> BubbleTeaFruitGarnishUnlock{"BubbleTeaFruitGarnishUnlock", 0};
inline constexpr Stored<ScrambledA> BubbleTeaBlackberryAndBlueberryUnlock{"BubbleTeaBlackberryAndBlueberryUnlock", 0};
inline constexpr Stored<ScrambledA> BubbleTeaStrawberryAndRaspberryUnlock{"BubbleTeaStrawberryAndRaspberryUnlock", 0};
inline constexpr Stored<ScrambledA> BubbleTeaBalloonUnlock{"BubbleTeaBalloonUnlock", 0};
inline constexpr Stored<ScrambledA> BubbleTeaCupsUnlock{"BubbleTeaCupsUnlock", 0};
inline constexpr Stored<ScrambledA> BubbleTeaLollipopUnlock{"BubbleTeaLollipopUnlock", 0};
inline constexpr Stored<ScrambledA> BubbleTeaPretzelUnlock{"BubbleTeaPretzelUnlock", 0};
inline constexpr Stored<ScrambledA> BubbleTeaPopcornUnlock{"BubbleTeaPopcornUnlock", 0};

// Fish-and-chips street.
inline constexpr Stored<ScrambledA> FishAndChipsCrumpetUnlock{"FishAndChipsCrumpetUnlock", 0};
inline constexpr Stored<ScrambledA> FishAndChipsHandCutChipsUnlock{"FishAndChipsHandCutChipsUnlock", 0};
inline constexpr Stored<ScrambledA> FishAndChipsMustardUnlock{"FishAndChipsMustardUnlock", 0};
inline constexpr Stored<ScrambledA> FishAndChipsMushyBeansUnlock{"FishAndChipsMushyBeansUnlock", 0};
// An integer, unlike the food warmer flags of the pasta and tapas streets, so it is set with 1.
inline constexpr Stored<ScrambledA> FishAndChipsFoodWarmerUnlock{"FishAndChipsFoodWarmerUnlock", 0};

// Alpine street.
inline constexpr Stored<ScrambledA> AlpineShorleUnlock{"AlpineShorleUnlock", 0};
inline constexpr Stored<ScrambledA> AlpineFondueUnlock{"AlpineFondueUnlock", 0};
inline constexpr Stored<ScrambledA> AlpineMustardSauceUnlock{"AlpineMustardSauceUnlock", 0};
inline constexpr Stored<ScrambledA> AlpineSauerkrautUnlock{"AlpineSauerkrautUnlock", 0};
inline constexpr Stored<ScrambledA> AlpineRostiUnlock{"AlpineRostiUnlock", 0};
inline constexpr Stored<ScrambledA> AlpineCheeseUnlock{"AlpineCheeseUnlock", 0};
inline constexpr Stored<ScrambledA> AlpineCurrySauceUnlock{"AlpineCurrySauceUnlock", 0};

// Tapas street.
inline constexpr Stored<ScrambledA> IsTapasLemonSliceUnlock{"IsTapasLemonSliceUnlock", 0};
// The "Is" prefix suggests a flag, but these tapas entries are scrambled integers that hold 0 or
// 1. Only the food warmer at the end of the group is a real flag.
inline constexpr Stored<ScrambledA> IsTapasChorizoUnlock{"IsTapasChorizoUnlock", 0};
inline constexpr Stored<ScrambledA> IsTapasPadronPepperUnlock{"IsTapasPadronPepperUnlock", 0};
inline constexpr Stored<ScrambledA> IsTapasChilliAioliUnlock{"IsTapasChilliAioliUnlock", 0};
inline constexpr Stored<ScrambledA> IsTapasBechamelSauceUnlock{"IsTapasBechamelSauceUnlock", 0};
inline constexpr Stored<ScrambledA> IsTapasCroquetteUnlock{"IsTapasCroquetteUnlock", 0};
inline constexpr Stored<ScrambledA> IsTapasPineappleFrescaUnlock{"IsTapasPineappleFrescaUnlock", 0};
// The key spells the fruit "Taramind" while the name has "Tamarind". The stored spelling is the
// one that counts when saved data is read, so the two are not interchangeable.
inline constexpr Stored<ScrambledA> IsTapasTamarindFrescaUnlock{"IsTapasTaramindFrescaUnlock", 0};
inline constexpr Stored<ScrambledA> IsTapasWatermelonFrescaUnlock{"IsTapasWatermelonFrescaUnlock", 0};
inline constexpr Stored<Flag> isTapasFoodWormerUnlocked{"isTapasFoodWormerUnlocked", false};

// Space street.
inline constexpr Stored<ScrambledA> SpaceKababUnlocked{"SpaceKababUnlocked", 0};
inline constexpr Stored<ScrambledA> GrilledSpaceCrabUnlocked{"GrilledSpaceCrabUnlocked", 0};
inline constexpr Stored<ScrambledA> AstroBurritoUnlocked{"AstroBurritoUnlocked", 0};
inline constexpr Stored<ScrambledA> WhiteRiceWithChopStickUnlocked{"WhiteRiceWithChopStickUnlocked", 0};

// Ramen street.
inline constexpr Stored<ScrambledA> RamenBoiledEggUnlock{"ramenBoiledEggUnlock", 0};
// The ramen keys begin with a small "ramen" where the names have "Ramen". Copy the key from the
// handle with Key() instead of typing it from the name.
inline constexpr Stored<ScrambledA> RamenKombuchaTeaUnlock{"ramenKombuchaTeaUnlock", 0};
inline constexpr Stored<ScrambledA> RamenNoriUnlock{"ramenNoriUnlock", 0};
inline constexpr Stored<ScrambledA> RamenGyozaUnlock{"ramenGyozaUnlock", 0};
inline constexpr Stored<ScrambledA> RamenKatsuUnlock{"ramenKatsuUnlock", 0};
inline constexpr Stored<ScrambledA> RamenSoySauceUnlock{"ramenSoySauceUnlock", 0};
inline constexpr Stored<ScrambledA> RamenTakoyakiUnlock{"ramenTakoyakiUnlock", 0};
inline constexpr Stored<ScrambledA> RamenChocolatesticksUnlock{"ramenChocolatesticksUnlock", 0};
inline constexpr Stored<ScrambledA> RamenKitsuneMaskUnlock{"ramenKitsuneMaskUnlock", 0};
inline constexpr Stored<ScrambledA> RamenJapaneseFanUnlock{"ramenJapaneseFanUnlock", 0};

// Taco street.
inline constexpr Stored<ScrambledA> TacoPlainTortillaUnlocked{"TacoPlainTortillaUnlocked", 0};
inline constexpr Stored<ScrambledA> TacoGuacamoleUnlocked{"TacoGuacamoleUnlocked", 0};
inline constexpr Stored<ScrambledA> TacoCheeseUnlocked{"TacoCheeseUnlocked", 0};
inline constexpr Stored<ScrambledA> TacoSalsaUnlocked{"TacoSalsaUnlocked", 0};
// The rice and its maker, TacoMexicanaRiceMakerUnlocked, are two marks with similar keys. Setting
// one does not set the other, so a street level that should open both needs two writes.
inline constexpr Stored<ScrambledA> TacoMexicanRiceUnlocked{"TacoMexicanRiceUnlocked", 0};
inline constexpr Stored<ScrambledA> TacoEmpanadaUnlocked{"TacoEmpanadaUnlocked", 0};
inline constexpr Stored<ScrambledA> TacoRefriedBeansUnlocked{"TacoRefriedBeansUnlocked", 0};
inline constexpr Stored<ScrambledA> TacoHardShellTacoMakerUnlocked{"TacoHardShellTacoMakerUnlocked", 0};
inline constexpr Stored<ScrambledA> TacoChipsMakerUnlocked{"TacoChipsMakerUnlocked", 0};
inline constexpr Stored<ScrambledA> TacoTableTopPlatesUnlocked{"TacoTableTopPlatesUnlocked", 0};
inline constexpr Stored<ScrambledA> TacoBowlMakerUnlocked{"TacoBowlMakerUnlocked", 0};
inline constexpr Stored<ScrambledA> TacoMexicanaRiceMakerUnlocked{"TacoMexicanaRiceMakerUnlocked", 0};
// Separate from TacoEmpanadaUnlocked, which marks the dish; this one marks the oven.
inline constexpr Stored<ScrambledA> TacoEmpanadaOvenUnlocked{"TacoEmpanadaOvenUnlocked", 0};

// Progress kept with them: the city unlocked last, the highest seasonal-event level
// open (1 to 15) and the recipes of the recipe book, one "0" or "1" each.
inline constexpr Stored<Int> LatestUnlockedCityID{"LatestUnlockedCityID", 0};
// A level number, not a 0-or-1 mark. The default of 1 means that the first level counts as open
// before anything is stored; after a write of 4, levels 1 to 4 are open. Code that raises it must
// keep the result within 15.
inline constexpr Stored<ScrambledA> LatestSeasonalEventLevelUnlocked{"LatestSeasonalEventLevelUnlocked", 1};
// Needed beside the level, because a level of 1 is also what a new store reads and so cannot tell
// whether the event itself has been opened.
inline constexpr Stored<Flag> isSeasonalEventUnlocked{"isSeasonalEventUnlocked", false};
// The default has three digits, one for each recipe, all locked. Opening the second recipe turns
// "000" into "010": the whole text is read, one digit is changed and the whole text is stored
// again. Its length has to stay the same, since a recipe is known only by its position.
inline constexpr Stored<Text> QuilloEventRecipeUnlockNo{"QuilloEventRecipeUnlockNo", "000"};

// clang-format on

}  // namespace kalvette::Global
