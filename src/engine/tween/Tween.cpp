/*
 * Turns each kind of animation into one shape: a start value, an end value and a function that
 * writes the value between them. Positions, scales and plain floats are all packed into the three
 * floats that TweenSystem works on, and the local Start registers them with the system of the
 * target's world. The start value is read at the call, so a tween begins from wherever the target
 * is at that moment.
 */
#include "engine/tween/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"

namespace {
TweenSystem::Values Of(glm::vec3 v) { return {v.x, v.y, v.z}; }
glm::vec3 ToVec(const TweenSystem::Values& v) { return {v[0], v[1], v[2]}; }

TweenHandle Start(GameObject& target, glm::vec3 from, glm::vec3 to, float seconds, Ease ease,
                  std::function<void(const TweenSystem::Values&)> apply)
{
    return TweenHandle(
        TweenSystem::Of(target.world()).Start(target, Of(from), Of(to), seconds, ease, std::move(apply)));
}
}

TweenHandle Tween::MoveLocal(Transform& target, glm::vec3 to, float seconds, Ease ease)
{
    // The function holds a reference to the target, so the tween must not outlive it; TweenLink
    // ties the two lifetimes together.
    return Start(target.gameObject, target.localPosition, to, seconds, ease,
                 [&target](const TweenSystem::Values& v) { target.localPosition = ToVec(v); });
}

TweenHandle Tween::Move(Transform& target, glm::vec3 worldTo, float seconds, Ease ease)
{
    // Reads and writes the world position, so the path stays fixed in the world even if the parent
    // moves.
    return Start(target.gameObject, target.position(), worldTo, seconds, ease,
                 [&target](const TweenSystem::Values& v) { target.SetPosition(ToVec(v)); });
}

TweenHandle Tween::Scale(Transform& target, glm::vec3 to, float seconds, Ease ease)
{
    return Start(target.gameObject, target.localScale, to, seconds, ease,
                 [&target](const TweenSystem::Values& v) { target.localScale = ToVec(v); });
}

TweenHandle Tween::MoveAnchored(RectTransform& target, glm::vec2 to, float seconds, Ease ease)
{
    // The third value is only padding and is not written back.
    return Start(*target.gameObject, {target.anchoredPosition, 0.0f}, {to, 0.0f}, seconds, ease,
                 [&target](const TweenSystem::Values& v) {
                     target.anchoredPosition = {v[0], v[1]};
                 });
}

TweenHandle Tween::Value(Component& owner, float from, float to, float seconds, std::function<void(float)> apply,
                         Ease ease)
{
    return Start(*owner.gameObject, {from, 0, 0}, {to, 0, 0}, seconds, ease,
                 [apply = std::move(apply)](const TweenSystem::Values& v) { apply(v[0]); });
}

void Tween::Kill(GameObject& target)
{
    // Looks the system up without creating it: a world that has none has no tweens to kill.
    if (TweenSystem* s = target.world().System<TweenSystem>())
        s->KillTarget(&target);
}

std::size_t Tween::ActiveCount()
{
    TweenSystem* s = World::HasCurrent() ? World::Current().System<TweenSystem>() : nullptr;
    return s ? s->ActiveCount() : 0;
}
