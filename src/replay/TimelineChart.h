#pragma once
#include "engine/render/Bitmap.h"
#include "replay/StrengthTimeline.h"

// Draws a strength timeline as a small line chart: one line a side in its colour over the
// battle's length, a light line every 30 seconds, and a tick at the foot for each area that
// changed hands, in its new owner's colour.
class TimelineChart {
public:
    static Bitmap Draw(const StrengthTimeline& timeline, int width = 540, int height = 240);
};
