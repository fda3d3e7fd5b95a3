#include "engine/gfx/canvas.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/gfx/picture_store.h"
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

// A window's panel hides what moves beneath it: nothing there is drawn again while it stands, and whatever it uncovers
// or lets show through is, to the pixel, what drawing the frame whole gives.
TEST(Canvas, WhatAPanelHidesIsNotDrawnAgain) {
  const Plate plate{
      .top = {44, 49, 80}, .bottom = {32, 36, 60}, .border = {90, 96, 150}, .border_width = 3, .radius = 22};
  const Image patch = patch_with_border();
  struct Frame {
    std::string what;
    Vec2 hidden_at, corner_at;  // of two patches, one well inside the panel and one about its top left corner
    std::optional<Vec2> panel_at;
    uint8_t panel_alpha = 255;
    Vec2 on_top_at{320, 700};  // of a third, on the panel
  };
  std::vector<Frame> frames;
  for (int i = 0; i < 10; ++i)
    frames.push_back({"beneath a still panel", {200.f + 9 * i, 500}, {40, 1016}, {{320, 568}}});
  for (int i = 0; i < 10; ++i)
    frames.push_back(
        {"about its corner", {290, 500}, {30.f + 4 * i, 1000.f + 3 * i}, {{320, 568}}, 255, {300.f + 6 * i, 700}});
  for (int i = 0; i < 8; ++i)
    frames.push_back({"the panel moving", {290.f - 7 * i, 520}, {70, 1030}, {{320.f + 3 * i, 568}}});
  for (int i = 0; i < 4; ++i) frames.push_back({"no panel", {240.f + 5 * i, 520}, {70, 1030}, std::nullopt});
  for (int i = 0; i < 4; ++i)
    frames.push_back({"a panel seen through", {260.f + 5 * i, 520}, {70, 1030}, {{320, 568}}, 200});
  for (int i = 0; i < 4; ++i) frames.push_back({"a solid panel again", {280.f + 5 * i, 540}, {70, 1030}, {{320, 568}}});

  const auto paint = [&](Canvas& canvas, const Frame& frame) {
    canvas.begin(kBackground);
    canvas.fill({0, 300, 640, 800}, {120, 60, 40});
    for (const Vec2 at : {frame.hidden_at, frame.corner_at}) {
      canvas.draw(PictureKey('s', 1), [&] { return patch; }, {.transform = Transform::of(at, {1.7f, 1.7f})});
    }
    // Dimmed beneath, as a window is.
    canvas.fill({0, 0, 640, 1136}, {0, 0, 0, 120});
    if (!frame.panel_at) return;
    const int width = 560, height = 900, ends = plate_ends(plate, width, height, 1);
    canvas.draw(PictureKey('p', 2 * ends + 1), [&] { return draw_plate(plate, 2 * ends + 1, height, 1); },
                {.transform = Transform::of(*frame.panel_at, {560.f / (2 * ends + 1), 1}),
                 .tint = {255, 255, 255, frame.panel_alpha},
                 .stretched_column = ends});
    canvas.draw(PictureKey('s', 1), [&] { return patch; }, {.transform = Transform::of(frame.on_top_at, {1, 1})});
  };

  Canvas partial(640, 1136), whole(640, 1136);
  for (size_t index = 0; index < frames.size(); ++index) {
    const Frame& frame = frames[index];
    paint(partial, frame);
    partial.finish();
    const double redrawn = partial.redrawn_share();
    whole.redraw_all();
    paint(whole, frame);
    const std::string step = frame.what + ", frame " + std::to_string(index);
    ASSERT_TRUE(partial.read_pixels() == whole.read_pixels()) << step;
    if (frame.what == frames[0].what && index > 0) {
      EXPECT_EQ(redrawn, 0) << step;
    }
    if (frame.what == "about its corner") {
      EXPECT_GT(redrawn, 0) << step;
    }
  }
}

// Pictures are kept under their keys, so two keys are the same exactly when their values are: short keys are held
// within and long ones, such as those of long texts, apart.
TEST(PictureKey, IsTheSameExactlyForTheSameValues) {
  const std::string long_text(300, 'a');
  std::string other_long_text = long_text;
  other_long_text.back() = 'b';
  const auto key = [](const std::string& text, float size) { return PictureKey('t', size, text); };
  EXPECT_EQ(key("Slime", 24).bytes(), key("Slime", 24).bytes());
  EXPECT_NE(key("Slime", 24).bytes(), key("Slime", 25).bytes());
  EXPECT_NE(key("Slime", 24).bytes(), key("Slimy", 24).bytes());
  EXPECT_EQ(key(long_text, 24).bytes(), key(long_text, 24).bytes());
  EXPECT_NE(key(long_text, 24).bytes(), key(other_long_text, 24).bytes()) << "they differ only at the end";
  EXPECT_EQ(key(long_text, 24).bytes().size(), 1 + sizeof(float) + long_text.size());
  EXPECT_EQ(key(long_text, 24).bytes().substr(0, 5), key("Slime", 24).bytes().substr(0, 5));
}

