#pragma once
// Drives the real game headless, through the player's door: touches where a
// node is on screen, the back key, focus changes and waits, then looks at what
// is shown and stored. A covered button is not pressed, because the touch
// lands on whatever is on top.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/runtime.h"
#include "platform/inspect.h"

namespace playtest {

struct DriverOptions {
  std::filesystem::path profile;  // the data folder; empty: a fresh temporary one
  std::optional<std::uint32_t> seed;
  std::optional<std::string> now;  // "2027-01-07T12:00:00"
  std::string language;
  glm::ivec2 size{1280, 720};
  bool offline = false;
  std::string server;
  std::map<std::string, std::string> settings;  // replace settings of the run by name
  std::filesystem::path assets;
  std::string firstScene = "SplashScreen";
  std::function<void()> registerMoreScenes;
  bool window = false;  // a real window of that size in place of headless drawing (benchmarks)
  // As on a device that downloaded them earlier: the kitchens find the street art this build baked.
  // Off for runs that test the download itself.
  bool streetArtAtHand = true;
  // The one-time grant of a new account on its first calm screen. Off, so that
  // runs start from a known purse; on for runs that look at the grant itself.
  bool firstStartGrant = false;
  // The local server's files written beside the first frames, as the game
  // does. Off, so that a run's requests never race the filling; on for the
  // first frame's benchmark.
  bool storageAside = false;
};

class Driver {
 public:
  // Starts the game; false with an error text when it cannot.
  bool Start(const DriverOptions& options, std::string* error);
  void Stop();
  ~Driver();

  // --- steps; each returns false with an error text when it cannot be done ---
  // A tap once the button has settled in view, as a player's eye allows.
  bool Tap(const std::string& node, std::string* error);
  // A press and release at once: a finger still busy with the last screen.
  bool TapAtOnce(const std::string& node, std::string* error);
  bool Drag(const std::string& from, const std::string& to, std::string* error);
  // A quick finger from one point of the screen to another; held still there for a while before it is
  // lifted, the finger leaves a list or map where the drag took it instead of flinging it on.
  void DragBetween(glm::vec2 from, glm::vec2 to, double holdSeconds = 0);
  bool Press(const std::string& node, std::string* error);
  bool Release(std::string* error);
  void Back();
  void Focus(bool focused);
  void TouchAt(glm::vec2 point, bool pressed);
  void Wait(double seconds);
  void WaitUntilSettled(const std::string& node);
  bool Until(const std::string& node, double timeoutSeconds, std::string* error);
  std::string Tree();
  bool Shot(const std::filesystem::path& file, std::string* error);
  std::string Pref(const std::string& key);
  void SetPref(const std::string& key, const std::string& value);
  void Frames(int n);

  // A visible node whose path ends with the given name or path tail.
  const platform::Node* Find(const std::string& node) const;
  std::optional<glm::vec2> Centre(const std::string& node, std::string* error) const;
  // Logged errors and exceptions since start (tests and playtests fail on them).
  int Errors() const;
  const std::filesystem::path& Profile() const { return profile_; }

  // When set, runs just before each frame's rules, so that a measure can
  // leave out the bot's own looking between frames.
  std::function<void()> beforeFrame;
  // When set, runs after each frame with the wall-clock seconds its rules took.
  std::function<void(double seconds)> afterFrame;

 private:
  std::filesystem::path profile_;
  bool temporary_ = false;
  bool started_ = false;
  glm::vec2 pointer_{0};
};

}  // namespace playtest
