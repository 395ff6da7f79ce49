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
// to a quarter of a pixel, places to whole pixels. Past a budget of bytes, the copies drawn
// longest ago go first; those of the last frames stay, so a crowd bigger than the budget keeps
// its frame rate.
class SpriteStamps {
public:
    static constexpr std::size_t DefaultBudgetBytes = std::size_t(24) << 20;

    explicit SpriteStamps(SDL_Renderer* renderer, std::size_t budgetBytes = DefaultBudgetBytes)
        : renderer(renderer), budget(budgetBytes)
    {
    }
    ~SpriteStamps();
    SpriteStamps(const SpriteStamps&) = delete;
    SpriteStamps& operator=(const SpriteStamps&) = delete;

    void BeginFrame();
    // corners: the rectangle in device pixels, top-left, top-right, bottom-right, bottom-left.
    void Draw(const Sprite& sprite, const std::array<glm::vec2, 4>& corners, const Color& tint);
    std::size_t Count() const { return stamps.size(); }
    std::size_t Bytes() const { return bytes; }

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
    void DropOldest();
    static std::size_t BytesOf(const Stamp& stamp);

    SDL_Renderer* renderer;
    std::unordered_map<Key, Stamp, KeyHash> stamps;
    std::unordered_map<std::uint64_t, std::unique_ptr<SpriteResampler>> resamplers;
    std::uint64_t frame = 0;
    std::size_t budget;
    std::size_t bytes = 0; // of every stamp's pixels
};
