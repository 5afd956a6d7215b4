#pragma once
// The Tex-Mex street's block of product ids, 39 to 65. Orders, plates, missions
// and stored records carry these numbers, so every value stays as it is.

namespace kalvette {

struct TexMexProductIds {
  static constexpr int TexMexFirstProduct = 39;
  static constexpr int Q = 39;
  static constexpr int QSc = 40;
  static constexpr int QS = 41;
  static constexpr int QR = 42;
  static constexpr int QScS = 43;
  static constexpr int QScR = 44;
  static constexpr int QSR = 45;
  static constexpr int QScSR = 46;
  static constexpr int Cs = 47;
  static constexpr int CsSc = 48;
  static constexpr int CsS = 49;
  static constexpr int CsR = 50;
  static constexpr int CsScS = 51;
  static constexpr int CsScR = 52;
  static constexpr int CsSR = 53;
  static constexpr int CsScSR = 54;
  static constexpr int Cc = 55;
  static constexpr int CcSc = 56;
  static constexpr int CcS = 57;
  static constexpr int CcR = 58;
  static constexpr int CcScS = 59;
  static constexpr int CcScR = 60;
  static constexpr int CcSR = 61;
  static constexpr int CcScSR = 62;
  static constexpr int strawberrySmoothie = 63;
  static constexpr int corn = 64;
  static constexpr int churros = 65;
};

}  // namespace kalvette
