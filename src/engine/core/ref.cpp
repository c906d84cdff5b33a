/*
 * Makes type names readable and words the error for using an empty reference.
 */
#include "engine/core/ref.hpp"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace engine {

std::string TypeName(const std::type_info& type) {
    // The demangled text is malloc'ed, hence `free`; it is null on failure, and the raw name
    // serves instead.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    for (std::size_t at; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");
    return name;
}

void AnyRef::ThrowEmpty(const char* use) const {
    std::string_view type = use;  // ends in "[T = Type]"
    // The last "T = " counts: "[T = Door]" leaves "Door]", and then "Door".
    type = type.substr(type.rfind("T = ") + 4);
    type.remove_suffix(1);
    throw std::logic_error(fmt::format("used {} reference to {}", HasLapsed() ? "a lapsed" : "an empty", type));
}

}  // namespace engine
