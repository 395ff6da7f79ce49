/*
 * Converts between screen pixels and canvas units through one scale factor, worked out from the
 * screen on each call and not stored, so it follows a resize. At a factor of 0.5, screen x 300 is
 * canvas x 600. Waking also ensures the world has an EventSystem.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

void Canvas::Awake()
{
    EventSystem::Of(world()); // the input system finds it from the first canvas on
    if (!gameObject->GetComponent<RectTransform>())
        gameObject->AddComponent<RectTransform>();
}

float Canvas::scaleFactor() const { return Screen::ReferenceScale(matchWidthOrHeight); }

glm::vec2 Canvas::size() const { return Screen::size() / scaleFactor(); }

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screen) const { return screen / scaleFactor(); }

glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvas) const { return canvas * scaleFactor(); }

void Canvas::ForceUpdateCanvases()
{
    if (World::HasCurrent())
        CanvasLayout::Run(World::Current());
}
