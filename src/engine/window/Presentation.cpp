/*
 * Draws one picture for two destinations: Render sends it to the attached window target,
 * RenderOffscreen to a bitmap that SaveScreenshot writes out. Both go through DrawFrame, so a
 * screenshot has the same layers as the window and also counts in framesDrawn. Drawing happens
 * only between a BeginFrame that gave a painter and its EndFrame.
 */
#include "engine/window/Presentation.h"

#include "engine/core/Log.h"
#include "engine/input/Haptics.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldRenderPass.h"
#include "engine/ui/CanvasRenderPass.h"

Presentation::Presentation(World& world) : world(world) { }

// Defined here, where OffscreenBackend is a complete type, because the unique_ptr member must be
// able to delete it.
Presentation::~Presentation() = default;

Presentation& Presentation::Of(World& world) { return world.SystemOrAdd<Presentation>(); }

void Presentation::DrawFrame(Painter& painter)
{
    renderersDrawn = WorldRenderPass::Draw(world, painter);
    CanvasRenderPass::Draw(world, painter);
    DrawHapticCue(painter);
    ++framesDrawn;
}

void Presentation::DrawHapticCue(Painter& painter)
{
    const float strength = Haptics::CueStrength();
    if (strength <= 0.0f)
        return;
    const glm::vec2 size = Screen::size();
    const float band = 10.0f;
    const Color glow(1.0f, 1.0f, 1.0f, 0.55f * strength);
    // The side bars fit between the top and bottom ones, so no translucent corner is blended
    // twice: at 1080 x 1920 they are 1900 high.
    for (const Rect& edge :
         {Rect{0, 0, size.x, band}, Rect{0, size.y - band, size.x, band}, Rect{0, band, band, size.y - 2 * band},
          Rect{size.x - band, band, band, size.y - 2 * band}})
        painter.FillQuad(Painter::RectQuad(edge), glow);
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
    // The backend is kept between calls and replaced only when the screen size has changed.
    if (!offscreen || offscreen->width() != Screen::width() || offscreen->height() != Screen::height())
        offscreen = std::make_unique<OffscreenBackend>(Screen::width(), Screen::height());
    Painter* painter = offscreen->BeginFrame();
    if (!painter)
        return {};
    DrawFrame(*painter);
    offscreen->EndFrame();
    return offscreen->ReadPixels();
}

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
