#pragma once
// Stored desserts: each street's dessert is locked (0) until its level or a
// gem purchase opens it (1), and its stand holds a stock of pieces, 8 when
// nothing is stored. The pasta street has two; its bruschetta has no stock.
// The two event boosters are stocks of the same kind.

#include <array>
#include <optional>
#include <string_view>

#include "state/stored.h"
#include "state/stored_special.h"

namespace kalvette::Global {

// clang-format off: one stored value, one line.

inline constexpr int kFullDessertStand = 8;

// Cheesecake (street 0).
inline constexpr Stored<ScrambledA> IsSpecialItem_2_Unlocked{"SIU2", 0};
inline constexpr Stored<ScrambledB> SI_2_Count{"SI_2_Count", kFullDessertStand};

// Bruschetta (street 0).
inline constexpr Stored<ScrambledA> IsSpecialItem_1_Unlocked{"SIU1", 0};
// Its stand never runs out; the first stand's count is kept all the same.
inline constexpr Stored<ScrambledB> SI_1_Count{"SI_1_Count", kFullDessertStand};

// Chocolate truffle (street 1).
inline constexpr Stored<ScrambledA> ChocolateTruffleUnlocked{"CTU", 0};
inline constexpr Stored<ScrambledB> ChocolateTruffleCount{"ChocolateTruffleCount", kFullDessertStand};

// Churros (street 2).
inline constexpr Stored<ScrambledA> ChurrosUnlocked{"ChurrosUnlocked", 0};
inline constexpr Stored<ScrambledB> ChurrosCount{"ChurrosCount", kFullDessertStand};

// Donut (street 3).
inline constexpr Stored<ScrambledA> DonutUnlocked{"DonutUnlocked", 0};
inline constexpr Stored<ScrambledB> DonutCount{"DonutCount", kFullDessertStand};

// Cookies (street 4).
inline constexpr Stored<ScrambledA> CookiesUnlocked{"CookiesUnlocked", 0};
inline constexpr Stored<ScrambledB> CookiesCount{"CookiesCount", kFullDessertStand};

// Pudding (street 5).
inline constexpr Stored<ScrambledA> AsianPuddingUnlocked{"AsianPuddingUnlocked", 0};
inline constexpr Stored<ScrambledB> AsianPuddingCount{"AsianPuddingCount", kFullDessertStand};

// Key lime pie (street 6).
inline constexpr Stored<ScrambledA> BBQKeyLimePieUnlock{"BBQKeyLimePieUnlock", 0};
inline constexpr Stored<ScrambledB> BBQKeyLimePieCount{"BBQKeyLimePieCount", kFullDessertStand};

// Danish pastry (street 7).
inline constexpr Stored<ScrambledA> BreakfastDanishPastryUnlock{"BreakfastDanishPastryUnlock", 0};
inline constexpr Stored<ScrambledB> BreakfastDanishPastryCount{"BreakfastDanishPastryCount", kFullDessertStand};

// Cupcake (street 8).
inline constexpr Stored<ScrambledA> CupCakeUnlocked{"CupCakeUnlocked", 0};
inline constexpr Stored<ScrambledB> CupCakeCount{"CupCakeCount", kFullDessertStand};

// Cake pop (street 9).
inline constexpr Stored<ScrambledA> CakePopUnlock{"CakePopUnlock", 0};
inline constexpr Stored<ScrambledA> CakePopCount{"CakePopCount", kFullDessertStand};

// Fortune cookies (street 10).
inline constexpr Stored<ScrambledA> BubbleTeaFortuneCookiesUnlock{"BubbleTeaFortuneCookiesUnlock", 0};
inline constexpr Stored<ScrambledB> BubbleTeaFortuneCookiesCount{"BubbleTeaFortuneCookiesCount", kFullDessertStand};

// Cherry tart (street 11).
inline constexpr Stored<ScrambledA> FishAndChipsCherryTratUnlock{"FishAndChipsCherryTratUnlock", 0};
inline constexpr Stored<ScrambledA> FishAndChipsCherryTratCount{"FishAndChipsCherryTratCount", kFullDessertStand};

// Black forest cake (street 12).
inline constexpr Stored<ScrambledA> AlpineBlackForestCakeUnlocked{"AlpineBlackForestCakeUnlocked", 0};
inline constexpr Stored<ScrambledA> AlpineBlackForestCakeCount{"AlpineBlackForestCakeCount", kFullDessertStand};

// Tres leches cake (street 13).
inline constexpr Stored<ScrambledA> IsTapasTresLechesCakeUnlock{"IsTapasTresLechesCakeUnlock", 0};
inline constexpr Stored<ScrambledA> TapasTresLechesCakeCount{"TapasTresLechesCakeCount", kFullDessertStand};

// Tessaract churros (street 14).
inline constexpr Stored<ScrambledA> TessaractChurrosUnlocked{"TessaractChurrosUnlocked", 0};
inline constexpr Stored<ScrambledB> TessaractChurrosCount{"TessaractChurrosCount", kFullDessertStand};

// Mochi (street 15).
inline constexpr Stored<ScrambledA> RamenMochiUnlock{"RamenMochiUnlock", 0};
inline constexpr Stored<ScrambledB> RamenMochiCount{"RamenMochiCount", kFullDessertStand};

// Flan (street 16).
inline constexpr Stored<ScrambledA> TacoFlanUnlocked{"TacoFlanUnlocked", 0};
inline constexpr Stored<ScrambledB> TacoFlanCount{"TacoFlanCount", kFullDessertStand};

// Boosters of the two chef events.
inline constexpr Stored<Int> SuperChefTastyPastryCount{"SuperChefTastyPastryCount", 3};
inline constexpr Stored<Int> QuilloEventTastyPastryCount{"QuilloEventTastyPastryCount", 3};

// clang-format on

// One dessert: its street, the product id customers order it by, its unlock
// and its stock (none for the bruschetta).
struct Dessert {
  int city;
  int productId;
  AnyStoredInt unlocked;
  std::optional<AnyStoredInt> stock;
};

inline constexpr std::array<Dessert, 18> kDesserts = {{
    {0, 11, IsSpecialItem_2_Unlocked, SI_2_Count},
    {0, 10, IsSpecialItem_1_Unlocked, std::nullopt},
    {1, 25, ChocolateTruffleUnlocked, ChocolateTruffleCount},
    {2, 65, ChurrosUnlocked, ChurrosCount},
    {3, 132, DonutUnlocked, DonutCount},
    {4, 188, CookiesUnlocked, CookiesCount},
    {5, 215, AsianPuddingUnlocked, AsianPuddingCount},
    {6, 240, BBQKeyLimePieUnlock, BBQKeyLimePieCount},
    {7, 271, BreakfastDanishPastryUnlock, BreakfastDanishPastryCount},
    {8, 371, CupCakeUnlocked, CupCakeCount},
    {9, 475, CakePopUnlock, CakePopCount},
    {10, 530, BubbleTeaFortuneCookiesUnlock, BubbleTeaFortuneCookiesCount},
    {11, 549, FishAndChipsCherryTratUnlock, FishAndChipsCherryTratCount},
    {12, 592, AlpineBlackForestCakeUnlocked, AlpineBlackForestCakeCount},
    {13, 647, IsTapasTresLechesCakeUnlock, TapasTresLechesCakeCount},
    {14, 674, TessaractChurrosUnlocked, TessaractChurrosCount},
    {15, 699, RamenMochiUnlock, RamenMochiCount},
    {16, 728, TacoFlanUnlocked, TacoFlanCount},
}};

}  // namespace kalvette::Global
