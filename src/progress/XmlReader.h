#pragma once
#include "common/DateTime.h"
#include "common/EnumName.h"
#include "progress/XmlName.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

// One element of a stored record. Reading runs the record's Describe once per child element, in
// document order; only the member that the element names takes its value, so elements may come
// in any order, unknown ones are skipped and missing ones keep the constructor's value. A value
// that does not fit its member throws XmlError.
class XmlReader {
public:
    explicit XmlReader(pugi::xml_node_struct* element) : element(element) { }

    void Field(const char* name, bool& value);
    void Field(const char* name, int& value);
    void Field(const char* name, double& value);
    void Field(const char* name, float& value);
    void Field(const char* name, std::string& value);
    void Field(const char* name, std::optional<std::string>& value);
    void Field(const char* name, DateTime& value);
    void Field(const char* name, std::vector<bool>& items);

    template <typename E>
    requires std::is_enum_v<E>
    void Field(const char* name, E& value)
    {
        if (!Is(name))
            return;
        const std::optional<E> parsed = ValueOf<E>(Text());
        if (!parsed)
            Fail("is not a member name");
        value = *parsed;
    }

    // The list ends up holding exactly the stored items.
    template <typename R>
    void Field(const char* name, std::vector<R>& items)
    {
        if (!Is(name))
            return;
        items.clear();
        for (const XmlReader& child : Children())
            if (child.Is(XmlName<R>()))
                items.push_back(child.Record<R>());
    }

    template <typename Get, typename Set>
    void Property(const char* name, Get get, Set set)
    {
        if (!Is(name))
            return;
        auto value = get();
        Field(name, value);
        set(value);
    }

    // A new record with this element's children applied in document order.
    template <typename R>
    R Record() const
    {
        R record;
        for (XmlReader child : Children())
            record.Describe(child);
        return record;
    }

    bool Is(std::string_view name) const;
    std::vector<XmlReader> Children() const;

private:
    std::string Text() const;
    // The text without the whitespace around it, as scalars are read.
    std::string TrimmedText() const;
    [[noreturn]] void Fail(std::string_view problem) const;

    pugi::xml_node_struct* element;
};
