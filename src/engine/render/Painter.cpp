/*
 * Turns shapes, sprites and text given in logical units into SDL draw calls, multiplying by the
 * pixel scale on the way. Flat shapes all end in FillTriangles; sprites go to the stamps when
 * their quad is a rectangle and to textured triangles otherwise; text is rasterised once and then
 * drawn from a cache. BeginFrame has to open each frame, because it advances the counter that
 * dates cached text and resets clipping. Textures are made by the renderer, which must outlive
 * this object.
 */
#include "engine/render/Painter.h"

#include "engine/render/KeptPicture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteStamps.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/UnusedTextures.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace {

constexpr std::size_t TextCacheSoftLimit = 768;
constexpr std::uint64_t TextKeptFrames = 120;

SDL_Color ToSdl(const Color& c)
{
    auto byte = [](float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Holds the style values that tell one cached raster from another. A new style field that changes
// the look has to be added here, or two styles would share one image. Bold text of size 16 without
// rich text starts with "16bp"; the text itself comes last, so its content cannot be mistaken for
// a style value.
std::string TextKey(std::string_view text, const TextStyle& s)
{
    std::string key = std::to_string(s.pixelSize) + (s.bold ? "b" : "r") + (s.richText ? "m" : "p") +
                      std::to_string(int(s.align)) + ":" + std::to_string(s.lineSpacing) + ":" +
                      std::to_string(s.maxWidth) + (s.ellipsis ? "e" : "") + ":" + std::to_string(s.color.ToRgba8()) +
                      "|";
    key.append(text);
    return key;
}

}

Painter::Painter(SDL_Renderer* renderer, float pixelScale)
    : renderer(renderer), scale(pixelScale), stamps(std::make_unique<SpriteStamps>(renderer))
{
}

Painter::~Painter()
{
    for (auto& [id, texture] : spriteTextures)
        SDL_DestroyTexture(texture);
    for (auto& [key, text] : texts)
        SDL_DestroyTexture(text.image.texture);
}

void Painter::BeginFrame()
{
    ++frame;
    // The cache may grow freely up to the soft limit; only beyond it are entries considered for
    // dropping, by the frame number Text last stamped on them.
    if (texts.size() > TextCacheSoftLimit)
        UnusedTextures::Drop(texts, frame, TextKeptFrames, [](const CachedText& text) { return text.image.texture; });
    stamps->BeginFrame();
    // A clip left pushed in the last frame must not carry over into this one.
    clips.clear();
    SDL_RenderSetClipRect(renderer, nullptr);
}

void Painter::Clear(const Color& color)
{
    // Fills the view only: a window keeps its letterbox bars.
    const SDL_Color c = ToSdl(color);
    // With blending off, a translucent colour replaces the old pixels, alpha included, instead of
    // mixing with them.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer, nullptr);
}

// Corners run top-left, top-right, bottom-right, bottom-left. The other methods rely on this
// order: 0 to 1 is the top edge and 0 to 3 the left one.
Painter::Quad Painter::RectQuad(const Rect& r)
{
    return {glm::vec2{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
}

void Painter::FillTriangles(std::span<const glm::vec2> positions, const Color& color)
{
    if (positions.size() < 3 || color.a <= 0.0f)
        return;
    const SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(positions.size());
    for (glm::vec2 p : positions)
        vertices.push_back({{p.x * scale, p.y * scale}, c, {0, 0}});
    // Blending makes SDL's software renderer fill each triangle through a scratch image of its
    // bounding box; an opaque colour needs none and comes out the same.
    SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Only whole triangles are sent: with 8 vertices, 8 / 3 * 3 is 6 and the last two are ignored.
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), int(vertices.size() / 3 * 3), nullptr, 0);
}

Painter::Quad Painter::OnWholePixels(const Quad& q) const
{
    // Tests the top and left edges for exact equality, so even a slight rotation leaves the quad
    // unsnapped.
    const bool axisAligned = q[0].y == q[1].y && q[0].x == q[3].x;
    if (!axisAligned)
        return q;
    // The software renderer draws such a quad as a rectangle whose edges it truncates one by one,
    // so pieces that touch (the nine of a framed button at any scale but 1) leave a seam between
    // them; corners on whole device pixels make touching pieces share their edge exactly.
    Quad snapped = q;
    // Rounds in device pixels and converts back, since the callers scale again: at scale 1.5, x =
    // 3.2 is 4.8 on the device, becomes 5 and returns as about 3.33.
    for (glm::vec2& corner : snapped)
        corner = glm::round(corner * scale) / scale;
    return snapped;
}

void Painter::FillQuad(const Quad& quad, const Color& color)
{
    const Quad q = OnWholePixels(quad);
    const std::array<glm::vec2, 6> triangles{q[0], q[1], q[2], q[0], q[2], q[3]};
    FillTriangles(triangles, color);
}

void Painter::StrokePolyline(std::span<const glm::vec2> points, float width, const Color& color, bool closed)
{
    if (points.size() < 2 || width <= 0.0f)
        return;
    std::vector<glm::vec2> triangles;
    const float r = width * 0.5f;
    // A closed line has one more segment, from the last point back to the first; the modulo below
    // supplies that wrap.
    const std::size_t segments = closed ? points.size() : points.size() - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const glm::vec2 a = points[i];
        const glm::vec2 b = points[(i + 1) % points.size()];
        const glm::vec2 d = b - a;
        const float length = glm::length(d);
        // Repeated points have no direction, and dividing by their length would give invalid
        // coordinates.
        if (length <= 1e-5f)
            continue;
        // The normal scaled to half the width: from (0, 0) to (10, 0) at width 4 it is (0, 2), so
        // the band covers y from -2 to 2.
        const glm::vec2 n = glm::vec2(-d.y, d.x) / length * r;
        triangles.insert(triangles.end(), {a + n, b + n, b - n, a + n, b - n, a - n});
    }
    // Round joints close the gaps between segments at any angle.
    constexpr int JointSides = 10;
    // An open line gets joints at its inner points only, which leaves both ends cut flat; a closed
    // one gets them at every point.
    for (std::size_t i = closed ? 0 : 1; i < (closed ? points.size() : points.size() - 1); ++i)
        for (int k = 0; k < JointSides; ++k) {
            const float a0 = 6.2831853f * k / JointSides;
            const float a1 = 6.2831853f * (k + 1) / JointSides;
            triangles.insert(triangles.end(), {points[i], points[i] + glm::vec2(std::cos(a0), std::sin(a0)) * r,
                                               points[i] + glm::vec2(std::cos(a1), std::sin(a1)) * r});
        }
    FillTriangles(triangles, color);
}

