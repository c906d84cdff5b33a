#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/data/schema.hpp"

namespace engine {

/// Text that is not JSON, is unreasonably large or deep, or does not fit the fields it is read into.
class JsonError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

namespace detail {
std::string WriteJson(const void* value, const FieldType& type, bool indented);
void ReadJson(void* value, const FieldType& type, std::string_view json);
}  // namespace detail

/// Writes a record, list, map or plain value: members in the order of `Describe`, enumerations as numbers.
template <class T>
std::string ToJson(const T& value, bool indented = false) {
    return detail::WriteJson(&value, FieldTypeOf<T>(), indented);
}

/// `base` with the JSON laid over it: records and maps merge member by member, lists are replaced whole, a null or
/// missing member keeps its value, an unknown one is ignored. Numbers may come as text. Throws `JsonError`.
template <class T>
T MergeJson(T base, std::string_view json) {
    detail::ReadJson(&base, FieldTypeOf<T>(), json);
    return base;
}

template <class T>
T FromJson(std::string_view json) {
    return MergeJson(T(), json);
}

}  // namespace engine
