// The partner's welfare paths: the activities' configurations, the first
// recharge and its reward, the month card, the seven-day sign-in and the
// mailbox award of the order totals, and the pictures of their panels.
//
// The game reads most answers only by their HTTP status, so a refusal is an
// error status with the envelope as its body. The claim-state and sign-in
// counts are a bare quoted number. A sign-in refused because today is signed
// already carries a body, which the game tells apart from no answer at all.
// Requests that carry a signature must carry a valid one.

#include <map>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

#include "platform/files.h"
#include "sandbox/month_card_pictures.h"
#include "sandbox/routes.h"
#include "sandbox/sandbox_log.h"
#include "sandbox/sign_in_pictures.h"
#include "sandbox/signature.h"
#include "sandbox/welfare_book.h"

namespace sandbox {
namespace {

constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;
constexpr std::string_view kFirstRecharge = "首充福利";
constexpr std::string_view kMonthCard = "月卡福利";
constexpr std::string_view kSevenDay = "七日签到福利";

struct Welfare {
  ServerParts& parts;
  WelfareBook& book;

  std::int64_t Now() const { return parts.settings.clockMs ? parts.settings.clockMs() : NowMs(); }
  std::int64_t Today() const { return Now() / kDayMs; }
};

bool SignatureHolds(const httplib::Request& req, httplib::Response& res, const Welfare& w) {
  if (!req.has_header("ciphertext") && !req.has_header("time")) return true;
  SignatureCheck check = CheckSignature(w.parts.settings.sharedSecret, req.get_header_value("ciphertext"),
                                        req.get_header_value("time"), w.Now(), w.parts.settings.signatureWindowMs);
  if (check == SignatureCheck::kValid) return true;
  SandboxWarning("refused {} {}: {}", req.method, req.path, Describe(check));
  SendEnvelope(res, 401, Describe(check));
  return false;
}

// The form's "number", when it is a plain account id.
std::optional<std::string> Number(const httplib::Request& req, httplib::Response& res) {
  std::string number = req.get_param_value("number");
  bool plain = !number.empty() && number.size() <= 128 &&
               std::none_of(number.begin(), number.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
  if (plain) return number;
  SendEnvelope(res, 400, "\"number\" must be the account id");
  return std::nullopt;
}

void QuotedNumber(httplib::Response& res, int value) {
  res.set_content("\"" + std::to_string(value) + "\"", "application/json;charset=UTF-8");
}

std::string Picture(const httplib::Request& req, std::string_view name) {
  return "http://" + req.get_header_value("Host") + "/welfare/img/" + std::string(name) + ".png";
}

// The game's language, a two-letter tag, from the request's "Accept-Language".
std::string Language(const httplib::Request& req) { return req.get_header_value("Accept-Language").substr(0, 2); }

// A sign-in day's picture, and the month card's, carries its words in the language the
// configuration was asked in.
std::string WordedPictureAddress(const httplib::Request& req, std::string_view name) {
  return Picture(req, name) + "?lang=" + std::string(SignInLanguage(Language(req)));
}

nlohmann::ordered_json Reward(std::string img, std::string_view name, std::string_view content) {
  return {{"img", std::move(img)}, {"name", name}, {"content", content}};
}

// What each activity gives. The coins and gems of the seven days, coins first.
constexpr std::string_view kSevenDays[7] = {"200;1", "300;1", "400;2", "500;2", "600;3", "800;3", "1000;5"};

// The first recharge's title in the language the game asks for; the partner's own text otherwise.
std::string FirstRechargeTitle(const httplib::Request& req) {
  static const std::map<std::string, std::string, std::less<>> kTitles = {
      {"en", "First top-up bonus"},
      {"zh", std::string(kFirstRecharge)},
      {"de", "Bonus für die erste Aufladung"},
      {"es", "Bono de primera recarga"},
      {"fr", "Bonus de première recharge"},
      {"id", "Bonus isi ulang pertama"},
      {"it", "Bonus prima ricarica"},
      {"ja", "初回チャージ特典"},
      {"ko", "첫 충전 보너스"},
      {"pt", "Bônus da primeira recarga"},
      {"ru", "Бонус за первое пополнение"},
      {"ar", "مكافأة الشحن الأول"},
      {"hi", "पहले टॉप-अप का बोनस"},
  };
  auto it = kTitles.find(Language(req));
  return it == kTitles.end() ? std::string(kFirstRecharge) : it->second;
}

void Setup(const httplib::Request& req, httplib::Response& res, Welfare& w) {
  if (!SignatureHolds(req, res, w)) return;
  const std::string type = req.get_param_value("type");
  const std::int64_t now = w.Now();
  nlohmann::ordered_json data{{"price", ""},
                              {"title", type},
                              {"rewards", nlohmann::ordered_json::array()},
                              {"startTime", std::to_string(now - kDayMs)},
                              {"endTime", std::to_string(w.book.ActivityEnd(now))}};
  if (type == kFirstRecharge) {
    data["title"] = FirstRechargeTitle(req);
    data["price"] = "6";
    data["rewards"].push_back(Reward("", "2000", "2000"));
    data["rewards"].push_back(Reward("", "20", "20"));
  } else if (type == kMonthCard) {
    data["price"] = std::string(kMonthCardPrice);
    data["rewards"].push_back(Reward(WordedPictureAddress(req, "month_background"), "300", "300"));
    data["rewards"].push_back(Reward(WordedPictureAddress(req, "month_claim"), "5", "5"));
    data["rewards"].push_back(Reward(WordedPictureAddress(req, "month_claimed"), "", ""));
    data["rewards"].push_back(Reward(WordedPictureAddress(req, "month_buy"), "", ""));
  } else if (type == kSevenDay) {
    data.erase("rewards");
    data.erase("price");
    data.erase("title");
    nlohmann::ordered_json days = nlohmann::ordered_json::array();
    for (int day = 1; day <= 7; ++day) {
      const std::string n = std::to_string(day);
      days.push_back({{"img1", WordedPictureAddress(req, "sign_day" + n)},
                      {"img2", WordedPictureAddress(req, "sign_day" + n + "_signed")},
                      {"name", n},
                      {"content", kSevenDays[day - 1]}});
    }
    data = {{"days", days}, {"startTime", data["startTime"]}, {"endTime", data["endTime"]}};
  } else {
    return SendEnvelope(res, 404, "no such activity");
  }
  SendEnvelope(res, 200, "ok", data.dump());
}

// --- the first recharge ---

void AddFirstRecharge(const httplib::Request& req, httplib::Response& res, Welfare& w) {
  if (!SignatureHolds(req, res, w)) return;
  std::optional<std::string> number = Number(req, res);
  if (!number) return;
  w.book.Update(*number, [](WelfareRecord& r) { return r.firstRecharge = true; });
  SendEnvelope(res, 200, "registered");
}

void GetFirstRecharge(const httplib::Request& req, httplib::Response& res, Welfare& w) {
  if (!SignatureHolds(req, res, w)) return;
  std::optional<std::string> number = Number(req, res);
  if (!number) return;
  const WelfareRecord r = w.book.Get(*number);
  // The game counts any answer as a first recharge, so an account without one is an error status.
  if (!r.firstRecharge) return SendEnvelope(res, 404, "no first recharge");
  nlohmann::ordered_json data{{"number", *number}, {"createTime", ""},       {"updateTime", ""},         {"id", 1},
                              {"sort", 1},         {"type", kFirstRecharge}, {"status", r.firstReceived}};
  SendEnvelope(res, 200, "ok", data.dump());
}

void ReceiveFirstRecharge(const httplib::Request& req, httplib::Response& res, Welfare& w) {
  if (!SignatureHolds(req, res, w)) return;
  std::optional<std::string> number = Number(req, res);
  if (!number) return;
  const int status = w.book.Update(*number, [](WelfareRecord& r) {
    if (!r.firstRecharge) return 403;
    if (r.firstReceived) return 409;
    r.firstReceived = true;
    return 200;
  });
  SendEnvelope(res, status, status == 200 ? "received" : status == 403 ? "no first recharge" : "received already");
}

// --- the month card ---

void PayMonthCard(const httplib::Request& req, httplib::Response& res, Welfare& w) {
  if (!SignatureHolds(req, res, w)) return;
  std::optional<std::string> number = Number(req, res);
  if (!number) return;
  // An order already counted adds nothing: the game may register it again after a kill.
  const std::string order = req.get_param_value("orderNumber");
  const bool added = w.book.Update(*number, [&order](WelfareRecord& r) {
    const std::string mark = order + ";";
    if (!order.empty() && (";" + r.monthOrders).find(";" + mark) != std::string::npos) return false;
    if (!order.empty()) r.monthOrders += mark;
    r.monthDays += WelfareBook::kMonthCardDays;
    return true;
  });
  SendEnvelope(res, 200, added ? "month card added" : "month card counted already");
}

void MonthCardDays(const httplib::Request& req, httplib::Response& res, Welfare& w) {
  if (!SignatureHolds(req, res, w)) return;
  std::optional<std::string> number = Number(req, res);
  if (!number) return;
  const WelfareRecord r = w.book.Get(*number);
  nlohmann::ordered_json data{{"number", *number},
                              {"createTime", 0},
                              {"updateTime", 0},
                              {"id", 1},
                              {"sort", 1},
                              {"type", kMonthCard},
                              {"day", WelfareBook::kMonthCardDays},
                              {"remainder", r.monthDays}};
  SendEnvelope(res, 200, "ok", data.dump());
}

void MonthCardState(const httplib::Request& req, httplib::Response& res, Welfare& w) {
  if (!SignatureHolds(req, res, w)) return;
  std::optional<std::string> number = Number(req, res);
  if (!number) return;
  QuotedNumber(res, w.book.Get(*number).monthClaimDay >= w.Today() ? 1 : 0);
}

void MonthCardClaim(const httplib::Request& req, httplib::Response& res, Welfare& w) {
  if (!SignatureHolds(req, res, w)) return;
  std::optional<std::string> number = Number(req, res);
  if (!number) return;
  const std::int64_t today = w.Today();
  const int status = w.book.Update(*number, [today](WelfareRecord& r) {
    if (r.monthDays < 1) return 403;
    if (today <= r.monthClaimDay) return 409;  // as the sign-in: no day twice, whatever the clock says
    r.monthClaimDay = today;
    r.monthDays -= 1;
    return 200;
  });
  SendEnvelope(res, status, status == 200 ? "claimed" : status == 403 ? "no month card" : "claimed today already");
}

// --- the seven-day sign-in ---

void SignInCount(const httplib::Request& req, httplib::Response& res, Welfare& w) {
  if (!SignatureHolds(req, res, w)) return;
  std::optional<std::string> number = Number(req, res);
  if (!number) return;
  QuotedNumber(res, w.book.Get(*number).signCount);
}

void SignInToday(const httplib::Request& req, httplib::Response& res, Welfare& w) {
  if (!SignatureHolds(req, res, w)) return;
  std::optional<std::string> number = Number(req, res);
  if (!number) return;
  const std::int64_t today = w.Today();
  const bool signedNow = w.book.Update(*number, [today](WelfareRecord& r) {
    // A day not after the last one signed (the same day, or a clock put back) is refused.
    if (today <= r.signDay) return false;
    r.signDay = today;
    r.signCount += 1;
    return true;
  });
  if (signedNow) return SendEnvelope(res, 200, "signed");
  res.status = 409;
  res.set_content("signed today already", "text/plain;charset=UTF-8");
}

// --- the mailbox award of the order totals ---
//
// The record is the account's as the channel knows it. Orders that older
// reports filed under the id with the edition's "a" behind it count for the
// same account, so a record reads the same whichever id its orders carry.

struct MailboxUnits {
  int coins = 0;  // delivered coin orders
  int gems = 0;   // delivered gem orders
};

std::optional<MailboxUnits> Units(Welfare& w, const std::string& number) {
  MailboxUnits units;
  for (const std::string& account : {number, number + "a"}) {
    auto orders = w.parts.orders.OfAccount(account);
    if (!orders) {
      SandboxError("{}", orders.Error());
      return std::nullopt;
    }
    for (const OrderRecord& order : *orders) {
      if (order.state != OrderState::kDelivered) continue;
      if (order.kind == 1) units.coins += 1;
      if (order.kind == 2) units.gems += 1;
    }
  }
  return units;
}

void MailboxRecord(const httplib::Request& req, httplib::Response& res, Welfare& w) {
  if (!SignatureHolds(req, res, w)) return;
  std::optional<std::string> number = Number(req, res);
  if (!number) return;
  std::optional<MailboxUnits> units = Units(w, *number);
  if (!units) return SendEnvelope(res, 500, "the order book failed");
  WelfareRecord r = w.book.Get(*number);
  if (r.mailboxId == 0 && units->coins + units->gems > 0) r = w.book.OpenMailbox(*number, w.Now());
  nlohmann::ordered_json data{{"number", *number},
                              {"createTime", r.mailboxId == 0 ? 0 : r.mailboxCreated},
                              {"updateTime", 0},
                              {"id", r.mailboxId},
                              {"jbAmount", units->coins},
                              {"zsAmount", units->gems},
                              {"status", r.mailboxReceived}};
  SendEnvelope(res, 200, "ok", data.dump());
}

void MailboxReceived(const httplib::Request& req, httplib::Response& res, Welfare& w) {
  if (!SignatureHolds(req, res, w)) return;
  const std::string idText = req.get_param_value("id");
  int id = 0;
  auto [end, error] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
  if (idText.empty() || error != std::errc() || end != idText.data() + idText.size()) {
    return SendEnvelope(res, 400, "\"id\" must be a record id");
  }
  std::optional<std::string> account = w.book.MailboxAccount(id);
  if (!account) return SendEnvelope(res, 404, "no such record");
  const bool changed = w.book.Update(*account, [](WelfareRecord& r) {
    if (r.mailboxReceived) return false;
    return r.mailboxReceived = true;
  });
  SendEnvelope(res, changed ? 200 : 409, changed ? "received" : "received already");
}

// --- the panels' pictures ---

void PanelPicture(const httplib::Request& req, httplib::Response& res, const std::filesystem::path& folder) {
  const std::string name = req.matches[1];
  std::filesystem::path file = folder / (name + ".png");
  // A sign-in day's card gets its words (in English when no language is asked for).
  // So does the month card's.
  const bool signIn = IsSignInPicture(name), monthCard = IsMonthCardPicture(name);
  if (signIn || monthCard) {
    const std::string language = req.get_param_value("lang");
    platform::Result<std::filesystem::path> worded =
        signIn ? WordedSignInPicture(folder, name, language) : WordedMonthCardPicture(folder, name, language);
    if (worded) {
      file = *worded;
    } else {
      SandboxWarning("the welfare picture {} has no words: {}", name, worded.Error());
    }
  }
  std::optional<platform::Bytes> bytes = platform::ReadFile(file);
  if (!bytes) {
    res.status = 404;
    return;
  }
  res.set_content(std::string(bytes->begin(), bytes->end()), "image/png");
}

}  // namespace

void AddWelfareRoutes(httplib::Server& http, ServerParts& parts, WelfareBook& book) {
  using Handler = void (*)(const httplib::Request&, httplib::Response&, Welfare&);
  auto bind = [&parts, &book](Handler handler) {
    return [&parts, &book, handler](const httplib::Request& req, httplib::Response& res) {
      Welfare w{parts, book};
      handler(req, res, w);
    };
  };
  http.Post("/api/welfareSetup/get", bind(Setup));
  http.Post("/api/welfare/addFirstRecharge", bind(AddFirstRecharge));
  http.Post("/api/welfare/getFirstRecharge", bind(GetFirstRecharge));
  http.Post("/api/welfare/receiveFirstRecharge", bind(ReceiveFirstRecharge));
  http.Post("/api/welfareLog/update30day", bind(PayMonthCard));
  http.Post("/api/welfareLog/get30day", bind(MonthCardDays));
  http.Post("/api/welfare/get30day", bind(MonthCardState));
  http.Post("/api/welfare/add30day", bind(MonthCardClaim));
  http.Post("/api/welfare/get7day", bind(SignInCount));
  http.Post("/api/welfare/add7day", bind(SignInToday));
  http.Post("/api/orderTotal/get", bind(MailboxRecord));
  http.Post("/api/orderTotal/updateStauts", bind(MailboxReceived));
  std::filesystem::path pictures = WelfarePictureFolder(parts.settings.filesDir);
  StorageGate* gate = &parts.storage;
  http.Get(R"(/welfare/img/([a-z0-9_]+)\.png)", [pictures, gate](const httplib::Request& req, httplib::Response& res) {
    gate->Wait();
    PanelPicture(req, res, pictures);
  });
}

std::filesystem::path WelfarePictureFolder(const std::filesystem::path& filesDir) { return filesDir / "welfare"; }

}  // namespace sandbox
