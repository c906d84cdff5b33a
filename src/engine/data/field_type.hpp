/*
 * Describes a C++ type by a table of function pointers, so that code which knows only a void
 * pointer can read, copy and walk the value. `FieldTypeOf` keeps one description per type for the
 * whole run, and `Classify` chooses its kind and fills the members that go with it. Containers
 * refer to their content by a function instead of a finished description, so that a type may
 * contain itself. The pointers check nothing: a value must really be of the described type.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/entity.hpp"
#include "engine/core/math.hpp"
#include "engine/data/action_list.hpp"
#include "engine/data/enum_names.hpp"

namespace engine {

struct Node;

/// What loading, copying and JSON need to know of a field's C++ type. Only the members of its kind are set.
struct FieldType {
    enum class Kind {
        boolean,
        integer,
        longInteger,
        real,
        longReal,
        text,
        vector,
        color,
        edges,
        enumeration,  // an `enum class` over int
        custom,       // a value with `void Read(const Node&)`
        reference,
        assetReference,
        templateReference,
        actions,
        list,
        optional,
        map,     // from text
        record,  // a value with `void Describe(Schema&)`
    };
    using EntryVisitor = std::function<void(const std::string& key, void* value)>;

    Kind kind;
    // Null when the type has no default constructor. The result destroys its value as the real
    // type, although it is held as void.
    std::shared_ptr<void> (*make)() = nullptr;
    /// For every kind that holds no other fields.
    void (*assign)(const void* from, void* to) = nullptr;

    // Indexed by value minus `lowestNamedValue`, with an empty name where no enumerator has that
    // value.
    std::span<const std::string_view> names;
    void (*read)(void* value, const Node& node) = nullptr;

    // Set for the three reference kinds. `cast` returns null when the entity is not of the target
    // type.
    const std::type_info* target = nullptr;
    void* (*cast)(Entity& entity) = nullptr;

    /// What a container holds, or what an action list passes.
    const FieldType& (*element)() = nullptr;
    // Left null for maps, which are walked with `forEach` instead.
    std::size_t (*size)(const void* container) = nullptr;
    /// Empties the container, then fills it with default values.
    void (*reset)(void* container, std::size_t count) = nullptr;
    // The address holds until the container is reset or changes its size. The index is not
    // checked.
    void* (*at)(void* container, std::size_t index) = nullptr;
    // Adds a default value when the key is new.
    void* (*atKey)(void* map, const std::string& key) = nullptr;
    void (*forEach)(void* map, const EntryVisitor& visit) = nullptr;

    void (*describe)(void* record, Schema& schema) = nullptr;
    AuthoredActions& (*actions)(void* list) = nullptr;
};

template <class T>
const FieldType& FieldTypeOf();

namespace detail {

// Tells whether a type is made from a template: true for `std::vector<int>` with `std::vector`,
// false for `int`.
template <class T, template <class...> class Of>
inline constexpr bool isInstance = false;
template <template <class...> class Of, class... Args>
inline constexpr bool isInstance<Of<Args...>, Of> = true;

template <class T>
constexpr FieldType ValueType(FieldType::Kind kind) {
    return {.kind = kind,
            .assign = [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); }};
}

template <class T>
constexpr FieldType ReferenceType(FieldType::Kind kind) {
    using Target = std::remove_cvref_t<decltype(*std::declval<T>())>;
    // Copying a reference copies the handle, not the entity it points to.
    FieldType type = ValueType<T>(kind);
    type.target = &typeid(Target);
    // The result points to the `Target` part of the entity, which need not share the entity's
    // address, so it may only be cast back to `Target`.
    type.cast = [](Entity& entity) -> void* { return dynamic_cast<Target*>(&entity); };
    return type;
}

// The pointer is there only for its type, from which `Value` is deduced; it is null and never
// read.
template <class... Value>
constexpr FieldType ActionsType(ActionList<Value...>*) {
    // A list that passes nothing leaves `element` null, and then each action with a parameter
    // needs a written argument. With several passed types the last one would stay.
    FieldType type{.kind = FieldType::Kind::actions};
    ((type.element = &FieldTypeOf<std::remove_cvref_t<Value>>), ...);
    // The cast goes through the real list type, which lets the compiler find the base within it.
    type.actions = [](void* list) -> AuthoredActions& { return *static_cast<ActionList<Value...>*>(list); };
    return type;
}

template <class T>
constexpr FieldType ListType() {
    // The parentheses in `T(count)` matter: for a list of int, braces around 3 would make one
    // element instead of three.
    return {.kind = FieldType::Kind::list,
            .element = &FieldTypeOf<typename T::value_type>,
            .size = [](const void* list) { return static_cast<const T*>(list)->size(); },
            .reset = [](void* list, std::size_t count) { *static_cast<T*>(list) = T(count); },
            .at = [](void* list, std::size_t index) -> void* { return &(*static_cast<T*>(list))[index]; }};
}

template <class T>
constexpr FieldType OptionalType() {
    return {.kind = FieldType::Kind::optional,
            .element = &FieldTypeOf<typename T::value_type>,
            .size = [](const void* value) -> std::size_t { return static_cast<const T*>(value)->has_value(); },
            .reset =
                [](void* value, std::size_t count) {
                    // Any count above 0 leaves one default value. `at` dereferences without a
                    // test, so it may be called only while there is a value.
                    static_cast<T*>(value)->reset();
                    if (count > 0) *static_cast<T*>(value) = typename T::value_type();
                },
            .at = [](void* value, std::size_t) -> void* { return &**static_cast<T*>(value); }};
}

template <class T>
constexpr FieldType MapType() {
    // The count is ignored, as entries come into being through `atKey`.
    return {.kind = FieldType::Kind::map,
            .element = &FieldTypeOf<typename T::mapped_type>,
            .reset = [](void* map, std::size_t) { static_cast<T*>(map)->clear(); },
            .atKey = [](void* map, const std::string& key) -> void* { return &(*static_cast<T*>(map))[key]; },
            .forEach =
                [](void* map, const FieldType::EntryVisitor& visit) {
                    // Visits in key order and passes each value's address, so a visitor can change
                    // it in place.
                    for (auto& [key, value] : *static_cast<T*>(map)) visit(key, &value);
                }};
}

// The first matching branch wins, so a type with both `Read` and `Describe` is a custom value.
// Whatever matches nothing else is taken for a record and fails to compile without `Describe`.
template <class T>
constexpr FieldType Classify() {
    using enum FieldType::Kind;
    // clang-format off
    if constexpr (std::same_as<T, bool>) return ValueType<T>(boolean);
    else if constexpr (std::same_as<T, int>) return ValueType<T>(integer);
    else if constexpr (std::same_as<T, long>) return ValueType<T>(longInteger);
    else if constexpr (std::same_as<T, float>) return ValueType<T>(real);
    else if constexpr (std::same_as<T, double>) return ValueType<T>(longReal);
    else if constexpr (std::same_as<T, std::string>) return ValueType<T>(text);
    else if constexpr (std::same_as<T, Vec2>) return ValueType<T>(vector);
    else if constexpr (std::same_as<T, Color>) return ValueType<T>(color);
    else if constexpr (std::same_as<T, Edges>) return ValueType<T>(edges);
    else if constexpr (isInstance<T, Ref>) return ReferenceType<T>(reference);
    else if constexpr (isInstance<T, Asset>) return ReferenceType<T>(assetReference);
    else if constexpr (isInstance<T, Template>) return ReferenceType<T>(templateReference);
    else if constexpr (isInstance<T, ActionList>) return ActionsType(static_cast<T*>(nullptr));
    else if constexpr (isInstance<T, std::vector>) return ListType<T>();
    else if constexpr (isInstance<T, std::optional>) return OptionalType<T>();
    else if constexpr (isInstance<T, std::map>) return MapType<T>();
    // clang-format on
    else if constexpr (std::is_enum_v<T>) {
        // Enumerations are written as the bytes of an int, which would overrun a smaller type.
        static_assert(sizeof(T) == sizeof(int));
        FieldType type = ValueType<T>(enumeration);
        // The span stays valid because `enumNames` is a constant with static storage.
        type.names = enumNames<T>;
        return type;
    } else if constexpr (requires(T value, const Node& node) { value.Read(node); }) {
        FieldType type = ValueType<T>(custom);
        type.read = [](void* value, const Node& node) { static_cast<T*>(value)->Read(node); };
        return type;
    } else {
        // Records get no `assign`; their fields are reached one by one through `describe`.
        return {.kind = record,
                .describe = [](void* value, Schema& schema) { static_cast<T*>(value)->Describe(schema); }};
    }
}

}  // namespace detail

template <class T>
const FieldType& FieldTypeOf() {
    // Built at the first call and kept until the program ends, so references and addresses of it
    // can be stored and compared.
    static const FieldType type = [] {
        FieldType classified = detail::Classify<T>();
        if constexpr (std::is_default_constructible_v<T>)
            classified.make = [] {
                return std::shared_ptr<void>(new T(), +[](void* value) { delete static_cast<T*>(value); });
            };
        return classified;
    }();
    return type;
}

}  // namespace engine
