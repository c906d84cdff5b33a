/*
 * Holds the catalogue's look-ups, its content check and the lists by category. Look-ups search the
 * product list from the front and return pointers into it, so they last only as long as that data.
 * GetProductsOfType copies instead, through FindAll, and so keeps its lists through a later fetch.
 */
#include "monetization/shopping/shopping_remote.hpp"

#include <algorithm>
#include <set>

#include "monetization/shopping/shopping_engine.hpp"

namespace Monetization::Shopping {
namespace {

const engine::Registration<Shopping_Remote> registration;

// Linear, and the first match wins when two products share an id.
template <class IdOf>
const Product* FindById(const std::vector<Product>& products, std::string_view id, IdOf idOf) {
    const auto product = std::ranges::find(products, id, idOf);
    // A product without a store id has an empty one, which a search for "" would otherwise match.
    return id.empty() || product == products.end() ? nullptr : &*product;
}

}  // namespace

void ShoppingData::TermReference::Describe(engine::Schema& schema) {
    schema.Field("mTerm", mTerm);
}

void ShoppingData::Describe(engine::Schema& schema) {
    schema.Field("nativeCurrencyKey", nativeCurrencyKey);
    schema.Field("products", products);
}

bool ShoppingData::KeepPricesOf(const ShoppingData& had) {
    bool kept = false;
    for (Product& product : products) {
        const auto before = std::ranges::find(had.products, product.ProductId(), &Product::ProductId);
        // Each product is visited even once kept is true, as |= does not stop early. One that had
        // no forerunner is given an empty product to compare with.
        kept |= product.KeepPricesOf(before != had.products.end() ? *before : Product{});
    }
    return kept;
}

const Product* ShoppingProductsWrapper::operator[](int position) const {
    // With 3 products, 0 to 2 give a product; -1 and 3 give null.
    return position >= 0 && position < Count() ? &data.products[position] : nullptr;
}

const Product* ShoppingProductsWrapper::operator[](std::string_view productId) const {
    return FindById(data.products, productId, &Product::ProductId);
}

const Product* ShoppingProductsWrapper::GetProductFromStoreId(std::string_view storeId) const {
    return FindById(data.products, storeId, &Product::StoreId);
}

std::vector<Product> ShoppingProductsWrapper::FindAll(const std::function<bool(const Product&)>& matches) const {
    std::vector<Product> found;
    std::ranges::copy_if(data.products, std::back_inserter(found), matches);
    return found;
}

std::string ShoppingProductsWrapper::GetStoreIdForProduct(const std::string& productId) const {
    const Product* product = (*this)[productId];
    // A product "gems" without a store id is sold as "gems". On the way back no store id matches
    // "gems", so it passes through and names the same product.
    return product && !product->StoreId().empty() ? product->StoreId() : productId;
}

std::string ShoppingProductsWrapper::GetProductIdForStoreId(const std::string& storeId) const {
    const Product* product = GetProductFromStoreId(storeId);
    return product ? product->ProductId() : storeId;
}

void Shopping_Remote::Describe(engine::Schema& schema) {
    RemoteConfigData::Describe(schema);
    schema.Field("localEngine", localEngine);
    schema.Field("localDoubleEngine", localDoubleEngine);
    schema.Field("globalEngine", globalEngine);
    // Required, being the engine that GlobalDoubleEngine() hands to the manager.
    schema.Required("globalDoubleEngine", globalDoubleEngine);
    schema.Field("noopEngine", noopEngine);
}

// Gathers every problem instead of stopping at the first, so one product may add several lines.
void Shopping_Remote::Check(std::vector<std::string>& problems) {
    std::set<std::string> ids;
    for (const Product& product : Data().products) {
        const auto report = [&](const std::string& problem) {
            problems.push_back(fmt::format("product '{}' {}", product.ProductId(), problem));
        };
        // Of two products with the same id, the second is reported, as its insert finds the id
        // taken.
        if (product.ProductId().empty() || !ids.insert(product.ProductId()).second) report("needs an id of its own");
        if (product.Items().empty()) report("grants nothing");
        if (product.Texts().empty()) report("has no name");
        // A key that is a positive number, such as "500", needs no term; "gems" needs "Shop/gems".
        for (const auto& [tag, key] : product.Texts())
            if (!Decimal::Parse(key).IsPositive() && !engine::Localization::HasTerm("Shop/" + key))
                report("lacks the term Shop/" + key);
    }
}

const std::vector<Product>& Shopping_Remote::GetProductsOfType(const std::string& type) {
    // A map keeps its entries in place when others are added, so lists handed out earlier stay
    // valid. A category without products is kept as an empty list too.
    const auto [entry, isNew] = productsOfType.try_emplace(type);
    if (isNew) entry->second = Products().FindAll([&](const Product& product) { return product.Type() == type; });
    return entry->second;
}

}  // namespace Monetization::Shopping
