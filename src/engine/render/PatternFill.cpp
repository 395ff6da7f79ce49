/*
 * Decides where a fill pattern lies in two ways that agree: Covers tests a single point, and Cut
 * slices triangles down to the parts under the marks. Both subtract the origin and divide by the
 * period first, so the marks are described in units where one repeat is 1. For Cut, a helper walks
 * the repeats near the triangle and describes each mark as a convex set of half-planes;
 * PatternCutter clips the triangle to it and appends the rest in the caller's units. A change to a
 * mark's shape has to be made on both paths, or painted pictures and filled polygons drift apart.
 */
#include "engine/render/PatternFill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace {

// Shares of a repeat; every mark stays well under half of the surface.
constexpr float StripeWidth = 0.4f;
constexpr float HatchWidth = 0.2f;
constexpr float PatternDotRadius = 0.28f;
constexpr float WaveWidth = 0.36f;
constexpr float WaveHeight = 0.22f;
constexpr int WaveSteps = 8; // straight pieces a wave's repeat is cut into
constexpr float CheckInset = 0.1f; // of a check's cell, so the light ones join up around the dark
constexpr float PatternInvSqrt2 = 0.70710678f;

// Keeps the side of n . p <= c.
struct PatternHalfPlane {
    glm::vec2 n;
    float c;
};

using PatternPiece = std::vector<glm::vec2>;

// Walks the edges of a convex piece, keeping corners on or inside the line and adding a point
// where an edge crosses it: with da = -1 and db = 3 that point is a quarter of the way from a to
// b. Because the crossing test is strict, a corner lying on the line is not added twice and da -
// db cannot be zero.
void ClipPieceBy(PatternPiece& piece, const PatternHalfPlane& plane, PatternPiece& scratch)
{
    scratch.clear();
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const glm::vec2 a = piece[i];
        const glm::vec2 b = piece[(i + 1) % piece.size()];
        const float da = glm::dot(plane.n, a) - plane.c;
        const float db = glm::dot(plane.n, b) - plane.c;
        if (da <= 0.0f)
            scratch.push_back(a);
        if ((da < 0.0f && db > 0.0f) || (da > 0.0f && db < 0.0f))
            scratch.push_back(a + (b - a) * (da / (da - db)));
    }
    piece.swap(scratch);
}

// Cuts one triangle (in repeat units) to a convex region and fans what is left into out,
// mapped back by `toOut`.
struct PatternCutter {
    std::array<glm::vec2, 3> triangle;
    float period;
    glm::vec2 origin;
    std::vector<glm::vec2>& out;
    PatternPiece piece;
    PatternPiece scratch;

    // The region is the overlap of its half-planes, so what is left of the triangle stays convex
    // and can be fanned from its first corner: five corners give three triangles. A region that
    // misses the triangle appends nothing, so callers may try more repeats than they need.
    void Keep(std::span<const PatternHalfPlane> region)
    {
        piece.assign(triangle.begin(), triangle.end());
        for (const PatternHalfPlane& plane : region) {
            ClipPieceBy(piece, plane, scratch);
            if (piece.size() < 3)
                return;
        }
        for (std::size_t i = 1; i + 1 < piece.size(); ++i)
            for (glm::vec2 p : {piece[0], piece[i], piece[i + 1]})
                out.push_back(origin + p * period);
    }
};

struct PatternBox {
    glm::vec2 low;
    glm::vec2 high;
};

PatternBox PatternBounds(const std::array<glm::vec2, 3>& t)
{
    return {glm::min(t[0], glm::min(t[1], t[2])), glm::max(t[0], glm::max(t[1], t[2]))};
}

