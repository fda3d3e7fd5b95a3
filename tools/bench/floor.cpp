// The window floor: a bare SDL loop that shows one full-screen picture at 30 frames a second.
#include <SDL2/SDL.h>

#include <cstdlib>
#include <numeric>
#include <thread>
#include <vector>

#include "figures.h"

// With an argument, the window and the picture are that many times the screen's size.
int main(int argc, char** argv) {
  const double zoom = argc > 1 ? std::atof(argv[1]) : 1;
  const int kWidth = static_cast<int>(640 * zoom), kHeight = static_cast<int>(1136 * zoom);
  constexpr int kRate = 30;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, kWidth, kHeight, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  SDL_Texture* picture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
  std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight);
  std::iota(pixels.begin(), pixels.end(), 0xff000000);
  SDL_UpdateTexture(picture, nullptr, pixels.data(), kWidth * 4);

  const auto show = [&] {
    for (SDL_Event event; SDL_PollEvent(&event);) continue;
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  };
  show();
  report("first_frame_at", now_ms());

  const CpuMeter meter;
  auto due = std::chrono::steady_clock::now();
  for (int frame = 0; frame < kMeasuredSeconds * kRate; ++frame) {
    std::this_thread::sleep_until(due += std::chrono::microseconds(1'000'000 / kRate));
    show();
  }
  report("cpu", meter.percent());
  report("memory", peak_megabytes());
  SDL_Quit();
}
