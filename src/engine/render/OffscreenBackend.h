#pragma once
#include "engine/render/Bitmap.h"
#include "engine/render/RenderBackend.h"

#include <memory>

struct SDL_Surface;
struct SDL_Renderer;
class Painter;

// Draws into memory with SDL's software renderer: no display needed. Frames are drawn at
// superSample times the size and averaged down when read, which smooths every edge.
class OffscreenBackend : public RenderBackend {
public:
    OffscreenBackend(int width, int height, int superSample = 2);
    ~OffscreenBackend() override;

    bool Valid() const { return renderer != nullptr; }
    int width() const { return w; }
    int height() const { return h; }

    Painter* BeginFrame() override;
    void EndFrame() override;
    // The last frame at the logical size.
    Bitmap ReadPixels() const;

private:
    int w;
    int h;
    int superSample;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Painter> painter;
};
