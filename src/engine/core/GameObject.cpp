/*
 * Keeps each component's lifecycle in step with the tree. Changes of active flag, parent or
 * enabled flag end in RefreshComponent, which compares what a component should be with what it is
 * and makes the calls that close the gap. Changes of shape go through Attach, DetachChild and
 * Adopt, which tell the phase lists before anything moves. For destruction, DisableForDestroy
 * marks and disables a subtree, and SendDestroy delivers OnDestroy to it.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

#include <algorithm>

GameObject::GameObject(World& world, std::string name) : name(std::move(name)), owner(&world) { }

GameObject::~GameObject()
{
    // Children go first so that their components still see a live parent.
    children.clear();
    components.clear();
}

bool GameObject::activeInHierarchy() const
{
    // The scene root is included here, unlike in walks that use parent().
    for (const GameObject* o = this; o; o = o->parentObject)
        if (!o->activeFlag)
            return false;
    return true;
}

void GameObject::SetActive(bool value)
{
    if (activeFlag == value)
        return;
    activeFlag = value;
    RefreshHierarchy();
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    owner->phases.ShapeChanging();
    Component& c = *component;
    components.push_back(std::move(component));
    RefreshComponent(c);
}

void GameObject::RefreshComponent(Component& c)
{
    const bool objectActive = activeInHierarchy() && !destroyRequested;
    if (objectActive && !c.awoken) {
        // Set before the call, so that a refresh caused from inside Awake does not run Awake
        // again.
        c.awoken = true;
        c.Awake();
    }
    // Activity is asked again because Awake may have switched this object or one above it off;
    // OnEnable must not follow then.
    const bool wanted = objectActive && c.enabledSelf && activeInHierarchy();
    if (wanted && !c.lifecycleEnabled) {
        // The flag and the phase lists are updated before the callback, so a nested refresh from
        // OnEnable sees the component as already enabled.
        c.lifecycleEnabled = true;
        owner->phases.Switched(c, true);
        c.OnEnable();
    } else if (!wanted && c.lifecycleEnabled) {
        c.lifecycleEnabled = false;
        owner->phases.Switched(c, false);
        c.OnDisable();
        // Comes after OnDisable, so routines started there are stopped as well. CancelInvokes is
        // left to SendDestroy.
        owner->routines.StopAll(&c);
    }
}

void GameObject::RefreshHierarchy()
{
    // Indexed, with the size read each time: the callbacks may add components or children, which
    // would invalidate iterators.
    for (std::size_t i = 0; i < components.size(); ++i)
        RefreshComponent(*components[i]);
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->RefreshHierarchy();
}

void GameObject::DisableForDestroy()
{
    // Set first, because it makes RefreshComponent treat the object as inactive: enabled
    // components get OnDisable, and none is woken from here on.
    destroyRequested = true;
    for (std::size_t i = 0; i < components.size(); ++i)
        RefreshComponent(*components[i]);
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->DisableForDestroy();
}

void GameObject::SendDestroy()
{
    // Children come before their parent here, the reverse of DisableForDestroy.
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->SendDestroy();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        owner->routines.StopAll(&c);
        owner->routines.CancelInvokes(&c);
        // A component that was never woken gets no OnDestroy.
        if (c.awoken)
            c.OnDestroy();
    }
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child)
{
    auto it = std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children.end())
        return nullptr;
    // Must precede the erase: a running phase walk records the siblings still to visit from the
    // tree as it stands.
    owner->phases.ShapeChanging();
    std::unique_ptr<GameObject> detached = std::move(*it);
    children.erase(it);
    return detached;
}

void GameObject::Adopt(std::unique_ptr<GameObject> child, bool first)
{
    owner->phases.ShapeChanging();
    child->parentObject = this;
    // Top-level objects get no parent transform, so the scene root's own transform plays no part
    // in theirs.
    child->transform.parentTransform = isSceneRoot ? nullptr : &transform;
    children.insert(first ? children.begin() : children.end(), std::move(child));
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays)
{
    if (!newParent)
        newParent = &owner->SceneRoot();
    if (newParent == parentObject || newParent == this)
        return;
    // Read before the move, while the old parent's transform still applies. Only the position is
    // put back, not rotation or scale.
    const glm::vec3 worldPosition = transform.position();
    newParent->Adopt(parentObject->DetachChild(this));
    if (worldPositionStays)
        transform.SetPosition(worldPosition);
    // The new parents may differ in activity from the old ones, so the whole subtree is checked
    // again.
    RefreshHierarchy();
}

int GameObject::SiblingIndex() const
{
    if (!parentObject)
        return 0;
    const auto& siblings = parentObject->children;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return static_cast<int>(i);
    return 0;
}

void GameObject::SetAsLastSibling()
{
    if (!parentObject)
        return;
    // Same parent, so activity cannot change and no refresh is needed; only the order does.
    parentObject->Adopt(parentObject->DetachChild(this));
}

void GameObject::SetAsFirstSibling()
{
    if (!parentObject)
        return;
    parentObject->Adopt(parentObject->DetachChild(this), true);
}

GameObject* GameObject::Find(std::string_view path) const
{
    const GameObject* current = this;
    while (!path.empty() && current) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        // Takes the first child of that name at each level and does not go back to try a namesake.
        // "Panel/ButtonClose" looks for "Panel", then for "ButtonClose" in it; a missing segment
        // ends the loop with null.
        const GameObject* next = nullptr;
        for (const auto& child : current->children)
            if (child->name == segment) {
                next = child.get();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves this object and gives null, not the object itself.
    return const_cast<GameObject*>(current == this ? nullptr : current);
}

std::string GameObject::Path() const
{
    std::string path = name;
    for (const GameObject* p = parent(); p; p = p->parent())
        path.insert(0, 1, '/').insert(0, p->name);
    return path;
}
