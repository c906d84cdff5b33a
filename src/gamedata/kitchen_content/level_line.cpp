// The one-line form in which data writes a sub-level.

#include <fmt/ranges.h>

#include <charconv>

#include "gamedata/kitchen_content/level.hpp"

namespace {

using Rules = SubLevel::Rules;

/// Takes the text up to the next separator off the front, and the separator with it.
std::string_view TakeUntil(std::string_view& text, char separator) {
    // Without a separator, `find` gives `npos` and the whole text is taken. The `min` then keeps
    // the prefix within the text: "0+1" yields "0" and leaves "1", which in turn yields "1" and
    // leaves nothing.
    const std::string_view piece = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

template <class Number>
Number ReadNumber(std::string_view text) {
    Number number{};
    const char* const first = text.data();
    const char* const last = first + text.size();
    const auto [stop, error] = std::from_chars(first, last, number);
    // The whole text must be used up, so "60s" is refused, as is an empty text. Writing `!(number
    // >= 0)` instead of `number < 0` also refuses a NaN, which `from_chars` can read into a float.
    if (error != std::errc() || stop != last || !(number >= 0))
        throw std::invalid_argument(fmt::format("expected a number of 0 or more, not '{}'", text));
    return number;
}

// Tries the values from 0 until one has no name, so the enum's values must follow each other
// without a gap.
template <class Enum>
std::optional<Enum> Named(std::string_view name) {
    for (int value = 0; !engine::EnumName(Enum(value)).empty(); ++value)
        if (engine::EnumName(Enum(value)) == name) return Enum(value);
    return std::nullopt;
}

// Counts instead of flags, so that `Parse` can refuse a line with two limits or two goals as well
// as one with none.
struct Counts {
    int limits = 0, goals = 0;
};

// For a word without "=", `name` is the whole word and `value` is empty. Apart from limits and
// goals, a repeated setting is accepted and the last one wins.
void ReadSetting(Rules& rules, std::string_view word, Counts& counts) {
    std::string_view value = word;
    const std::string_view name = TakeUntil(value, '=');
    if (name == "time") {
        rules.myLimitType = SubLevel::LimitType::time;
        rules.timeLimit = ReadNumber<int>(value);
        ++counts.limits;
    } else if (name == "customers") {
        rules.myLimitType = SubLevel::LimitType::customerCount;
        rules.customerLimit = ReadNumber<int>(value);
        ++counts.limits;
    } else if (const auto goal = Named<SubLevel::GoalType>(name)) {
        rules.myGoalType = *goal;
        rules.goalAmount = ReadNumber<int>(value);
        ++counts.goals;
    } else if (name == "gap") {
        // `TakeUntil` shortens `value`, so this has to run before the next line looks at what is
        // left. "3-5" gives 3 and 5, while "4" alone gives 4 for both.
        const float shortest = ReadNumber<float>(TakeUntil(value, '-'));
        rules.timeBetweenCustomers = {shortest, value.empty() ? shortest : ReadNumber<float>(value)};
    } else if (word == "patience=infinite") {
        // Has to come before the numeric case, where `ReadNumber` would refuse "infinite".
        rules.infinitePatience = true;
    } else if (name == "patience") {
        rules.customerPatience = ReadNumber<float>(value);
    } else if (name == "gems") {
        rules.gemReward = ReadNumber<int>(value);
    } else if (word == "key") {
        // Compares the whole word, so "key=1" is an unknown word and not a key.
        rules.holdsKeyCard = true;
    } else if (const auto limit = Named<SubLevel::SecondaryLimitType>(word)) {
        rules.mySecondaryLimitType = *limit;
    } else {
        throw std::invalid_argument(fmt::format("unknown word '{}'", word));
    }
}

// "0+1" becomes dishes 0 and 1. Whether the kitchen has such dishes is not known here;
// `KitchenDatabase::CheckOrders` looks at that.
Order ReadOrder(std::string_view text) {
    Order order;
    while (!text.empty()) order.intDishes.push_back(ReadNumber<int>(TakeUntil(text, '+')));
    return order;
}

}  // namespace

Rules Rules::Parse(std::string_view line) {
    Rules rules;
    Counts counts;
    // Takes the settings off the front, which leaves the orders in `line`. Without a bar nothing
    // is left, and the line is refused below for want of orders. Doubled spaces give empty words,
    // which are skipped.
    for (std::string_view settings = TakeUntil(line, '|'); !settings.empty();)
        if (const auto word = TakeUntil(settings, ' '); !word.empty()) ReadSetting(rules, word, counts);
    if (counts.limits != 1) throw std::invalid_argument("expected one limit: time= or customers=");
    if (counts.goals != 1) throw std::invalid_argument("expected one goal: coins=, likes= or dishes=");

    while (!line.empty())
        if (const auto word = TakeUntil(line, ' '); !word.empty()) rules.orderList.push_back(ReadOrder(word));
    if (rules.orderList.empty()) throw std::invalid_argument("expected orders after a '|'");
    return rules;
}

// Writes only what is in force: the limit of the other type and a patience hidden by
// `infinitePatience` are dropped, and return as defaults when the line is parsed again. `{:g}`
// keeps six significant digits, so a gap of 12.34567 is written as 12.3457.
std::string Rules::ToLine() const {
    std::string line =
        myLimitType == LimitType::time ? fmt::format("time={}", timeLimit) : fmt::format("customers={}", customerLimit);
    line += fmt::format(" {}={} gap={:g}-{:g}", engine::EnumName(myGoalType), goalAmount, timeBetweenCustomers.x,
                        timeBetweenCustomers.y);
    line += infinitePatience ? " patience=infinite" : fmt::format(" patience={:g}", customerPatience);
    if (mySecondaryLimitType != SecondaryLimitType::none)
        line += fmt::format(" {}", engine::EnumName(mySecondaryLimitType));
    if (gemReward > 0) line += fmt::format(" gems={}", gemReward);
    line += holdsKeyCard ? " key |" : " |";
    for (const Order& order : orderList) line += fmt::format(" {}", fmt::join(order.intDishes, "+"));
    return line;
}
