#pragma once

#include <functional>

#include "engine/text/localization.hpp"
#include "gamedata/catalogue/product.hpp"
#include "gamedata/remote/remote_config_data.hpp"

namespace Monetization::Shopping {

class ShoppingEngine;

struct ShoppingData {
    struct TermReference {
        std::string mTerm;

        void Describe(engine::Schema& schema);
    };

    TermReference nativeCurrencyKey;  // the name of the web gateway's currency
    std::vector<Product> products;

    void Describe(engine::Schema& schema);
    /// Each product's goods by the first product of the same id before.
    bool KeepPricesOf(const ShoppingData& had);
};

/// Look-ups in the catalogue as it is now. A fetch replaces it: copy a product that is to outlive the frame.
/// An empty id matches no product.
class ShoppingProductsWrapper {
public:
    explicit ShoppingProductsWrapper(const ShoppingData& data) : data(data) {}

    const ShoppingData& Data() const { return data; }
    int Count() const { return int(data.products.size()); }
    auto begin() const { return data.products.begin(); }
    auto end() const { return data.products.end(); }

    // Null when there is none.
    const Product* operator[](int position) const;
    const Product* operator[](std::string_view productId) const;
    const Product* GetProductFromStoreId(std::string_view storeId) const;
    std::vector<Product> FindAll(const std::function<bool(const Product&)>& matches) const;

    // An id that the catalogue lacks passes through unchanged.
    std::string GetStoreIdForProduct(const std::string& productId) const;
    std::string GetProductIdForStoreId(const std::string& storeId) const;

private:
    const ShoppingData& data;
};

/// The shop's catalogue, and the engines that sell it.
class Shopping_Remote : public RemoteConfigData<ShoppingData> {
public:
    void Describe(engine::Schema& schema) override;
    void Check(std::vector<std::string>& problems) override;

    ShoppingProductsWrapper Products() const { return ShoppingProductsWrapper(Data()); }
    /// Copied on the first request for a category. The list, and pointers into it, then hold for the run.
    const std::vector<Product>& GetProductsOfType(const std::string& type);
    ShoppingEngine* GlobalDoubleEngine() const { return globalDoubleEngine.Get(); }

private:
    engine::Asset<ShoppingEngine> localEngine, localDoubleEngine, globalEngine, globalDoubleEngine, noopEngine;
    std::map<std::string, std::vector<Product>> productsOfType;
};

}  // namespace Monetization::Shopping
