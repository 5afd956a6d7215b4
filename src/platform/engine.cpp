#include "platform/engine.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <memory>

#include "platform/app_events.h"
#include "platform/camera.h"
#include "platform/frame_builder.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/raster_threads.h"
#include "platform/scene.h"
#include "platform/texture.h"
#include "platform/ui_text_input.h"
#include "platform/world.h"

namespace platform {
namespace {

std::atomic<bool> gQuit{false};

void OnTerminate(int) { gQuit = true; }

struct EngineState {
  EngineOptions options;
  SDL_Window* window = nullptr;
  std::unique_ptr<GraphicsDevice> device;
  DrawList list;
  bool running = false;
  bool minimised = false;
  glm::ivec2 headlessSize{1280, 720};
  int framesDrawn = 0;
  int framesShown = 0;  // drawn and put on the screen
  double fps = 0;
  int scenesLoaded = -1;
  std::uint64_t framesInScene = 0;
  DrawTimes lastDraw;
  bool pagesAsBaked = false;
};

EngineState& E() {
  static EngineState e;
  return e;
}

glm::vec2 ToPixels(int x, int y) {
  EngineState& e = E();
  int ww = 1, wh = 1;
  SDL_GetWindowSize(e.window, &ww, &wh);
  glm::ivec2 px = Engine::ScreenSize();
  return {x * static_cast<float>(px.x) / static_cast<float>(ww), y * static_cast<float>(px.y) / static_cast<float>(wh)};
}

constexpr std::uint64_t kSceneSettleFrames = Engine::kSceneSettleFrames;

void ReleaseLastScenesPictures() {
  EngineState& e = E();
  const int loads = SceneManager::LoadCount();
  if (loads != e.scenesLoaded) {
    e.scenesLoaded = loads;
    e.framesInScene = 0;
  }
  if (++e.framesInScene != kSceneSettleFrames) return;
  // Not drawn since the scene's first frame: the scene before's pages, and
  // those of screens drawn in that frame as the scene was built, before their
  // start hid them (the title's, under a level).
  Texture::ReleaseIdle(kSceneSettleFrames - 1);
  // What the last scene freed lies in the heaps of the threads that built and
  // decoded it; hand the free pages back, once the scene has settled.
  malloc_trim(0);
}

// Pages are baked at 1.5 pixels to a pixel of the 1280 x 720 reference
// screen, sharp at 1080p. A smaller screen shows them shrunk; they go to the
// device at that size (in twelfths, so a resize does not make them again at
// every step), which takes less than half the memory at 720p.
constexpr float kBakedDensity = 1.5f;

void FollowScreenWithPages(glm::ivec2 size) {
  if (E().pagesAsBaked) return Texture::SetPageScale(1);
  const float shown = std::max(static_cast<float>(size.x) / 1280.f, static_cast<float>(size.y) / 720.f);
  const float twelfths = std::ceil(shown / kBakedDensity * 12.f - 0.01f);
  Texture::SetPageScale(std::clamp(twelfths, 4.f, 12.f) / 12.f);
}

double SecondsSince(std::chrono::steady_clock::time_point& from) {
  const auto now = std::chrono::steady_clock::now();
  const double seconds = std::chrono::duration<double>(now - from).count();
  from = now;
  return seconds;
}

void DrawFrame() {
  EngineState& e = E();
  glm::ivec2 size = Engine::ScreenSize();
  Texture::NextFrame();
  FollowScreenWithPages(size);
  auto from = std::chrono::steady_clock::now();
  Color clear = BuildFrame(e.list, glm::vec2(size));
  e.lastDraw.build = SecondsSince(from);
  // A scene's first frame, behind the curtain, waits for all its pages; later
  // frames draw a page first needed (a popup's) once it is decoded aside.
  const bool sceneStart = SceneManager::LoadCount() != e.scenesLoaded;
  e.device->Draw(e.list, clear, sceneStart || e.pagesAsBaked);
  e.lastDraw.submit = SecondsSince(from);
  // A scene loaded at the end of the last frame is drawn for its pages but not
  // put on the screen: its screens stand as built until they start (the title
  // under a city map, a HUD not yet laid out, no curtain yet), and the window
  // keeps the last scene's closed curtain for that frame.
  const bool shown = World::Get().SceneStepped();
  if (e.window && shown) e.device->Present();
  e.lastDraw.present = SecondsSince(from);
  ++e.framesDrawn;
  if (shown) ++e.framesShown;
  ReleaseLastScenesPictures();
}

void HandleWindowEvent(const SDL_WindowEvent& w) {
  EngineState& e = E();
  switch (w.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      Input::FeedFocus(false);
      BroadcastFocus(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      Input::FeedFocus(true);
      BroadcastFocus(true);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      e.minimised = true;
      BroadcastPause(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      if (e.minimised) BroadcastPause(false);
      e.minimised = false;
      break;
    default:
      break;
  }
}

void ToggleFullscreen() {
  EngineState& e = E();
  bool full = (SDL_GetWindowFlags(e.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(e.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Editing keys reach the input field being edited, if any.
void FeedEditingKey(SDL_Keycode key) {
  static const std::pair<SDL_Keycode, TextKey> kKeys[] = {
      {SDLK_BACKSPACE, TextKey::kBackspace}, {SDLK_DELETE, TextKey::kDelete},  {SDLK_LEFT, TextKey::kLeft},
      {SDLK_RIGHT, TextKey::kRight},         {SDLK_HOME, TextKey::kHome},      {SDLK_END, TextKey::kEnd},
      {SDLK_RETURN, TextKey::kSubmit},       {SDLK_KP_ENTER, TextKey::kSubmit}};
  for (auto [sdl, ours] : kKeys) {
    if (key == sdl) TextInput::FeedKey(ours);
  }
}

// The platform's text entry is on only while a field is being edited.
void FollowTextEntry() {
  bool wanted = TextInput::Wanted();
  if (wanted != static_cast<bool>(SDL_IsTextInputActive())) {
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
  }
}

// A finger on a touch screen reaches us as a mouse with the touch's own id.
PointerKind KindOf(Uint32 mouseId) { return mouseId == SDL_TOUCH_MOUSEID ? PointerKind::kTouch : PointerKind::kMouse; }

void PumpEvents() {
  FollowTextEntry();
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT:
        gQuit = true;
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(ev.window);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (ev.button.button == SDL_BUTTON_LEFT) {
          Input::FeedPointerButton(ev.type == SDL_MOUSEBUTTONDOWN, ToPixels(ev.button.x, ev.button.y),
                                   KindOf(ev.button.which));
        }
        break;
      case SDL_MOUSEMOTION:
        Input::FeedPointerMove(ToPixels(ev.motion.x, ev.motion.y), KindOf(ev.motion.which));
        break;
      case SDL_MOUSEWHEEL:
        Input::FeedWheel(static_cast<float>(ev.wheel.y));
        break;
      case SDL_KEYDOWN:
        if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK) {
          if (!ev.key.repeat) Input::FeedBack();
        } else if (ev.key.keysym.sym == SDLK_RETURN && (ev.key.keysym.mod & KMOD_ALT)) {
          ToggleFullscreen();
        } else {
          FeedEditingKey(ev.key.keysym.sym);
        }
        break;
      case SDL_TEXTINPUT:
        TextInput::FeedText(ev.text.text);
        break;
      default:
        break;
    }
  }
}

}  // namespace

bool Engine::Start(const EngineOptions& options, std::string* error) {
  EngineState& e = E();
  e.options = options;
  e.scenesLoaded = -1;  // the first frame drawn is a scene's first
  e.framesInScene = 0;
  std::signal(SIGTERM, OnTerminate);
  std::signal(SIGINT, OnTerminate);
  gQuit = false;
  // Pages and sounds are decoded into buffers of many megabytes that live for
  // a moment; mapped on their own, they go back to the system when freed
  // instead of leaving the heap fragmented and resident.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  // Every thread that allocates (the rasteriser's, the decoders') would get a
  // heap of its own, up to eight a core, each keeping some pages resident
  // between scenes. Two heaps serve them all: the main thread's and one the
  // others share. Their large buffers are mapped apart (above), so what they
  // contend for is small and brief. The allocator's own MALLOC_ARENA_MAX, when
  // set, is left to rule, to compare.
  if (!std::getenv("MALLOC_ARENA_MAX")) mallopt(M_ARENA_MAX, 2);
  // Pictures taken to compare with the pages as they were sent up before.
  if (const char* asBaked = std::getenv("KALVETTE_PAGES_AS_BAKED"); asBaked && *asBaked == '1') e.pagesAsBaked = true;
  if (options.headless) {
    e.headlessSize = {options.width, options.height};
    e.device = GraphicsDevice::Offscreen(options.width, options.height, error);
    e.running = e.device != nullptr;
    return e.running;
  }
  auto set = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
  if (!set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
    if (error) *error = "no display to open a window on (set DISPLAY or WAYLAND_DISPLAY)";
    return false;
  }
  FitRasteriserThreadsToCores();
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (error) *error = std::string("no display to open a window on (") + SDL_GetError() + ")";
    return false;
  }
  // SDL falls back to drivers that show nothing; that is no display to the player.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
    if (error) *error = "no display to open a window on (set DISPLAY or WAYLAND_DISPLAY)";
    SDL_Quit();
    return false;
  }
  // Pictures are drawn in order, never depth tested; without a depth buffer
  // Mesa's software rasteriser may fill upright quads on its fast path.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  e.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, flags);
  if (!e.window) {
    if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
    SDL_Quit();
    return false;
  }
  SDL_SetWindowMinimumSize(e.window, 480, 320);
  glm::ivec2 pixels{options.width, options.height};
  SDL_GetWindowSizeInPixels(e.window, &pixels.x, &pixels.y);
  FollowScreenWithPages(pixels);
  if (options.beforeDevice) options.beforeDevice();
  e.device = GraphicsDevice::ForWindow(e.window, options.vsync, error);
  if (!e.device) {
    SDL_DestroyWindow(e.window);
    e.window = nullptr;
    SDL_Quit();
    return false;
  }
  LogInfo("drawing with {}", e.device->Describe());
  e.running = true;
  return true;
}

void Engine::Shutdown() {
  EngineState& e = E();
  e.device.reset();
  if (e.window) {
    SDL_DestroyWindow(e.window);
    e.window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  e.running = false;
}

bool Engine::Running() { return E().running; }
bool Engine::Headless() { return E().options.headless || !E().window; }

glm::ivec2 Engine::ScreenSize() {
  EngineState& e = E();
  if (e.window && e.device) return {e.device->Width(), e.device->Height()};
  return e.headlessSize;
}

void Engine::SetHeadlessSize(int width, int height) {
  E().headlessSize = {width, height};
  Camera::SetScreenSize(glm::vec2(width, height));
}

void Engine::StepFrame() {
  Camera::SetScreenSize(glm::vec2(ScreenSize()));
  World::Get().Step();
}

int Engine::RunWindowed(const std::function<void()>& onDraw) {
  EngineState& e = E();
  if (!e.window) return 1;
  Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  Uint64 fpsStart = last;
  int fpsFrames = 0;
  while (!gQuit) {
    PumpEvents();
    if (gQuit) break;
    if (e.minimised) {
      SDL_WaitEventTimeout(nullptr, 100);
      last = SDL_GetPerformanceCounter();
      continue;
    }
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - last) / static_cast<double>(freq);
    last = now;
    Camera::SetScreenSize(glm::vec2(ScreenSize()));
    int steps = World::Get().Advance(dt);
    if (steps > 0 || e.options.drawEveryLoop) {
      DrawFrame();
      ++fpsFrames;
      if (onDraw) onDraw();
    } else {
      SDL_Delay(1);  // nothing due yet: sleep instead of spinning
    }
    double span = static_cast<double>(SDL_GetPerformanceCounter() - fpsStart) / static_cast<double>(freq);
    if (span >= 1.0) {
      e.fps = fpsFrames / span;
      fpsFrames = 0;
      fpsStart = SDL_GetPerformanceCounter();
    }
  }
  BroadcastQuit();
  return 0;
}

void Engine::DrawNow() {
  EngineState& e = E();
  if (!e.device) return;
  if (!e.window) e.device->ResizeOffscreen(ScreenSize().x, ScreenSize().y);
  DrawFrame();
}

bool Engine::Screenshot(const std::string& path, std::string* error) {
  EngineState& e = E();
  if (!e.device) {
    if (error) *error = "engine not started";
    return false;
  }
  glm::ivec2 size = ScreenSize();
  if (!e.window) e.device->ResizeOffscreen(size.x, size.y);
  FollowScreenWithPages(size);
  Color clear = BuildFrame(e.list, glm::vec2(size));
  e.device->Draw(e.list, clear);
  std::vector<std::uint8_t> pixels;
  int w = 0, h = 0;
  if (!e.device->ReadPixels(pixels, w, h)) {
    if (error) *error = "cannot read the frame back";
    return false;
  }
  if (e.window) e.device->Present();
  return WritePng(path, pixels, w, h, error);
}

void Engine::RequestQuit() { gQuit = true; }
bool Engine::QuitRequested() { return gQuit; }
GraphicsDevice* Engine::Device() { return E().device.get(); }
double Engine::MeasuredFps() { return E().fps; }
int Engine::FramesDrawn() { return E().framesDrawn; }
int Engine::FramesShown() { return E().framesShown; }
DrawTimes Engine::LastDrawTimes() { return E().lastDraw; }
void Engine::PagesAsBaked(bool on) { E().pagesAsBaked = on; }

}  // namespace platform
