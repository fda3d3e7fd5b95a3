// A way of drawing a canvas's frames: it holds the pictures and the frame as it keeps them, and carries out the
// commands that the canvas has found need drawing.
#pragma once

#include <memory>
#include <vector>

#include "engine/gfx/frame_commands.h"

struct SDL_Renderer;
struct SDL_Window;

inline namespace engine {

class Backend {
 public:
  virtual ~Backend() = default;

  // Fits to the surface as it is now, and says how large it is, and whether the kept frame is lost.
  struct Output {
    redraw::Box box;
    bool lost = false;
  };
  virtual Output begin_frame() = 0;
  // Pixels across and down the surface.
  virtual redraw::Box size() const = 0;
  // May take the made pixels over.
  virtual std::unique_ptr<BackendPicture> upload(Packed&& packed) = 0;

  // Drawing goes into the kept frame, or straight onto the window when there is none or `directly`. False when the
  // kept frame is lost: then drawing goes onto the window, and the next frame makes another.
  virtual bool aim_at_frame(bool directly) = 0;
  virtual void clear(const redraw::Box& area, Color background) = 0;
  // Offset by (dx, dy).
  virtual void perform(const Command& command, int dx, int dy) = 0;
  // Draws the layer's picture afresh; false if that cannot be done.
  virtual bool flatten(Layer& layer, const redraw::Box& area) = 0;
  // After a frame drawn in the kept frame, where it was drawn: the window is to show them.
  virtual void show(const std::vector<redraw::Box>& areas) = 0;
  virtual void present() = 0;
  // The kept frame, or with `on_window` what was drawn straight onto the window.
  virtual Image read_pixels(bool on_window) = 0;
  virtual void forget_kept() = 0;

  // Whether the kept frame lies apart from the window, and is copied to it.
  virtual bool keeps_in_picture() const = 0;
  // Whether the frame drawn stays, to be mended by the next.
  virtual bool keeps_frame() const = 0;

  // A copy drawn without its wholly transparent border, smoothed, gives the very pixels that the whole would, give or
  // take one level of a colour; it is worth leaving out where a border costs as much as the rest.
  bool trims_smooth_copies = false;
  // A smooth copy cut off by the clip elsewhere than before comes out a little different.
  bool cuts_change_smooth_copies = false;
  // A smooth copy that comes again the same, elsewhere, is copied from the pixels that it made before.
  bool keeps_smooth_copies = false;
};

// Through a window's renderer, which stays the caller's.
std::unique_ptr<Backend> renderer_backend(SDL_Renderer* renderer);
// Onto the window's own surface, on the processor.
std::unique_ptr<Backend> window_surface_backend(SDL_Window* window);
// Into memory, on the processor.
std::unique_ptr<Backend> memory_backend(int width, int height);

}  // namespace engine
