// The engine in a real window under its own X server: a box dragged with the
// server's pointer follows it, before and after the window is resized, the
// last frame shows it there, and SIGTERM ends the program through the quit
// hook with a clean exit.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>

#include "platform/sprite.h"
#include "platform/temp_folder.h"
#include "platform/texture.h"
#include "window/child_process.h"

namespace window_test {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KALVETTE_WINDOW_TEST_SLOW 1
#endif
#endif
#ifdef KALVETTE_WINDOW_TEST_SLOW
constexpr double kSlow = 6;  // sanitized builds start and draw several times slower
constexpr bool kSanitized = true;
#else
constexpr double kSlow = 1;
constexpr bool kSanitized = false;
#endif
const Seconds kTimeout{10 * kSlow};
constexpr double kProbeCameraHalfHeight = platform::kWorldHalfHeight;

struct Pixel {
  int r, g, b;
};
constexpr Pixel kBox{0xff, 0x88, 0x00};
constexpr Pixel kBackground{0x2b, 0x1d, 0x14};

glm::vec2 Numbers(const std::string& line) {
  std::istringstream in(line.substr(line.find(' ') + 1));
  glm::vec2 v{-1e9f};
  in >> v.x >> v.y;
  return v;
}

// Where the probe's camera (at the origin, y up) shows a world point on a screen of this size.
glm::vec2 WorldToScreen(glm::vec2 world, glm::vec2 screen) {
  float pixelsPerUnit = screen.y / (2 * kProbeCameraHalfHeight);
  return {screen.x / 2 + world.x * pixelsPerUnit, screen.y / 2 - world.y * pixelsPerUnit};
}

glm::vec2 ScreenDeltaToWorld(glm::vec2 delta, glm::vec2 screen) {
  float unitsPerPixel = 2 * kProbeCameraHalfHeight / screen.y;
  return {delta.x * unitsPerPixel, -delta.y * unitsPerPixel};
}

// The leak reports in a sanitizer's log whose allocation passed through the
// program itself. Mesa and the X and D-Bus libraries keep a few blocks to the
// end (Mesa's reported from an unloaded module, so no suppression can name
// it); only what our own code allocated counts.
std::vector<std::string> OwnLeaks(const std::string& log, const std::string& program, const std::string& sources) {
  std::vector<std::string> own;
  std::istringstream in(log);
  std::string line, block;
  bool ours = false;
  auto finish = [&] {
    if (ours) own.push_back(block);
    block.clear();
    ours = false;
  };
  while (std::getline(in, line)) {
    bool starts = line.find("leak of") != std::string::npos;
    if (starts || line.empty()) finish();
    if (!starts && block.empty()) continue;
    block += line + "\n";
    // Frame #0 is the allocator, which sanitizers link into the program;
    // ours are named by source file, or by the program when not symbolised.
    bool frame = line.find("    #") == 0 && line.find("    #0 ") != 0;
    bool inOurs =
        line.find(" " + sources + "/") != std::string::npos || line.find("(" + program + "+") != std::string::npos;
    if (frame && inOurs) ours = true;
  }
  finish();
  return own;
}

// xdotool's arguments: whole pixels, and seconds.
std::string PixelArg(float v) { return std::to_string(static_cast<int>(std::lround(v))); }
std::string SecondsArg(double v) { return std::to_string(v); }

class RealWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string xvfb = FindOnPath("Xvfb");
    xdotool_ = FindOnPath("xdotool");
    if (xvfb.empty() || xdotool_.empty()) GTEST_SKIP() << "Xvfb and xdotool are needed for the window test";
    ASSERT_EQ(access(probePath_.c_str(), X_OK), 0) << probePath_ << " is missing: build the window-probe target";
    server_ = std::make_unique<ChildProcess>(
        ChildProcess::Options{.args = {xvfb, "-displayfd", "3", "-screen", "0", "1280x800x24", "-nolisten", "tcp"},
                              .stderrPath = (temp_ / "xvfb.log").string(),
                              .readyFd = true});
    ASSERT_TRUE(server_->Started()) << "cannot start " << xvfb;
    std::optional<std::string> number = server_->ReadyLine(kTimeout);
    ASSERT_TRUE(number) << "Xvfb did not come up:\n" << Log("xvfb.log");
    display_ = ":" + *number;
  }

  void TearDown() override {
    probe_.reset();
    if (server_) {
      server_->Signal(SIGTERM);
      server_->Wait(kTimeout);
    }
  }

  std::string Log(const std::string& name) const {
    std::ifstream in(temp_ / name);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::string Transcript() const {
    return "probe said:\n" + (probe_ ? probe_->Transcript() : std::string()) + "probe's errors:\n" + Log("probe.log");
  }

  void StartProbe() {
    std::map<std::string, std::string> env{
        {"DISPLAY", display_}, {"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "dummy"}};
    // Leaks are still reported, but judged by the test (see OwnLeaks), not by the exit status.
    if (kSanitized) {
      const char* given = std::getenv("LSAN_OPTIONS");
      env["LSAN_OPTIONS"] = std::string(given ? given : "") + ":exitcode=0";
    }
    probe_ = std::make_unique<ChildProcess>(
        ChildProcess::Options{.args = {probePath_, "--screenshot", (temp_ / "last.png").string()},
                              .extraEnv = env,
                              .removedEnv = {"WAYLAND_DISPLAY"},
                              .stderrPath = (temp_ / "probe.log").string()});
    ASSERT_TRUE(probe_->Started()) << "cannot start " << probePath_;
  }

  // Runs xdotool with these arguments; its output.
  std::string Xdo(const std::vector<std::string>& args) {
    std::vector<std::string> all{xdotool_};
    all.insert(all.end(), args.begin(), args.end());
    std::optional<CommandResult> result = RunCommand(all, {{"DISPLAY", display_}}, kTimeout);
    EXPECT_TRUE(result && result->status == 0) << "xdotool " << args.front() << " failed or hung\n" << Transcript();
    return result ? result->output : std::string();
  }

  // Presses at from, moves to to in steps (the game sees each on its own frame) and lets go.
  void Drag(const std::string& window, glm::vec2 from, glm::vec2 to) {
    std::string pause = SecondsArg(0.05 * kSlow);
    std::vector<std::string> args{
        "mousemove", "--window", window, PixelArg(from.x), PixelArg(from.y), "sleep", pause, "mousedown",
        "1",         "sleep",    pause};
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
      glm::vec2 p = from + (to - from) * (static_cast<float>(i) / kSteps);
      args.insert(args.end(), {"mousemove", "--window", window, PixelArg(p.x), PixelArg(p.y), "sleep", pause});
    }
    // Held still for a few frames, so the last move is dragged before the release.
    args.insert(args.end(), {"sleep", SecondsArg(0.2 * kSlow), "mouseup", "1"});
    Xdo(args);
    ASSERT_TRUE(probe_->WaitForLine("DOWN", kTimeout)) << "the press missed the box\n" << Transcript();
    ASSERT_TRUE(probe_->WaitForLine("UP", kTimeout)) << "the release did not reach the box\n" << Transcript();
  }

  Pixel At(const platform::Texture& picture, glm::vec2 p) const {
    int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    const std::uint8_t* px = picture.Pixels() + (static_cast<std::size_t>(y) * picture.Width() + x) * 4;
    return {px[0], px[1], px[2]};
  }

  platform::testing::TempFolder temp_;
  std::string probePath_ = KALVETTE_BUILD_DIR "/tests/window-probe";
  std::string xdotool_;
  std::string display_;
  std::unique_ptr<ChildProcess> server_;
  std::unique_ptr<ChildProcess> probe_;
};

::testing::AssertionResult Near(Pixel actual, Pixel expected) {
  auto close = [](int a, int b) { return std::abs(a - b) <= 8; };
  if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "pixel " << actual.r << "," << actual.g << "," << actual.b << " expected "
                                       << expected.r << "," << expected.g << "," << expected.b;
}

TEST_F(RealWindow, DraggedBoxFollowsThePointerAcrossAResizeAndQuitsOnSigterm) {
  StartProbe();
  std::optional<std::string> ready = probe_->WaitForLine("READY", kTimeout);
  ASSERT_TRUE(ready) << "no first frame\n" << Transcript();
  glm::vec2 screen = Numbers(*ready);
  ASSERT_EQ(screen, glm::vec2(800, 450)) << *ready;
  std::string window = Xdo({"search", "--sync", "--onlyvisible", "--name", "^Kalvette window probe$"});
  window = window.substr(0, window.find('\n'));
  ASSERT_FALSE(window.empty()) << "no window named Kalvette window probe";

  // The box starts at the origin; drag it up and to the right.
  glm::vec2 box{0, 0};
  glm::vec2 from = WorldToScreen(box, screen);
  glm::vec2 move{120, -60};
  ASSERT_NO_FATAL_FAILURE(Drag(window, from, from + move));
  box += ScreenDeltaToWorld(move, screen);

  // A bigger window shows the same world bigger: the pointer must still land on the box.
  Xdo({"windowsize", window, "960", "540"});
  ASSERT_TRUE(probe_->WaitForLine("SCREEN 960 540", kTimeout)) << "the resize was not seen\n" << Transcript();
  screen = {960, 540};
  from = WorldToScreen(box, screen);
  move = {-300, 150};
  ASSERT_NO_FATAL_FAILURE(Drag(window, from, from + move));
  glm::vec2 before = box;
  box += ScreenDeltaToWorld(move, screen);

  probe_->Signal(SIGTERM);
  std::optional<std::string> quit = probe_->WaitForLine("QUIT", kTimeout);
  ASSERT_TRUE(quit) << "the quit hook did not run\n" << Transcript();
  glm::vec2 last = Numbers(*quit);
  EXPECT_NEAR(last.x, box.x, 0.05) << *quit;
  EXPECT_NEAR(last.y, box.y, 0.05) << *quit;
  std::optional<int> status = probe_->Wait(kTimeout);
  ASSERT_TRUE(status) << "still running after SIGTERM\n" << Transcript();
  EXPECT_EQ(*status, 0) << Transcript();
  for (const std::string& leak : OwnLeaks(Log("probe.log"), probePath_, KALVETTE_SOURCE_DIR))
    ADD_FAILURE() << "the probe leaked:\n" << leak;

  std::ifstream file(temp_ / "last.png", std::ios::binary);
  std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(file), {}};
  auto picture = platform::Texture::FromPng(png, "last.png");
  ASSERT_TRUE(picture) << "no readable screenshot\n" << Transcript();
  ASSERT_EQ(picture->Width(), 960);
  ASSERT_EQ(picture->Height(), 540);
  EXPECT_TRUE(Near(At(*picture, WorldToScreen(box, screen)), kBox)) << "where the box was left";
  EXPECT_TRUE(Near(At(*picture, WorldToScreen(before, screen)), kBackground)) << "where the box was before";
}

}  // namespace
}  // namespace window_test
