#pragma once
#include <cstddef>
#include <vector>

// Walks the scene references of a component: the plain pointers its screen's builder fills and
// the component only reads. A component lists each of them once, in its References override,
//     v.Ref("ButtonClose", ButtonClose); v.Refs("Items", Items);
// so that a test can build the scenes and name any reference left empty. A reference that a
// screen may leave empty on purpose is listed with Optional, never left out of the list.
class ReferenceVisitor {
public:
    virtual ~ReferenceVisitor() = default;

    template <typename T>
    void Ref(const char* name, T*& reference)
    {
        Visit(name, NoIndex, reference != nullptr, false);
    }

    template <typename T>
    void Optional(const char* name, T*& reference)
    {
        Visit(name, NoIndex, reference != nullptr, true);
    }

    // A list must hold at least one reference, and none of them empty.
    template <typename T>
    void Refs(const char* name, std::vector<T*>& references)
    {
        if (references.empty())
            Visit(name, NoIndex, false, false);
        for (std::size_t i = 0; i < references.size(); ++i)
            Visit(name, static_cast<int>(i), references[i] != nullptr, false);
    }

protected:
    static constexpr int NoIndex = -1;

    // One reference: the field's name, its place in a list (NoIndex for a single one), whether
    // the builder filled it, and whether it may be left empty.
    virtual void Visit(const char* name, int index, bool filled, bool optional) = 0;
};
