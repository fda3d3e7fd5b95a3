#include "engine/app/desktop_window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>
#include <malloc.h>
#include <time.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "engine/app/drawing_choice.h"
#include "engine/art/catalogue.h"
#include "engine/art/image.h"
#include "engine/art/sprite.h"
#include "engine/base/log.h"
#include "engine/gfx/font.h"
#include "engine/gfx/painter.h"
#include "engine/platform/crypto.h"
#include "engine/platform/mixer.h"
#include "engine/scene/frame.h"
#include "engine/ui/input.h"

inline namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Kind = InputEvent::Kind;

// Nobody sees the frames of a minimised game, so it takes longer ones.
constexpr int kMinimisedFrameRate = 10;

Drawing way_of_drawing = Drawing::kSurface;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

class DesktopWindow {
 public:
  explicit DesktopWindow(float zoom) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("cannot open the display");
    // Without a display SDL falls back to drawing into nothing, which nobody wants unless they asked for it.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
      throw std::runtime_error("cannot open the display: there is none");
    }
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Vec2 size = kScreenSize * (zoom > 0 ? zoom : std::min(1.f, desktop.h * 0.92f / kScreenSize.y));
    width_ = static_cast<int>(size.x);
    height_ = static_cast<int>(size.y);
  }

  // As the window will be when it opens, unless the window system has other ideas.
  float expected_zoom() const { return fitted_zoom(width_, height_); }

  void open(const std::string& title) {
    std::string gl_renderer;
    const DrawingMachine machine{.render_driver = SDL_getenv("SDL_RENDER_DRIVER"),
                                 .devices = graphics_devices(),
                                 .gl_renderer = [&] { return gl_renderer = open_for_gl(title); }};
    way_of_drawing = choose_drawing(machine);
    if (way_of_drawing == Drawing::kSurface) {
      // GL, asked in vain, goes with the window that was made for it.
      renderer_.reset();
      window_.reset();
    }
    if (!window_) window_ = make_window(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_, 0);
    if (!window_) fail("cannot open a window");
    if (way_of_drawing == Drawing::kSurface) {
      try {
        canvas_ = std::make_unique<Canvas>(window_.get());
        on_surface_ = true;
      } catch (const std::runtime_error&) {
        // This window system offers no surface of the window's own.
        way_of_drawing = Drawing::kRenderer;
      }
    }
    if (way_of_drawing == Drawing::kRenderer) {
      // Where the window was not made for it, SDL makes it again, which nobody sees while it is hidden.
      if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
      if (!renderer_) fail("cannot draw in the window");
      canvas_ = std::make_unique<Canvas>(renderer_.get());
    }
    finish_window(window_.get());
    log_info("The window draws {}{}", on_surface_ ? "on its own surface" : "through SDL's renderer",
             gl_renderer.empty() ? "" : ", GL being " + gl_renderer);
  }

  void keep(MadePictures& made) { canvas_->keep(made); }

  void set_icon(Image image) {
    icon_ = std::move(image);
    set_icon_of(window_.get());
  }

  void read_events() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
  }

  void draw_if_changed() {
    if (minimised_) return;
    if (!take_redraw_request()) return watch_.idle();
    const Clock::duration started = thread_cpu_time();
    const bool drew = paint_scene(*canvas_);
    if (drew) canvas_->present();
    const Clock::duration spent = thread_cpu_time() - started;
    if (drew) give_back_free_pages();
    if (!on_surface_) return;
    if (!drew) return watch_.idle();
    if (watch_.drew(spent, frame_length())) go_over_to_renderer();
  }

  Clock::duration frame_length() const {
    return Clock::duration(std::chrono::seconds(1)) / (minimised_ ? kMinimisedFrameRate : frame_rate());
  }

 private:
  using Window = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;
  using Renderer = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;

  // Hidden until the way of drawing is settled, so that nobody sees it made again.
  static Window make_window(const std::string& title, int x, int y, int width, int height, Uint32 flags) {
    return Window(SDL_CreateWindow(title.c_str(), x, y, width, height,
                                   flags | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                  SDL_DestroyWindow);
  }

  void finish_window(SDL_Window* window) {
    SDL_SetWindowMinimumSize(window, 240, 426);
    set_icon_of(window);
    SDL_ShowWindow(window);
  }

  void set_icon_of(SDL_Window* window) {
    if (icon_.pixels.empty()) return;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(icon_.pixels.data(), icon_.width, icon_.height, 32,
                                                           icon_.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }

  // Only where the kernel shows a card: the window is made for GL, and its renderer asked what draws.
  std::string open_for_gl(const std::string& title) {
    window_ = make_window(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_, SDL_WINDOW_OPENGL);
    if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    return renderer_ ? gl_renderer_of(renderer_.get()) : "";
  }

  static std::string gl_renderer_of(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl")) return "";
    const auto get_string = reinterpret_cast<const GLubyte*(APIENTRY*)(GLenum)>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = get_string ? get_string(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
  }

  // Drawing makes and drops pictures all the while, as a fight does at each blow, which leaves free pages in the
  // allocator's heaps between what it still holds. Every few seconds of drawing they go back to the system, in well
  // under a millisecond.
  void give_back_free_pages() {
    constexpr auto kEvery = std::chrono::seconds(2);
    const Clock::time_point now = Clock::now();
    if (now - given_back_ < kEvery) return;
    given_back_ = now;
    malloc_trim(0);
  }

  static Clock::duration thread_cpu_time() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
  }

  // One processor's core may not keep up with a window much larger than the screen is meant for: the window goes over
  // to SDL's renderer, which shares the work among the cores or hands it to a graphics card. SDL would make the window
  // again for it, and the player would see it go, come back black, lower and without its least size; so the new
  // window is made beside the old one, over it, and drawn before the old one goes. Its pictures are made again, once.
  // Where no renderer but SDL's own on the processor can be had, the window keeps its surface.
  void go_over_to_renderer() {
    on_surface_ = false;
    SDL_Window* old = window_.get();
    int x = 0, y = 0, width = 0, height = 0, top = 0, left = 0;
    SDL_GetWindowPosition(old, &x, &y);
    SDL_GetWindowSize(old, &width, &height);
    // The window system places a new window's frame where it is asked to, and the old window's inside is there.
    SDL_GetWindowBordersSize(old, &top, &left, nullptr, nullptr);
    const Uint32 maximised = SDL_GetWindowFlags(old) & SDL_WINDOW_MAXIMIZED;
    Window next = make_window(SDL_GetWindowTitle(old), x - left, y - top, width, height, SDL_WINDOW_OPENGL | maximised);
    if (!next) return;
    Renderer renderer(SDL_CreateRenderer(next.get(), -1, 0), SDL_DestroyRenderer);
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer.get(), &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) return;
    finish_window(next.get());
    std::unique_ptr<Canvas> old_canvas = std::exchange(canvas_, std::make_unique<Canvas>(renderer.get()));
    if (paint_scene(*canvas_)) canvas_->present();
    old_canvas.reset();
    replaced_window_ = SDL_GetWindowID(old);
    log_info("The window was too large to draw on one core, and went over to SDL's renderer");
    renderer_ = std::move(renderer);
    window_ = std::move(next);
    way_of_drawing = Drawing::kRenderer;
  }

  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: return request_quit();
      case SDL_WINDOWEVENT:
        // Those of a window that was replaced come after it.
        if (event.window.windowID && event.window.windowID == replaced_window_) return;
        return handle_window(event.window);
      case SDL_KEYDOWN: return handle_key(event.key);
      case SDL_TEXTINPUT: return queue_input({.kind = Kind::kText, .text = event.text.text});
      case SDL_MOUSEMOTION: return queue_input({Kind::kMove, on_screen(event.motion.x, event.motion.y)});
      case SDL_MOUSEWHEEL: return queue_input({.kind = Kind::kWheel, .notches = event.wheel.preciseY});
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return;
        return queue_input({event.button.state ? Kind::kDown : Kind::kUp, on_screen(event.button.x, event.button.y)});
      case SDL_RENDER_DEVICE_RESET:
      case SDL_RENDER_TARGETS_RESET:
        canvas_->forget_pictures();
        watch_.skip_next();
        return request_redraw();
      default: return;
    }
  }

  void handle_window(const SDL_WindowEvent& event) {
    request_redraw();
    // The window system may have lost what the window showed.
    if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
        event.event == SDL_WINDOWEVENT_SHOWN || event.event == SDL_WINDOWEVENT_RESTORED) {
      canvas_->redraw_all();
      watch_.skip_next();
    }
    if (event.event == SDL_WINDOWEVENT_LEAVE) queue_input({Kind::kCancel});
    const bool hides = event.event == SDL_WINDOWEVENT_MINIMIZED || event.event == SDL_WINDOWEVENT_HIDDEN;
    const bool shows = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED ||
                       event.event == SDL_WINDOWEVENT_SHOWN;
    if (!(minimised_ ? shows : hides)) return;
    minimised_ = hides;
    mixer::set_suspended(minimised_);
    set_minimised(minimised_);
  }

  static void handle_key(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    if (key == SDLK_BACKSPACE) queue_input({Kind::kBackspace});
    if (event.repeat) return;
    if (key == SDLK_ESCAPE) queue_input({Kind::kEscape});
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) queue_input({Kind::kEnter});
    if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
      const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
      queue_input({.kind = Kind::kText, .text = pasted.get()});
    }
  }

  // Events are in the window's points, of which a dense display may have fewer than the canvas has pixels.
  Vec2 on_screen(int x, int y) const {
    int points = 1;
    SDL_GetWindowSize(window_.get(), &points, nullptr);
    return canvas_->pixel_to_screen(Vec2{x + 0.5f, y + 0.5f} * (static_cast<float>(canvas_->width()) / points));
  }

  Window window_{nullptr, SDL_DestroyWindow};
  Renderer renderer_{nullptr, SDL_DestroyRenderer};
  std::unique_ptr<Canvas> canvas_;
  bool on_surface_ = false;  // the canvas draws onto the window's own surface, and is watched
  SlowDrawingWatch watch_;
  Uint32 replaced_window_ = 0;                   // whose last events are yet to come
  Clock::time_point given_back_ = Clock::now();  // the free pages, to the system
  Image icon_;
  int width_ = 0, height_ = 0;
  bool minimised_ = false;
};

