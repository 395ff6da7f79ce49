#pragma once
#include <string>
#include <typeinfo>

// The class name with its namespaces and enclosing classes ("AI::AIController").
std::string QualifiedTypeName(const std::type_info& type);

// The unqualified class name of a type ("AI::AIController" gives "AIController").
std::string UnqualifiedTypeName(const std::type_info& type);

template <typename T>
std::string TypeName()
{
    return UnqualifiedTypeName(typeid(T));
}
