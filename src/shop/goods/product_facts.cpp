/*
 * Answers questions about a catalogue product, with an empty term, a null, a fallback or an empty
 * optional when there is no answer. Lists are searched from the front and the first match wins.
 * The pointers lead into the catalogue or the product passed in, so they must not outlive it.
 */
#include "shop/goods/product_facts.hpp"

#include <charconv>

#include "monetization/shopping/shopping_manager.hpp"

namespace {

// A key "sale" is looked up as "Shop/sale". An unknown key gives an empty term, which callers can
// test as false.
engine::Term TermOf(const Product::TextData& text) {
    std::string key = "Shop/" + text.key;
    return engine::Localization::HasTerm(key) ? engine::Term(std::move(key)) : engine::Term();
}

}  // namespace

const Product* FirstOnSale(const std::string& type) {
    const auto& products = Monetization::Shopping::ShoppingManager::GetProductsOfType(type);
    const auto found = std::ranges::find_if(products, HasGoods);
    return found == products.end() ? nullptr : &*found;
}

engine::Term NameOf(const Product& product) {
    // The first text serves as the name, whatever its tag.
    return product.Texts().empty() ? engine::Term() : TermOf(product.Texts().front());
}

engine::Term TextOf(const Product& product, std::string_view tag) {
    const auto found = std::ranges::find(product.Texts(), tag, &Product::TextData::tag);
    return found == product.Texts().end() ? engine::Term() : TermOf(*found);
}

const Item* FindItem(const Product& product, CurrencyType type) {
    const auto found = std::ranges::find(product.Items(), type, &Item::type);
    return found == product.Items().end() ? nullptr : &*found;
}

int AmountOf(const Product& product, CurrencyType type, int fallback) {
    const Item* item = FindItem(product, type);
    return item ? item->amount : fallback;
}

std::optional<int> ParseInteger(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Parsing must also have reached the end: "12" and "-3" pass, while "12a", "+12", an empty
    // text and a number too large for int give nothing.
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}
