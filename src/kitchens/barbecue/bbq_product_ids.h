#pragma once
// The barbecue street's block of product ids, 216 to 244. Orders, plates, missions
// and stored records carry these numbers, so every value stays as it is.

namespace kalvette {

struct BbqProductIds {
  static constexpr int City_7_First_Product = 216;
  static constexpr int Pc = 216;
  static constexpr int Mp = 217;
  static constexpr int Hp = 218;
  static constexpr int Cd = 219;
  static constexpr int Rb = 220;
  static constexpr int Mc = 221;
  static constexpr int PcGc = 222;
  static constexpr int PcGz = 223;
  static constexpr int PcB = 224;
  static constexpr int MpHp = 225;
  static constexpr int MpBb = 226;
  static constexpr int MpB = 227;
  static constexpr int HpBb = 228;
  static constexpr int HpB = 229;
  static constexpr int BBb = 230;
  static constexpr int CdGz = 231;
  static constexpr int RbMc = 232;
  static constexpr int PcGzB = 233;
  static constexpr int PcGcB = 234;
  static constexpr int MpHpBb = 235;
  static constexpr int MpHpB = 236;
  static constexpr int MpBbB = 237;
  static constexpr int HpBbB = 238;
  static constexpr int MpHpBbB = 239;
  static constexpr int MiniKeyLimePie = 240;
  static constexpr int Lollipop = 241;
  static constexpr int Mugs = 242;
  static constexpr int CottonCandy = 243;
  static constexpr int Caps = 244;
};

}  // namespace kalvette
