#pragma once
#include <array>
#include <cstdint>
#include <vector>

class Component;
class GameObject;

// The steps of a frame that visit components.
enum FramePhase { StartPhase, UpdatePhase, LateUpdatePhase, FramePhaseCount };

// Per frame phase, the enabled components that have work in it (waiting for Start, with an
// Update not idle, with a LateUpdate), kept in tree order: a frame visits these instead of walking the
// whole tree, most of which (pools of inactive units, idle widgets) has nothing to do.
//
// The visits are those of a walk down the tree that looks at each component when its turn comes:
// one enabled or disabled during a phase is visited in it when it comes later in the tree than
// the one running. Tree order is numbered once and kept while the tree keeps its shape; a change
// of shape (an object made, moved or destroyed, a component added) numbers it again before the
// next phase, and one made during a phase finishes that phase by walking the tree, the way it
// stood when the phase came to each object.
class PhaseLists {
public:
    using Visit = void (*)(Component&);

    PhaseLists(GameObject& firstRoot, GameObject& secondRoot) : roots{&firstRoot, &secondRoot} { }

    // The component's lifecycle was switched on or off.
    void Switched(Component& component, bool enabled);
    void Started(Component& component);
    // An enabled component with an Update said whether it has work in it (SetUpdating).
    void UpdatingChanged(Component& component);
    // Called before the tree changes shape.
    void ShapeChanging();

    void Walk(FramePhase phase, Visit visit);

private:
    using List = std::vector<Component*>;
    static bool Before(const Component* component, std::uint32_t order);
    static bool After(std::uint32_t order, const Component* component);
    static bool Needs(const Component& component, int phase);
    void Insert(List& list, Component& component);
    void Remove(List& list, Component& component);
    void Renumber();
    // What the walk down the tree still had to visit when the shape changed under `running`.
    void KeepWalkAhead(const Component& running);
    void FinishByTree(Component& running, Visit visit);

    std::array<GameObject*, 2> roots;
    std::array<List, FramePhaseCount> lists;
    std::array<std::uint64_t, FramePhaseCount> edits{};
    bool numbered = false;
    Component* running = nullptr; // the component the walk in progress is visiting
    bool walkAheadKept = false;
    std::vector<GameObject*> walkAhead; // a stack: the next object on top
};
