/*
 * Searches down from both scene roots comparing addresses only, so the pointer looked for is never
 * dereferenced and may belong to a destroyed object.
 */
#include "engine/input/SceneObjects.h"

#include "engine/core/World.h"

namespace {
bool Below(const GameObject& root, const GameObject* object)
{
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        const GameObject* child = root.Child(i);
        if (child == object || Below(*child, object))
            return true;
    }
    return false;
}
}

bool SceneObjects::Contains(World& world, const GameObject* object)
{
    return object && (Below(world.SceneRoot(), object) || Below(world.PersistentRoot(), object));
}
