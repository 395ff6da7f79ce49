/*
 * Blends colours into packed pixels and moves whole images to and from files through SDL surfaces.
 * Saving and loading both rely on the packing matching SDL's RGBA8888, so pixels are passed over
 * without reordering channels. Failures come back as an error text or an empty image.
 */
#include "engine/render/Bitmap.h"

#include "engine/render/SurfaceRow.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>

// Negative sizes become 0; pixels is declared after w and h, so its size uses the clamped values.
Bitmap::Bitmap(int width, int height, std::uint32_t fill)
    : w(std::max(0, width)), h(std::max(0, height)), pixels(std::size_t(w) * h, fill)
{
}

void Bitmap::Blend(int x, int y, const Color& color, float coverage)
{
    if (x < 0 || y < 0 || x >= w || y >= h)
        return;
    const float srcA = std::clamp(color.a * coverage, 0.0f, 1.0f);
    if (srcA <= 0.0f)
        return;
    const Color dst = ColorAt(x, y);
    // Half-covered opaque red over opaque blue gives srcA 0.5, outA 1 and (0.5, 0, 0.5). Dividing
    // by outA returns to straight alpha, and it cannot be zero because srcA is above zero here.
    const float outA = srcA + dst.a * (1.0f - srcA);
    auto mix = [&](float s, float d) { return (s * srcA + d * dst.a * (1.0f - srcA)) / outA; };
    At(x, y) = Color(mix(color.r, dst.r), mix(color.g, dst.g), mix(color.b, dst.b), outA).ToRgba8();
}

std::string Bitmap::SavePng(const std::filesystem::path& path) const
{
    if (Empty())
        return "the image is empty";
    // Packed 0xRRGGBBAA in a 32-bit word is SDL's RGBA8888 format.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), w, h, 32,
                                                              w * 4, SDL_PIXELFORMAT_RGBA8888);
    if (!surface)
        return SDL_GetError();
    std::string error;
    if (IMG_SavePNG(surface, path.string().c_str()) != 0)
        error = IMG_GetError();
    // Frees the surface only; the pixels it borrowed stay with the bitmap.
    SDL_FreeSurface(surface);
    return error;
}

Bitmap Bitmap::LoadPng(const std::filesystem::path& path)
{
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded)
        return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba)
        return {};
    Bitmap out(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because a surface may pad its rows.
        const auto* row = SurfaceRow(rgba, y);
        std::copy(row, row + rgba->w, out.pixels.begin() + std::ptrdiff_t(y) * rgba->w);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}
