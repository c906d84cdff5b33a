#include "monetization/shopping/decimal.hpp"

#include <fmt/core.h>

#include <cmath>

namespace Monetization::Shopping {

Decimal Decimal::Parse(std::string_view text) {
    constexpr std::size_t mostDigits = 15;
    std::string digits(text);
    const auto point = digits.find('.');
    if (point != std::string::npos) digits.erase(point, 1);
    if (digits.empty() || digits.size() > mostDigits || digits.find_first_not_of("0123456789") != std::string::npos)
        return {};
    // "4.99" has its point at 1 and leaves "499", so 3 - 1 = 2 decimals.
    return {std::stoll(digits), point == std::string::npos ? 0 : int(digits.size() - point)};
}

double Decimal::ToDouble() const {
    return double(units) / std::pow(10.0, decimals);
}

std::string Decimal::ToString() const {
    // Padding leaves a digit before the point: 5 units with 2 decimals become "005", then "0.05".
    std::string text = fmt::format("{:0{}}", units, decimals + 1);
    if (decimals > 0) text.insert(text.size() - decimals, ".");
    return text;
}

}  // namespace Monetization::Shopping
