// The window floor, the cheapest loop that SDL offers: one full-screen picture copied onto the window's own surface,
// in memory that the X server shares, and shown 30 times a second.
#include <SDL2/SDL.h>

#include <cstdlib>
#include <thread>

#include "figures.h"

// With an argument, the window and the picture are that many times the screen's size.
int main(int argc, char** argv) {
  const double zoom = argc > 1 ? std::atof(argv[1]) : 1;
  const int kWidth = static_cast<int>(640 * zoom), kHeight = static_cast<int>(1136 * zoom);
  constexpr int kRate = 30;
  // The surface itself, not a picture that a graphics driver copies onto it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, kWidth, kHeight, SDL_WINDOW_RESIZABLE);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  if (!surface) return 1;
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, surface->format->format);
  auto* pixels = static_cast<Uint32*>(picture->pixels);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) pixels[y * picture->pitch / 4 + x] = 0xff000000u | ((x * 0x3f) ^ (y * 0x2f00));
  }

  const auto show = [&] {
    for (SDL_Event event; SDL_PollEvent(&event);) continue;
    // After a resize the window has another surface.
    surface = SDL_GetWindowSurface(window);
    SDL_BlitSurface(picture, nullptr, surface, nullptr);
    SDL_UpdateWindowSurface(window);
  };
  show();
  report("first_frame_at", now_ms());

  // As the game's figures are, after two seconds of showing frames, once the X server has settled.
  auto due = std::chrono::steady_clock::now();
  const auto show_frames = [&](double seconds) {
    for (int frame = 0; frame < seconds * kRate; ++frame) {
      std::this_thread::sleep_until(due += std::chrono::microseconds(1'000'000 / kRate));
      show();
    }
  };
  show_frames(2);
  const CpuMeter meter;
  show_frames(kMeasuredSeconds);
  report("cpu", meter.percent());
  report("cpu_server", meter.server_percent());
  report("memory", peak_megabytes());
  SDL_FreeSurface(picture);
  SDL_Quit();
}
