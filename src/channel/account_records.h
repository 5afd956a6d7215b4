#pragma once
// The records the order requests' replies carry. Members a record does not
// name are ignored; missing ones keep their empty values. A body that is not
// a JSON object gives no record: the caller treats it as an error.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kalvette {

// The answer to an order query.
struct AcceptPayInquireData {
  bool success = false;
  std::string code;
  std::string msg;
  std::string data;
};

// The channel's record of one purchase.
struct AcceptHWZhiFuChaXun {
  std::string number;
  std::int32_t amount = 0;
  std::string productId;
  std::int32_t createTime = 0;
  std::string orderId;
  bool totalStatus = false;
  std::int32_t updateTime = 0;
  std::int32_t id = 0;
  std::int32_t sort = 0;
  std::string applicationId;
  std::string token;
  bool status = false;
};

struct AcceptPayInquireDataNew {
  bool success = false;
  std::string code;
  std::string msg;
  AcceptHWZhiFuChaXun data;
};

// The coins and gems the server holds for the account.
struct PayChaXunData {
  std::string number;
  std::int32_t createTime = 0;  // 0: the account has no record
  std::int32_t updateTime = 0;
  std::int32_t zsAmount = 0;  // gems
  std::int32_t id = 0;        // sent back when the amounts are taken
  std::int32_t sort = 0;
  std::int32_t jbAmount = 0;  // coins
  bool status = false;        // the amounts have been taken
};

struct AcceptPayChaXunData {
  bool success = false;
  std::string code;
  std::string msg;
  PayChaXunData data;
};

std::optional<AcceptPayInquireData> ParsePayInquire(std::string_view body);
std::optional<AcceptPayInquireDataNew> ParsePayInquireNew(std::string_view body);
std::optional<AcceptPayChaXunData> ParsePayChaXun(std::string_view body);

}  // namespace kalvette
