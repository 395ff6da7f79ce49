#pragma once
#include <SDL2/SDL.h>

#include <cstdint>

// The caches of textures that the painter makes as it draws (text) hold in each
// entry a texture and the frame it was last drawn in.
namespace UnusedTextures {

// Lets go of the entries not drawn in the last keptFrames frames; textureOf finds an entry's texture.
template <class Cache, class TextureOf>
void Drop(Cache& cache, std::uint64_t frame, std::uint64_t keptFrames, TextureOf textureOf)
{
    std::erase_if(cache, [&](auto& entry) {
        if (entry.second.lastUsed + keptFrames >= frame)
            return false;
        SDL_DestroyTexture(textureOf(entry.second));
        return true;
    });
}

}
