/*
 * Renders frames into an enlarged memory surface and shrinks them on reading. The constructor
 * builds surface, renderer and painter in that order, each needing the one before; if one of the
 * first two fails, BeginFrame returns null. A frame runs from BeginFrame through EndFrame, and
 * ReadPixels comes after that.
 */
#include "engine/render/OffscreenBackend.h"

#include "engine/core/Log.h"
#include "engine/render/Painter.h"
#include "engine/render/SurfaceRow.h"

#include <SDL2/SDL.h>

#include <algorithm>

OffscreenBackend::OffscreenBackend(int width, int height, int superSample)
    : w(std::max(1, width)), h(std::max(1, height)), superSample(std::clamp(superSample, 1, 4))
{
    // The member holds the value clamped to 1..4; the plain name would be the unclamped parameter.
    surface =
        SDL_CreateRGBSurfaceWithFormat(0, w * this->superSample, h * this->superSample, 32, SDL_PIXELFORMAT_RGBA8888);
    if (surface)
        renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("[Render] off-screen renderer unavailable: ") + SDL_GetError());
        return;
    }
    painter = std::make_unique<Painter>(renderer, float(this->superSample));
}

OffscreenBackend::~OffscreenBackend()
{
    painter.reset(); // its textures belong to the renderer
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (surface)
        SDL_FreeSurface(surface);
}

Painter* OffscreenBackend::BeginFrame()
{
    if (!painter)
        return nullptr;
    painter->BeginFrame();
    return painter.get();
}

void OffscreenBackend::EndFrame()
{
    // Presenting flushes draw commands SDL may still have queued, so the surface holds the whole
    // frame.
    if (renderer)
        SDL_RenderPresent(renderer);
}

Bitmap OffscreenBackend::ReadPixels() const
{
    Bitmap out(w, h);
    if (!surface)
        return out;
    SDL_LockSurface(surface);
    const int n = superSample * superSample;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = 0; sy < superSample; ++sy) {
                const Uint32* row = SurfaceRow(surface, y * superSample + sy);
                for (int sx = 0; sx < superSample; ++sx) {
                    const Uint32 p = row[x * superSample + sx];
                    for (int c = 0; c < 4; ++c)
                        sum[c] += (p >> (24 - 8 * c)) & 0xFF;
                }
            }
            // Integer division rounds down: at superSample 2, samples of 255, 255, 0 and 0 sum to
            // 510 and give 127.
            out.At(x, y) = ((sum[0] / n) << 24) | ((sum[1] / n) << 16) | ((sum[2] / n) << 8) | (sum[3] / n);
        }
    SDL_UnlockSurface(surface);
    return out;
}
