#pragma once

#include "monetization/shopping/payment_service.hpp"
#include "monetization/shopping/shopping_engine.hpp"

class NoticeTextManager;

namespace Monetization {

/// Sells through the web gateway: the player pays in the browser, and whenever the game comes to the front it asks
/// the payment service what has been paid. Prices are the English texts of the terms below "IAP/", in tomans.
class ZarinPalEngine : public Shopping::ShoppingEngine {
public:
    void Describe(engine::Schema& schema) override;
    bool IsGlobal() override { return false; }
    std::vector<std::string> ProductIdOverrideQueries() override { return {"zarin"}; }
    void Initialize() override;
    void OnFocusChanged(bool hasFocus) override;
    void Purchase(const std::string& storeId) override;
    void RestorePurchases() override { VerifyPurchases(); }

    bool GetProductIsPurchased(const std::string& storeId) override;
    Shopping::Decimal GetProductPrice(const std::string& storeId) override;
    std::string GetProductPriceString(const std::string& storeId) override;
    std::string GetProductCurrencyCode(const std::string&) override { return "IRR"; }

private:
    Shopping::Decimal PriceInRials(const std::string& storeId) { return GetProductPrice(storeId) * 10; }
    /// One check runs at a time. Asked for meanwhile, one more follows it.
    void VerifyPurchases();
    engine::Routine RunChecks();
    engine::Routine CheckPendingPayments();
    engine::Routine Settle(PaymentService::PendingPayment payment);

    /// Tells the player that no browser came up, so nothing can have been paid.
    engine::Asset<NoticeTextManager> noticeTextManager;
    engine::Term noBrowserNotice;
    engine::RoutineHandle checks;
    bool isCheckWanted = false;
};

}  // namespace Monetization
