/*
 * Draws the world either to the attached target or into an image in memory, both through
 * DrawFrame, so the two share one drawing path and one frame counter. A frame is drawn and counted
 * only when the back end hands out a painter.
 */
#include "engine/render/Presentation.h"

#include "engine/core/Log.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldRenderPass.h"

Presentation::Presentation(World& world) : world(world) {}

Presentation::~Presentation() = default;

Presentation& Presentation::Of(World& world) { return world.SystemOrAdd<Presentation>(); }

void Presentation::DrawFrame(Painter& painter)
{
    WorldRenderPass::Draw(world, painter);
    ++framesDrawn;
}

void Presentation::Render()
{
    if (!target)
        return;
    if (Painter* painter = target->BeginFrame()) {
        DrawFrame(*painter);
        target->EndFrame();
    }
}

Bitmap Presentation::RenderOffscreen()
{
    // The off-screen back end is reused between calls and rebuilt when the screen size has
    // changed.
    if (!offscreen || offscreen->width() != Screen::width() || offscreen->height() != Screen::height())
        offscreen = std::make_unique<OffscreenBackend>(Screen::width(), Screen::height());
    Painter* painter = offscreen->BeginFrame();
    if (!painter)
        return {};
    DrawFrame(*painter);
    offscreen->EndFrame();
    return offscreen->ReadPixels();
}

// Returns an empty string on success and otherwise a message that says what failed.
std::string Presentation::SaveScreenshot(const std::filesystem::path& path)
{
    const Bitmap frame = RenderOffscreen();
    if (frame.Empty())
        return "nothing could be drawn off screen";
    std::string error = frame.SavePng(path);
    if (error.empty())
        Log::Info("Screenshot saved to " + path.string());
    return error;
}
