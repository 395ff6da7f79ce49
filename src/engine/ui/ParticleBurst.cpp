/*
 * Draws a burst worked out entirely from its age, with no state kept per sprite. Play stores the
 * unscaled time, and Draw derives each sprite's place, size and opacity from the time since then.
 * OnEnable only raises a flag, which the next LateUpdate turns into a Play.
 */
#include "engine/ui/ParticleBurst.h"

#include "engine/core/World.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <glm/glm.hpp>

void ParticleBurst::Play() { started = world().time.unscaledTime; }

void ParticleBurst::OnEnable() { enabledSinceLastFrame = true; }

void ParticleBurst::LateUpdate()
{
    if (enabledSinceLastFrame && playOnEnable)
        Play();
    enabledSinceLastFrame = false;
}

float ParticleBurst::Age() const
{
    // A negative start means never played; the negative age makes IsPlaying false.
    if (started < 0.0)
        return -1.0f;
    float age = float(world().time.unscaledTime - started);
    // At a lifetime of 0.8 the age wraps at 1.6: the first half plays, the second is the pause.
    if (loop && lifetime > 0.0f)
        age = std::fmod(age, lifetime * 2.0f);
    return age;
}

bool ParticleBurst::IsPlaying() const
{
    const float age = Age();
    return age >= 0.0f && age < lifetime;
}

void ParticleBurst::Draw(UIDrawContext& context) const
{
    // Passing this also means lifetime is above zero, so the division below holds.
    if (!IsPlaying())
        return;
    const float age = Age();
    const float t = age / lifetime;
    const Sprite& picture = sprite ? *sprite : SpriteLibrary::Star();
    const RectTransform& rt = rectTransform();
    const glm::mat3 m = rt.CanvasMatrix();
    const glm::vec2 centre = rt.rect().center();
    // Spread by the golden angle with steady variation: the same burst every time, and no draw
    // from the game's seeded generator.
    constexpr float GoldenAngle = 2.39996323f;
    for (int i = 0; i < count; ++i) {
        const float angle = i * GoldenAngle;
        const float reach = speed * (0.7f + 0.3f * std::fmod(i * 0.618034f, 1.0f));
        // With the defaults, sprite 0 has a reach of 364; halfway, at 0.4 seconds, it is 364 * 0.4
        // * 0.75 = 109.2 units out.
        const float travelled = reach * age * (1.0f - 0.5f * t); // slowing down
        const glm::vec2 at = centre + glm::vec2(std::cos(angle), std::sin(angle)) * travelled;
        const float s = size * (1.0f - 0.6f * t);
        Color tint = DrawColor(context.alpha);
        // The square holds the fade back: three quarters of the opacity is left at half time.
        tint.a *= 1.0f - t * t;
        context.painter.DrawQuad(picture, context.ToScreen(m, {at.x - s * 0.5f, at.y - s * 0.5f, s, s}), {0, 0, 1, 1},
                                 tint);
    }
}
