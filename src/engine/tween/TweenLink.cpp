/*
 * Kills the owning object's tweens on destruction, so that no later frame writes through their
 * captured references.
 */
#include "engine/tween/TweenLink.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

TweenLink::~TweenLink()
{
    if (World::HasCurrent())
        if (TweenSystem* system = World::Current().System<TweenSystem>())
            system->KillTarget(gameObject);
}
