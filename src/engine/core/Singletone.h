#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

// Base of every scene manager. A new T registers itself as the instance; Instance makes one on a
// new object named after T when none is registered; destroying the registered one clears it.
template <typename T>
class Singletone : public Component {
public:
    static inline bool IsDestructable = false;

    static T* Instance()
    {
        World::SingletonSlot& slot = Slot();
        // The battle asks for its managers thousands of times a frame: the common case is kept
        // small enough to be inlined, the rest is out of line.
        if (slot.instance && !(IsDestructable && slot.isDestroyed)) [[likely]]
            return static_cast<T*>(slot.instance);
        return InstanceOrMade(slot);
    }

    static bool HasInstance() { return Slot().instance != nullptr; }

protected:
    Singletone() { Slot().instance = this; }
    ~Singletone() override
    {
        World::SingletonSlot& slot = Slot();
        if (slot.instance == this) {
            slot.instance = nullptr;
            slot.isDestroyed = true;
        }
    }

private:
    [[gnu::noinline]] static T* InstanceOrMade(World::SingletonSlot& slot)
    {
        if (IsDestructable && slot.isDestroyed)
            return nullptr;
        if (!slot.instance) {
            World& world = World::Current();
            // Made for a scene that should have had one: say so, or a missing wiring goes unseen.
            if (world.SceneComplete())
                Log::Warning("[Singletone] no " + TypeName<T>() + " in scene '" + world.ActiveSceneName() +
                             "': made one");
            world.CreateGameObject(TypeName<T>())->template AddComponent<T>();
        }
        return static_cast<T*>(slot.instance);
    }

    static World::SingletonSlot& Slot() { return World::Current().Singleton(World::SingletonNumber<T>()); }
};
