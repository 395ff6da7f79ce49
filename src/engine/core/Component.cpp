/*
 * Passes a component's requests on to whatever carries them out. Enabling goes to its GameObject,
 * which decides on the lifecycle calls, while routines, delayed calls and update scheduling go to
 * the world. Both are reached through gameObject, so the methods that use either need an attached
 * component.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

World& Component::world() const { return gameObject->world(); }

void Component::SetEnabled(bool value)
{
    if (enabledSelf == value)
        return;
    enabledSelf = value;
    gameObject->RefreshComponent(*this);
}

void Component::SetUpdating(bool updating)
{
    if (updateIdle == !updating)
        return;
    updateIdle = !updating;
    // The update list holds only enabled components with an Update of their own. For others the
    // flag is just stored and read when the list next takes them in.
    if (lifecycleEnabled && updates)
        world().phases.UpdatingChanged(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return world().routines.Start(this, std::move(routine)); }

void Component::StopRoutine(RoutineHandle handle) { world().routines.Stop(handle); }

void Component::StopAllRoutines() { world().routines.StopAll(this); }

void Component::Invoke(std::function<void()> call, float seconds)
{
    world().routines.Invoke(this, std::move(call), seconds);
}

void Component::CancelInvoke() { world().routines.CancelInvokes(this); }

void Component::SetShown(GameObject* object, bool shown) const
{
    if (object)
        object->SetActive(shown);
    else
        WarnMissing(shown ? "an element to show" : "an element to hide");
}

void Component::SetShown(Component* component, bool shown) const
{
    // The conditional has type GameObject*, so even a null component reaches the other overload,
    // which logs the warning.
    SetShown(component ? component->gameObject : nullptr, shown);
}

void Component::WarnMissing(std::string_view what) const
{
    Log::Warning("[Scene] " + gameObject->Path() + " (" + UnqualifiedTypeName(typeid(*this)) +
                 "): " + std::string(what) + " was never made");
}
