#pragma once

#include <optional>
#include <string_view>

#include "engine/text/localization.hpp"
#include "gamedata/catalogue/product.hpp"

// The catalogue is remote data, so nothing here trusts it.

using Monetization::Shopping::Item;
using Monetization::Shopping::Product;

/// A product without goods is not put on sale.
inline bool HasGoods(const Product& product) {
    return !product.Items().empty();
}

/// The first product of a category that has goods, or null.
const Product* FirstOnSale(const std::string& type);

/// These two give no term when the product has no such text, or the game no translation of it.
engine::Term NameOf(const Product& product);
engine::Term TextOf(const Product& product, std::string_view tag);

/// The first of its goods of that type, or null.
const Item* FindItem(const Product& product, CurrencyType type);
int AmountOf(const Product& product, CurrencyType type, int fallback = 0);

/// Nothing, unless the whole text is an integer.
std::optional<int> ParseInteger(std::string_view text);
