// Drawing through SDL's renderer, as a graphics card does it. The frame is kept in a picture that is copied to the
// window, and a frame where most of the screen changes goes onto the window whole instead.
#include <SDL2/SDL.h>

#include <algorithm>
#include <optional>

#include "engine/gfx/canvas_backend.h"

inline namespace engine {
namespace {

using redraw::Box;

SDL_Rect sdl(const Box& box) { return {box.x, box.y, box.w, box.h}; }

SDL_BlendMode sdl(Blend blend) {
  switch (blend) {
    case Blend::kReplace: return SDL_BLENDMODE_NONE;
    case Blend::kBlend: return SDL_BLENDMODE_BLEND;
    case Blend::kAdd: return SDL_BLENDMODE_ADD;
  }
  return SDL_BLENDMODE_NONE;
}

struct Texture final : BackendPicture {
  explicit Texture(SDL_Texture* handle) : handle(handle) {}
  ~Texture() override { SDL_DestroyTexture(handle); }
  SDL_Texture* handle;
};

SDL_Texture* texture_of(const BackendPicture* picture) { return static_cast<const Texture*>(picture)->handle; }

class RendererBackend : public Backend {
 public:
  explicit RendererBackend(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~RendererBackend() override { forget_kept(); }

  Output begin_frame() override {
    bool lost = false;
    const Box now = size();
    if (now != output_) {
      output_ = now;
      forget_kept();
      lost = true;
    }
    if (!kept_ && !target_failed_) {
      kept_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, now.w, now.h);
      keeps_in_picture_ = kept_ != nullptr;
    }
    return {now, lost};
  }

  Box size() const override {
    int width = 1, height = 1;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {0, 0, width, height};
  }

  std::unique_ptr<BackendPicture> upload(Packed&& packed) override {
    const Image& image = packed.image;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
    return std::make_unique<Texture>(texture);
  }

  bool aim_at_frame(bool directly) override {
    applied_clip_.reset();
    drawing_directly_ = directly;
    if (SDL_SetRenderTarget(renderer_, keeps_in_picture_ && !directly ? kept_ : nullptr) == 0) return true;
    forget_kept();
    target_failed_ = true;
    SDL_SetRenderTarget(renderer_, nullptr);
    return false;
  }

  void clear(const Box& area, Color background) override {
    set_clip(area);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
    // Clearing all of the surface is much quicker than filling it.
    if (area == output_) {
      SDL_RenderClear(renderer_);
      return;
    }
    const SDL_Rect rect = sdl(area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &rect);
  }

  void perform(const Command& command, int dx, int dy) override {
    const Box clip = command.clip.moved(dx, dy);
    set_clip(clip);
    SDL_Rect to = sdl(command.to.moved(dx, dy));
    // A column stretched sideways is cut to the clip here: every pixel of it is the same column, whereas the software
    // renderer may round the part of one column that a clip leaves to nothing.
    if (command.picture && !command.smooth && command.from.w == 1 && to.w > 1) {
      const int left = std::max(to.x, clip.x), right = std::min(to.x + to.w, clip.right());
      if (right <= left) return;
      to.x = left;
      to.w = right - left;
    }
    if (!command.picture) {
      SDL_SetRenderDrawBlendMode(renderer_, sdl(command.blend));
      SDL_SetRenderDrawColor(renderer_, command.tint.r, command.tint.g, command.tint.b, command.tint.a);
      SDL_RenderFillRect(renderer_, &to);
      return;
    }
    SDL_Texture* const texture = texture_of(command.picture);
    const SDL_Rect from = sdl(command.part);
    SDL_SetTextureScaleMode(texture, command.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture, sdl(command.blend));
    SDL_SetTextureColorMod(texture, command.tint.r, command.tint.g, command.tint.b);
    SDL_SetTextureAlphaMod(texture, command.tint.a);
    const SDL_RendererFlip flip = command.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    if (command.part == command.from) {
      SDL_RenderCopyEx(renderer_, texture, &from, &to, command.degrees, nullptr, flip);
      return;
    }
    // The part's place in `to`, mirrored if the copy is, turned about the centre of `to`.
    const Box& whole = command.from;
    const float scale_x = static_cast<float>(to.w) / whole.w, scale_y = static_cast<float>(to.h) / whole.h;
    const int left = command.mirrored ? whole.right() - command.part.right() : command.part.x - whole.x;
    const SDL_FRect place{to.x + left * scale_x, to.y + (command.part.y - whole.y) * scale_y, command.part.w * scale_x,
                          command.part.h * scale_y};
    const SDL_FPoint centre{to.x + to.w / 2.f - place.x, to.y + to.h / 2.f - place.y};
    SDL_RenderCopyExF(renderer_, texture, &from, &place, command.degrees, &centre, flip);
  }

  bool flatten(Layer& layer, const Box& area) override {
    if (!layer.picture) {
      SDL_Texture* picture =
          SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, area.w, area.h);
      if (!picture) return false;
      layer.picture = std::make_unique<Texture>(picture);
    }
    applied_clip_.reset();
    if (SDL_SetRenderTarget(renderer_, texture_of(layer.picture.get())) != 0) {
      aim_at_frame(drawing_directly_);
      return false;
    }
    for (const Command& command : layer.commands) perform(command, -area.x, -area.y);
    aim_at_frame(drawing_directly_);
    layer.flattened = true;
    return true;
  }

  void show(const std::vector<Box>&) override {
    if (!keeps_in_picture_) return;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    applied_clip_.reset();
    SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
    const SDL_Rect rect = sdl(output_);
    SDL_RenderCopy(renderer_, kept_, &rect, &rect);
  }

  void present() override { SDL_RenderPresent(renderer_); }

  Image read_pixels(bool on_window) override {
    Image image;
    const Box now = size();
    image.width = now.w;
    image.height = now.h;
    if (keeps_in_picture_ && !on_window) {
      image.width = output_.w;
      image.height = output_.h;
      SDL_SetRenderTarget(renderer_, kept_);
    }
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4);
    SDL_SetRenderTarget(renderer_, nullptr);
    applied_clip_.reset();
    return image;
  }

  void forget_kept() override {
    if (kept_) SDL_DestroyTexture(kept_);
    kept_ = nullptr;
    keeps_in_picture_ = false;
    target_failed_ = false;
  }

  bool keeps_in_picture() const override { return keeps_in_picture_; }
  bool keeps_frame() const override { return keeps_in_picture_; }

 private:
  void set_clip(const Box& clip) {
    if (applied_clip_ == clip) return;
    const SDL_Rect rect = sdl(clip);
    SDL_RenderSetClipRect(renderer_, &rect);
    applied_clip_ = clip;
  }

  SDL_Renderer* renderer_ = nullptr;
  std::optional<Box> applied_clip_;  // as the renderer has it
  // The frame as it is shown is kept, and the next one redraws only where the two differ. A window's frame is kept in
  // a picture that is copied to the window.
  SDL_Texture* kept_ = nullptr;
  bool keeps_in_picture_ = false;
  bool target_failed_ = false;  // drawing into the kept picture did not work, at this size
  bool drawing_directly_ = false;
  Box output_;  // as the kept frame was drawn
};

}  // namespace

std::unique_ptr<Backend> renderer_backend(SDL_Renderer* renderer) {
  auto backend = std::make_unique<RendererBackend>(renderer);
  SDL_RendererInfo info{};
  const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  backend->trims_smooth_copies = !software;
  backend->cuts_change_smooth_copies = software;
  return backend;
}

}  // namespace engine
