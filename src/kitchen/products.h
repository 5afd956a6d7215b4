#pragma once
// The products of every kitchen by id, and the experience each ready-made
// item gives (dishes take theirs from their ingredients). The experience
// tables downloaded at start-up replace these values, except the base prices.

#include <string>

#include "kitchen/product_ids.h"

namespace kalvette {

class Products : public ProductIds {
 public:
  // Reads the balance document's invite reward (its "Invite" section, first
  // entry) into the social manager; a field the entry lacks reads as 0.
  // Throws when the section is missing or empty, or a value is not a whole
  // number; the balance reader then falls back.
  static void ParseProductDetails(const std::string& jsonString);

  // Experience of each ready-made item, as a dispenser, fryer, stand or the
  // street's set-up stamps it on what it makes.
  static inline int mainBeverageXP = 2;
  static inline int SideBeverage1_XP = 2;
  static inline int SideBeverage2_XP = 2;
  static inline int SpecialItem1_XP = 5;
  static inline int SpecialItem2_XP = 5;
  static inline int AppetizerXP = 2;
  static inline int PeachIcedTeaXP = 3;
  static inline int ChickenWingsXP = 3;
  static inline int ChocolateTruffleXP = 6;
  static inline int smoothieXP = 4;
  static inline int cornXP = 4;
  static inline int churrosXP = 7;
  static inline int waffleXP = 7;
  static inline int donutXP = 7;
  static inline int hotChocolateXP = 4;
  static inline int sandwichColaXP = 7;
  static inline int sandwichSoupXP = 6;
  static inline int sandwichCookiesXP = 23;
  static inline int asianGreenTeaXP = 10;
  static inline int asianDumplingXP = 10;
  static inline int asianPuddingXP = 31;
  static inline int bbqMiniKeyLimePieXP = 8;
  static inline int bbqcapXP = 3;
  static inline int bbqLollipopXP = 3;
  static inline int bbqcottonCandyXP = 3;
  static inline int bbqMugXP = 3;
  static inline int breakfastPancakeXP = 5;
  static inline int breakfastDanishPastryXP = 25;
  static inline int breakfastOrangeJuiceXP = 6;
  static inline int waffleRedvelvetChocolateXP = 11;
  static inline int waffletCupCakeXP = 38;
  static inline int waffletValinal_MilkShakeXP = 10;
  static inline int waffletChocolate_MilkShakeXP = 10;
  static inline int spearmintSmoothieXP = 19;
  static inline int roseSmoothieXP = 20;
  static inline int forestBerrySmoothieXP = 23;
  static inline int cakepopXP = 8;
  static inline int BaloonXP = 15;
  static inline int CupsXP = 17;
  static inline int LolipopXP = 19;
  static inline int PopcornXP = 20;
  static inline int PretzelXP = 25;
  static inline int FortuneCookiesXP = 20;
  static inline int CrumpetXP = 25;
  static inline int CiderXP = 22;
  static inline int CherrytratXp = 32;
  static inline int SchorleXP = 20;
  static inline int CocolateFondueXP = 20;
  static inline int BlackForestXp = 50;
  static inline int cucumberFrescaXP = 15;
  static inline int pineappleFrescaXP = 15;
  static inline int tamarindFrescaXP = 16;
  static inline int watermelonFrescaXP = 16;
  static inline int tresLechesCakeXP = 20;
  static inline int Space_neutronZingXP = 4;
  static inline int Space_spaceKababXP = 4;
  static inline int Space_tessaractChurrosXP = 7;
  static inline int Space_neutronZingBasePrice = 4;
  static inline int Space_spaceKababBasePrice = 4;
  static inline int Space_tessaractChurrosBasePrice = 7;
  static inline int Ramen_Mochi_BasePrice = 60;
  static inline int Ramen_Mochi_XP = 8;
  static inline int Ramen_JapaneseFan_XP = 3;
  static inline int Ramen_ChocolateStick_XP = 3;
  static inline int Ramen_KawaiiPlushies_XP = 3;
  static inline int Ramen_KitsuneMask_XP = 3;
  static inline int Taco_Flan_XP = 50;
  static inline int Taco_Flan_BasePrice = 60;
};

}  // namespace kalvette
