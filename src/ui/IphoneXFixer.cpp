#include "ui/IphoneXFixer.h"

#include "engine/ui/RectTransform.h"
#include "ui/ScreenShape.h"

bool IphoneXFixer::HasNotch(float heightOverWidth)
{
    return heightOverWidth >= NotchRatioMin && heightOverWidth <= NotchRatioMax;
}

void IphoneXFixer::OnEnable()
{
    if (!Rect)
        return;
    // The layout's place, so showing the element again does not move it twice.
    if (!laidOutKnown) {
        laidOut = Rect->anchoredPosition;
        laidOutKnown = true;
    }
    Rect->anchoredPosition = laidOut + (HasNotch(ScreenShape::Ratio()) ? vectorIphone : vectorOther);
}
