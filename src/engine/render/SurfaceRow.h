#pragma once
#include <SDL2/SDL.h>

#include <cstddef>

// Row y of a surface of 32-bit pixels. The byte offset is reckoned in 64 bits, so that no height
// times pitch overflows an int.
inline Uint32* SurfaceRow(SDL_Surface* surface, int y)
{
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch);
}