// CutBands k <= d . p <= k + width for every whole k the triangle meets.
void CutBands(PatternCutter& cut, glm::vec2 d, float width)
{
    float low = INFINITY;
    float high = -INFINITY;
    for (glm::vec2 p : cut.triangle) {
        low = std::min(low, glm::dot(d, p));
        high = std::max(high, glm::dot(d, p));
    }
    // Starting at the floor takes in a band that begins before the triangle does. For values from
    // -0.3 to 1.2, k runs over -1, 0 and 1, and the first band, -1 to -0.6, is clipped away to
    // nothing.
    for (float k = std::floor(low); k <= high; k += 1.0f) {
        const std::array<PatternHalfPlane, 2> band = {{{-d, -k}, {d, k + width}}};
        cut.Keep(band);
    }
}

float WaveAt(float x) { return WaveHeight * std::sin(2.0f * std::numbers::pi_v<float> * x); }

// The wave as it is drawn: straight between its steps.
float WaveLine(float x)
{
    // For x = 0.3, x * 8 is 2.4, so the result lies 0.4 of the way from the wave's height at 2/8
    // to that at 3/8. CutWaves uses the same steps, which keeps the two outlines equal.
    const float step = std::floor(x * WaveSteps);
    const float a = WaveAt(step / WaveSteps);
    const float b = WaveAt((step + 1.0f) / WaveSteps);
    return a + (b - a) * (x * WaveSteps - step);
}

constexpr int PatternDotSides = 8;

// Unit normal of side i. Each side lies PatternDotRadius from the centre, and sides 0, 2, 4 and 6
// face along the axes, so a dot reaches exactly that far in x and y.
glm::vec2 PatternDotSide(int i)
{
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / PatternDotSides;
    return {std::cos(angle), std::sin(angle)};
}

// CutDots are drawn as octagons.
bool InPatternDot(glm::vec2 offset)
{
    for (int i = 0; i < PatternDotSides; ++i)
        if (glm::dot(PatternDotSide(i), offset) > PatternDotRadius)
            return false;
    return true;
}

// Wavy bands along x, each repeat of the wave cut into straight pieces.
void CutWaves(PatternCutter& cut)
{
    const PatternBox box = PatternBounds(cut.triangle);
    const float step = 1.0f / WaveSteps;
    for (float x = std::floor(box.low.x * WaveSteps) * step; x < box.high.x; x += step) {
        const glm::vec2 a{x, WaveAt(x)};
        const glm::vec2 b{x + step, WaveAt(x + step)};
        const glm::vec2 along = b - a;
        // With y scaled to 1, the dot product with up gives the vertical distance from the wave's
        // line, so WaveWidth is measured along y on steep pieces too, as Covers measures it.
        const glm::vec2 up = glm::vec2(-along.y, along.x) / along.x; // normal with unit y
        const float low = std::floor(box.low.y - WaveHeight - 1.0f);
        for (float k = low; k <= box.high.y + WaveHeight; k += 1.0f) {
            const glm::vec2 base = a + glm::vec2(0, k);
            const std::array<PatternHalfPlane, 4> piece = {
                {{{-1, 0}, -x}, {{1, 0}, x + step}, {-up, -glm::dot(up, base)}, {up, glm::dot(up, base) + WaveWidth}}};
            cut.Keep(piece);
        }
    }
}

void CutDots(PatternCutter& cut)
{
    const PatternBox box = PatternBounds(cut.triangle);
    // Centres sit on whole numbers, and one up to a radius outside the bounds can still reach in,
    // hence the widened range.
    for (float y = std::round(box.low.y - PatternDotRadius); y <= box.high.y + PatternDotRadius; y += 1.0f)
        for (float x = std::round(box.low.x - PatternDotRadius); x <= box.high.x + PatternDotRadius; x += 1.0f) {
            std::array<PatternHalfPlane, PatternDotSides> dot;
            for (int i = 0; i < PatternDotSides; ++i)
                dot[i] = {PatternDotSide(i), glm::dot(PatternDotSide(i), glm::vec2(x, y)) + PatternDotRadius};
            cut.Keep(dot);
        }
}

