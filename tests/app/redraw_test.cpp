// A frame redrawn only where it changed must be, pixel for pixel, the frame that drawing it whole gives: in memory, as
// screenshots are drawn, and in a real window.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

#include "driver/driver.h"
#include "engine/gfx/painter.h"
#include "engine/scene/tree.h"
#include "engine/ui/inspection.h"
#include "support/prepared_save.h"
#include "support/temp_dir.h"
#include "support/virtual_display.h"
#include "ui/feedback.h"
#include "ui/messages.h"

namespace {

// The same scene on two canvases: one redraws where the frame changed, the other draws every frame whole.
struct CanvasPair {
  std::string kind;
  Canvas partial;
  std::unique_ptr<Canvas> whole;
  double most_redrawn = 0;  // the largest share of the surface that a partial frame drew again, since last asked

  void paint_and_compare(const std::string& step) {
    const bool changed = paint_scene(partial);
    most_redrawn = std::max(most_redrawn, partial.redrawn_share());
    // Both may draw on the same window, so each is read before the other draws; the partial frame is then shown, as
    // the game's loop shows it.
    const Image drawn = partial.read_pixels();
    if (changed) partial.present();
    whole->redraw_all();
    paint_scene(*whole);
    const Image expected = whole->read_pixels();
    ASSERT_EQ(drawn.width, expected.width) << kind << ", " << step;
    ASSERT_EQ(drawn.height, expected.height) << kind << ", " << step;
    const auto differs = std::ranges::mismatch(drawn.pixels, expected.pixels);
    if (differs.in1 == drawn.pixels.end()) return;
    const auto at = differs.in1 - drawn.pixels.begin();
    ADD_FAILURE() << kind << ", " << step << ": pixel (" << at % drawn.width << ", " << at / drawn.width
                  << ") differs from the frame drawn whole";
  }

  double take_most_redrawn() { return std::exchange(most_redrawn, 0); }
};

// As the game's loop does, which reads the window's events before it draws.
bool resize(SDL_Window* window, int width, int height) {
  SDL_SetWindowSize(window, width, height);
  for (int tries = 0; tries < 200; ++tries) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
          event.window.data1 == width) {
        return true;
      }
    }
    SDL_Delay(10);
  }
  return false;
}

// Wider, then narrower than the screen: the letterbox moves, and every picture is made again.
constexpr std::pair<int, int> kSizes[] = {{800, 1200}, {500, 1136}, {640, 1136}};

class Redraw : public testing::Test {
 protected:
  void SetUp() override {
    PreparedSave save = middle_game();
    save.write(data.path());
    game.emplace(DriverOptions{.data_dir = data.path()});
    game->wait_for_title();
  }

  void TearDown() override {
    if (game) game->quit();
  }

  // Plays `frames` frames, comparing every one of them.
  void play(const std::string& step, int frames) {
    for (int frame = 0; frame < frames && !HasFailure(); ++frame) {
      game->frame();
      for (CanvasPair* pair : pairs) pair->paint_and_compare(step + ", frame " + std::to_string(frame));
    }
  }

  void compare_while_playing() {
    play("the town", 10);
    for (CanvasPair* pair : pairs) {
      EXPECT_EQ(pair->partial.redrawn_share(), 0) << pair->kind << ": a still town is drawn again";
      pair->take_most_redrawn();
    }

    ContinueObject::InstantText("A toast over the town");
    play("a toast", 90);
    for (CanvasPair* pair : pairs) {
      EXPECT_LT(pair->take_most_redrawn(), 0.3) << pair->kind << ": a toast redraws the town";
    }

    game->tap("ItemsBTN");
    play("a window opening", 30);
    queue_input({InputEvent::Kind::kMove, {320, 600}});
    for (int notch = 0; notch < 6; ++notch) {
      queue_input({.kind = InputEvent::Kind::kWheel, .notches = -1.5f});
      play("a list scrolling", 3);
    }
    play("a list coming to rest", 20);
    ContinueObject::OBJBND(find_node("ITEMWND"));
    play("a bounce", 30);
    game->escape();
    play("a window closing", 30);

    game->tap("STAGEBTN");
    play("the stage window", 20);
    game->tap("STAGE_5");
    play("a stage picked", 10);
    game->tap("StageGoBTN");
    play("into a fight", 90);
    ContinueObject::CAMBND(0);
    play("a shake", 30);
    play("the fight", 120);
    // The fight goes on beneath a window that hides nearly all of it.
    game->tap("ItemsBTN");
    play("a window over the fight", 60);
    game->escape();
    play("the fight again", 30);

    // As after the device has lost every picture, the kept frame too.
    for (CanvasPair* pair : pairs) {
      pair->partial.forget_pictures();
      pair->take_most_redrawn();
    }
    play("after the pictures were lost", 5);
    for (CanvasPair* pair : pairs) {
      EXPECT_EQ(pair->take_most_redrawn(), 1) << pair->kind << ": a lost frame is not drawn whole";
    }
  }

