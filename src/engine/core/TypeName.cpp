/*
 * Turns the ABI's mangled type names into readable ones, whole or cut after the last "::".
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

std::string QualifiedTypeName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter; on failure the
    // raw name is returned.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 ? demangled.get() : type.name();
}

std::string UnqualifiedTypeName(const std::type_info& type)
{
    const std::string name = QualifiedTypeName(type);
    const std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}
