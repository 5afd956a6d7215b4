#include "sandbox/month_card_pictures.h"

#include <string>
#include <vector>

#include "sandbox/picture_words.h"

namespace sandbox {
namespace {

// What the card says, per language: its name, what it pays ("#" for the days), and its claim buttons.
struct Words {
  std::string_view tag;
  std::string_view heading;
  std::string_view days;
  std::string_view claim;
  std::string_view claimed;
};

constexpr Words kWords[] = {
    {"en", "Month card", "Every day for # days", "Claim", "Claimed"},
    {"zh", "月卡", "#天内每天都能领取", "领取", "已领取"},
    {"de", "Monatskarte", "# Tage lang jeden Tag", "Abholen", "Abgeholt"},
    {"es", "Tarjeta mensual", "Cada día durante # días", "Recoger", "Cobrado"},
    {"fr", "Carte du mois", "Chaque jour pendant # jours", "Récupérer", "Récupéré"},
    {"id", "Kartu bulanan", "Setiap hari selama # hari", "Ambil", "Diambil"},
    {"it", "Carta mensile", "Ogni giorno per # giorni", "Riscuoti", "Riscosso"},
    {"ja", "マンスリーカード", "#日間、毎日もらえる", "受け取る", "受取済み"},
    {"ko", "월간 카드", "#일 동안 매일", "받기", "받음"},
    {"pt", "Cartão mensal", "Todo dia por # dias", "Resgatar", "Pego"},
    {"ru", "Карта на месяц", "Каждый день # дней", "Забрать", "Получено"},
    {"ar", "البطاقة الشهرية", "كل يوم لمدة # يومًا", "استلام", "تم الاستلام"},
    {"hi", "मासिक कार्ड", "# दिनों तक हर दिन", "लें", "ले लिया"},
};

constexpr int kCardDays = 30;
constexpr platform::TextColour kWhite{255, 255, 255, 255};

const Words& WordsFor(std::string_view tag) { return WordsForTag(kWords, tag); }

// A button's word, right of its small icon. The buttons are 200 x 84.
PictureLine ButtonWord(std::string_view word) { return {std::string(word), 66, 10, 124, 64, 34, kWhite, true}; }

}  // namespace

bool IsMonthCardPicture(std::string_view name) {
  return name == "month_background" || name == "month_buy" || name == "month_claim" || name == "month_claimed";
}

platform::Result<std::filesystem::path> WordedMonthCardPicture(const std::filesystem::path& folder,
                                                               std::string_view name, std::string_view language) {
  using Path = platform::Result<std::filesystem::path>;
  if (!IsMonthCardPicture(name)) return Path::Failure(std::string(name) + " is no month card picture");
  const Words& words = WordsFor(language);
  if (name != "month_background") {
    // The buy button says what the card costs, as every price button of the store does, in any language.
    const std::string_view word = name == "month_buy"     ? kMonthCardPrice
                                  : name == "month_claim" ? words.claim
                                                          : words.claimed;
    return WordedPicture(folder, name, words.tag, 200, {ButtonWord(word)});
  }
  // The panel is 900 x 600: the name along the top, and what the days pay in the
  // top of the bright box, whose lower part the game fills with the days left.
  return WordedPicture(folder, name, words.tag, 900,
                       {{std::string(words.heading), 150, 14, 600, 72, 56, kWhite, true},
                        {WithNumber(words.days, kCardDays), 500, 116, 340, 58, 34, kWhite, true}});
}

}  // namespace sandbox
