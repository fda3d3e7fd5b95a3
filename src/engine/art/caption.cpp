/*
 * Renders one line of UTF-8 text with SDL_ttf and copies the pixels into an RGBA Image, or returns
 * an empty one on failure.
 */
#include "engine/art/caption.h"

#include <SDL2/SDL_ttf.h>

inline namespace engine {

Image caption_image(const std::string& text, int size, Color color) {
  static TTF_Font* const font = (TTF_Init(), TTF_OpenFont("/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf", size));
  if (!font) return {};
  // The font is opened once, at the first caller's size, so each call sets its own.
  TTF_SetFontSize(font, size);
  SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, text.c_str(), {color.r, color.g, color.b, color.a});
  if (!drawn) return {};
  Image image = filled_image(drawn->w, drawn->h, {});
  SDL_ConvertPixels(drawn->w, drawn->h, drawn->format->format, drawn->pixels, drawn->pitch, SDL_PIXELFORMAT_RGBA32,
                    image.pixels.data(), drawn->w * 4);
  SDL_FreeSurface(drawn);
  return image;
}

}  // namespace engine
