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

// Writes the members of one record as child elements of the record's element, in the order the
// record's Describe names them. A record lists its members once, in `template <typename V> void
// Describe(V& v)`, with v.Field(name, member) and v.Property(name, getter, setter); the same list
// serves XmlReader.
class XmlWriter {
public:
    explicit XmlWriter(pugi::xml_node_struct* element) : element(element) { }

    void Field(const char* name, bool value);
    void Field(const char* name, int value);
    void Field(const char* name, double value);
    void Field(const char* name, float value);
    void Field(const char* name, const std::string& value);
    // A null string is left out.
    void Field(const char* name, const std::optional<std::string>& value);
    void Field(const char* name, const DateTime& value);
    void Field(const char* name, const std::vector<bool>& items);

    template <typename E>
    requires std::is_enum_v<E>
    void Field(const char* name, E value) { Text(name, NameOf(value)); }

    template <typename R>
    void Field(const char* name, const std::vector<R>& items)
    {
        XmlWriter list = Child(name);
        for (const R& item : items)
            list.Child(XmlName<R>().c_str()).Members(item);
    }

    template <typename Get, typename Set>
    void Property(const char* name, Get get, Set /*set*/)
    {
        Field(name, get());
    }

    template <typename R>
    void Members(const R& record)
    {
        // Describe is shared with reading, so it takes the record as mutable; writing only reads it.
        const_cast<R&>(record).Describe(*this);
    }

private:
    XmlWriter Child(const char* name) const;
    void Text(const char* name, std::string_view text) const;

    pugi::xml_node_struct* element;
};
