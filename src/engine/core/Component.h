#pragma once
#include "engine/core/ReferenceVisitor.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <string_view>

class GameObject;
class Transform;
class World;

// A behaviour attached to a scene object. The world calls the lifecycle in this order:
// Awake (once, when the object is first active), OnEnable, Start (once, before the first
// Update), Update and LateUpdate each frame, OnDisable, OnDestroy.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject* gameObject = nullptr;
    // Inline through a pointer of its own: walking units ask for it every frame.
    Transform& transform() const { return *ownTransform; }
    World& world() const;

    bool enabled() const { return enabledSelf; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return lifecycleEnabled; }

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    // One delayed call in scaled game time; cancelled when the owner is destroyed.
    void Invoke(std::function<void()> call, float seconds);
    void CancelInvoke();

    virtual void Awake() { }
    virtual void OnEnable() { }
    virtual void Start() { }
    virtual void Update() { }
    virtual void LateUpdate() { }
    virtual void OnDisable() { }
    virtual void OnDestroy() { }
    virtual void OnApplicationPause(bool /*paused*/) { }
    virtual void OnApplicationFocus(bool /*focused*/) { }
    virtual void OnApplicationQuit() { }

    // Shows or hides an element of this component's screen. Handed nothing (an element its
    // builder never made), they log a warning naming the component instead of passing silently.
    void SetShown(GameObject* object, bool shown) const;
    void SetShown(Component* component, bool shown) const;
    // Logs that something this component was to be given is missing, with its path and class.
    void WarnMissing(std::string_view what) const;

    // A component whose Update has nothing to do for a while (an area of a level not in play)
    // says so, and the frame stops calling it until it says otherwise; it is not disabled.
    void SetUpdating(bool updating);

    // Lists the scene references the component reads, each by its field name (see
    // ReferenceVisitor); a component without any keeps this empty default.
    virtual void References(ReferenceVisitor& /*v*/) { }

private:
    friend class GameObject;
    friend class World;
    friend class PhaseLists;
    Transform* ownTransform = nullptr; // the transform of gameObject
    bool enabledSelf = true;
    bool awoken = false;
    bool started = false;
    bool lifecycleEnabled = false;
    // Whether the type has an Update or LateUpdate of its own, so the frame needs to call it.
    bool updates = false;
    bool lateUpdates = false;
    bool updateIdle = false; // see SetUpdating
    std::uint32_t order = 0; // place in the tree, for the frame's phase lists
};
