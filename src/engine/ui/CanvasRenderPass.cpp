/*
 * Lays the UI out, then draws its elements in the order UITree gives them, each with its groups'
 * alpha and the canvas's scale. The focus mark comes last, over everything and outside any clip.
 */
#include "engine/ui/CanvasRenderPass.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITree.h"

void CanvasRenderPass::Draw(World& world, Painter& painter)
{
    CanvasLayout::Run(world);
    for (const UITree::Element& e : UITree::Elements(world)) {
        const float alpha = CanvasGroup::AlphaOf(e.graphic->gameObject);
        if (alpha <= 0.0f)
            continue;
        UIDrawContext context{painter, e.canvas->scaleFactor(), alpha};
        // Clips are in canvas units, the painter's in pixels: at scale 0.5 a width of 200 becomes
        // 100.
        if (e.clip)
            painter.PushClip({e.clip->x * context.scale, e.clip->y * context.scale, e.clip->width * context.scale,
                              e.clip->height * context.scale});
        e.graphic->Draw(context);
        if (e.clip)
            painter.PopClip();
    }
    if (EventSystem* events = world.System<EventSystem>())
        events->Focus().Draw(painter);
}
