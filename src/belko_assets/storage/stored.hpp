#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "engine/core/math.hpp"

namespace BelkoAssets {

/// A property that lives in a store: it holds nothing but its key, and reads or writes on every use.
///
///     PrefInt streak{"DailyBonusStreak"};
///     streak += 1;
///
/// `Store` has static `Read(key, fallback)` and `Write(key, value)` for each type that it can hold.
template <class Store, class T>
class Stored {
public:
    explicit Stored(std::string key, T defaultValue = {})
        : key(std::move(key)), defaultValue(std::move(defaultValue)) {}
    Stored(const Stored&) = default;
    /// It could mean "copy the value" or "take the other key": say `Set(other.Get())`.
    Stored& operator=(const Stored&) = delete;

    const std::string& Key() const { return key; }
    T Get() const { return Store::Read(key, defaultValue); }
    void Set(const T& value) const { Store::Write(key, value); }

    operator T() const { return Get(); }
    void operator=(const T& value) const { Set(value); }
    void operator+=(const T& amount) const {
        if constexpr (isCount)
            Set(engine::AddSaturated(Get(), amount));
        else
            Set(Get() + amount);
    }
    void operator-=(const T& amount) const {
        if constexpr (isCount)
            Set(engine::SubtractSaturated(Get(), amount));
        else
            Set(Get() - amount);
    }
    void operator++() const { *this += 1; }

    // For the stores that have `Has(key)` and `Delete(key)`.
    bool Exists() const { return Store::Has(key); }
    void Delete() const { Store::Delete(key); }

private:
    // A stored count may have been written by anyone, so at the ends of its range it stays there instead of wrapping.
    static constexpr bool isCount = std::integral<T> && !std::same_as<T, bool>;

    std::string key;
    T defaultValue;
};

}  // namespace BelkoAssets
