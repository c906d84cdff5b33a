#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"

namespace engine {

/// A component or asset type that data can name.
struct TypeInfo {
    const std::type_info* type;
    std::unique_ptr<Entity> (*create)();
    FrameCallbacks callbacks;
    std::string name;
};

class Registry {
public:
    static void Add(TypeInfo info);
    /// The types whose full name is `name` or, failing that, ends in it: "UiScreen", "PizzaDelivery.Manager".
    static std::vector<const TypeInfo*> Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& type);
    static std::vector<const TypeInfo*> All();
};

/// Makes types known to data. Each source file names its own: `const engine::Registration<Kettle> registration;`
template <class... Types>
struct Registration {
    Registration() { (Add<Types>(), ...); }

private:
    template <class T>
    static void Add() {
        FrameCallbacks callbacks;
        if constexpr (std::derived_from<T, Component>) callbacks = FrameCallbacksOf<T>();
        Registry::Add({&typeid(T), [] { return std::unique_ptr<Entity>(new T()); }, callbacks, {}});
    }
};

}  // namespace engine