std::vector<void (*)()>& read_ahead() {
  static std::vector<void (*)()> readers;
  return readers;
}

void run_loop(DesktopWindow& window) {
  WholeFrames clock;
  for (Clock::time_point last = Clock::now(), due = last; !quit_requested();) {
    due = std::max(due + window.frame_length(), Clock::now());
    std::this_thread::sleep_until(due);
    window.read_events();
    const Clock::time_point now = Clock::now();
    run_frame(std::chrono::duration<float>(clock.take(now - std::exchange(last, now), window.frame_length())).count());
    window.draw_if_changed();
  }
}

}  // namespace

Drawing window_drawing() { return way_of_drawing; }

bool read_while_display_opens(void (*read)()) {
  read_ahead().push_back(read);
  return true;
}

void run_in_window(const std::string& title, const std::string& icon_art, const std::function<void()>& on_first_picture,
                   float zoom) {
  // Blocks of more than 128 KiB, nearly all of them pictures, are mapped from the system and given back when freed.
  // The allocator would otherwise raise that threshold to the largest block freed and keep what is freed in its heaps,
  // where the pictures of a place left behind would stay beside those of the next; such blocks are made seldom.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  // Each thread that makes pictures would otherwise get a heap of its own, which keeps what it once held; four shared
  // ones cost the eight helpers little waiting.
  mallopt(M_ARENA_MAX, 4);
  {
    // The first picture goes up before anything that can wait. Starting SDL and opening the window keep the display
    // busy for a while, in which the first scene is read and, side by side with it, the art catalogue, the libraries
    // that the save and the pictures need (the process does not load them as it starts, which SDL would wait for)
    // and what the game reads ahead; once there is a window of a known size, the scene's first frame runs and its
    // pictures are made. Nothing else touches the scene meanwhile. Without a display nothing of the game starts.
    std::promise<float> zoom_known;
    auto made = std::async(std::launch::async, [fitted = zoom_known.get_future()]() mutable {
      auto opened = std::async(std::launch::async, [] {
        Catalogue::shipped();
        open_crypto_library();
        open_image_library();
        open_fonts();
        for (void (*read)() : read_ahead()) read();
      });
      read_next_scene();
      opened.get();
      const float zoom = fitted.get();
      run_frame(0);
      return make_pictures(pictures_of_scene(zoom), zoom);
    });
    DesktopWindow window = [&] {
      try {
        return DesktopWindow(zoom);
      } catch (...) {
        zoom_known.set_exception(std::current_exception());
        throw;
      }
    }();
    zoom_known.set_value(window.expected_zoom());
    window.open(title);
    window.keep(*made.get());
    window.draw_if_changed();
    if (on_first_picture) on_first_picture();
    window.set_icon(Sprite::named(icon_art).rasterise(64, 64));
    mixer::open();
    run_loop(window);
    shut_down();
    mixer::close();
  }
  SDL_Quit();
}

}  // namespace engine
