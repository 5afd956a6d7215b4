/*
 * Turns game requests into named static calls on Android classes, and the text they return into
 * plain values. The calls go through NativeClasses, so arguments are put in the order the native
 * method expects and answers come back as strings. One shared component holds the toast state and
 * the referrer values; other methods are static and need no instance. Texts for toasts and
 * notifications are shaped first when the language is Arabic. Quitting saves first and ends the
 * game after a short delay.
 */
#include "services/android_native.h"

#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/split.h"
#include "services/native_classes.h"
#include "services/setting_script.h"
#include "shell/arabic_shaper.h"
#include "shell/connectivity.h"
#include "shell/localization.h"
#include "state/stored_settings.h"
#include "state/vx_data.h"

namespace kalvette {
namespace {

platform::Ref<AndroidNative>& First() {
  static platform::Ref<AndroidNative> first;
  return first;
}

// Arabic texts are shaped before they leave the game.
std::string ForDisplay(std::string_view text) {
  if (Global::oldLanguageSelected.Get() == "Arabic") return ArabicShaper::Shape(text);
  return std::string(text);
}

using platform::Split;

std::string S(std::string_view text) { return std::string(text); }

}  // namespace

// Searches the scene only while no component is remembered, and can still return null if none is
// found, so callers have to check.
AndroidNative* AndroidNative::instance() {
  if (!First()) First() = platform::FindObjectOfType<AndroidNative>(true);
  return First().Get();
}

void AndroidNative::Awake() {
  // The first component to wake keeps the place; later ones do not replace it.
  if (!First()) First() = this;
}

void AndroidNative::ShowToast(std::string_view message, bool isShortDuration) {
  toastDuration = isShortDuration ? "LENGTH_SHORT" : "LENGTH_LONG";
  toastMessage = ForDisplay(message);
  // The text and length travel with the request, so two quick toasts keep their own.
  NativeClasses::CallStatic(kToastClass, "makeText", {toastMessage, toastDuration});
  NativeClasses::CallStatic(kToastClass, "show", {toastMessage, toastDuration});
  toast = true;
}

void AndroidNative::CancelToast() {
  // The flag makes a cancel before the first toast, or a second cancel in a row, do nothing.
  if (!toast) return;
  NativeClasses::CallStatic(kToastClass, "cancel");
  toast = false;
}

std::string AndroidNative::GetNetworkType() {
  switch (Connectivity::Reachability()) {
    case NetworkReachability::NotReachable:
      return "offline";
    case NetworkReachability::ReachableViaLocalAreaNetwork:
      return "wifi";
    case NetworkReachability::ReachableViaCarrierDataNetwork:
      platform::LogWarning("{} -> networkType  : {}", kNetworkTypeClass, networkType);
      return networkType;
  }
  return "Unknown";
}

bool AndroidNative::IsGoogleAccountAdded() {
  return NativeClasses::CallStatic(kHelperClass, "hasDeviceGoogleAccount") == "true";
}

void AndroidNative::SendReferrerData() {
  // The current source and medium go in as start values, so a referrer that lacks them leaves the
  // fields as they were.
  referrerData = NativeClasses::CallStatic(kReferrerClass, "getReferrerData");
  ReferrerParts parsed = ParseReferrer(referrerData, {acquisitionSource, medium});
  acquisitionSource = parsed.source;
  medium = parsed.medium;
}

// Goes by position, not by name: in "utm_source=a&utm_medium=b" the first pair gives source "a"
// and the second gives medium "b". Empty text is a case of its own and returns "null" for both,
// not the start values.
ReferrerParts AndroidNative::ParseReferrer(std::string_view referrer, ReferrerParts start) {
  if (referrer.empty()) return {};
  std::vector<std::string_view> parts = Split(referrer, '&');
  if (parts.size() < 2) return start;
  std::vector<std::string_view> first = Split(parts[0], '='), second = Split(parts[1], '=');
  // A first pair without a value returns the start values whole, even if the second pair has one;
  // a second pair without a value still lets the new source through.
  if (first.size() < 2) return start;
  start.source = first[1];
  if (second.size() >= 2) start.medium = second[1];
  return start;
}

void AndroidNative::OpenGallery() { NativeClasses::CallStatic(kHelperClass, "showGallery"); }

// The picture is read and let go: nothing in the game keeps it.
platform::Routine AndroidNative::LoadImage(std::string imagePath) {
  // The routine goes on after its caller has returned, which is why the path is taken as a string
  // of its own and not as a view.
  co_await platform::NextFrame();
  platform::LogDebug("picture read from file:///{}", imagePath);
}

void AndroidNative::SendNotification(std::string_view name, std::string_view title, std::string_view message,
                                     int secondsFromNow, int notificationId, std::string_view,
                                     std::string_view largeIconResource, std::string_view smallIconResource,
                                     std::string_view soundResource, std::string_view imagePath, bool vibrate) {
  // No cancelling here: the scheduler clears the old reminders once per pause,
  // and a cancel before each one would leave only the last of them.
  const int id = notificationId + notifIDOffset * static_cast<int>(SettingScript::languageSelected);
  // The id is shifted by language: with an offset of 30, reminder 4 in language 2 becomes 64. Base
  // ids must stay below 30 to keep languages apart. The title and message are localization keys,
  // looked up before shaping. The activity name comes from the field, not from the caller's
  // argument.
  NativeClasses::CallStatic(
      kNotificationClass, "setNotification",
      {S(name), ForDisplay(Localization::Get(title)), ForDisplay(Localization::Get(message)), secondsFromNow, id,
       mainActivity, S(largeIconResource), S(smallIconResource), S(soundResource), S(imagePath), vibrate, 0});
}

void AndroidNative::CancelAllNotification() { NativeClasses::CallStatic(kNotificationClass, "cancelAllNotification"); }

void AndroidNative::CancelPendingNotification(int notificationID) {
  // The id is passed on unchanged, without the language shift that SendNotification adds.
  NativeClasses::CallStatic(kNotificationClass, "cancelPendingNotification", {notificationID});
}

int AndroidNative::GetNotificationID() {
  const std::string id = NativeClasses::CallStatic(kNotificationClass, "getNotificationID");
  try {
    // Empty text gives -1, and so does text that does not start with a number or a number too
    // large for an int, since std::stoi throws for both.
    return id.empty() ? -1 : std::stoi(id);
  } catch (const std::exception&) {
    return -1;
  }
}

void AndroidNative::ShareText(std::string_view subject, std::string_view message, std::string_view shareTitle) {
  NativeClasses::CallStatic(kHelperClass, "shareText", {S(subject), S(message), S(shareTitle)});
}

void AndroidNative::ShareTextOnWhatsapp() {
  NativeClasses::CallStatic(kHelperClass, "shareTextOnWhatsapp", {S("Test Subject"), S("Test Body"), S("Test Title")});
}

void AndroidNative::ShareImage(std::string_view subject, std::string_view message, std::string_view imagePath,
                               std::string_view shareTitle) {
  NativeClasses::CallStatic(kHelperClass, "shareImage", {S(subject), S(message), S(imagePath), S(shareTitle)});
}

void AndroidNative::SendAnalytics(std::string_view sendTo, std::string_view filePath) {
  NativeClasses::CallStatic(kHelperClass, "sendMail",
                            {S("Flurry Analytics"), S(sendTo), S("PFA Flurry Analytics File"), S(filePath)});
}

void AndroidNative::OpenNotificationSettings() {
  NativeClasses::CallStatic(kNotificationSettingsClass, "openNetworkSettings");
}

bool AndroidNative::AreNotificationsEnabled() {
  return NativeClasses::CallStatic(kNotificationSettingsClass, "areNotificationsEnabled") == "true";
}

void AndroidNative::QuitApp() {
  // Saving comes before the delay, so the values are written even if the application ends early.
  // Without an instance there is nothing to run the delayed call, and only the save happens.
  VX_Data::Save();
  if (AndroidNative* native = instance()) native->Invoke(&AndroidNative::QuitAfterSomeTime, kQuitDelaySeconds);
}

// The native side ends the application; where it only takes note (the
// desktop), the game ends itself.
void AndroidNative::QuitAfterSomeTime() {
  NativeClasses::CallStatic(kUtilitiesClass, "quitApplication");
  platform::Engine::RequestQuit();
}

}  // namespace kalvette
