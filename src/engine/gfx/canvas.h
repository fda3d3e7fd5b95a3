// A surface to draw the screen on, letterboxed into a window or into memory. Pictures are made on first use and kept
// under a key, until they have not been drawn for a while. The frame shown is kept too, and each new one is drawn only
// where it differs. On the processor it composes with pixman; through a window's renderer it draws with SDL's.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/art/image.h"
#include "engine/base/geometry.h"

struct SDL_Renderer;
struct SDL_Window;

inline namespace engine {

// Everything that decides a picture's pixels, as bytes. A frame makes a key for every picture that it draws, so most
// are short enough to be held within the key itself, without memory of their own.
class PictureKey {
 public:
  template <class... Values>
  explicit PictureKey(char kind, const Values&... values) {
    add(kind);
    (add(values), ...);
  }

  std::string_view bytes() const { return longer_.empty() ? std::string_view(within_.data(), size_) : longer_; }

 private:
  void add(const std::string& text) { append(text.data(), text.size()); }

  template <class Value>
  void add(const Value& value) {
    static_assert(std::is_trivially_copyable_v<Value>);
    append(reinterpret_cast<const char*>(&value), sizeof value);
  }

  // Every key of every frame comes this way, a few values at a time: the short way stays small enough to be written
  // out where it is called.
  void append(const char* bytes, size_t count) {
    if (longer_.empty() && size_ + count <= within_.size()) {
      std::copy_n(bytes, count, within_.data() + size_);
      size_ += count;
      return;
    }
    append_longer(bytes, count);
  }

  [[gnu::noinline]] void append_longer(const char* bytes, size_t count) {
    if (longer_.empty()) longer_.assign(within_.data(), size_);
    longer_.append(bytes, count);
  }

  std::array<char, 80> within_{};
  size_t size_ = 0;
  std::string longer_;  // all of the bytes, once there are too many to hold within
};

// How to make a picture that may not be made yet. `make` must be safe to run on another thread.
struct PictureOrder {
  PictureKey key;
  double cost = 0;  // a guess at how long `make` takes, to begin the longest first
  std::function<Image()> make;
};

// How one picture goes on the screen.
struct Placement {
  Transform transform;  // from units about the picture's centre to the screen
  float density = 1;    // the picture's pixels a unit
  Color tint;
  float glow = 0;    // how much brighter, from 0 to 1
  float filled = 1;  // only this share is drawn, from the left
  // A picture made narrow, such as a plate: the column at this index is stretched to make the copy as wide as the
  // transform asks, and those on either side are copied as they are. Only for copies that are not turned or mirrored.
  int stretched_column = -1;
};

// Pixels a screen unit on a surface of this size.
float fitted_zoom(int width, int height);

// Pictures made before there is a canvas to keep them, such as those of the first frame while the window opens.
struct MadePictures;
// A picture that a canvas keeps.
struct StoredPicture;
std::shared_ptr<MadePictures> make_pictures(const std::vector<PictureOrder>& orders, float zoom);

class Canvas {
 public:
  // Draws through a window's renderer, which stays the caller's.
  explicit Canvas(SDL_Renderer* renderer);
  // Draws onto the window's own surface, on the processor.
  explicit Canvas(SDL_Window* window);
  // Draws into memory.
  Canvas(int width, int height);
  ~Canvas();

  // A frame is drawn between these. The canvas keeps the frame that it shows, and finishing the next one draws again
  // only where that differs from it: where any copy or fill was and is no longer, or is and was not. Finishing says
  // whether anything was drawn; a window's canvas then has its frame on the window, ready to be presented.
  // Beginning fits the screen into the surface as it is now, on `background`.
  void begin(Color background);
  bool finish();
  // Shows a window's finished frame.
  void present();
  // The next frame is drawn whole, as when the window was uncovered.
  void redraw_all();
  // How much of the surface the last frame drew again, from 0 to 1.
  double redrawn_share() const;
  // Pixels a screen unit.
  float zoom() const;
  Vec2 pixel_to_screen(Vec2 pixel) const;
  // Pixels across the surface.
  int width() const;

  void set_clip(const Rect& clip);
  void fill(const Rect& area, Color color);
  // With `found`, what `find` gave for the key in this frame, which saves looking it up again.
  void draw(const PictureKey& key, const std::function<Image()>& make, const Placement& placement,
            StoredPicture* found = nullptr);
  // Makes those of the pictures that are not kept yet side by side on several threads, so that drawing them finds
  // them made. Whatever fails here is left for `draw` to make, and to report. First the large pictures that an earlier
  // frame asked for with `keeps`, and this one has not, make room for them.
  void prepare(const std::vector<PictureOrder>& orders);
  // The picture if it is kept already, so that there is no need to order it; else null. Asking tells the canvas that
  // this frame draws it, and what is found stays until the frame is finished.
  StoredPicture* find(const PictureKey& key) const;
  bool keeps(const PictureKey& key) const { return find(key) != nullptr; }
  // Keeps what was made for the zoom that this surface has; anything else is dropped.
  void keep(MadePictures& made);
  // What is drawn between these may be kept as one picture, and copied in one piece in later frames for as long as
  // the same is drawn. That happens only where it cannot change what the screen shows: the first thing drawn must be
  // an opaque, unturned picture, and nothing may fall outside it. Layers do not nest.
  void begin_layer();
  void end_layer();

  // The frame as it stands, finished.
  Image read_pixels() const;
  // After the device has lost them. The kept frame goes with them, so the next frame is drawn whole.
  void forget_pictures();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
