#pragma once
// Whether the device is online, as the game asks it. Reachability is what the
// device says about its network (no request is made); the check page is a
// page on the game's own web host, fetched when a real answer is needed. Only
// whether the request ended without an error matters, never the reply.
//
// The program sets both at start: the check page's address from its settings,
// and the reachability when it knows better than "on a local network" (the
// test driver's offline switch says not reachable).

#include <memory>
#include <string>

#include "platform/http.h"

namespace kalvette {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Connectivity {
 public:
  static NetworkReachability Reachability() { return reachability_; }
  static void SetReachability(NetworkReachability reachability) { reachability_ = reachability; }

  // The full address of the check page ("https://host/services/index.php"); empty: none set, every check fails.
  static const std::string& CheckPageUrl() { return checkPageUrl_; }
  static void SetCheckPageUrl(std::string url) { checkPageUrl_ = std::move(url); }

  // Sends a request for the check page with the given time-out; the reply fills in between frames.
  static std::shared_ptr<platform::HttpReply> RequestCheckPage(double timeoutSeconds);

 private:
  static inline NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
  static inline std::string checkPageUrl_;
};

}  // namespace kalvette
