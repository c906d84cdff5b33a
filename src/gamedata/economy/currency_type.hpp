#pragma once

/// Everything that can be counted, sold or given. Remote records hold the numbers and analytics the names.
enum class CurrencyType {
    Gem,
    Coin,
    Energy,
    NoBurn,
    DoubleProfit,
    InstantCook,
    Waiter,
    AddCustomers,
    AddTime,
    Pudding,
    Cupcake,
    SecondChance,
    None,
    Character,
};
