/*
 * Turns a recorded timeline into a bitmap. Two small mappings, from seconds to x and from units to
 * y, place everything, and all drawing ends in FillRect, which clips. Later layers cover earlier
 * ones: grid, base line, sides in order, then capture ticks below the plot.
 */
#include "replay/TimelineChart.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int ChartMargin = 12;
constexpr int CaptureTick = 10;

void FillRect(Bitmap& bitmap, int x0, int y0, int x1, int y1, const Color& color)
{
    // x1 and y1 are exclusive. Clipping here lets thick lines run past the bitmap's edge.
    for (int y = std::max(0, y0); y < std::min(bitmap.height(), y1); ++y)
        for (int x = std::max(0, x0); x < std::min(bitmap.width(), x1); ++x)
            bitmap.Blend(x, y, color, 1.0f);
}

// A line five pixels thick (the chart is shown at half size on a phone-sized window), stepped along its longer axis.
void ChartLine(Bitmap& bitmap, float x0, float y0, float x1, float y1, const Color& color)
{
    // One step per pixel of the longer axis leaves no gaps, and the floor of 1 keeps the division
    // valid when both ends meet.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::max(std::abs(x1 - x0), std::abs(y1 - y0)))));
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t));
        const int y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
        FillRect(bitmap, x - 2, y - 2, x + 3, y + 3, color);
    }
}

}

Bitmap TimelineChart::Draw(const StrengthTimeline& timeline, int width, int height)
{
    Bitmap chart(width, height, 0xffffffffu);
    const int left = ChartMargin, right = width - ChartMargin;
    // Room for the ticks stays free below the plot: at height 240 the base line is at 240 - 12 -
    // 10 - 4 = 214.
    const int top = ChartMargin, bottom = height - ChartMargin - CaptureTick - 4;
    // The floors of one second and one unit keep an empty timeline from dividing by zero.
    const float seconds = std::max(timeline.seconds, 1.0f);
    const float peak = static_cast<float>(std::max(timeline.Peak(), 1));
    auto xAt = [&](float t) { return left + (right - left) * std::clamp(t / seconds, 0.0f, 1.0f); };
    // Rows count downwards, so a bigger value gets a smaller y: at height 240 with a peak of 50,
    // 25 units land at 214 - 202 * 25 / 50 = 113.
    auto yAt = [&](float value) { return bottom - (bottom - top) * value / peak; };

    const Color grid{0.88f, 0.89f, 0.92f, 1.0f};
    for (float t = 30.0f; t < seconds; t += 30.0f)
        FillRect(chart, static_cast<int>(xAt(t)), top, static_cast<int>(xAt(t)) + 1, bottom, grid);
    FillRect(chart, left, bottom, right, bottom + 2, Color{0.55f, 0.57f, 0.63f, 1.0f});

    for (const StrengthTimeline::Side& side : timeline.sides) {
        const Color colour{side.colour.r, side.colour.g, side.colour.b, 1.0f};
        // A sample's index is its second. A side with a single sample has no segment to draw.
        for (std::size_t i = 1; i < side.strength.size(); ++i)
            ChartLine(chart, xAt(static_cast<float>(i - 1)), yAt(static_cast<float>(side.strength[i - 1])),
                      xAt(static_cast<float>(i)), yAt(static_cast<float>(side.strength[i])), colour);
    }
    for (const StrengthTimeline::Capture& capture : timeline.captures) {
        auto side = std::find_if(timeline.sides.begin(), timeline.sides.end(),
                                 [&](const StrengthTimeline::Side& s) { return s.group == capture.group; });
        // An owner without a side, such as a neutral group, gets a grey tick.
        const glm::vec4 c = side == timeline.sides.end() ? glm::vec4(0.4f, 0.4f, 0.4f, 1.0f) : side->colour;
        const int x = static_cast<int>(xAt(capture.seconds));
        FillRect(chart, x - 2, bottom + 4, x + 2, bottom + 4 + CaptureTick, Color{c.r, c.g, c.b, 1.0f});
    }
    return chart;
}
