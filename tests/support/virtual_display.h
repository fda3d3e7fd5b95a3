// A display of its own for a test that opens real windows: an X server in memory, which the process's SDL then uses.
// A DisplayWindow is one window on it, with its renderer unless it is drawn on through its own surface, closed with
// everything SDL opened when it goes.
#pragma once

#include <SDL2/SDL.h>

#include "support/child_process.h"

class VirtualDisplay {
 public:
  VirtualDisplay(int width, int height);

 private:
  ChildProcess server_;
};

class DisplayWindow {
 public:
  enum class Drawing { kRenderer, kOwnSurface };
  // Throws if the window or its renderer cannot be made.
  DisplayWindow(const char* title, int width, int height, Uint32 flags = 0, Drawing drawing = Drawing::kRenderer);
  DisplayWindow(const DisplayWindow&) = delete;
  DisplayWindow& operator=(const DisplayWindow&) = delete;
  ~DisplayWindow();

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};
