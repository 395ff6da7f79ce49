#pragma once
#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/TextStyle.h"

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
class Sprite;
class KeptPicture;
class SpriteStamps;

// Draws one frame into an SDL renderer: coloured triangles, textured quads of sprites and text.
// Every coordinate is a logical pixel of the game view; pixelScale turns them into device
// pixels (2 for the super-sampled off-screen frames, the DPI factor of a window).
// Textures of sprites and of rendered text are made once and cached for the renderer's life.
class Painter {
public:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
    };
    // Corners in the order top-left, top-right, bottom-right, bottom-left.
    using Quad = std::array<glm::vec2, 4>;

    Painter(SDL_Renderer* renderer, float pixelScale);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    float pixelScale() const { return scale; }
    // The style text is rasterised in on a painter of that pixel scale: sizes in device pixels.
    static TextStyle DeviceStyle(TextStyle style, float pixelScale);
    void BeginFrame(); // ages the text cache

    void Clear(const Color& color);
    void FillTriangles(std::span<const glm::vec2> positions, const Color& color);
    void FillQuad(const Quad& quad, const Color& color);
    void StrokePolyline(std::span<const glm::vec2> points, float width, const Color& color, bool closed);
    void DrawTriangles(const Sprite& sprite, std::span<const Vertex> vertices, const Color& tint);
    // uv: the part of the sprite to show, 0..1, y down.
    void DrawQuad(const Sprite& sprite, const Quad& quad, const Rect& uv, const Color& tint);
    // The whole sprite on a rectangle of any size and turn (corners swapped for a mirror image),
    // as world sprites are drawn: from a copy made at that size, turn and tint (see SpriteStamps).
    // Any other shape goes through DrawQuad.
    void DrawSprite(const Sprite& sprite, const Quad& quad, const Color& tint);

    // Text rasterised at the given logical size (cached by text and style).
    // size is the text's box, which callers align and draw into; descenders of lines set closer
    // than their face's height reach past it by inkBelow, taller faces above it by inkAbove.
    struct TextImage {
        SDL_Texture* texture = nullptr;
        glm::vec2 size{0.0f}; // logical pixels
        float inkAbove = 0.0f;
        float inkBelow = 0.0f;
    };
    TextImage Text(std::string_view text, TextStyle style);
    // box: where the text's box lands (its ink may reach past it, see TextImage).
    void DrawText(const TextImage& image, const Quad& box, const Color& tint);

    // Pictures kept between frames for what changes seldom (the map under the units), one a
    // layer, each the size of the view and drawn over the one before it. BeginKept returns false
    // when the picture kept under this key can be shown as it is; otherwise what is drawn until
    // EndKept goes into it, over a copy of the picture before (or, where the renderer has no
    // pictures to draw into, straight to the frame). ShowKept puts a picture on the frame.
    bool BeginKept(std::size_t layer, std::uint64_t key);
    void EndKept(std::size_t layer);
    void ShowKept(std::size_t layer);
    // How often a kept picture was drawn.
    std::uint64_t KeptDrawings() const { return keptDrawings; }

    // Clipping rectangles nest; drawing outside the innermost is cut away.
    void PushClip(const Rect& rect);
    void PopClip();

    static Quad RectQuad(const Rect& rect);

private:
    SDL_Texture* TextureFor(const Sprite& sprite);
    void ApplyClip();
    Quad OnWholePixels(const Quad& quad) const;

    struct CachedText {
        TextImage image;
        std::uint64_t lastUsed;
    };

    SDL_Renderer* renderer;
    float scale;
    std::unordered_map<std::uint64_t, SDL_Texture*> spriteTextures;
    std::unique_ptr<SpriteStamps> stamps;
    std::vector<std::unique_ptr<KeptPicture>> kept;
    std::uint64_t keptDrawings = 0;
    std::unordered_map<std::string, CachedText> texts;
    std::uint64_t frame = 0;
    std::vector<Rect> clips;
};
