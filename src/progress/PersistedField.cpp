#include "progress/PersistedField.h"

std::string StoreTypeName(const std::type_info& type)
{
    std::string name = QualifiedTypeName(type);
    for (std::size_t at; (at = name.find("::")) != std::string::npos;)
        name.replace(at, 2, "+");
    return name;
}
