#include "progress/PersistedField.h"

std::string StoreTypeName(const std::type_info& type)
{
    // Built piece by piece: replace() in place trips a false -Wrestrict in g++ 12's optimiser.
    const std::string qualified = QualifiedTypeName(type);
    std::string name;
    std::size_t from = 0;
    for (std::size_t at; (at = qualified.find("::", from)) != std::string::npos; from = at + 2)
        name.append(qualified, from, at - from).append("+");
    return name.append(qualified, from);
}
