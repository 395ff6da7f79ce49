/*
 * Caches finished textures by a rounded description of how a sprite looks on screen. Draw turns
 * the corners into a Key, finds the stamp or has Make resample one, and copies it to whole pixels.
 * BeginFrame has to come before a frame's draws: it advances the counter that stamps record as
 * their last use, and it is where old stamps are dropped, so none vanish between the draws of a
 * frame. The textures belong to this object, which must go before the renderer does.
 */
#include "engine/render/SpriteStamps.h"

#include "engine/render/Sprite.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <utility>
#include <vector>

namespace {

// Copies drawn in the last frames stay whatever the budget: a zooming camera makes new sizes
// every frame, and the crowd of this frame is drawn again in the next.
constexpr std::uint64_t KeptFrames = 2;
// The unit of a Key's width and height, and the movement allowed between two turn steps.
constexpr float QuarterPixel = 0.25f;

}

// Multiplying before each mix makes the order count, so 40 by 80 hashes differently from 80 by 40.
std::size_t SpriteStamps::KeyHash::operator()(const Key& k) const
{
    std::size_t h = std::hash<std::uint64_t>()(k.sprite);
    for (std::uint64_t part :
         {std::uint64_t(k.tint), std::uint64_t(std::uint32_t(k.width)), std::uint64_t(std::uint32_t(k.height)),
          std::uint64_t(std::uint32_t(k.turn)), std::uint64_t(k.mirrored)})
        h = h * 1000003u ^ std::hash<std::uint64_t>()(part);
    return h;
}

SpriteStamps::~SpriteStamps()
{
    for (auto& [key, stamp] : stamps)
        SDL_DestroyTexture(stamp.texture);
}

void SpriteStamps::BeginFrame()
{
    ++frame;
    if (bytes > budget)
        DropOldest();
}

// Taken from the stored size, so Make adds and DropOldest subtracts the same amount, even for a
// stamp whose texture could not be made.
std::size_t SpriteStamps::BytesOf(const Stamp& stamp) { return std::size_t(stamp.width) * stamp.height * 4; }

void SpriteStamps::DropOldest()
{
    // Pointers to the keys hold while other stamps are erased, because an unordered_map does not
    // move its elements. In frame 10 a stamp last used in frame 7 is listed (7 + 2 < 10), one from
    // frame 8 is not.
    std::vector<std::pair<std::uint64_t, const Key*>> old;
    for (const auto& [key, stamp] : stamps)
        if (stamp.lastUsed + KeptFrames < frame)
            old.emplace_back(stamp.lastUsed, &key);
    std::sort(old.begin(), old.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Dropped to below the budget by an eighth of it, so that the next copies made do not send
    // every frame here again.
    const std::size_t target = budget - budget / 8;
    for (const auto& [lastUsed, key] : old) {
        if (bytes <= target)
            break;
        auto it = stamps.find(*key);
        bytes -= BytesOf(it->second);
        SDL_DestroyTexture(it->second.texture);
        stamps.erase(it);
    }
}

void SpriteStamps::Draw(const Sprite& sprite, const std::array<glm::vec2, 4>& corners, const Color& tint)
{
    const glm::vec2 across = corners[1] - corners[0];
    const glm::vec2 down = corners[3] - corners[0];
    const float width = glm::length(across);
    const float height = glm::length(down);
    if (width < QuarterPixel || height < QuarterPixel)
        return;
    // The angle that moves a point half the longer side from the centre by a quarter pixel: for 50
    // pixels 0.25 / 25 = 0.01 radians. Small sprites get coarser steps and so share more stamps.
    const float step = QuarterPixel / (0.5f * std::max(width, height));
    // The last field is the sign of the cross product of the edges. With y down, across (10, 0)
    // and down (0, 20) give 200, not mirrored; across (-10, 0) gives -200, mirrored.
    const Key key{sprite.id(),
                  tint.ToRgba8(),
                  int(std::lround(width / QuarterPixel)),
                  int(std::lround(height / QuarterPixel)),
                  int(std::lround(std::atan2(across.y, across.x) / step)),
                  across.x * down.y - across.y * down.x < 0.0f};
    auto it = stamps.find(key);
    Stamp& stamp = it != stamps.end() ? it->second : Make(sprite, key, step);
    // Set before the texture is checked, so a stamp that failed stays while it is in use and is
    // not made again for every draw.
    stamp.lastUsed = frame;
    if (!stamp.texture)
        return;
    // The middle of a diagonal is the rectangle's centre at any turn.
    const glm::vec2 centre = (corners[0] + corners[2]) * 0.5f;
    const SDL_Rect place{int(std::lround(centre.x - stamp.centre.x)), int(std::lround(centre.y - stamp.centre.y)),
                         stamp.width, stamp.height};
    SDL_RenderCopy(renderer, stamp.texture, nullptr, &place);
}

SpriteStamps::Stamp& SpriteStamps::Make(const Sprite& sprite, const Key& key, float stepRadians)
{
    std::unique_ptr<SpriteResampler>& resampler = resamplers[sprite.id()];
    if (!resampler)
        resampler = std::make_unique<SpriteResampler>(sprite.pixels());
    // Size, turn and tint come from the rounded key, not from the corners, so the picture suits
    // every later draw that finds this key.
    const float turn = key.turn * stepRadians;
    const glm::vec2 side{std::cos(turn), std::sin(turn)};
    // The down edge: side (1, 0) gives (0, 1), or (0, -1) when mirrored.
    const glm::vec2 normal = key.mirrored ? glm::vec2(side.y, -side.x) : glm::vec2(-side.y, side.x);
    const SpriteResampler::Copy copy = resampler->Draw(
        side * (key.width * QuarterPixel), normal * (key.height * QuarterPixel), Color::FromRgba8(key.tint));
    Stamp stamp{nullptr, copy.pixels.width(), copy.pixels.height(), copy.centre, frame};
    stamp.texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, stamp.width, stamp.height);
    if (stamp.texture) {
        SDL_UpdateTexture(stamp.texture, nullptr, copy.pixels.Pixels().data(), stamp.width * 4);
        SDL_SetTextureBlendMode(stamp.texture, SDL_BLENDMODE_BLEND);
    }
    bytes += BytesOf(stamp);
    // Draw may keep this reference, as a rehash of an unordered_map does not move its elements.
    return stamps.emplace(key, stamp).first->second;
}
