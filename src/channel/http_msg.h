#pragma once
// The account server's paths, in the order the server's documentation lists
// them. Some rows share a path: the server tells their uses apart by method
// and body.

#include <string_view>

namespace kalvette {

struct HttpMsg {
  static constexpr std::string_view CheckMonthCardActivity = "/api/welfareSetup/get";
  static constexpr std::string_view CheckMonthCardDay = "/api/welfareLog/get30day";
  static constexpr std::string_view PayMonthCard = "/api/welfareLog/update30day";
  static constexpr std::string_view CheckMonthCardState = "/api/welfare/get30day";
  static constexpr std::string_view CheckMonthCardGet = "/api/welfare/add30day";
  static constexpr std::string_view GetPlayerData = "/api/account/get?number=";
  static constexpr std::string_view CheckPlayerFirstLogin = "/api/account/get?number=";
  static constexpr std::string_view UpPlayerData = "/api/account/add/?number=";
  static constexpr std::string_view DeletePlayerData = "/api/account/del";
  static constexpr std::string_view GetPlayerUnusedMoney = "/api/orderTotal/get";
  static constexpr std::string_view CreatePlayerFirstAward = "/api/welfare/addFirstRecharge";
  static constexpr std::string_view CheckPlayerFirstAward = "/api/welfare/getFirstRecharge";
  static constexpr std::string_view CheckPlayerSignIn = "/api/welfare/get7day";
  static constexpr std::string_view GetPlayerSignInAward = "/api/welfare/add7day";
  static constexpr std::string_view CheckGameActivityState = "/api/welfareSetup/get";
  static constexpr std::string_view HWCheckPay = "/api/order/getByHW?";

  // Written in place by the order checks and the order totals.
  static constexpr std::string_view OrderByChannel = "/api/order/get?channelUid=";
  static constexpr std::string_view OrderByMiGu = "/api/order/getByMG?orderId=";
  static constexpr std::string_view OrderTotalUpdate = "/api/orderTotal/update";
  static constexpr std::string_view ReceiveFirstRecharge = "/api/welfare/receiveFirstRecharge";
  static constexpr std::string_view OrderTotalUpdateStatus = "/api/orderTotal/updateStauts";
};

}  // namespace kalvette