  TempDir data;
  std::optional<Driver> game;
  std::vector<CanvasPair*> pairs;
};

TEST_F(Redraw, InMemoryAPartialFrameIsTheWholeFrame) {
  CanvasPair memory{"in memory", Canvas(640, 1136), std::make_unique<Canvas>(640, 1136)};
  pairs = {&memory};
  compare_while_playing();
}

// The pointing finger of a new game's town moves all the time, over a still town: only its corner is drawn again.
TEST(RedrawNewGame, ThePointingFingerRedrawsOnlyItsCorner) {
  const TempDir data;
  Driver game({.data_dir = data.path()});
  game.wait_for_title();
  game.type("Tess");
  game.tap("ENTRYWND/OKBTN");
  game.wait(1);
  for (int windows = 0; windows < 10 && Screen().has_window(); ++windows) {
    game.tap("OKBTN");
    game.wait(1);
  }
  ASSERT_FALSE(Screen().has_window());
  CanvasPair memory{"in memory", Canvas(640, 1136), std::make_unique<Canvas>(640, 1136)};
  memory.paint_and_compare("the town");
  memory.take_most_redrawn();
  for (int frame = 0; frame < 60 && !testing::Test::HasFailure(); ++frame) {
    game.frame();
    memory.paint_and_compare("the finger, frame " + std::to_string(frame));
  }
  // The finger is 58 by 92 units, under 1 % of the screen; with where it was, and the pixel around a smooth copy.
  const double most = memory.take_most_redrawn();
  EXPECT_GT(most, 0) << "the finger stands still";
  EXPECT_LT(most, 0.03);
  game.quit();
}

TEST_F(Redraw, InAWindowAPartialFrameIsTheWholeFrame) {
  const VirtualDisplay display(900, 1400);
  const DisplayWindow shown_in("Redraw", 640, 1136, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* const renderer = shown_in.renderer();
  CanvasPair shown{"in a window", Canvas(renderer), std::make_unique<Canvas>(renderer)};
  pairs = {&shown};
  compare_while_playing();
  for (const auto& [width, height] : kSizes) {
    ASSERT_TRUE(resize(shown_in.window(), width, height)) << width << " x " << height;
    play("resized to " + std::to_string(width) + " x " + std::to_string(height), 20);
  }
}

// As the game draws in a window: onto the window's own surface, showing only what changed. The window gets another
// surface with each new size.
TEST_F(Redraw, OnAWindowsOwnSurfaceAPartialFrameIsTheWholeFrame) {
  const VirtualDisplay display(900, 1400);
  const DisplayWindow shown_in("Redraw", 640, 1136, SDL_WINDOW_RESIZABLE, DisplayWindow::Drawing::kOwnSurface);
  CanvasPair shown{"on the window's surface", Canvas(shown_in.window()), std::make_unique<Canvas>(640, 1136)};
  pairs = {&shown};
  compare_while_playing();
  for (const auto& [width, height] : kSizes) {
    ASSERT_TRUE(resize(shown_in.window(), width, height)) << width << " x " << height;
    int pixels_wide = 0, pixels_high = 0;
    SDL_GetWindowSizeInPixels(shown_in.window(), &pixels_wide, &pixels_high);
    shown.whole = std::make_unique<Canvas>(pixels_wide, pixels_high);
    play("resized to " + std::to_string(width) + " x " + std::to_string(height), 20);
  }
}

// Whether each pixel lies near an edge in either picture: where, within two pixels of it, the brightness spans more
// than a few levels, as at a shape's outline or the soft rim of a puff of smoke. A faint rim counts too: SDL's renderer
// filters pixels that are not premultiplied, which darkens the rim of a see-through shape by a few levels where it
// lies over a light one.
std::vector<bool> near_edges(const Image& a, const Image& b) {
  const int width = a.width, height = a.height;
  constexpr int kReach = 2, kSpan = 12;
  std::vector<bool> near(a.pixels.size());
  const auto at = [width](int x, int y) { return static_cast<size_t>(y) * width + x; };
  for (const Image* image : {&a, &b}) {
    // The least and most brightness of the rows about each pixel, then of the columns about that.
    std::vector<int> least(image->pixels.size()), most(image->pixels.size());
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        int low = INT_MAX, high = INT_MIN;
        for (int nx = std::max(0, x - kReach); nx <= std::min(width - 1, x + kReach); ++nx) {
          const Color pixel = image->pixels[at(nx, y)];
          const int brightness = pixel.r + pixel.g + pixel.b;
          low = std::min(low, brightness), high = std::max(high, brightness);
        }
        least[at(x, y)] = low, most[at(x, y)] = high;
      }
    }
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        int low = INT_MAX, high = INT_MIN;
        for (int ny = std::max(0, y - kReach); ny <= std::min(height - 1, y + kReach); ++ny) {
          low = std::min(low, least[at(x, ny)]), high = std::max(high, most[at(x, ny)]);
        }
        if (high - low > kSpan) near[at(x, y)] = true;
      }
    }
  }
  return near;
}

