#pragma once
#include "engine/render/Bitmap.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

// Makes copies of one sprite at a given size, turn and tint, filtered, for a renderer to copy
// unscaled. Keeps the sprite halved down to a pixel (premultiplied), so that a copy of any size
// samples an image at most twice its size.
class SpriteResampler {
public:
    explicit SpriteResampler(const Bitmap& source);

    struct Copy {
        Bitmap pixels; // straight alpha, as sprites are
        glm::vec2 centre{}; // of the sprite's rectangle, in the copy's pixels
    };
    // The rectangle's edges: across = from its top-left corner to its top-right one, down = from
    // the top-left corner to the bottom-left one (a mirrored sprite has them the other way round).
    // The copy has one clear pixel of margin for the soft edge.
    Copy Draw(glm::vec2 across, glm::vec2 down, const Color& tint) const;

private:
    struct Level {
        int width;
        int height;
        std::vector<glm::vec4> pixels;
    };
    glm::vec4 Sample(const Level& level, glm::vec2 uv) const;

    std::vector<Level> levels; // the sprite, then each half of the one before
};
