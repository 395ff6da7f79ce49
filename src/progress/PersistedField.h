#pragma once
#include "engine/core/TypeName.h"
#include "progress/XML.h"

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

// The store key's type part: the full name of a record type with nested types joined by "+"
// ("Progress+Settings"), as every save has named it.
std::string StoreTypeName(const std::type_info& type);

// One persisted field of a progress class T: its name, its store key and how to reach it.
template <typename T>
struct PersistedField {
    std::string name;
    std::string key;
    std::type_index type;
    std::function<std::string(const T&)> serialize;
    std::function<void(T&, std::string_view)> deserialize; // throws XmlError
    std::function<void(T&)> createDefault;

    template <typename R>
    static PersistedField Of(std::string name, R T::*member)
    {
        std::string key = StoreTypeName(typeid(R)) + "+" + name;
        return {std::move(name),
                std::move(key),
                typeid(R),
                [member](const T& owner) { return XML::Serialize<R>(owner.*member); },
                [member](T& owner, std::string_view text) { owner.*member = XML::Deserialize<R>(text); },
                [member](T& owner) { owner.*member = R(); }};
    }
};
