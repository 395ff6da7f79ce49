/*
 * Classifies the screen ratio once in Start and lets For pick one of three values for each
 * property whose switch is on. The switches are independent, so one element may take several
 * changes.
 */
#include "ui/AspectRatioScaleFixer.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

template <typename T>
const T& AspectRatioScaleFixer::For(ScreenClass shape, const T& normal, const T& iPad, const T& iPhoneX)
{
    switch (shape) {
    case ScreenClass::IPad:
        return iPad;
    case ScreenClass::IPhoneX:
        return iPhoneX;
    case ScreenClass::Normal:
        break;
    }
    return normal;
}

void AspectRatioScaleFixer::Start()
{
    const ScreenClass shape = ScreenShape::Classify(ScreenShape::Ratio());
    if (NeedChangePosition)
        transform().localPosition = For(shape, LocalPositionNormal, LocalPositionIPad, LocalPositionIPhoneX);
    if (NeedChangeSize)
        transform().localScale = For(shape, RectSizeNormal, RectSizeIPad, RectSizeIPhoneX);
    // Position and scale act on this component's own transform, but this one acts on Rect, so it
    // also needs that reference set.
    if (NeedChangeAnchoredPosition && Rect)
        Rect->anchoredPosition = For(shape, AnchoredPositionNormal, AnchoredPositionIPad, AnchoredPositionIPhoneX);
}
