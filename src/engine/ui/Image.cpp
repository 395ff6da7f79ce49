/*
 * Draws a sprite, or a plain colour without one, as one or nine pieces over the element's
 * rectangle. Pieces lays the whole picture out as if it were full, then Draw cuts every piece to
 * the part that FillRect keeps. A partly filled bar therefore uncovers its picture and does not
 * squeeze it. Only after cutting are the pieces taken to the screen through the element's matrix.
 */
#include "engine/ui/Image.h"

#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>

namespace {

// The part of piece inside keep, with its texture coordinates cut alike.
bool Cut(Rect& local, Rect& uv, const Rect& keep)
{
    const Rect inside = local.Intersect(keep);
    if (inside.Empty())
        return false;
    // Texture coordinates shrink in the same proportion as the piece. Keeping the left 50 of a
    // piece 100 wide with u from 0 to 1 leaves u from 0 to 0.5.
    const float u0 = uv.x + (inside.x - local.x) / local.width * uv.width;
    const float v0 = uv.y + (inside.y - local.y) / local.height * uv.height;
    uv = {u0, v0, uv.width * inside.width / local.width, uv.height * inside.height / local.height};
    local = inside;
    return true;
}

}

Rect Image::FillRect(const Rect& r) const
{
    // Amounts outside 0 to 1 count as the nearer end; at 0 the rectangle is empty and Draw stops
    // early.
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    switch (fillMethod) {
    case FillMethod::Horizontal:
        return fillOrigin == 0 ? Rect{r.x, r.y, r.width * amount, r.height}
                               : Rect{r.x + r.width * (1 - amount), r.y, r.width * amount, r.height};
    case FillMethod::Vertical:
        // Origin 0 keeps the end with the larger y, any other origin the end with the smaller y.
        return fillOrigin == 0 ? Rect{r.x, r.y + r.height * (1 - amount), r.width, r.height * amount}
                               : Rect{r.x, r.y, r.width, r.height * amount};
    case FillMethod::None:
        break;
    }
    return r;
}

std::vector<Image::Piece> Image::Pieces(const Rect& r) const
{
    if (!sprite || type == Type::Simple || sprite->border <= 0) {
        Rect local = r;
        if (sprite && preserveAspect) {
            const float aspect = float(sprite->width()) / float(sprite->height());
            // Takes the largest size of the sprite's shape that fits. A 200 x 100 sprite in a 300
            // x 300 rectangle becomes 300 x 150, centred with 75 free on either side.
            const float w = std::min(r.width, r.height * aspect);
            const float h = w / aspect;
            local = {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
        }
        return {{local, {0, 0, 1, 1}}};
    }
    // Nine pieces; borders shrink together when the rectangle is smaller than both of them.
    float border = sprite->border / std::max(0.01f, pixelsPerUnitMultiplier);
    // In a rectangle 30 wide a border of 20 is cut to 15, so the two sides meet and do not
    // overlap.
    border = std::min({border, r.width * 0.5f, r.height * 0.5f});
    // Taken from the sprite's full border, not the reduced one, so narrow corners are scaled down
    // and not cropped. A border of 20 on a sprite 100 wide gives 0.2.
    const float bu = float(sprite->border) / sprite->width();
    const float bv = float(sprite->border) / sprite->height();
    const std::array<float, 4> xs{r.x, r.x + border, r.x + r.width - border, r.x + r.width};
    const std::array<float, 4> ys{r.y, r.y + border, r.y + r.height - border, r.y + r.height};
    const std::array<float, 4> us{0, bu, 1 - bu, 1};
    const std::array<float, 4> vs{0, bv, 1 - bv, 1};
    std::vector<Piece> pieces;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                pieces.push_back({{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                                  {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}});
    return pieces;
}

void Image::Draw(UIDrawContext& context) const
{
    const Color tint = DrawColor(context.alpha);
    if (tint.a <= 0.0f)
        return;
    const RectTransform& rt = rectTransform();
    const Rect r = rt.rect();
    const Rect keep = FillRect(r);
    if (keep.Empty())
        return;
    const glm::mat3 m = rt.CanvasMatrix();
    // Taken by value because Cut rewrites the piece in place.
    for (Piece piece : Pieces(r)) {
        if (!Cut(piece.local, piece.uv, keep))
            continue;
        const Painter::Quad quad = context.ToScreen(m, piece.local);
        if (sprite)
            context.painter.DrawQuad(*sprite, quad, piece.uv, tint);
        else
            context.painter.FillQuad(quad, tint);
    }
}
