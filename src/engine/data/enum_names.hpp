#pragma once

#include <array>
#include <span>
#include <string_view>
#include <utility>

namespace engine {

/// Enumerators have names in data when their values lie in this range.
inline constexpr int lowestNamedValue = -2, namedValueCount = 34;

namespace detail {

template <auto value>
constexpr std::string_view EnumeratorName() {
    // The compiler spells the value "Type::name", or "(Type)7" when it has no name.
    std::string_view spelling = __PRETTY_FUNCTION__;
    spelling.remove_suffix(1);
    spelling.remove_prefix(spelling.find_last_of(":) ") + 1);
    return spelling[0] == '-' || (spelling[0] >= '0' && spelling[0] <= '9') ? std::string_view() : spelling;
}

template <class Enum>
inline constexpr auto enumNames = []<int... index>(std::integer_sequence<int, index...>) {
    return std::array{EnumeratorName<static_cast<Enum>(index + lowestNamedValue)>()...};
}(std::make_integer_sequence<int, namedValueCount>());

}  // namespace detail

/// The name of a value of an `enum class` as the code spells it; empty when it has none.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const long index = long(value) - lowestNamedValue;
    return index >= 0 && index < namedValueCount ? detail::enumNames<Enum>[index] : std::string_view();
}

}  // namespace engine
