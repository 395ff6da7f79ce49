#pragma once
#include <string>
#include <typeinfo>

// The unqualified class name of a type ("AI::AIController" gives "AIController").
std::string UnqualifiedTypeName(const std::type_info& type);

template <typename T>
std::string TypeName()
{
    return UnqualifiedTypeName(typeid(T));
}
