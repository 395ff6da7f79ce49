#include "engine/render/Screen.h"

#include "engine/core/StaticReset.h"

#include <algorithm>
#include <cmath>

namespace {
// Per thread, like the world that resets them.
thread_local int viewWidth = Screen::DefaultWidth;
thread_local int viewHeight = Screen::DefaultHeight;
// Each world starts with the default view, as a fresh launch would.
StaticReset resetSize([] {
    viewWidth = Screen::DefaultWidth;
    viewHeight = Screen::DefaultHeight;
});
}

int Screen::width() { return viewWidth; }
int Screen::height() { return viewHeight; }
glm::vec2 Screen::size() { return {float(viewWidth), float(viewHeight)}; }

void Screen::SetSize(int width, int height)
{
    viewWidth = std::max(1, width);
    viewHeight = std::max(1, height);
}

float Screen::ReferenceScale(float matchWidthOrHeight)
{
    const float logWidth = std::log2(float(viewWidth) / ReferenceWidth);
    const float logHeight = std::log2(float(viewHeight) / ReferenceHeight);
    return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

glm::vec2 Screen::ReferenceToScreen(glm::vec2 reference) { return reference * ReferenceScale(); }

glm::vec2 Screen::ScreenToReference(glm::vec2 screen) { return screen / ReferenceScale(); }
