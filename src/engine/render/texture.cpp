/*
 * Creates linearly filtered SDL textures, which their owner destroys with SDL_DestroyTexture, and
 * copies bitmaps into them.
 */
#include "engine/render/texture.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace engine {

Texture::Texture(SDL_Renderer* renderer, int width, int height)
    : texture_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height),
               SDL_DestroyTexture) {
    if (!texture_) throw std::runtime_error(std::string("cannot create a texture: ") + SDL_GetError());
    SDL_SetTextureScaleMode(get(), SDL_ScaleModeLinear);
}

Texture::Texture(SDL_Renderer* renderer, const Bitmap& bitmap) : Texture(renderer, bitmap.width, bitmap.height) {
    write(bitmap, 0, 0);
}

void Texture::write(const Bitmap& bitmap, int x, int y) {
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    // The last argument is the length of a row in bytes: four to a pixel, with no padding.
    SDL_UpdateTexture(get(), &area, bitmap.pixels.data(), bitmap.width * 4);
}

}  // namespace engine
