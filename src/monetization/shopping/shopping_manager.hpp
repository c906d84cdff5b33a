#pragma once

#include "engine/engine.hpp"
#include "monetization/shopping/decimal.hpp"
#include "monetization/shopping/shopping_remote.hpp"
#include "monetization/start_up/monetization_manager.hpp"

namespace Monetization::Shopping {

/// The one front to the payment channels. Callers name products by the game's ids; only the engines see a store's.
/// Until the catalogue has loaded there are no products, prices are 0 and empty, and a purchase fails.
class ShoppingManager : public MTSingleton<ShoppingManager> {
public:
    static Shopping_Remote* ShoppingRemote();
    static Shopping::ShoppingEngine* ShoppingEngine();
    static ShoppingProductsWrapper Products();
    /// The list, and pointers into it, hold for the run.
    static const std::vector<Product>& GetProductsOfType(const std::string& type);
    /// What a payment page calls a product: its first text, or else the store id itself.
    static std::string DisplayNameOf(const std::string& storeId);
    static std::vector<std::string> ProductIdOverrideQueries();
    /// Stays false behind a double engine: listen to `Initialized` instead.
    static bool IsInitialized();

    /// Screens go through `ShoppingHelper::Purchase`.
    static void Purchase(const std::string& productId);
    static void RestorePurchases();

    static Decimal GetProductPrice(const std::string& productId);
    static std::string GetProductPriceString(const std::string& productId);
    static std::string GetProductCurrencyCode(const std::string& productId);
    static ProductType GetProductType(const std::string& productId);
    static bool GetProductIsPurchased(const std::string& productId);
    static bool GetProductIsPurchased(const Product& product) { return GetProductIsPurchased(product.ProductId()); }
    static bool GetAnyProductIsPurchased(const std::vector<std::string>& productIds);

    /// Raised once, when prices can be had.
    static engine::Signal<>& Initialized();
    static engine::Signal<const std::string&>& PurchaseStarted();
    /// An empty id says that a purchase has ended with nothing to grant.
    static engine::Signal<const std::string&>& PurchaseSucceeded();
    static engine::Signal<const std::string&>& PurchaseFailed();

    void OnFocus(bool focused) override;
    void OnQuit() override;

private:
    void Initialize_Internal() override;
    engine::Routine StartOnceLoaded();
    void InitializeEngine();
    void OnEngineSucceeded(const std::string& storeId);
    void OnEngineFailed(const std::string& storeId);
};

/// 0 for no product.
Decimal GetPrice(const Product* product);
/// What a price tag shows: "..." for no product, or while the price is unknown.
std::string GetPriceString(const Product* product);

}  // namespace Monetization::Shopping
