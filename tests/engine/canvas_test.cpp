#include "engine/gfx/canvas.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <numbers>

#include "engine/gfx/plate.h"
#include "support/virtual_display.h"

namespace {

constexpr Color kBackground{20, 24, 40};

// Wholly transparent around a patch of many colours, so that a copy placed a little wrong shows.
Image patch_with_border() {
  Image image = filled_image(40, 30, {0, 0, 0, 0});
  for (int y = 4; y < 21; ++y) {
    for (int x = 6; x < 29; ++x) {
      image.pixels[y * 40 + x] = {static_cast<uint8_t>(x * 9), static_cast<uint8_t>(y * 12), 150,
                                  static_cast<uint8_t>(120 + x * 4)};
    }
  }
  return image;
}

// What the renderer shows for the whole picture copied by hand to `to`, as the canvas places it.
Image copied_whole(SDL_Renderer* renderer, const Image& image, const SDL_Rect& to, double degrees, bool mirrored) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, kBackground.r, kBackground.g, kBackground.b, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopyEx(renderer, texture, nullptr, &to, degrees, nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  Image shown{640, 1136, std::vector<Color>(640 * 1136)};
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shown.pixels.data(), 640 * 4);
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(surface);
  return shown;
}

// A window's renderer leaves out the transparent border of a picture that it scales or turns, which must not move
// or blur what is left: the screen is as if the whole picture had been copied.
TEST(Canvas, AScaledOrTurnedCopyInAWindowLooksAsTheWholePictureWould) {
  const VirtualDisplay display(640, 1240);
  const DisplayWindow shown("Canvas", 640, 1136);
  SDL_Renderer* const renderer = shown.renderer();
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  if (info.flags & SDL_RENDERER_SOFTWARE) GTEST_SKIP() << "the software renderer copies pictures whole";

  const Image image = patch_with_border();
  struct Case {
    Transform transform;
    SDL_Rect to;  // by hand: the picture's centre on the screen, less half its size, the screen's y running down
  };
  const Case cases[] = {{Transform::of({320, 568}, {1.5f, 1.5f}), {290, 546, 60, 45}},
                        {Transform::of({320, 568}, {-2, 2}, 30), {280, 538, 80, 60}},
                        {Transform::of({100, 936}, {2.5f, 1}, -75), {50, 185, 100, 30}}};
  for (const Case& each : cases) {
    Image drawn;
    {
      Canvas canvas(renderer);
      canvas.begin(kBackground);
      canvas.draw(PictureKey('x', 1), [&] { return image; }, {.transform = each.transform});
      drawn = canvas.read_pixels();
    }
    const Transform& turn = each.transform;
    const double degrees = std::atan2(turn.y_axis.x, turn.y_axis.y) * 180 / std::numbers::pi;
    const Image expected = copied_whole(renderer, image, each.to, degrees, turn.determinant() < 0);
    ASSERT_EQ(drawn.pixels.size(), expected.pixels.size());
    int shown = 0, worst = 0;
    for (size_t i = 0; i < drawn.pixels.size(); ++i) {
      const Color a = drawn.pixels[i], b = expected.pixels[i];
      shown += b != Color{kBackground.r, kBackground.g, kBackground.b, 255};
      worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    EXPECT_GT(shown, 300) << each.to.x;
    EXPECT_LE(worst, 1) << each.to.x;
  }
}

// A large plate is drawn from a picture of its two ends and one column between them, which takes a fraction of the
// memory; on the screen it must be the very plate that its whole picture gives, corners, edge, lip and all.
void expect_plates_drawn_narrow_as_whole(const std::function<std::unique_ptr<Canvas>()>& make_canvas) {
  struct Case {
    Plate plate;
    Vec2 size, centre;
  };
  const Case cases[] = {
      {{.top = {44, 49, 80}, .bottom = {32, 36, 60}, .border = {90, 96, 150}, .border_width = 3, .radius = 22},
       {600, 980},
       {320, 568}},
      {{.top = {76, 85, 144},
        .bottom = {57, 64, 111},
        .border = {20, 16, 28},
        .border_width = 2,
        .radius = 14,
        .lip = 4},
       {301, 68},
       {250.5f, 300.25f}},
      {{.top = {20, 16, 28, 200}, .bottom = {20, 16, 28, 200}, .radius = 40}, {520, 90}, {330.3f, 800}},
      {{.top = {30, 34, 56}, .bottom = {24, 27, 45}}, {640, 176}, {320, 88}},
      {{.top = {30, 34, 56}, .bottom = {24, 27, 45}, .border = {200, 190, 90}, .border_width = 6, .radius = 2},
       {500, 150},
       {300.7f, 1000.5f}},
  };
  for (const Case& each : cases) {
    Image whole, narrow;
    for (const bool stretched : {false, true}) {
      const std::unique_ptr<Canvas> canvas = make_canvas();
      canvas->begin(kBackground);
      const float zoom = canvas->zoom();
      const int width = static_cast<int>(std::lround(each.size.x * zoom));
      const int height = static_cast<int>(std::lround(each.size.y * zoom));
      const int ends = plate_ends(each.plate, width, height, zoom);
      const int drawn_width = stretched ? 2 * ends + 1 : width;
      ASSERT_LT(2 * ends + 1, width / 4);
      Placement placement{.transform = Transform::of(each.centre, {1.f * width / drawn_width, 1}), .density = zoom};
      if (stretched) placement.stretched_column = ends;
      canvas->draw(
          PictureKey('p', drawn_width), [&] { return draw_plate(each.plate, drawn_width, height, zoom); }, placement);
      (stretched ? narrow : whole) = canvas->read_pixels();
    }
    EXPECT_TRUE(whole == narrow) << each.size.x << " x " << each.size.y;
  }
}

TEST(Canvas, ALargePlateDrawnFromItsEndsIsTheWholePlate) {
  for (const Vec2 size : {Vec2{640, 1136}, Vec2{1600, 2840}})
    expect_plates_drawn_narrow_as_whole([size] { return std::make_unique<Canvas>(size.x, size.y); });
}

TEST(Canvas, ALargePlateDrawnFromItsEndsInAWindowIsTheWholePlate) {
  const VirtualDisplay display(640, 1240);
  const DisplayWindow shown("Canvas", 640, 1136);
  SDL_Renderer* const renderer = shown.renderer();
  expect_plates_drawn_narrow_as_whole([renderer] { return std::make_unique<Canvas>(renderer); });
}

}  // namespace
