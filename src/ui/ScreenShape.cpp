/*
 * Measures the game view's proportions afresh on each call, so a changed view is picked up; the
 * floor of 1 on each divisor avoids dividing by zero.
 */
#include "ui/ScreenShape.h"

#include "engine/render/Screen.h"

#include <algorithm>

namespace ScreenShape {

float Ratio() { return static_cast<float>(Screen::height()) / static_cast<float>(std::max(1, Screen::width())); }

ScreenClass Classify(float heightOverWidth)
{
    if (heightOverWidth >= 1.9f)
        return ScreenClass::IPhoneX;
    if (heightOverWidth >= 1.5f)
        return ScreenClass::Normal;
    return ScreenClass::IPad;
}

bool IsWide()
{
    return static_cast<float>(Screen::width()) / static_cast<float>(std::max(1, Screen::height())) >= 0.66f;
}

}