// Uploads a sprite's pixels the first time its id is seen and returns the same texture from then
// on, so pixels changed later under that id would not show. A sprite without pixels, or a failed
// creation, is remembered as null and not tried again.
SDL_Texture* Painter::TextureFor(const Sprite& sprite)
{
    if (auto it = spriteTextures.find(sprite.id()); it != spriteTextures.end())
        return it->second;
    SDL_Texture* texture = nullptr;
    if (!sprite.pixels().Empty()) {
        // This format matches the bitmap's packing of red in the top byte, so the rows upload
        // without conversion, at 4 bytes per pixel.
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, sprite.width(),
                                    sprite.height());
        if (texture) {
            SDL_UpdateTexture(texture, nullptr, sprite.pixels().Pixels().data(), sprite.width() * 4);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        }
    }
    spriteTextures[sprite.id()] = texture;
    return texture;
}

void Painter::DrawTriangles(const Sprite& sprite, std::span<const Vertex> vertices, const Color& tint)
{
    SDL_Texture* texture = TextureFor(sprite);
    if (!texture || vertices.size() < 3 || tint.a <= 0.0f)
        return;
    const SDL_Color c = ToSdl(tint);
    std::vector<SDL_Vertex> out;
    out.reserve(vertices.size());
    for (const Vertex& v : vertices)
        out.push_back({{v.position.x * scale, v.position.y * scale}, c, {v.uv.x, v.uv.y}});
    SDL_RenderGeometry(renderer, texture, out.data(), int(out.size() / 3 * 3), nullptr, 0);
}

