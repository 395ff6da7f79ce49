#pragma once
#include "engine/ui/Graphic.h"

class Sprite;

// A sprite (or a plain colour without one) over the element's rectangle.
// Sliced keeps the sprite's border (rounded corners) at a fixed size; pixelsPerUnitMultiplier
// above 1 makes the corners smaller, below 1 larger.
// A fill shows only part of it, from fillOrigin: horizontal from the left (origin 0) or the right
// (1), vertical from the bottom (0) or the top (1); fillAmount 0..1 (progress bars).
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced };
    enum class FillMethod { None, Horizontal, Vertical };

    const Sprite* sprite = nullptr;
    Type type = Type::Simple;
    float pixelsPerUnitMultiplier = 1.0f;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::None;
    int fillOrigin = 0;
    float fillAmount = 1.0f;

    void Draw(UIDrawContext& context) const override;

private:
    struct Piece {
        Rect local;
        Rect uv;
    };
    std::vector<Piece> Pieces(const Rect& r) const;
    Rect FillRect(const Rect& r) const;
};
