/*
 * Forwards each call by id to the TweenSystem of the current world, and does nothing when there is
 * no world or system. The setters return the handle for chaining and take effect only while the
 * tween is active.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

namespace {
TweenSystem* System() { return World::HasCurrent() ? World::Current().System<TweenSystem>() : nullptr; }
}

bool TweenHandle::IsActive() const { return id && System() && System()->IsActive(id); }

void TweenHandle::Kill()
{
    if (TweenSystem* s = System())
        s->Kill(id);
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> call)
{
    if (TweenSystem* s = System())
        s->SetOnComplete(id, std::move(call));
    return *this;
}

TweenHandle& TweenHandle::Unscaled()
{
    if (TweenSystem* s = System())
        s->SetUnscaled(id);
    return *this;
}
