#pragma once
#include <functional>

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

    // A call the builder wires in, such as one up to a screen the component's folder cannot see.
    template <typename Signature>
    void Ref(const char* name, std::function<Signature>& call)
    {
        Visit(name, NoIndex, static_cast<bool>(call), false);
    }

    template <typename T>
    void Optional(const char* name, T*& reference)
    {
        Visit(name, NoIndex, reference != nullptr, true);
    }

    // A list (a std::vector or std::array of pointers) must hold at least one reference, and none
    // of them empty.
    template <typename List>
    void Refs(const char* name, List& references)
    {
        if (references.empty())
            Visit(name, NoIndex, false, false);
        int index = 0;
        for (const auto* reference : references)
            Visit(name, index++, reference != nullptr, false);
    }

protected:
    static constexpr int NoIndex = -1;

    // One reference: the field's name, its place in a list (NoIndex for a single one), whether
    // the builder filled it, and whether it may be left empty.
    virtual void Visit(const char* name, int index, bool filled, bool optional) = 0;
};