// Packing turns every pixel into a 0xAARRGGBB word, whatever the width (many pixels are packed at once, and the rest
// one by one), and finds the pixels that are not wholly transparent and a box of wholly opaque ones.
TEST(Pack, EveryPixelBecomesAWordAndTheBoxesFitTheShape) {
  for (const int width : {1, 3, 16, 17, 37, 64}) {
    // Transparent but for a box from (1, 1) that is opaque apart from its first row, and whose channels all differ.
    const int height = 5;
    Image image = filled_image(width, height, {0, 0, 0, 0});
    for (int y = 1; y < height; ++y) {
      for (int x = std::min(1, width - 1); x < width; ++x) {
        image.pixels[y * width + x] = {static_cast<uint8_t>(x * 3), static_cast<uint8_t>(y * 40),
                                       static_cast<uint8_t>(255 - x), static_cast<uint8_t>(y == 1 ? 128 : 255)};
      }
    }
    const Packed packed = pack(image);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
      const Color pixel = image.pixels[i];
      uint32_t word;
      std::memcpy(&word, &packed.image.pixels[i], sizeof word);
      ASSERT_EQ(word, uint32_t{pixel.a} << 24 | pixel.r << 16 | pixel.g << 8 | pixel.b) << width << " wide, " << i;
    }
    const int left = std::min(1, width - 1);
    EXPECT_EQ(packed.visible, (redraw::Box{left, 1, width - left, height - 1})) << width;
    EXPECT_EQ(packed.solid, (redraw::Box{left, 2, width - left, height - 2})) << width;
    EXPECT_FALSE(packed.opaque) << width;
    EXPECT_TRUE(pack(filled_image(width, 2, {1, 2, 3, 255})).opaque) << width;
  }
}

// A store holds the bytes of short keys within its entries and longer ones apart: either way, keys that differ in any
// byte, first or last, find pictures of their own, and equal ones the same.
TEST(PictureStore, KeysOfEveryLengthFindTheirOwnPictures) {
  PictureStore store([](Packed&&) { return std::make_unique<BackendPicture>(); });
  std::vector<std::string> keys;
  for (const size_t length : {1, 40, 63, 64, 65, 300}) {
    const std::string key(length, 'k');
    std::string last = key, first = key;
    last.back() = 'l';
    first.front() = 'f';
    keys.insert(keys.end(), {key, last, first});
  }
  for (size_t i = 0; i < keys.size(); ++i) store.keep(keys[i], pack(filled_image(1 + static_cast<int>(i), 1, {})));
  for (size_t i = 0; i < keys.size(); ++i) {
    const StoredPicture* found = store.find(std::string(keys[i]));
    ASSERT_NE(found, nullptr) << keys[i].size() << " bytes, " << i;
    EXPECT_EQ(found->width, 1 + static_cast<int>(i)) << keys[i].size() << " bytes, " << i;
  }
  EXPECT_FALSE(store.contains(std::string(64, 'x')));
  EXPECT_FALSE(store.contains(std::string(65, 'k') + 'k'));
}

// Over the budget, of the small pictures that have not been drawn for long enough, the longest unused go first, and
// only as many as bring the store within the budget; the rest go when a later call asks for room, even in the same
// frame.
TEST(PictureStore, TheLongestUnusedGoFirstAndOnlyAsManyAsNeeded) {
  PictureStore store([](Packed&&) { return std::make_unique<BackendPicture>(); });
  // Each of 100 pixels, last drawn in these frames; "d" is drawn too lately to go in frame 20.
  const std::map<std::string, uint64_t> drawn_in = {{"a", 1}, {"b", 3}, {"c", 2}, {"d", 20}};
  for (const auto& [key, frame] : drawn_in) store.keep(key, pack(filled_image(10, 10, {}))).used_in = frame;
  const auto kept = [&] {
    std::string keys;
    for (const auto& [key, frame] : drawn_in) keys += store.contains(key) ? key : "";
    return keys;
  };
  const struct {
    uint64_t frame;
    size_t budget;
    std::string kept;
  } steps[] = {{20, 400, "abcd"}, {20, 250, "bd"}, {20, 150, "d"}, {20, 50, "d"}, {36, 50, ""}};
  for (const auto& step : steps) {
    store.evict(step.frame, step.budget);
    EXPECT_EQ(kept(), step.kept) << "frame " << step.frame << ", budget " << step.budget;
  }
}

