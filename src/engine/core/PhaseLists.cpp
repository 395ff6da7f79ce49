/*
 * Calls a visitor on the enabled components that need a frame phase, in tree order, without
 * walking the whole tree each frame. Renumber gives components their order and fills one sorted
 * list per phase; Switched, Started and UpdatingChanged then edit those lists in place. A change
 * of the tree's shape makes the numbers stale until the next Walk renumbers. If it comes in the
 * middle of a Walk, the rest of that walk follows the tree itself from a saved stack.
 */
#include "engine/core/PhaseLists.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cassert>

bool PhaseLists::Before(const Component* c, std::uint32_t order) { return c->order < order; }

bool PhaseLists::After(std::uint32_t order, const Component* c) { return order < c->order; }

bool PhaseLists::Needs(const Component& c, int phase)
{
    switch (phase) {
    case StartPhase:
        return !c.started;
    case UpdatePhase:
        return c.updates && !c.updateIdle;
    default:
        return c.lateUpdates;
    }
}

void PhaseLists::Switched(Component& c, bool enabled)
{
    // With stale numbers there is no right place to insert at. Nothing is lost, as Renumber
    // rebuilds the lists from the components' flags.
    if (!numbered)
        return;
    for (int phase = 0; phase < FramePhaseCount; ++phase)
        if (Needs(c, phase)) {
            if (enabled)
                Insert(lists[phase], c);
            else
                Remove(lists[phase], c);
            // Tells a Walk over this list that its index may no longer fit.
            ++edits[phase];
        }
}

void PhaseLists::Started(Component& c)
{
    if (!numbered)
        return;
    Remove(lists[StartPhase], c);
    ++edits[StartPhase];
}

void PhaseLists::UpdatingChanged(Component& c)
{
    if (!numbered)
        return;
    // The caller has already flipped updateIdle, so Needs gives the new state.
    if (Needs(c, UpdatePhase))
        Insert(lists[UpdatePhase], c);
    else
        Remove(lists[UpdatePhase], c);
    ++edits[UpdatePhase];
}

void PhaseLists::Insert(List& list, Component& c)
{
    list.insert(std::lower_bound(list.begin(), list.end(), c.order, Before), &c);
}

void PhaseLists::Remove(List& list, Component& c)
{
    auto it = std::lower_bound(list.begin(), list.end(), c.order, Before);
    // Tolerates a component that is not in the list: the place found then holds another one or is
    // the end.
    if (it != list.end() && *it == &c)
        list.erase(it);
}

void PhaseLists::ShapeChanging()
{
    // Must be called before the tree is altered, since KeepWalkAhead reads the siblings as they
    // were. Only the first change in a walk records them; later ones leave the saved stack alone.
    numbered = false;
    if (running && !walkAheadKept)
        KeepWalkAhead(*running);
}

void PhaseLists::Renumber()
{
    for (List& list : lists)
        list.clear();
    std::uint32_t next = 0;
    // Borrowed as a plain stack. No walk is using it, because Walk renumbers before it sets
    // running.
    std::vector<GameObject*>& stack = walkAhead;
    stack.clear();
    for (GameObject* root : roots) {
        stack.push_back(root);
        while (!stack.empty()) {
            GameObject* object = stack.back();
            stack.pop_back();
            for (const auto& owned : object->components) {
                Component& c = *owned;
                c.order = next++;
                if (c.lifecycleEnabled)
                    for (int phase = 0; phase < FramePhaseCount; ++phase)
                        if (Needs(c, phase))
                            lists[phase].push_back(&c);
            }
            // Pushed last to first, so the first child is popped first and its whole subtree is
            // numbered before the next child.
            for (std::size_t i = object->children.size(); i-- > 0;)
                stack.push_back(object->children[i].get());
        }
    }
    numbered = true;
}

void PhaseLists::Walk(FramePhase phase, Visit visit)
{
    assert(!running && "a frame phase runs inside another");
    if (!numbered)
        Renumber();
    List& list = lists[phase];
    for (std::size_t i = 0; i < list.size();) {
        Component& c = *list[i];
        // Suppose the list holds orders 2, 5 and 9 and visiting 5 removes it. Index 1 is then
        // already 9, and i + 1 would skip it; the search for the first order above 5 finds it. A
        // component inserted before the current one waits for the next walk.
        const std::uint64_t seen = edits[phase];
        running = &c;
        visit(c);
        // The tree changed during the visit, so the list no longer matches it.
        if (walkAheadKept) {
            FinishByTree(c, visit);
            break;
        }
        // What was enabled or disabled meanwhile moved the rest; the next is the first after c.
        i = edits[phase] == seen
                ? i + 1
                : std::size_t(std::upper_bound(list.begin(), list.end(), c.order, After) - list.begin());
    }
    running = nullptr;
    walkAheadKept = false;
}

void PhaseLists::KeepWalkAhead(const Component& c)
{
    // A walk down the tree holds, for each object above the running one, the children after the
    // one it went down into, as they were when it got there; the later top of the tree under them.
    std::vector<GameObject*> chain;
    for (GameObject* o = c.gameObject; o; o = o->parentObject)
        chain.push_back(o);
    walkAhead.clear();
    if (chain.back() == roots[0])
        walkAhead.push_back(roots[1]);
    // Works from the top down, so the nearest siblings end on top of the stack. With A, B, C under
    // the root and A1, A2 under A, a change while A1 runs pushes C, B, then A2; they are popped as
    // A2, B, C.
    for (std::size_t level = chain.size() - 1; level > 0; --level) {
        const auto& siblings = chain[level]->children;
        for (std::size_t i = siblings.size(); i-- > 0 && siblings[i].get() != chain[level - 1];)
            walkAhead.push_back(siblings[i].get());
    }
    walkAheadKept = true;
}

void PhaseLists::FinishByTree(Component& c, Visit visit)
{
    GameObject* object = c.gameObject;
    const auto& own = object->components;
    std::size_t i = 0;
    while (i < own.size() && own[i].get() != &c)
        ++i;
    // The running object's later components and its children, as they are now.
    for (++i; i < object->components.size(); ++i)
        if (Component& next = *object->components[i]; next.lifecycleEnabled) {
            running = &next;
            visit(next);
        }
    // Placed on top of the saved stack, so the running object's children come before its later
    // siblings.
    for (std::size_t k = object->children.size(); k-- > 0;)
        walkAhead.push_back(object->children[k].get());
    while (!walkAhead.empty()) {
        GameObject* next = walkAhead.back();
        walkAhead.pop_back();
        // Nothing below an inactive object is enabled, so its subtree is dropped whole.
        if (!next->activeFlag)
            continue;
        // Only lifecycleEnabled is checked, not Needs, so visit can also receive components that
        // the phase's list would leave out.
        for (std::size_t k = 0; k < next->components.size(); ++k)
            if (Component& other = *next->components[k]; other.lifecycleEnabled) {
                running = &other;
                visit(other);
            }
        for (std::size_t k = next->children.size(); k-- > 0;)
            walkAhead.push_back(next->children[k].get());
    }
}
