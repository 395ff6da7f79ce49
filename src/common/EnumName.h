#pragma once
#include <optional>
#include <span>
#include <string_view>

// The member names of an enumeration that is stored or shown by name. Each such enumeration E
// declares `std::span<const EnumName<E>> EnumNamesOf(E)` beside itself, found by argument lookup.
template <typename E>
struct EnumName {
    E value;
    std::string_view name;
};

// The member name, or "" for a value that has none.
template <typename E>
std::string_view NameOf(E value)
{
    for (const EnumName<E>& entry : EnumNamesOf(E{}))
        if (entry.value == value)
            return entry.name;
    return {};
}

// The member of that exact name, if any.
template <typename E>
std::optional<E> ValueOf(std::string_view name)
{
    for (const EnumName<E>& entry : EnumNamesOf(E{}))
        if (entry.name == name)
            return entry.value;
    return std::nullopt;
}
