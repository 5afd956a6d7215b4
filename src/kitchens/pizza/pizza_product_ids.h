#pragma once
// The pizza street's block of product ids, 12 to 38. Orders, plates, missions
// and stored records carry these numbers, so every value stays as it is.

namespace kalvette {

struct PizzaProductIds {
  static constexpr int pizzaStreetFirstProduct = 12;
  static constexpr int RC = 12;
  static constexpr int RCO = 13;
  static constexpr int RCP = 14;
  static constexpr int RCJa = 15;
  static constexpr int RCOJa = 16;
  static constexpr int SC = 17;
  static constexpr int SCP = 18;
  static constexpr int TC = 19;
  static constexpr int TCO = 20;
  static constexpr int TCP = 21;
  static constexpr int TCJa = 22;
  static constexpr int PeachIcedTea = 23;
  static constexpr int ChickenWings = 24;
  static constexpr int ChocolateTruffle = 25;
  static constexpr int RCPJa = 26;
  static constexpr int RCOP = 27;
  static constexpr int RCOPJa = 28;
  static constexpr int SCO = 29;
  static constexpr int SCJa = 30;
  static constexpr int SCOJa = 31;
  static constexpr int SCPJa = 32;
  static constexpr int SCOP = 33;
  static constexpr int SCOPJa = 34;
  static constexpr int TCOJa = 35;
  static constexpr int TCPJa = 36;
  static constexpr int TCOP = 37;
  static constexpr int TCOPJa = 38;
};

}  // namespace kalvette
