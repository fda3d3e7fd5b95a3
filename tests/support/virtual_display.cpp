/*
 * Starts an X server, points SDL at it through the environment, and opens windows there. The
 * VirtualDisplay must come before a DisplayWindow, whose SDL_Init reads those variables, and must
 * outlive it.
 */
#include "support/virtual_display.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

VirtualDisplay::VirtualDisplay(int width, int height)
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", std::to_string(width) + "x" + std::to_string(height) + "x24",
               "-nolisten", "tcp"}) {
  // Xvfb writes its display number to descriptor 1 once it is ready, so this line both waits for
  // it and learns the number: "99" becomes ":99".
  const auto number = server_.read_line();
  if (!number) throw std::runtime_error("Xvfb did not start");
  setenv("DISPLAY", (":" + *number).c_str(), true);
  setenv("SDL_VIDEODRIVER", "x11", true);
}

DisplayWindow::DisplayWindow(const char* title, int width, int height, Uint32 flags, Drawing drawing) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no video: ") + SDL_GetError());
  window_ = SDL_CreateWindow(title, 0, 0, width, height, flags);
  if (window_ && drawing == Drawing::kRenderer) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!window_ || (drawing == Drawing::kRenderer && !renderer_)) {
    // The message is copied first because the clean-up calls SDL again and may change it. The
    // clean-up is called by hand since a constructor that throws doesn't get its destructor run.
    const std::string error = SDL_GetError();
    this->~DisplayWindow();
    throw std::runtime_error("no window: " + error);
  }
}

DisplayWindow::~DisplayWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  renderer_ = nullptr;
  window_ = nullptr;
  SDL_Quit();
}
