/*
 * Renders a sprite at a requested size, turn and tint into a bitmap of its own. The constructor
 * prepares a chain of halved images; Draw picks a level, maps each pixel of the copy back into the
 * sprite's rectangle and averages four filtered samples. Colours stay premultiplied through the
 * averaging and become straight alpha again when written out.
 */
#include "engine/render/SpriteResampler.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

SpriteResampler::SpriteResampler(const Bitmap& source)
{
    Level first{source.width(), source.height(), {}};
    first.pixels.reserve(source.Pixels().size());
    for (std::uint32_t p : source.Pixels()) {
        const Color c = Color::FromRgba8(p);
        // Colour is weighted by alpha so that clear pixels add none of their hidden colour to an
        // average, which would leave fringes along the edges.
        first.pixels.emplace_back(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
    }
    levels.push_back(std::move(first));
    // Halves until both sides are 1: 128 x 96 goes through 64 x 48 down to 4 x 3, 2 x 1 and 1 x 1.
    while (levels.back().width > 1 || levels.back().height > 1) {
        const Level& big = levels.back();
        Level half{std::max(1, big.width / 2), std::max(1, big.height / 2), {}};
        half.pixels.resize(std::size_t(half.width) * half.height);
        for (int y = 0; y < half.height; ++y)
            for (int x = 0; x < half.width; ++x) {
                glm::vec4 sum{0.0f};
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) {
                        // Once a side has shrunk to 1, the second of the two texels would lie past
                        // the end; the clamp reads the same one twice.
                        const int sx = std::min(big.width - 1, x * 2 + dx);
                        const int sy = std::min(big.height - 1, y * 2 + dy);
                        sum += big.pixels[std::size_t(sy) * big.width + sx];
                    }
                half.pixels[std::size_t(y) * half.width + x] = sum * 0.25f;
            }
        // The reference big points into levels and may dangle after this push, so half has to be
        // complete by now.
        levels.push_back(std::move(half));
    }
}

glm::vec4 SpriteResampler::Sample(const Level& level, glm::vec2 uv) const
{
    // Bilinear, clamped at the border: the edge of the rectangle is smoothed by the share of a
    // pixel's samples that fall inside it, as in a texture drawn with anti-aliasing.
    const glm::vec2 texel = uv * glm::vec2(level.width, level.height) - 0.5f;
    // Texel centres fall on whole numbers here: u = 0.5 in a level 4 wide gives 1.5, an even mix
    // of texels 1 and 2. Near the border texel is negative, and floor keeps the fraction positive
    // where a cast would not.
    const glm::vec2 base = glm::floor(texel);
    const glm::vec2 f = texel - base;
    auto at = [&](int x, int y) {
        x = std::clamp(x, 0, level.width - 1);
        y = std::clamp(y, 0, level.height - 1);
        return level.pixels[std::size_t(y) * level.width + x];
    };
    const int x = int(base.x);
    const int y = int(base.y);
    return glm::mix(glm::mix(at(x, y), at(x + 1, y), f.x), glm::mix(at(x, y + 1), at(x + 1, y + 1), f.x), f.y);
}

// The two edges must be perpendicular, as each sample is projected on them separately.
SpriteResampler::Copy SpriteResampler::Draw(glm::vec2 across, glm::vec2 down, const Color& tint) const
{
    const float width = glm::length(across);
    const float height = glm::length(down);
    // The box around the turned rectangle plus the margin: 40 x 20 turned by 90 degrees needs 22 x
    // 42.
    const int w = int(std::ceil(std::abs(across.x) + std::abs(down.x))) + 2;
    const int h = int(std::ceil(std::abs(across.y) + std::abs(down.y))) + 2;
    Copy copy{Bitmap(w, h), glm::vec2(w, h) * 0.5f};
    // The edge lengths are divided by below, so a vanishing rectangle returns a clear copy.
    if (width < 1e-3f || height < 1e-3f)
        return copy;
    // The smallest level still twice as big as the copy: two samples a pixel each way then cover
    // it without skipping texels, and edges stay as sharp as the copy's pixels allow.
    std::size_t pick = 0;
    // For a sprite of 128 x 128 drawn at 30 x 30, the level of 64 is still at least 60 and is
    // taken, while 32 is too small.
    while (pick + 1 < levels.size() && levels[pick + 1].width >= 2.0f * width &&
           levels[pick + 1].height >= 2.0f * height)
        ++pick;
    const Level& level = levels[pick];
    // Scaled by the squared length, the dot product with p runs from -0.5 to 0.5 along the edge;
    // adding 0.5 gives the texture coordinate.
    const glm::vec2 u = across / (width * width);
    const glm::vec2 v = down / (height * height);
    constexpr float Sub[2] = {0.25f, 0.75f};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            glm::vec4 sum{0.0f};
            for (float sy : Sub)
                for (float sx : Sub) {
                    const glm::vec2 p = glm::vec2(x + sx, y + sy) - copy.centre;
                    const glm::vec2 uv{glm::dot(p, u) + 0.5f, glm::dot(p, v) + 0.5f};
                    if (uv.x >= 0.0f && uv.y >= 0.0f && uv.x <= 1.0f && uv.y <= 1.0f)
                        sum += Sample(level, uv);
                }
            // Samples outside the rectangle count as clear: one opaque hit of four gives alpha
            // 0.25, the soft edge.
            const glm::vec4 c = sum * 0.25f;
            const float a = c.a * tint.a;
            // Also keeps the division by c.a below from meeting zero.
            if (a <= 0.0f)
                continue;
            copy.pixels.At(x, y) = Color(c.r / c.a * tint.r, c.g / c.a * tint.g, c.b / c.a * tint.b, a).ToRgba8();
        }
    return copy;
}
