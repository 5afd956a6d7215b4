#pragma once
// The taco street's block of product ids, 704 to 728. Orders, plates,
// missions and stored records carry these numbers, so every value stays as
// it is. The letters name the contents: Hst a hard-shell taco, Bwlt a bowl
// taco, Chp chips, G guacamole, C cheese, S salsa, Mr Mexican rice, Rb
// refried beans.

namespace kalvette {

struct TacoProductIds {
  static constexpr int City_17_First_Product = 704;
  static constexpr int Taco_Hst = 704;
  static constexpr int Taco_HstG = 705;
  static constexpr int Taco_HstC = 706;
  static constexpr int Taco_HstS = 707;
  static constexpr int Taco_HstMr = 708;
  static constexpr int Taco_HstRb = 709;
  static constexpr int Taco_HstGMr = 710;
  static constexpr int Taco_HstCMr = 711;
  static constexpr int Taco_HstSMr = 712;
  static constexpr int Taco_HstMrRb = 713;
  static constexpr int Taco_Bwlt = 714;
  static constexpr int Taco_BwltG = 715;
  static constexpr int Taco_BwltC = 716;
  static constexpr int Taco_BwltS = 717;
  static constexpr int Taco_BwltMr = 718;
  static constexpr int Taco_BwltRb = 719;
  static constexpr int Taco_BwltGMr = 720;
  static constexpr int Taco_BwltCMr = 721;
  static constexpr int Taco_BwltSMr = 722;
  static constexpr int Taco_BwltMrRb = 723;
  static constexpr int Taco_ChpG = 724;
  static constexpr int Taco_ChpS = 725;
  static constexpr int Taco_ChpRb = 726;
  static constexpr int Taco_Empanada = 727;
  static constexpr int Taco_Flan = 728;
};

}  // namespace kalvette
