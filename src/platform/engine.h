#pragma once
// The loop, with a window or without. With a window it sleeps between
// frames, draws nothing while minimised, and turns window events into touch,
// the back key, focus, pause and quit. Without one it steps as fast as asked
// and can still draw a frame into a PNG.

#include <cstdint>
#include <functional>
#include <string>

#include <glm/glm.hpp>

namespace platform {

class GraphicsDevice;

struct EngineOptions {
  bool headless = false;
  int width = 1280;  // window size in points, or the headless picture size
  int height = 720;
  bool vsync = true;
  bool fullscreen = false;
  bool drawEveryLoop = false;  // draw even when no fixed frame was due (benchmarks)
  std::string title = "Kalvette";
  // Called once the window is open and the pages follow its size, before the
  // drawing device opens (a tenth of a second with software GL): the first
  // screen's pictures can be decoded aside meanwhile.
  std::function<void()> beforeDevice;
};

// Where the last drawn frame's time went, in seconds: building its list of
// triangles, handing them to the driver, and showing the frame (with vsync
// on, the wait for the display is in the last).
struct DrawTimes {
  double build = 0;
  double submit = 0;
  double present = 0;
};

class Engine {
 public:
  // A scene's pictures are all drawn within its first seconds (popups come
  // later and make theirs again); what the scene before drew and this one did
  // not since its first frame is then taken off the device, this many frames
  // into the scene.
  static constexpr std::uint64_t kSceneSettleFrames = 120;

  // Opens the window (or prepares headless drawing). On failure (no display)
  // returns false with one line of explanation.
  static bool Start(const EngineOptions& options, std::string* error);
  static void Shutdown();
  static bool Running();
  static bool Headless();

  // Windowed: runs until quit. onDraw runs after each drawn frame.
  static int RunWindowed(const std::function<void()>& onDraw = {});
  // One fixed frame (headless or tests).
  static void StepFrame();
  // Draws and shows the current frame now, as the loop does after a step
  // (benchmarks and tests that step the game themselves). Without a window it
  // draws into the offscreen picture.
  static void DrawNow();
  // Draws the current frame into a PNG.
  static bool Screenshot(const std::string& path, std::string* error);
  // The size the game is drawn at, in device pixels.
  static glm::ivec2 ScreenSize();
  static void SetHeadlessSize(int width, int height);

  static void RequestQuit();
  static bool QuitRequested();
  static GraphicsDevice* Device();
  static double MeasuredFps();
  static int FramesDrawn();
  // The frames drawn that went to the screen (a new scene's first, as built, does not).
  static int FramesShown();
  static DrawTimes LastDrawTimes();
  // Pages go to the device no finer than the screen shows them (see
  // Texture::SetPageScale), and in play a page first needed is decoded aside
  // (see Texture::PrepareForDrawing). Benchmarks turn both off to compare:
  // pages then go up whole, each in the frame that first draws it.
  static void PagesAsBaked(bool on);
};

}  // namespace platform