void Painter::DrawQuad(const Sprite& sprite, const Quad& quad, const Rect& uv, const Color& tint)
{
    const Quad q = OnWholePixels(quad);
    const glm::vec2 t0 = uv.min();
    const glm::vec2 t1 = uv.max();
    // Two triangles share the diagonal from corner 0 to corner 2, each corner taking the matching
    // corner of the uv rectangle.
    const std::array<Vertex, 6> vertices{Vertex{q[0], t0}, Vertex{q[1], {t1.x, t0.y}}, Vertex{q[2], t1},
                                         Vertex{q[0], t0}, Vertex{q[2], t1},           Vertex{q[3], {t0.x, t1.y}}};
    DrawTriangles(sprite, vertices, tint);
}

void Painter::DrawSprite(const Sprite& sprite, const Quad& quad, const Color& tint)
{
    // Size and tint first: an unseen sprite is not painted for nothing.
    if (sprite.width() <= 0 || sprite.height() <= 0 || tint.a <= 0.0f)
        return;
    // The test below works in device pixels, and the stamps take the corners in that form too;
    // DrawQuad gets the unscaled quad because it scales by itself.
    Quad device = quad;
    for (glm::vec2& corner : device)
        corner *= scale;
    const glm::vec2 across = device[1] - device[0];
    const glm::vec2 down = device[3] - device[0];
    // The tolerance grows with the sprite: 100 by 50 pixels allows 0.15, the distance by which the
    // third corner may miss its place.
    const float tolerance = 1e-3f * (glm::length(across) + glm::length(down));
    // A rectangle needs perpendicular sides and a third corner that completes them. Rotated
    // rectangles pass; skewed or tapered quads do not.
    const bool rectangle = std::abs(glm::dot(across, down)) <= tolerance * glm::length(across + down) &&
                           glm::length(device[2] - (device[1] + down)) <= tolerance;
    if (!rectangle) {
        DrawQuad(sprite, quad, {0, 0, 1, 1}, tint);
        return;
    }
    stamps->Draw(sprite, device, tint);
}

// Scales the sizes to device pixels, so 12 at scale 1.5 becomes 18. A positive width limit stays
// at least 1, because rounding it to 0 would make it equal to the value used when none is set.
TextStyle Painter::DeviceStyle(TextStyle style, float pixelScale)
{
    style.pixelSize = std::max(1, int(std::lround(style.pixelSize * pixelScale)));
    style.maxWidth = style.maxWidth > 0 ? std::max(1, int(std::lround(style.maxWidth * pixelScale))) : 0;
    return style;
}

