/*
 * Holds one render-target texture the size of the renderer's viewport, with the key it was last
 * drawn under. Begin either finds that picture reusable or points the renderer at it until End
 * switches back to the frame. Show copies it over whatever the current target is, so it can also
 * serve as the base of another picture.
 */
#include "engine/render/KeptPicture.h"

#include <SDL2/SDL.h>

KeptPicture::~KeptPicture()
{
    if (texture)
        SDL_DestroyTexture(texture);
}

bool KeptPicture::Begin(std::uint64_t newKey)
{
    SDL_Rect view;
    SDL_RenderGetViewport(renderer, &view);
    int w = 0, h = 0;
    // A viewport of another size drops the picture even under an unchanged key.
    if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0 && w == view.w && h == view.h) {
        if (newKey == key)
            return false;
    } else if (texture) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    if (!texture && SDL_RenderTargetSupported(renderer)) {
        // The window's own format makes showing the picture a plain copy; off screen it is RGBA.
        SDL_Window* window = SDL_RenderGetWindow(renderer);
        const Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32(SDL_PIXELFORMAT_RGBA8888);
        texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, view.w, view.h);
        if (!texture)
            texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, view.w, view.h);
        if (texture)
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    }
    key = newKey;
    drawing = texture && SDL_SetRenderTarget(renderer, texture) == 0;
    // Without this a later Show would copy a picture that was never drawn; now it returns false.
    if (!drawing && texture) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    return true;
}

void KeptPicture::End()
{
    if (!drawing)
        return;
    // Back to the frame: SDL gives its viewport and clipping back.
    SDL_SetRenderTarget(renderer, nullptr);
    drawing = false;
}

bool KeptPicture::Show() const { return texture && SDL_RenderCopy(renderer, texture, nullptr, nullptr) == 0; }
