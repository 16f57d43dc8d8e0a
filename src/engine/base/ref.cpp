/*
 * Gives types readable names and throws the exception for following an empty Ref.
 */
#include "engine/base/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/base/type_name.h"

namespace engine {

std::string typeName(const std::type_info& type) {
    // __cxa_demangle allocates with malloc, hence free; it returns null on failure, and then the
    // raw name serves.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void throwEmptyRef(const std::type_info& pointer) {
    throw std::logic_error("followed an empty reference (" + typeName(pointer) + ")");
}

}  // namespace engine