Painter::TextImage Painter::Text(std::string_view text, TextStyle style)
{
    if (text.empty())
        return {};
    // Rasterise at device size so text stays sharp at every pixel scale.
    style = DeviceStyle(style, scale);
    // The key is built from the scaled style, so it describes the raster that is really made.
    const std::string key = TextKey(text, style);
    if (auto it = texts.find(key); it != texts.end()) {
        it->second.lastUsed = frame;
        return it->second.image;
    }
    const TextRasterizer::Raster raster = TextRasterizer::Render(style, text);
    CachedText entry{{}, frame};
    // Without a surface the empty entry is still cached below, so failing text is not rasterised
    // again on every draw.
    if (SDL_Surface* surface = raster.surface) {
        const int boxHeight = raster.boxHeight;
        entry.image.texture = SDL_CreateTextureFromSurface(renderer, surface);
        entry.image.size = glm::vec2(surface->w, boxHeight) / scale;
        // Ink is what the raster holds outside the text box. With a surface 40 high, boxTop 4,
        // boxHeight 30 and scale 2, the box is 15 units high with 2 of ink above and 3 below.
        entry.image.inkAbove = float(raster.boxTop) / scale;
        entry.image.inkBelow = float(surface->h - raster.boxTop - boxHeight) / scale;
        // The texture has its own copy of the pixels, so the surface can go.
        SDL_FreeSurface(surface);
        if (entry.image.texture) {
            SDL_SetTextureBlendMode(entry.image.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(entry.image.texture, SDL_ScaleModeLinear);
        }
    }
    texts[key] = entry;
    return entry.image;
}

void Painter::DrawText(const TextImage& image, const Quad& box, const Color& tint)
{
    if (!image.texture || tint.a <= 0.0f || image.size.y <= 0.0f)
        return;
    // The raster reaches past the box by its ink, in the box's own direction and scale.
    const glm::vec2 down = (box[3] - box[0]) / image.size.y;
    const Quad q{box[0] - down * image.inkAbove, box[1] - down * image.inkAbove, box[2] + down * image.inkBelow,
                 box[3] + down * image.inkBelow};
    const bool axisAligned = q[0].y == q[1].y && q[0].x == q[3].x;
    const glm::vec2 size = q[2] - q[0];
    const glm::vec2 rasterSize = image.size + glm::vec2(0.0f, image.inkAbove + image.inkBelow);
    // Only a box that matches the raster's size within 0.01 units is copied directly; stretched or
    // turned text goes through the triangles below.
    if (axisAligned && std::abs(size.x - rasterSize.x) < 0.01f && std::abs(size.y - rasterSize.y) < 0.01f) {
        // Unscaled text lands on whole device pixels: no resampling blur.
        SDL_SetTextureColorMod(image.texture, ToSdl(tint).r, ToSdl(tint).g, ToSdl(tint).b);
        SDL_SetTextureAlphaMod(image.texture, ToSdl(tint).a);
        int w = 0;
        int h = 0;
        SDL_QueryTexture(image.texture, nullptr, nullptr, &w, &h);
        // Width and height come from the texture itself, so the copy is one to one whatever
        // rounding the box went through.
        const SDL_Rect dst{int(std::lround(q[0].x * scale)), int(std::lround(q[0].y * scale)), w, h};
        SDL_RenderCopy(renderer, image.texture, nullptr, &dst);
        return;
    }
    const SDL_Color c = ToSdl(tint);
    const std::array<SDL_Vertex, 6> v{SDL_Vertex{{q[0].x * scale, q[0].y * scale}, c, {0, 0}},
                                      SDL_Vertex{{q[1].x * scale, q[1].y * scale}, c, {1, 0}},
                                      SDL_Vertex{{q[2].x * scale, q[2].y * scale}, c, {1, 1}},
                                      SDL_Vertex{{q[0].x * scale, q[0].y * scale}, c, {0, 0}},
                                      SDL_Vertex{{q[2].x * scale, q[2].y * scale}, c, {1, 1}},
                                      SDL_Vertex{{q[3].x * scale, q[3].y * scale}, c, {0, 1}}};
    // The direct copy above leaves its tint on the shared texture. Here the vertices carry the
    // tint, so the texture's own is reset to neutral.
    SDL_SetTextureColorMod(image.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(image.texture, 255);
    SDL_RenderGeometry(renderer, image.texture, v.data(), int(v.size()), nullptr, 0);
}

// True asks the caller to draw the layer and then call EndKept; false means the kept picture still
// fits and ShowKept can be used.
bool Painter::BeginKept(std::size_t layer, std::uint64_t key)
{
    while (kept.size() <= layer)
        kept.push_back(std::make_unique<KeptPicture>(renderer));
    if (!kept[layer]->Begin(key))
        return false;
    ++keptDrawings;
    // The layer below is copied in first, so each picture contains everything beneath it. A
    // layer's key therefore has to change when a lower layer does, or the old content would stay
    // visible.
    if (layer > 0)
        kept[layer - 1]->Show();
    return true;
}

// The index is not checked: BeginKept must already have created this layer.
void Painter::EndKept(std::size_t layer) { kept[layer]->End(); }

void Painter::ShowKept(std::size_t layer) { kept[layer]->Show(); }

void Painter::PushClip(const Rect& rect)
{
    // Intersecting with the clip in force means a nested clip can only narrow the area, never
    // widen it.
    clips.push_back(clips.empty() ? rect : clips.back().Intersect(rect));
    ApplyClip();
}

void Painter::PopClip()
{
    // A pop without a matching push does nothing but leave clipping off.
    if (!clips.empty())
        clips.pop_back();
    ApplyClip();
}

void Painter::ApplyClip()
{
    if (clips.empty()) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    const Rect& c = clips.back();
    // Edges round outwards so that partly covered pixels stay drawable: at scale 1.5, x = 1 with
    // width 3 spans 1.5 to 6 and clips from 1 to 6.
    const int x0 = int(std::floor(c.x * scale));
    const int y0 = int(std::floor(c.y * scale));
    const int x1 = int(std::ceil((c.x + c.width) * scale));
    const int y1 = int(std::ceil((c.y + c.height) * scale));
    // An empty SDL clip rectangle means "no clipping"; keep one pixel off screen instead.
    const SDL_Rect r = x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer, &r);
}
