#pragma once
#include "engine/render/Color.h"
#include "engine/render/SpriteResampler.h"

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
class Sprite;

// World sprites (units, towers, flags) as textures made at the size, turn and tint they are drawn
// at, copied to the frame unscaled: SDL's software renderer resamples a turned or scaled texture
// pixel by pixel through its slowest path, while a plain copy with blending is many times faster.
// Turns are kept to the nearest step that moves the sprite's corner by a quarter of a pixel, sizes
// to a quarter of a pixel, places to whole pixels; copies nobody drew lately are let go.
class SpriteStamps {
public:
    explicit SpriteStamps(SDL_Renderer* renderer) : renderer(renderer) { }
    ~SpriteStamps();
    SpriteStamps(const SpriteStamps&) = delete;
    SpriteStamps& operator=(const SpriteStamps&) = delete;

    void BeginFrame();
    // corners: the rectangle in device pixels, top-left, top-right, bottom-right, bottom-left.
    void Draw(const Sprite& sprite, const std::array<glm::vec2, 4>& corners, const Color& tint);
    std::size_t Count() const { return stamps.size(); }

private:
    struct Key {
        std::uint64_t sprite;
        std::uint32_t tint;
        int width; // quarter pixels
        int height; // quarter pixels
        int turn; // steps
        bool mirrored;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Stamp {
        SDL_Texture* texture;
        int width;
        int height;
        glm::vec2 centre;
        std::uint64_t lastUsed;
    };
    Stamp& Make(const Sprite& sprite, const Key& key, float stepRadians);

    SDL_Renderer* renderer;
    std::unordered_map<Key, Stamp, KeyHash> stamps;
    std::unordered_map<std::uint64_t, std::unique_ptr<SpriteResampler>> resamplers;
    std::uint64_t frame = 0;
};