// Dark cells of a board of half-repeat cells, each a little inset.
void CutChecks(PatternCutter& cut)
{
    const PatternBox box = PatternBounds(cut.triangle);
    constexpr float Cell = 0.5f;
    for (float y = std::floor(box.low.y / Cell) * Cell; y < box.high.y; y += Cell)
        for (float x = std::floor(box.low.x / Cell) * Cell; x < box.high.x; x += Cell) {
            // Dark cells are those whose column and row add up to an even number; the cell at x =
            // 0.5, y = 0 gives 1 and is skipped. Rounding comes first so that a sum slightly below
            // a whole number is not cut down to the one before.
            if ((static_cast<long>(std::lround(x / Cell + y / Cell)) & 1) != 0)
                continue;
            // The cell from 0 to 0.5 is thus drawn from 0.05 to 0.45.
            const float inset = CheckInset * Cell;
            const std::array<PatternHalfPlane, 4> square = {{{{-1, 0}, -(x + inset)},
                                                             {{1, 0}, x + Cell - inset},
                                                             {{0, -1}, -(y + inset)},
                                                             {{0, 1}, y + Cell - inset}}};
            cut.Keep(square);
        }
}

// Flooring keeps the repeat unbroken below zero: -0.3 gives 0.7, where truncation would mirror the
// pattern at the origin.
float PatternFraction(float v) { return v - std::floor(v); }

}

bool PatternFill::Covers(FillPattern pattern, glm::vec2 point, float period, glm::vec2 origin)
{
    const glm::vec2 p = (point - origin) / period;
    switch (pattern) {
    case FillPattern::None:
        return false;
    case FillPattern::Stripes:
        return PatternFraction((p.x + p.y) * PatternInvSqrt2) <= StripeWidth;
    case FillPattern::CrossHatch:
        return PatternFraction((p.x + p.y) * PatternInvSqrt2) <= HatchWidth ||
               PatternFraction((p.x - p.y) * PatternInvSqrt2) <= HatchWidth;
    case FillPattern::Dots:
        // Testing the nearest centre is enough, as a dot reaches 0.28 and neighbouring centres are
        // 1 apart.
        return InPatternDot(p - glm::round(p));
    case FillPattern::Waves:
        return PatternFraction(p.y - WaveLine(p.x)) <= WaveWidth;
    case FillPattern::Checks: {
        constexpr float Cell = 0.5f;
        const glm::vec2 cell = glm::floor(p / Cell);
        const glm::vec2 inCell = p / Cell - cell;
        const bool dark = (static_cast<long>(cell.x + cell.y) & 1) == 0;
        return dark && inCell.x >= CheckInset && inCell.x <= 1.0f - CheckInset && inCell.y >= CheckInset &&
               inCell.y <= 1.0f - CheckInset;
    }
    }
    return false;
}

void PatternFill::Cut(FillPattern pattern, float period, glm::vec2 origin, std::span<const glm::vec2> triangles,
                      std::vector<glm::vec2>& out)
{
    // The period is a divisor below, so zero or less leaves out as it was.
    if (pattern == FillPattern::None || period <= 0.0f)
        return;
    PatternCutter cut{{}, period, origin, out, {}, {}};
    // One or two points left over at the end are ignored.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        for (int i = 0; i < 3; ++i)
            cut.triangle[i] = (triangles[t + i] - origin) / period;
        switch (pattern) {
        case FillPattern::None:
            break;
        case FillPattern::Stripes:
            CutBands(cut, glm::vec2(PatternInvSqrt2), StripeWidth);
            break;
        case FillPattern::CrossHatch:
            CutBands(cut, glm::vec2(PatternInvSqrt2), HatchWidth);
            CutBands(cut, glm::vec2(PatternInvSqrt2, -PatternInvSqrt2), HatchWidth);
            break;
        case FillPattern::Dots:
            CutDots(cut);
            break;
        case FillPattern::Waves:
            CutWaves(cut);
            break;
        case FillPattern::Checks:
            CutChecks(cut);
            break;
        }
    }
}
