#pragma once
#include "engine/core/World.h"
#include "engine/render/Bitmap.h"

#include <filesystem>
#include <memory>
#include <string>

class OffscreenBackend;
class Painter;
class RenderBackend;

// Draws the world and its canvases: into the window after each frame when one is attached,
// and off screen on request (screenshots, tests). A run without a window draws nothing until
// asked. Made on first use: Presentation::Of(world).
class Presentation : public FrameSystem {
public:
    explicit Presentation(World& world);
    ~Presentation() override;

    static Presentation& Of(World& world);

    void SetTarget(RenderBackend* target) { this->target = target; }
    void Render() override;

    // The current state of the scene drawn at the size of the game view.
    Bitmap RenderOffscreen();
    // Writes RenderOffscreen() as PNG; the error text, empty on success.
    std::string SaveScreenshot(const std::filesystem::path& path);

    void DrawFrame(Painter& painter);
    std::uint64_t FramesDrawn() const { return framesDrawn; }
    // The world's renderers drawn in the last frame over the kept map (units, towers, labels).
    std::size_t RenderersDrawn() const { return renderersDrawn; }

private:
    void DrawHapticCue(Painter& painter);

    World& world;
    RenderBackend* target = nullptr;
    std::unique_ptr<OffscreenBackend> offscreen;
    std::uint64_t framesDrawn = 0;
    std::size_t renderersDrawn = 0;
};
