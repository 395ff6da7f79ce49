#pragma once
#include "engine/core/TypeName.h"

#include <string>

// The element name of a record: the short name of its type ("Unit" for Progress::Game::Unit).
template <typename R>
const std::string& XmlName()
{
    static const std::string name = TypeName<R>();
    return name;
}
