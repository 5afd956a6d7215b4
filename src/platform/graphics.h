#pragma once
// The drawing device: an SDL renderer for a window (GPU or software) or an
// offscreen software surface for pictures taken with no display.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/draw_list.h"

namespace platform {

class GraphicsDevice {
 public:
  // window: an SDL_Window*. vsync waits for the display between frames.
  static std::unique_ptr<GraphicsDevice> ForWindow(void* window, bool vsync, std::string* error);
  static std::unique_ptr<GraphicsDevice> Offscreen(int width, int height, std::string* error);
  ~GraphicsDevice();

  // Output size in device pixels.
  int Width() const;
  int Height() const;
  void ResizeOffscreen(int width, int height);

  // Clears, draws the sorted list and shows it. With waitForPages off (a
  // window's frames in play) a page not yet decoded is drawn from a later
  // frame (see Texture::PrepareForDrawing).
  void Draw(const DrawList& list, const Color& clear, bool waitForPages = true);
  void Present();
  // The last drawn frame, RGBA8 rows top first.
  bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height);
  std::string Describe() const;
  int DrawCallsLastFrame() const { return drawCalls_; }

 private:
  GraphicsDevice() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int drawCalls_ = 0;
};

// Writes RGBA8 pixels as a PNG file, replacing it whole; error text on failure.
bool WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height,
              std::string* error);

}  // namespace platform
