#include "engine/gfx/canvas.h"

#include <SDL2/SDL.h>

#include <stdexcept>
#include <unordered_map>

inline namespace engine {
namespace {

// Beyond these, pictures that were not in the last frames are dropped, the longest unused first.
constexpr size_t kPixelsKeptPerScreenPixel = 5;
constexpr size_t kMostPictures = 900;

struct Texture {
  SDL_Texture* handle = nullptr;
  int width = 0, height = 0;
  bool opaque = false;
  uint64_t used_in = 0;

  size_t pixels() const { return static_cast<size_t>(width) * height; }
};

Texture upload(SDL_Renderer* renderer, const Image& image) {
  Texture texture{
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height),
      image.width, image.height, true};
  if (!texture.handle) return {};
  std::vector<uint32_t> packed(image.pixels.size());
  uint8_t least_alpha = 255;
  for (size_t i = 0; i < packed.size(); ++i) {
    const Color pixel = image.pixels[i];
    packed[i] = uint32_t{pixel.a} << 24 | pixel.r << 16 | pixel.g << 8 | pixel.b;
    least_alpha &= pixel.a;
  }
  texture.opaque = least_alpha == 255;
  SDL_UpdateTexture(texture.handle, nullptr, packed.data(), image.width * 4);
  return texture;
}

int nearest(float value) { return static_cast<int>(std::lround(std::clamp(value, -1e6f, 1e6f))); }

}  // namespace

struct Canvas::State {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unordered_map<std::string, Texture> textures;
  size_t pixels_kept = 0;
  uint64_t frame = 0;
  float zoom = 1;
  Vec2 corner;  // of the screen's top left, in pixels
  Rect clip;

  Vec2 to_pixels(Vec2 point) const { return corner + Vec2{point.x, kScreenSize.y - point.y} * zoom; }

  SDL_Rect to_pixels(const Rect& area) const {
    const Vec2 from = to_pixels(Vec2{area.left, area.top}), to = to_pixels(Vec2{area.right, area.bottom});
    return {nearest(from.x), nearest(from.y), nearest(to.x) - nearest(from.x), nearest(to.y) - nearest(from.y)};
  }

  void evict() {
    const auto budget = static_cast<size_t>(kScreenSize.x * kScreenSize.y * zoom * zoom) * kPixelsKeptPerScreenPixel;
    while (pixels_kept > budget || textures.size() > kMostPictures) {
      const auto oldest =
          std::ranges::min_element(textures, {}, [](const auto& entry) { return entry.second.used_in; });
      if (oldest->second.used_in + 2 >= frame) return;
      pixels_kept -= oldest->second.pixels();
      SDL_DestroyTexture(oldest->second.handle);
      textures.erase(oldest);
    }
  }
};

Canvas::Canvas(SDL_Renderer* renderer) : state_(new State{.renderer = renderer}) {}

Canvas::Canvas(int width, int height) : state_(new State) {
  state_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  if (state_->surface) state_->renderer = SDL_CreateSoftwareRenderer(state_->surface);
  if (!state_->renderer) throw std::runtime_error(std::string("cannot draw into memory: ") + SDL_GetError());
}

Canvas::~Canvas() {
  forget_pictures();
  if (!state_->surface) return;
  SDL_DestroyRenderer(state_->renderer);
  SDL_FreeSurface(state_->surface);
}

void Canvas::forget_pictures() {
  for (const auto& [key, texture] : state_->textures) SDL_DestroyTexture(texture.handle);
  state_->textures.clear();
  state_->pixels_kept = 0;
}

void Canvas::begin(Color background) {
  int width = 1, height = 1;
  SDL_GetRendererOutputSize(state_->renderer, &width, &height);
  const float zoom = std::max(0.05f, std::min(width / kScreenSize.x, height / kScreenSize.y));
  if (zoom != state_->zoom) forget_pictures();
  state_->zoom = zoom;
  state_->corner = {std::floor((width - kScreenSize.x * zoom) / 2), std::floor((height - kScreenSize.y * zoom) / 2)};
  ++state_->frame;
  state_->evict();

  SDL_RenderSetClipRect(state_->renderer, nullptr);
  SDL_SetRenderDrawColor(state_->renderer, background.r, background.g, background.b, 255);
  SDL_RenderClear(state_->renderer);
  state_->clip = {};
  set_clip(kScreenRect);
}

float Canvas::zoom() const { return state_->zoom; }

Vec2 Canvas::pixel_to_screen(Vec2 pixel) const {
  const Vec2 point = (pixel - state_->corner) / state_->zoom;
  return {point.x, kScreenSize.y - point.y};
}

void Canvas::set_clip(const Rect& clip) {
  if (clip == state_->clip) return;
  state_->clip = clip;
  const SDL_Rect area = state_->to_pixels(clip);
  SDL_RenderSetClipRect(state_->renderer, &area);
}

void Canvas::fill(const Rect& area, Color color) {
  const SDL_Rect pixels = state_->to_pixels(area);
  SDL_SetRenderDrawBlendMode(state_->renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(state_->renderer, color.r, color.g, color.b, color.a);
  SDL_RenderFillRect(state_->renderer, &pixels);
}

void Canvas::draw(const PictureKey& key, const std::function<Image()>& make, const Placement& placement) {
  auto entry = state_->textures.find(key.bytes());
  if (entry == state_->textures.end()) {
    entry = state_->textures.emplace(key.bytes(), upload(state_->renderer, make())).first;
    state_->pixels_kept += entry->second.pixels();
  }
  Texture& texture = entry->second;
  texture.used_in = state_->frame;

  const Transform& transform = placement.transform;
  const bool mirrored = transform.determinant() < 0;
  const float stretch = state_->zoom / placement.density;
  const Vec2 size{texture.width * transform.x_axis.length() * stretch,
                  texture.height * transform.y_axis.length() * stretch};
  const Vec2 corner = state_->to_pixels(transform.origin) - size / 2;
  const double degrees = std::atan2(transform.y_axis.x, transform.y_axis.y) * 180 / std::numbers::pi;
  const SDL_Rect from{0, 0, nearest(texture.width * placement.filled), texture.height};
  const SDL_Rect to{nearest(corner.x), nearest(corner.y), nearest(size.x * placement.filled), nearest(size.y)};
  if (!texture.handle || from.w <= 0 || to.w <= 0 || to.h <= 0) return;

  const bool plain = from.w == to.w && from.h == to.h && degrees == 0;
  SDL_SetTextureScaleMode(texture.handle, plain ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  const auto copy = [&](SDL_BlendMode blend, Color tint) {
    SDL_SetTextureBlendMode(texture.handle, blend);
    SDL_SetTextureColorMod(texture.handle, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture.handle, tint.a);
    SDL_RenderCopyEx(state_->renderer, texture.handle, &from, &to, degrees, nullptr,
                     mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  };
  const bool solid = texture.opaque && placement.tint.a == 255 && degrees == 0;
  copy(solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, placement.tint);
  if (placement.glow > 0) copy(SDL_BLENDMODE_ADD, Color::from_floats(1, 1, 1, placement.glow * placement.tint.a / 255));
}

Image Canvas::read_pixels() const {
  Image image;
  SDL_GetRendererOutputSize(state_->renderer, &image.width, &image.height);
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  SDL_RenderReadPixels(state_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4);
  return image;
}

}  // namespace engine
