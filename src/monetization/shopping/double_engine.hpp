#pragma once

#include "monetization/shopping/shopping_engine.hpp"

namespace Monetization::Shopping {

/// Chooses one of two engines at its first use, and passes everything on to it for the rest of the run.
/// Its own `IsInitialized` stays false.
class DoubleEngine : public ShoppingEngine {
public:
    Events& GetEvents() override { return Impl().GetEvents(); }
    bool IsGlobal() override { return Impl().IsGlobal(); }
    std::vector<std::string> ProductIdOverrideQueries() override { return Impl().ProductIdOverrideQueries(); }
    void Initialize() override { Impl().Initialize(); }
    void OnFocusChanged(bool hasFocus) override { Impl().OnFocusChanged(hasFocus); }
    void OnAppQuit() override { Impl().OnAppQuit(); }
    void Purchase(const std::string& id) override { Impl().Purchase(id); }
    void RestorePurchases() override { Impl().RestorePurchases(); }
    bool GetProductIsPurchased(const std::string& id) override { return Impl().GetProductIsPurchased(id); }
    Decimal GetProductPrice(const std::string& id) override { return Impl().GetProductPrice(id); }
    std::string GetProductPriceString(const std::string& id) override { return Impl().GetProductPriceString(id); }
    std::string GetProductCurrencyCode(const std::string& id) override { return Impl().GetProductCurrencyCode(id); }

private:
    virtual ShoppingEngine& Choose() const = 0;
    ShoppingEngine& Impl();

    engine::Asset<ShoppingEngine> impl;
};

/// The web gateway for those who play in Persian in Iran's time zone, and the store for everybody else.
class GlobalDoubleEngine : public DoubleEngine {
public:
    void Describe(engine::Schema& schema) override;

private:
    ShoppingEngine& Choose() const override;

    engine::Asset<ShoppingEngine> globalEngine, zarinPalEngine;
};

/// The home market's store where it is installed, else the web gateway.
class LocalDoubleEngine : public DoubleEngine {
public:
    static constexpr std::string_view localEngineBundleId = "";

    void Describe(engine::Schema& schema) override;

private:
    ShoppingEngine& Choose() const override;

    engine::Asset<ShoppingEngine> localEngine, zarinPalEngine;
};

}  // namespace Monetization::Shopping
