// The party-bus and offer sheet checks of the game clock: download a sheet
// when the wanted version differs from the kept one, otherwise read the copy
// kept in the account's folder, or the sheet shipped with the game.

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/outside_json.h"
#include "platform/services.h"
#include "save/ciphers.h"
#include "startup/config_response.h"
#include "startup/offer_sheet.h"
#include "startup/session_handler.h"
#include "state/remote_switches.h"
#include "state/vx_data.h"

namespace kalvette {

namespace {

using Handler = ServerDataConfigHandler;

std::filesystem::path SheetPath(std::string_view file) { return VX_Data::GetMyPath() / file; }

// The kept copy's text, or none when there is no copy or it does not decipher.
std::optional<std::string> ReadKept(std::string_view file) {
  auto bytes = platform::ReadFile(SheetPath(file));
  if (!bytes) return std::nullopt;
  std::string text = RijndaleEnc().Decrypt(*bytes, ConfigResponse::JsonEncryptionKey());
  if (text.empty()) return std::nullopt;
  return text;
}

void Keep(std::string_view file, const std::string& text) {
  auto bytes = RijndaleEnc().Encrypt(text, ConfigResponse::JsonEncryptionKey());
  if (!bytes || !platform::WriteFileAtomic(SheetPath(file), *bytes))
    platform::LogWarning("The downloaded sheet {} could not be kept", file);
}

// A reply that is a sheet: an error page or a text cut short is not kept as
// one, and the game goes on with what it has.
bool IsSheet(const platform::HttpReply& reply) {
  return reply.ok && reply.status >= 200 && reply.status < 300 && platform::ParseOutsideJson(reply.body).is_object();
}

std::shared_ptr<platform::HttpReply> Get(const std::string& url) {
  platform::HttpRequest request = platform::HttpRequest::Get(url);
  request.timeoutSeconds = 20;
  return platform::Services::Http().Send(std::move(request));
}

bool TruthWord(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text == "true";
}

// The server's offer settings that are present land in the switches.
void TakeOfferSettings(const SessionHandler::OfferSettings& settings) {
  for (const auto& [name, value] : settings) {
    if (name == "currentOfferConfigVersionOnServer") Global::currentOfferConfigVersionOnServer = value;
    if (name == "currentOfferType") Global::currentOfferType = value;
    if (name == "currentOfferTriggerDate") Global::currentOfferTriggerDate = value;
    if (name == "isStarterPackEnabledOnServer") Global::isStarterPackEnabledOnServer = TruthWord(value);
    if (name == "isPeriodicOfferEnabledOnServer") Global::isPeriodicOfferEnabledOnServer = TruthWord(value);
  }
}

}  // namespace

platform::Routine SessionHandler::CheckPartyBusConfigSheet() {
  partyBusDataReadingStarted = true;
  Handler& handler = Handler::Current();
  const std::string wanted = Global::currentPartyBusConfigVersionOnServer;
  const bool current = wanted == Handler::CurrentPartyBusConfigVersion.Get();
  if (!current) {
    std::string url = handler.partyBusConfigSheetUrl + wanted + "/" + std::string(Handler::PartyBusFile);
    auto reply = Get(url);
    co_await platform::Until([reply] { return reply->done; });
    if (IsSheet(*reply)) {
      platform::LogInfo("PARTY BUS -> ReadPartyConfigFromResources else  : {}", url);
      handler.SetPartyBusData(reply->body);
      Handler::CurrentPartyBusConfigVersion.Set(wanted);
      Keep(Handler::PartyBusFile, reply->body);
      co_return;
    }
    platform::LogWarning("The party bus sheet was not downloaded (status {}, or not a sheet); the kept one is read",
                         reply->status);
  }
  if (auto kept = ReadKept(Handler::PartyBusFile)) {
    if (current) {
      platform::LogInfo("PARTY BUS -> ReadPartyConfigFromResources else 2");
    } else {
      platform::LogInfo("PARTY BUS -> CheckPartyBusConfigSheet");
    }
    handler.SetPartyBusData(*kept);
  } else {
    handler.ReadPartyConfigFromResources();
  }
}

platform::Routine SessionHandler::CheckOfferConfigSheet(std::optional<OfferSettings> settings) {
  if (settings) TakeOfferSettings(*settings);
  Handler& handler = Handler::Current();
  const std::string wanted = Global::currentOfferConfigVersionOnServer;
  if (wanted != Handler::CurrentOfferConfigVersion.Get()) {
    auto reply = Get(handler.offerConfigSheetUrl);
    co_await platform::Until([reply] { return reply->done; });
    if (IsSheet(*reply)) {
      handler.SetOfferData(reply->body);
      Handler::CurrentOfferConfigVersion.Set(wanted);
      Keep(Handler::OfferFile, reply->body);
      co_return;
    }
    platform::LogWarning("The offer sheet was not downloaded (status {}, or not a sheet); the kept one is read",
                         reply->status);
  }
  if (auto kept = ReadKept(Handler::OfferFile)) {
    handler.SetOfferData(*kept);
  } else {
    handler.ReadOfferConfigFromResources();
  }
}

}  // namespace kalvette
