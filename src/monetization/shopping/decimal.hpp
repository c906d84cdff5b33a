#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Monetization::Shopping {

/// An exact amount of money. It keeps the decimals it was written with, and reads the same in every language.
class Decimal {
public:
    Decimal(std::int64_t whole = 0) : units(whole) {}
    /// Reads "12" or "4.99". Anything else, or more than 15 digits, gives 0.
    static Decimal Parse(std::string_view text);

    Decimal operator*(int factor) const { return {units * factor, decimals}; }
    Decimal DividedByPowerOfTen(int exponent) const { return {units, decimals + exponent}; }
    bool IsPositive() const { return units > 0; }

    double ToDouble() const;
    /// Never in exponent form.
    std::string ToString() const;

private:
    Decimal(std::int64_t units, int decimals) : units(units), decimals(decimals) {}

    std::int64_t units;
    int decimals = 0;
};

}  // namespace Monetization::Shopping
