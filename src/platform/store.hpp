#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.hpp"
#include "platform/prompt.hpp"
#include "platform/task.hpp"

namespace platform {

enum class ProductKind { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    ProductKind kind = ProductKind::Consumable;
    /// In dollars, as decimal text. A real store has a price list of its own; the sandbox charges this.
    std::string sandboxPrice = "0.99";
};

struct StoreProduct {
    std::string id;
    ProductKind kind = ProductKind::Consumable;
    std::string price;      // decimal text: "4.99"
    std::string priceText;  // "$4.99"
    std::string currencyCode;
};

struct StoreOrder {
    StoreProduct product;
    std::string transactionId;  // the receipt: keep it out of logs
};

enum class PurchaseFailureReason { PurchasingUnavailable, ProductUnavailable, DuplicateTransaction, UserCancelled };

struct FailedOrder {
    std::string productId;
    PurchaseFailureReason reason = PurchaseFailureReason::PurchasingUnavailable;
    std::string details;
};

/// In-app purchases. A paid order stays pending, across restarts, until the game confirms that it has
/// handed over the goods. The signals are raised at the start of a frame, never inside a call.
class PurchaseService {
public:
    virtual ~PurchaseService() = default;

    virtual Task<> Connect() = 0;
    virtual Task<std::vector<StoreProduct>> FetchProducts(const std::vector<ProductDefinition>& definitions) = 0;
    /// The confirmed orders of what is owned for good. Each order still pending then raises `purchasePending`.
    virtual Task<std::vector<StoreOrder>> FetchPurchases() = 0;
    /// Ends in `purchasePending` or `purchaseFailed`.
    virtual void Purchase(const std::string& productId) = 0;
    virtual void Confirm(const StoreOrder& order) = 0;
    /// Raises `purchasePending` again for each order still pending.
    virtual Task<> RestoreTransactions() = 0;

    engine::Signal<const StoreOrder&> purchasePending;
    engine::Signal<const FailedOrder&> purchaseFailed;
    engine::Signal<const std::string&> disconnected;
};

const char* NameOf(PurchaseFailureReason reason);

PurchaseService& Store();
/// The sandbox store's confirmation sheet. Answer true to pay.
Prompt<StoreProduct>& StoreSheet();

}  // namespace platform
