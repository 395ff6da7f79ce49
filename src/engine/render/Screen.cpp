/*
 * Holds the size of the game view in pixels and converts points between it and the reference
 * layout. The default size applies until SetSize is called. Both conversions use ReferenceScale
 * with its default match, so one undoes the other.
 */
#include "engine/render/Screen.h"

#include "engine/core/RunValue.h"

#include <algorithm>
#include <cmath>

namespace {
struct ViewSize {
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
};
const RunValue<ViewSize> view;
}

int Screen::width() { return view->width; }
int Screen::height() { return view->height; }
glm::vec2 Screen::size() { return {float(view->width), float(view->height)}; }

void Screen::SetSize(int width, int height)
{
    // At least one pixel, since ReferenceScale takes the logarithm of each side.
    view->width = std::max(1, width);
    view->height = std::max(1, height);
}

float Screen::ReferenceScale(float matchWidthOrHeight)
{
    const float logWidth = std::log2(float(view->width) / ReferenceWidth);
    const float logHeight = std::log2(float(view->height) / ReferenceHeight);
    // A 1080 x 960 view has logarithms 0 and -1; half-way is -0.5, a scale of about 0.71.
    return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

glm::vec2 Screen::ReferenceToScreen(glm::vec2 reference) { return reference * ReferenceScale(); }

glm::vec2 Screen::ScreenToReference(glm::vec2 screen) { return screen / ReferenceScale(); }
