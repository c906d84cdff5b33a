#pragma once

#include <set>

#include "monetization/shopping/shopping_engine.hpp"
#include "platform/store.hpp"

/// Sells through the platform's store. An order is confirmed only once it is settled, granted and saved; until then
/// the store offers it again at every start.
class StorePurchasingEngine : public Monetization::Shopping::ShoppingEngine {
public:
    using Decimal = Monetization::Shopping::Decimal;

    void Describe(engine::Schema& schema) override;

    bool IsGlobal() override { return true; }
    std::vector<std::string> ProductIdOverrideQueries() override { return {"play", "google"}; }
    void Initialize() override { Manager().StartRoutine(Connect()); }
    void Purchase(const std::string& storeId) override;
    void RestorePurchases() override;

    /// Knows the orders that were confirmed before this run.
    bool GetProductIsPurchased(const std::string& storeId) override;
    Decimal GetProductPrice(const std::string& storeId) override;
    std::string GetProductPriceString(const std::string& storeId) override;
    std::string GetProductCurrencyCode(const std::string& storeId) override;

private:
    engine::Routine Connect();
    engine::Routine Restore();
    std::vector<platform::ProductDefinition> Definitions() const;
    /// Null until the engine is ready.
    const platform::StoreProduct* FindProduct(const std::string& storeId) const;
    void OnPurchasePending(const platform::StoreOrder& order);
    void FinishOrder(const platform::StoreOrder& order, bool isSettled);
    void OnPurchaseFailed(const platform::FailedOrder& order);

    /// Dollars by store id, for a store that has no price list of its own.
    std::map<std::string, std::string> sandboxPrices;
    std::vector<platform::StoreProduct> fetchedProducts;
    std::vector<platform::StoreOrder> confirmedOrders;
    std::set<std::string> receiptsBeingSettled;
};

namespace Monetization::Shopping {
class GlobalEngine : public StorePurchasingEngine {};
}  // namespace Monetization::Shopping
