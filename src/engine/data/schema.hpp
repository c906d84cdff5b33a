#pragma once

#include <string_view>
#include <vector>

#include "engine/data/field_type.hpp"

namespace engine {

/// The numbers that a field takes. Every number that is read is finite; a field may ask for more, which its list or
/// optional value asks of each of the numbers that it holds.
enum class Range { any, notNegative, aboveZero };

struct FieldInfo {
    std::string_view name;
    void* value;
    const FieldType* type;
    bool isRequired;
    Range range = Range::any;
};

namespace detail {

/// How an action's argument is kept: entities by reference, everything else by value.
template <class Parameter, class Bare = std::remove_cvref_t<Parameter>>
struct Argument {
    using Stored = Bare;
    static Bare& From(void* stored) { return *static_cast<Bare*>(stored); }
};
template <class Parameter, std::derived_from<Entity> Bare>
struct Argument<Parameter, Bare> {
    using Stored = Ref<Bare>;
    static Bare& From(void* stored) { return **static_cast<Stored*>(stored); }
};
template <class Parameter, class Target>
struct Argument<Parameter, Target*> {
    using Stored = Ref<std::remove_const_t<Target>>;
    static Target* From(void* stored) { return static_cast<Stored*>(stored)->Get(); }
};

}  // namespace detail

/// The fields and actions of one entity or record, as its `Describe` lists them. Names must be string literals.
class Schema {
public:
    /// For a component, this adds `enabled` and `SetEnabled` to what it lists itself.
    explicit Schema(Entity& entity);
    Schema(void* record, const FieldType& type) { type.describe(record, *this); }

    /// `range` is for a time, a count, a size or a speed that would make no sense, or no progress, outside it.
    template <class T>
    void Field(std::string_view name, T& value, Range range = Range::any) {
        fields.push_back({name, &value, &FieldTypeOf<T>(), false, range});
    }
    /// A field that data must give.
    template <class T>
    void Required(std::string_view name, T& value, Range range = Range::any) {
        fields.push_back({name, &value, &FieldTypeOf<T>(), true, range});
    }

    /// A method or static function with at most one parameter. Its result is dropped.
    template <class Class, class Result, class... Parameter>
    void Action(std::string_view name, Result (Class::*method)(Parameter...)) {
        AddAction<Class, Parameter...>(name, method);
    }
    template <class Class, class Result, class... Parameter>
    void Action(std::string_view name, Result (Class::*method)(Parameter...) const) {
        AddAction<Class, Parameter...>(name, method);
    }
    template <class Result, class... Parameter>
    void Action(std::string_view name, Result (*function)(Parameter...)) {
        AddAction<void, Parameter...>(name, function);
    }

    const std::vector<FieldInfo>& Fields() const { return fields; }
    const FieldInfo* FindField(std::string_view name) const;
    const ActionInfo* FindAction(std::string_view name) const;

private:
    template <class Class, class... Parameter, class Method>
    void AddAction(std::string_view name, Method method) {
        static_assert(sizeof...(Parameter) <= 1);
        ActionInfo action{.name = name, .method = AnyMethod(method)};
        ((action.parameter = &FieldTypeOf<typename detail::Argument<Parameter>::Stored>()), ...);
        action.call = [](AnyMethod stored, [[maybe_unused]] Entity& target, [[maybe_unused]] void* argument) {
            if constexpr (std::is_void_v<Class>)
                stored.As<Method>()(detail::Argument<Parameter>::From(argument)...);
            else
                (dynamic_cast<Class&>(target).*stored.As<Method>())(detail::Argument<Parameter>::From(argument)...);
        };
        actions.push_back(action);
    }

    std::vector<FieldInfo> fields;
    std::vector<ActionInfo> actions;
};

}  // namespace engine
