#pragma once

#include "engine/engine.hpp"
#include "monetization/shopping/decimal.hpp"

namespace Monetization::Shopping {

/// A payment channel. It knows products by their store ids.
class ShoppingEngine : public engine::DataAsset {
public:
    struct Events {
        engine::Signal<> Initialized;
        engine::Signal<const std::string&> PurchaseSucceeded, PurchaseFailed;
    };

    /// The digits of a text, in whatever script, as one number: "25,000" is 25000, and "1.99" is 199.
    static Decimal ToNumber(std::string_view text);

    virtual Events& GetEvents() { return events; }
    bool IsInitialized() const { return isInitialized; }
    bool IsPurchasing() const { return isPurchasing; }
    /// How analytics reports this channel.
    virtual bool IsGlobal() = 0;
    /// The words that pick a product's id for this store.
    virtual std::vector<std::string> ProductIdOverrideQueries() = 0;

    virtual void Initialize() = 0;
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnAppQuit() {}
    virtual void Purchase(const std::string& storeId) = 0;
    virtual void RestorePurchases() = 0;

    virtual bool GetProductIsPurchased(const std::string& storeId) = 0;
    virtual Decimal GetProductPrice(const std::string& storeId) = 0;
    virtual std::string GetProductPriceString(const std::string& storeId) = 0;
    virtual std::string GetProductCurrencyCode(const std::string& storeId) = 0;

protected:
    /// Hosts the engine's routines, through every change of scene.
    static engine::Component& Manager();

    void SetInitialized();
    /// Has the goods of a settled order granted, unless that receipt's have been before, and saves.
    /// False when they could not be saved: the order must then stay open.
    bool Deliver(const std::string& storeId, const std::string& receipt);
    void InvokePurchaseFailed(const std::string& storeId) const;
    /// Tells whoever waits for a purchase that it has ended with nothing to grant.
    void InvokePurchaseEnded() const;

    void Log(std::string_view line) const;
    void LogError(std::string_view line) const;

    bool isPurchasing = false;

private:
    Events events;
    bool isInitialized = false;
};

/// Sells nothing, and never becomes ready.
class NoopEngine : public ShoppingEngine {
public:
    void Describe(engine::Schema& schema) override { schema.Field("isGlobal", isGlobal); }

    bool IsGlobal() override { return isGlobal; }
    std::vector<std::string> ProductIdOverrideQueries() override { return {}; }
    void Initialize() override {}
    void Purchase(const std::string&) override {}
    void RestorePurchases() override {}
    bool GetProductIsPurchased(const std::string&) override { return false; }
    Decimal GetProductPrice(const std::string&) override { return 0; }
    std::string GetProductPriceString(const std::string&) override { return ""; }
    std::string GetProductCurrencyCode(const std::string&) override { return ""; }

private:
    bool isGlobal = false;
};

/// The place of a store of the home market.
class LocalEngine : public NoopEngine {};

}  // namespace Monetization::Shopping