// Draws the square picture `name` in the middle of the screen, counting in `made` each time it is made.
void draw_square(Canvas& canvas, char name, int side, std::map<char, int>& made) {
  canvas.draw(PictureKey('s', name),
              [&made, name, side] {
                ++made[name];
                return filled_image(side, side, {90, 120, 200, 255});
              },
              {.transform = Transform::of({320, 568}, {1, 1})});
}

// What the screen no longer shows makes room for what it shows next, once more than a screen's pixels are kept: a
// large picture goes as soon as a frame is drawn without it, or asks whether the others are kept and not it, before
// that frame's pictures are made; a small one stays a while, as a spark that comes with each blow does.
TEST(Canvas, ALargePictureGoesAsSoonAsTheScreenNoLongerShowsIt) {
  // A backdrop larger than the screen, two large pictures (one of them asked for) and a small one.
  const std::map<char, int> sides = {{'B', 1000}, {'L', 400}, {'A', 400}, {'S', 40}};
  struct Frame {
    std::string asks, draws;
  };
  const Frame frames[] = {{"", "BLAS"}, {"BA", "BLA"}, {"B", "B"}, {"B", "BLS"}};
  Canvas canvas(640, 1136);
  std::map<char, int> made;
  for (size_t index = 0; index < std::size(frames); ++index) {
    canvas.begin(kBackground);
    for (const char name : frames[index].asks) canvas.keeps(PictureKey('s', name));
    canvas.prepare({});
    for (const char name : frames[index].draws) draw_square(canvas, name, sides.at(name), made);
    canvas.finish();
    if (index == 2) {
      EXPECT_FALSE(canvas.keeps(PictureKey('s', 'A'))) << "a large picture asked for once and then no longer";
    }
  }
  EXPECT_EQ(made, (std::map<char, int>{{'B', 1}, {'L', 2}, {'A', 1}, {'S', 1}}));
}

// Over the budget, a small picture that the screen no longer shows goes after a while; one that comes back soon after,
// as a monster's does whenever another of its kind comes, is then kept longer, as many as fit in a share of the budget.
TEST(Canvas, ASmallPictureThatComesBackIsKeptLonger) {
  // A backdrop larger than the screen, so that everything else goes as soon as it may, a small picture and three that
  // together fill more than the share.
  const std::map<char, int> sides = {{'B', 1000}, {'S', 40}, {'P', 250}, {'Q', 250}, {'R', 250}};
  Canvas canvas(640, 1136);
  std::map<char, int> made;
  const auto draw_frame = [&](std::string_view names) {
    canvas.begin(kBackground);
    for (const char name : names) draw_square(canvas, name, sides.at(name), made);
    canvas.finish();
  };
  const auto draw_frames = [&](std::string_view names, int count) {
    for (int i = 0; i < count; ++i) draw_frame(names);
  };
  draw_frame("BSPQR");
  draw_frames("B", 30);
  EXPECT_FALSE(canvas.keeps(PictureKey('s', 'S'))) << "gone after a while";
  draw_frame("BSPQR");
  draw_frames("B", 60);
  draw_frame("BSPQR");
  EXPECT_EQ(made, (std::map<char, int>{{'B', 1}, {'S', 2}, {'P', 2}, {'Q', 2}, {'R', 3}}));
}

// The threads that make pictures side by side are kept from one batch to the next and shared by batches made at once,
// as when the first frame's pictures are made while a window opens: each batch gets every one of its pictures, once.
TEST(MakePictures, EveryBatchGetsEachOfItsPicturesOnce) {
  const auto picture = [](int batch, int i) {
    return filled_image(1 + i, 2, {static_cast<uint8_t>(batch), 0, 0, 255});
  };
  const auto check = [&](int batch) {
    std::vector<PictureOrder> orders;
    for (int i = 0; i < 12; ++i) {
      orders.push_back({PictureKey('x', batch, i), i % 5 * 1.0, [=] { return picture(batch, i); }});
    }
    const std::shared_ptr<MadePictures> made = make_pictures(orders, 1);
    std::map<std::string, Image> images;
    for (auto& [key, packed] : made->pictures) images.emplace(key, std::move(packed.image));
    ASSERT_EQ(made->pictures.size(), 12u) << "batch " << batch;
    for (int i = 0; i < 12; ++i) {
      EXPECT_EQ(images[std::string(PictureKey('x', batch, i).bytes())], pack(picture(batch, i)).image) << batch;
    }
  };
  for (int round = 0; round < 5; ++round) {
    const std::jthread beside([&] { check(100 + round); });
    check(round);
  }
}

}  // namespace