// Two ways of drawing give the same picture: within 4 levels a channel away from the edges of things, and at the
// edges, where each places a soft edge a little differently, off by more than 8 levels at one pixel in 500 at most.
// So nothing is blurred, jagged, of another colour or missing.
void expect_alike(const Image& drawn, const Image& expected, const std::string& scene) {
  ASSERT_EQ(drawn.width, expected.width) << scene;
  ASSERT_EQ(drawn.height, expected.height) << scene;
  const std::vector<bool> near = near_edges(drawn, expected);
  int64_t edge_pixels = 0, off_at_edges = 0;
  for (size_t at = 0; at < drawn.pixels.size(); ++at) {
    const Color a = drawn.pixels[at], b = expected.pixels[at];
    const int off = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    if (near[at]) {
      ++edge_pixels;
      off_at_edges += off > 8;
    } else if (off > 4) {
      ADD_FAILURE() << scene << ": pixel (" << at % drawn.width << ", " << at / drawn.width << ") is " << off
                    << " levels off, away from any edge";
      return;
    }
  }
  EXPECT_LE(off_at_edges, edge_pixels / 500) << scene << ": edges differ";
}

// The compositor draws what SDL's renderer draws, which is what a graphics card shows.
TEST_F(Redraw, TheCompositorDrawsTheScenesAsSdlsRendererDoes) {
  const VirtualDisplay display(900, 1400);
  const DisplayWindow shown_in("Redraw", 640, 1136);
  Canvas compositor(640, 1136), renderer(shown_in.renderer());
  const auto compare = [&](const std::string& scene) {
    compositor.redraw_all();
    paint_scene(compositor);
    const Image drawn = compositor.read_pixels();
    renderer.redraw_all();
    paint_scene(renderer);
    expect_alike(drawn, renderer.read_pixels(), scene);
  };
  game->wait(0.5f);
  compare("the town");
  ContinueObject::InstantText("A toast over the town");
  game->wait(0.3f);
  compare("a toast");
  game->tap("ItemsBTN");
  game->wait(1);
  compare("the Items window");
  game->escape();
  game->wait(1);
  game->tap("STAGEBTN");
  game->wait(0.5f);
  game->tap("STAGE_5");
  game->tap("StageGoBTN");
  for (int frame = 0; frame < 90; ++frame) {
    game->frame();
    if (frame % 15 == 14) compare("a fight, frame " + std::to_string(frame));
  }
  ContinueObject::CAMBND(0);
  for (int frame = 0; frame < 12; ++frame) {
    game->frame();
    if (frame % 4 == 3) compare("a shake, frame " + std::to_string(frame));
  }
}

}  // namespace
