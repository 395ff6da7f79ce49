/*
 * Picks the canvas match from the screen's width-to-height ratio each time the component is
 * enabled.
 */
#include "ui/CanvasIpad.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

float CanvasIpad::MatchFor(int width, int height)
{
    const float reference = Screen::ReferenceWidth / Screen::ReferenceHeight;
    const float shape = static_cast<float>(width) / static_cast<float>(height > 0 ? height : 1);
    // Tested first, since tablets are also wider than the reference 0.5625: 1536 x 2048 gives 0.75
    // and so 0.4, while 1080 x 2400 gives 0.45 and so 0.
    if (shape >= TabletRatio)
        return TabletMatch;
    if (shape > reference)
        return 1.0f;
    if (shape < reference)
        return 0.0f;
    return 0.5f;
}

void CanvasIpad::OnEnable()
{
    if (Canvas* canvas = gameObject->GetComponent<Canvas>())
        canvas->matchWidthOrHeight = MatchFor(Screen::width(), Screen::height());
}
