#pragma once

#include <string>

#include "engine/data/schema.hpp"

/// A value that differs between the two phone systems. The desktop goes by the Android one.
template <class T>
struct PlatformBasedValue {
    void Describe(engine::Schema& schema) {
        schema.Field("androidValue", androidValue);
        schema.Field("iosValue", iosValue);
    }
    const T& CurrentValue() const { return androidValue; }
    operator const T&() const { return CurrentValue(); }

    T androidValue{}, iosValue{};
};

using PlatformBasedString = PlatformBasedValue<std::string>;
