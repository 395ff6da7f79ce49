#pragma once
#include "engine/core/GameObject.h"

class World;

// Helpers of the event routing, which keeps plain pointers to what was pressed or hovered
// across frames and must not touch an object that was destroyed meanwhile.
class SceneObjects {
public:
    static bool Contains(World& world, const GameObject* object);

    // The object or its nearest ancestor with an enabled component of handler type T.
    template <typename T>
    static GameObject* FindHandler(GameObject* object)
    {
        for (GameObject* o = object; o; o = o->parent())
            if (HasHandler<T>(*o))
                return o;
        return nullptr;
    }

    template <typename T>
    static bool HasHandler(const GameObject& object)
    {
        for (const auto& c : object.Components())
            if (c->isActiveAndEnabled() && dynamic_cast<T*>(c.get()))
                return true;
        return false;
    }

    // Calls fn on every enabled component of the object that is a T.
    template <typename T, typename Fn>
    static void Send(GameObject* object, Fn&& fn)
    {
        if (!object)
            return;
        std::vector<T*> handlers;
        for (const auto& c : object->Components())
            if (c->isActiveAndEnabled())
                if (T* t = dynamic_cast<T*>(c.get()))
                    handlers.push_back(t);
        for (T* t : handlers)
            fn(*t);
    }
};
