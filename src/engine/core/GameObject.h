/*
 * Declares the node of the scene tree, which owns its components and child objects. AddComponent
 * builds a component, links it to this object and attaches it, which may wake it at once. The
 * GetComponent family searches one object, its subtree or its ancestors by dynamic_cast, so T may
 * be a base class or an interface. Whether components run follows from the active flags up the
 * tree, which the private Refresh methods turn into lifecycle calls.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/PhaseLists.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class World;

// A scene object: a name, a transform, components and children it owns.
class GameObject {
public:
    GameObject(World& world, std::string name);
    // Components point to this object and its transform, and children to their parent, so the
    // object must stay at one address; this rules out moving too.
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string layer = "Default";
    Transform transform{*this};

    World& world() const { return *owner; }

    // The object keeps ownership of the returned component. The links are set after T's
    // constructor and before Attach: the constructor cannot use gameObject, but Awake and
    // OnEnable, which Attach may call, can.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        raw->gameObject = this;
        raw->ownTransform = &transform;
        // The type of &T::Update names the class that declares it. Without an override it is still
        // Component's, giving false; an override in T or in a class between gives true. Update
        // must therefore be accessible in T and not overloaded.
        raw->updates = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        raw->lateUpdates = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
        Attach(std::move(component));
        return raw;
    }

    // The first match in the order of attachment, disabled components included.
    template <typename T>
    T* GetComponent() const
    {
        for (const auto& c : components)
            if (auto* found = dynamic_cast<T*>(c.get()))
                return found;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()))
                found.push_back(t);
        return found;
    }

    // Depth first, this object first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        // An inactive object hides its whole subtree from the search, unless inactive ones are
        // asked for.
        if (!includeInactive && !activeInHierarchy())
            return nullptr;
        if (T* own = GetComponent<T>())
            return own;
        for (const auto& child : children)
            if (T* found = child->GetComponentInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    // Starts with this object, ignores active flags and stops below the scene root.
    template <typename T>
    T* GetComponentInParent() const
    {
        for (const GameObject* o = this; o; o = o->parent())
            if (T* found = o->GetComponent<T>())
                return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    void SetActive(bool value);
    bool activeSelf() const { return activeFlag; }
    bool activeInHierarchy() const;

    // The parent, or nullptr for a top-level object of the scene. Inline: world positions walk
    // it for every walking unit several times a frame.
    GameObject* parent() const { return parentObject && !parentObject->isSceneRoot ? parentObject : nullptr; }
    void SetParent(GameObject* newParent, bool worldPositionStays = false);
    std::size_t ChildCount() const { return children.size(); }
    // The index is not checked and must be below ChildCount().
    GameObject* Child(std::size_t index) const { return children[index].get(); }
    int SiblingIndex() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // A child by relative path ("Panel/ButtonClose"), active or not.
    GameObject* Find(std::string_view path) const;
    // The path from the top of the scene, names joined by '/'.
    std::string Path() const;

    // True from DisableForDestroy on, while the object itself still exists.
    bool IsDestroyed() const { return destroyRequested; }

private:
    friend class World;
    friend class Component;
    friend class PhaseLists;

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const
    {
        if (!includeInactive && !activeInHierarchy())
            return;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()))
                found.push_back(t);
        for (const auto& child : children)
            child->CollectInChildren(found, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    void RefreshComponent(Component& component);
    void RefreshHierarchy();
    void DisableForDestroy();
    void SendDestroy();
    std::unique_ptr<GameObject> DetachChild(GameObject* child);
    void Adopt(std::unique_ptr<GameObject> child, bool first = false);

    World* owner;
    // May be the scene root, which parent() reports as nullptr.
    GameObject* parentObject = nullptr;
    // This object's own switch; activeInHierarchy() also needs it set on every object above.
    bool activeFlag = true;
    bool isSceneRoot = false;
    bool destroyRequested = false;
    // The order of both vectors counts: the phase lists number components by it, an object's own
    // before those of its children.
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<GameObject>> children;
};
