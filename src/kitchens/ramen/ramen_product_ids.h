#pragma once
// The ramen street's block of product ids, 675 to 703. Orders, plates,
// missions and stored records carry these numbers, so every value stays as
// it is. The letters name the contents: No noodles, Og onigiri, Er egg
// rolls, Ty takoyaki, Kt kombucha tea, Gy gyoza, Be boiled egg, Nr nori,
// Kat katsu, Ss soy sauce.

namespace kalvette {

struct RamenProductIds {
  static constexpr int City_16_First_Product = 675;
  static constexpr int Ramen_No = 675;
  static constexpr int Ramen_Og = 676;
  static constexpr int Ramen_Er = 677;
  static constexpr int Ramen_Ty = 678;
  static constexpr int Ramen_Kt = 679;
  static constexpr int Ramen_Gy = 680;
  static constexpr int Ramen_NoBe = 681;
  static constexpr int Ramen_NoNr = 682;
  static constexpr int Ramen_NoKat = 683;
  static constexpr int Ramen_OgEr = 684;
  static constexpr int Ramen_OgSs = 685;
  static constexpr int Ramen_OgKat = 686;
  static constexpr int Ramen_ErSs = 687;
  static constexpr int Ramen_ErKat = 688;
  static constexpr int Ramen_KatSs = 689;
  static constexpr int Ramen_TyNr = 690;
  static constexpr int Ramen_KtGy = 691;
  static constexpr int Ramen_NoNrKat = 692;
  static constexpr int Ramen_NoBeKat = 693;
  static constexpr int Ramen_OgErSs = 694;
  static constexpr int Ramen_OgErKat = 695;
  static constexpr int Ramen_OgSsKat = 696;
  static constexpr int Ramen_ErSsKat = 697;
  static constexpr int Ramen_OgErSsKat = 698;
  static constexpr int Ramen_Mochi = 699;
  static constexpr int Ramen_ChocolateSticks = 700;
  static constexpr int Ramen_KitusneMask = 701;
  static constexpr int Ramen_KawaiiPlushies = 702;
  static constexpr int Ramen_JapaneseFan = 703;
};

}  // namespace kalvette
