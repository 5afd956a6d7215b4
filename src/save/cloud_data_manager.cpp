#include "save/cloud_data_manager.h"

#include <filesystem>

#include "channel/account_requests.h"
#include "channel/account_server.h"
#include "channel/channel_keys.h"
#include "channel/http_msg.h"
#include "missions/mission_system_manager.h"
#include "platform/frame_notes.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/world.h"
#include "save/conflict_rule.h"
#include "save/save_document.h"
#include "save/save_file.h"
#include "save/save_moments.h"
#include "save/sync_popup.h"
#include "services/cust_support.h"
#include "startup/google_play_services.h"
#include "state/city_arrays.h"
#include "state/stored_account.h"
#include "state/vx_data.h"

namespace kalvette {
namespace {

constexpr std::string_view kObjectName = "CloudDataManager";

bool InStartupScene() {
  platform::Scene* scene = platform::SceneManager::ActiveScene();
  return scene && (scene->name == "AgreementScene" || scene->name == "Splash");
}

// Counts a build of the document and returns its number.
int CountBuild() {
  VX_Data::IsPlayerDataTheSame = false;
  return ChannelKeys::saveMyDataToLocal.Add(1);
}

platform::HttpRequest UploadRequest(std::string_view document) {
  platform::HttpRequest request = platform::HttpRequest::Post(
      AccountServer::Url(std::string(HttpMsg::UpPlayerData) + AccountServer::UrlEncode(VX_Data::UserID())),
      AccountServer::UrlEncode(document), "application/json;charset=UTF-8");
  AccountServer::Sign(request);
  return request;
}

}  // namespace

CloudDataManager* CloudDataManager::Instance() {
  if (CloudDataManager* live = platform::Instance<CloudDataManager>::Get()) return live;
  if (!platform::SceneManager::ActiveScene()) return nullptr;
  platform::Node& node = platform::CreateNode(std::string(kObjectName));
  auto& manager = node.AddComponent<CloudDataManager>();
  platform::SceneManager::DontDestroyOnLoad(node);
  VX_Data::AddChildList(platform::Ref<platform::Object>(&node));
  platform::Instance<CloudDataManager>::Set(&manager);
  return &manager;
}

void CloudDataManager::FlushLocalCopy() { save::SaveFileWriter::Get().Flush(); }

void CloudDataManager::SaveAllDataToCloud() {
  if (InStartupScene()) return;
  // Several saves in one frame make one document, built from the frame's last state.
  if (savePending_) return;
  savePending_ = true;
  StartRoutine(SaveAtEndOfFrame());
}

void CloudDataManager::SaveCityDataOnCloud(int city) {
  if (InStartupScene()) {
    dataRemainToPush = true;
    return;
  }
  save::SaveDocument::RefreshCityBlock(city);
}

platform::Routine CloudDataManager::SaveAtEndOfFrame() {
  co_await platform::EndOfFrame();
  savePending_ = false;
  platform::FrameNotes::Timed noted(platform::FrameWork::saveWritten, "document");
  const int counter = CountBuild();
  std::string document = save::SaveDocument::Build(/*withDailyQuests=*/true);
  save::SaveFileWriter::Get().WriteAfterCommit(save::LocalSavePath(), document);
  Offer(std::move(document), counter);
}

std::string CloudDataManager::GetPlayerLocalSave() {
  CountBuild();
  return save::SaveDocument::Build(/*withDailyQuests=*/false);
}

// The upload gate.
void CloudDataManager::Offer(std::string document, int counter) {
  if (AccountServer::baseUrl.empty()) return;
  if (!downloadSettled) {
    platform::LogInfo("save upload held: the server's copy has not been read in this run");
    return;
  }
  if (serverCopyKept) return;  // only the player's own upload replaces it
  // The map refreshes its counters (and saves) several times as it opens: a
  // document whose progress the server holds or is being sent is not sent
  // again, and the arming stays for the next real change.
  const std::string_view progress = save::SaveDocument::Progress(document);
  if (progress == save::SaveDocument::Progress(serverCopy_) || progress == save::SaveDocument::Progress(sending_))
    return;
  if (firstUpSave.Exists()) {
    if (!GooglePlayServices::isLoadCalled) return;
    GooglePlayServices::isLoadCalled = false;
  } else {
    firstUpSave.Set(1);
  }
  Upload(std::move(document), counter);
}

void CloudDataManager::Upload(std::string document, int saveCounter, std::function<void(bool)> done) {
  if (waiting_ && waiting_->done) waiting_->done(false);  // replaced by a newer document
  waiting_ = PendingUpload{std::move(document), saveCounter, std::move(done)};
  SendNext();
}

void CloudDataManager::SendNext() {
  if (inFlight_ || !waiting_) return;
  inFlight_ = true;
  PendingUpload next = std::move(*waiting_);
  waiting_.reset();
  StartRoutine(Send(std::move(next)));
}

platform::Routine CloudDataManager::Send(PendingUpload upload) {
  platform::Ref<CloudDataManager> self(this);
  std::shared_ptr<platform::HttpReply> reply = platform::Services::Http().Send(UploadRequest(upload.document));
  sending_ = std::move(upload.document);
  co_await platform::Until([reply] { return reply->done; });
  std::string why;
  const bool taken = ReadEnvelopeReply(*reply, &why) == ReplyOutcome::kPositive;
  if (taken) {
    // Counts only up to the document that reached the server.
    if (ChannelKeys::saveMyDataToCloud.Get() < upload.counter) ChannelKeys::saveMyDataToCloud.Set(upload.counter);
    VX_Data::IsPlayerDataTheSame = upload.counter >= ChannelKeys::saveMyDataToLocal.Get();
    resetAwaitingUpload.Delete();
    serverCopy_ = std::move(sending_);
    serverCopyKept = false;  // the player sent this device's copy over it
  } else {
    platform::LogWarning("save upload failed: {}", why);
  }
  sending_.clear();
  inFlight_ = false;
  if (upload.done) upload.done(taken);
  if (self) SendNext();
}

bool CloudDataManager::ServerCopyHoldsGrantedOrder(std::string_view orderId) const {
  if (serverCopy_.empty()) return false;
  std::optional<save::SaveDocument> copy = save::SaveDocument::Read(serverCopy_);
  return copy && copy->HoldsGrantedOrder(orderId);
}

bool CloudDataManager::WriteAllCloudDataToLocal(std::string_view document) {
  std::string why;
  std::optional<save::SaveDocument> copy = save::SaveDocument::Read(document, &why);
  if (!copy) {
    platform::LogWarning("a save copy was refused whole: {}", why);
    return false;
  }
  copy->Apply();
  return true;
}

void CloudDataManager::WriteToLocal(std::string_view document, std::function<void()> then) {
  // Copied before LoadedData changes: the caller may hand in a view of LoadedData itself.
  std::string copy(document);
  LoadedData = copy;
  Decide(copy, std::move(then));
}

void CloudDataManager::Decide(const std::string& document, std::function<void()> then) {
  std::string why;
  std::optional<save::SaveDocument> copy = save::SaveDocument::Read(document, &why);
  if (!copy) {
    platform::LogWarning("the server's save copy is damaged and is not used: {}", why);
    MoveOnSoon(std::move(then));
    return;
  }
  copy->Hold();
  if (!copy->HasPlayer()) {
    MoveOnSoon(std::move(then));
    return;
  }
  GooglePlayServices::isLoadCalled = true;
  save::Verdict verdict = save::ReturnHigherData(save::DeviceStanding(), copy->Player());
  // A reset the server has not heard of yet must not be undone by its old copy.
  if (resetAwaitingUpload.Get()) verdict = save::Verdict::kDeviceAhead;
  switch (verdict) {
    case save::Verdict::kServerAhead:
      copy->Apply();
      break;
    case save::Verdict::kWalletsServerRicher:
    case save::Verdict::kWalletsDeviceRicher:
      AskWhichCopy(copy->Player(), "syncChoose", std::move(then));
      return;
    case save::Verdict::kDeviceAhead:
    case save::Verdict::kSame:
      copy->ApplyRestaurantOffers();
      SaveAllDataToCloud();
      break;
  }
  MoveOnSoon(std::move(then));
}

// The popup holds the start-up until the player has chosen; `then` runs after the choice.
void CloudDataManager::AskWhichCopy(const save::PlayerStanding& server, std::string hintKey,
                                    std::function<void()> then) {
  platform::Ref<CloudDataManager> self(this);
  save::OpenSyncPopup(
      server,
      [self](bool takeServer) {
        if (self) self->TakeChosenCopy(takeServer);
      },
      std::move(then), std::move(hintKey));
}

// The server's copy is the one in LoadedData; the device's is the live state.
void CloudDataManager::TakeChosenCopy(bool takeServer) {
  if (takeServer) {
    WriteAllCloudDataToLocal(LoadedData);
    return;
  }
  Global::IsAllDataPushedToPB.Set(false);
  MissionSystemManager::SetDataForMissionsOnSelectingDeviceData();
  Global::LoadStarsAchievedPerLevel();
  SaveAllDataToCloud();
}

// The splash moves on half a second (of real time) after a received copy is
// settled, so the player sees the copy land before the next screen.
void CloudDataManager::MoveOnSoon(std::function<void()> then) {
  if (then) StartRoutine(MoveOnAfterWait(std::move(then)));
}

platform::Routine CloudDataManager::MoveOnAfterWait(std::function<void()> then) {
  co_await platform::RealSeconds(kMoveOnSeconds);
  then();
}

void CloudDataManager::SaveDownloaded(bool ok, const std::string& document, std::function<void()> then) {
  save::ReachSaveMoment(save::SaveMoment::kDownloaded);
  // A save still on its way to the file counts as the device's own.
  FlushLocalCopy();
  std::error_code ec;
  const bool ownSave = std::filesystem::exists(save::LocalSavePath(), ec);
  // The local copy carries members this build does not use; they go on with the next save.
  std::optional<save::SaveDocument> local;
  if (ownSave) local = save::SaveDocument::Read(save::ReadSaveFile(save::LocalSavePath()));
  if (local) local->Hold();
  serverCopyKept = false;
  if (!ok) {
    platform::LogWarning("the save download failed; uploads wait until the server's copy has been read");
    if (then) then();
    return;
  }
  downloadSettled = true;
  serverCopy_ = document;
  if (document.empty()) {
    if (then) then();
    return;
  }
  std::string why;
  std::optional<save::SaveDocument> server = save::SaveDocument::Read(document, &why);
  if (!server) {
    // The copy is damaged or forged, or holds what play cannot reach. It may
    // still be all the player has: it stays on the server, untouched, and
    // this device plays on with its own data.
    platform::LogWarning("the server's save copy is refused and kept as it is: {}", why);
    KeepServerCopy("serverCopyRefused");
  } else if (ownSave) {
    // The device's own save wins over the server's, without asking, unless
    // the server's is further on. The store it was written from is at least
    // as new as the file, so the store stays as it is rather than going back
    // to the file.
    platform::LogInfo("this device holds its own save; the server's copy is not taken");
    // A store behind its own file lost what the file holds (a restore cut short): the file wins.
    if (local && local->HasPlayer() &&
        save::ReturnHigherData(save::DeviceStanding(), local->Player()) == save::Verdict::kServerAhead) {
      platform::LogWarning("the device's store is behind its own save file; the file is taken");
      local->Apply();
    }
    // Another device played on further: the player chooses which progress goes on. Either way the
    // next save goes up, so the server ends with the chosen copy.
    if (save::ReturnHigherData(save::DeviceStanding(), server->Player()) == save::Verdict::kServerAhead) {
      LoadedData = document;
      GooglePlayServices::isLoadCalled = true;
      AskWhichCopy(server->Player(), "syncServerAhead", std::move(then));
      return;
    }
  } else {
    // A player restored from the server does not get the one-time support grant.
    CustSupport::OnceTestRun = false;
    server->Apply();
  }
  if (then) then();
}

// Uploads hold for the rest of the run, and the player is told once why;
// the manual upload of the settings still sends this device's copy.
void CloudDataManager::KeepServerCopy(std::string_view noticeKey) {
  serverCopyKept = true;
  platform::LogInfo("save uploads hold this run: the server's copy is kept");
  if (keptNotice) keptNotice(noticeKey);
}

void CloudDataManager::ReplaceBothCopies() {
  resetAwaitingUpload.Set(true);
  const int counter = CountBuild();
  std::string document = save::SaveDocument::Build(/*withDailyQuests=*/true);
  save::SaveFileWriter::Get().WriteAfterCommit(save::LocalSavePath(), document);
  if (AccountServer::baseUrl.empty() || !downloadSettled) return;  // sent after the next download
  firstUpSave.Set(1);
  GooglePlayServices::isLoadCalled = false;
  Upload(std::move(document), counter);
}

}  // namespace kalvette
