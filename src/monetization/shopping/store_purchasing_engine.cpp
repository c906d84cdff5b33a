/*
 * Runs purchases through the platform's store, from connecting to confirming. Connect fetches the
 * products, starts listening for orders, fetches past purchases and only then marks the engine
 * ready. A purchase goes from Purchase to OnPurchasePending, on to the verifier, and ends in
 * FinishOrder, which delivers and confirms. Orders left open by an earlier run enter at
 * OnPurchasePending without a call to Purchase. Two pieces of state guard this path: isPurchasing
 * admits one purchase at a time, and receiptsBeingSettled holds the transactions now with the
 * verifier.
 */
#include "monetization/shopping/store_purchasing_engine.hpp"

#include "monetization/shopping/purchase_verifier.hpp"
#include "monetization/shopping/receipt_book.hpp"
#include "monetization/shopping/shopping_manager.hpp"
#include "platform/analytics.hpp"

using namespace Monetization::Shopping;

namespace {

const engine::Registration<GlobalEngine> registration;

platform::ProductKind GetStoreProductType(ProductType type) {
    switch (type) {
        case ProductType::Subscription: return platform::ProductKind::Subscription;
        case ProductType::NonConsumable: return platform::ProductKind::NonConsumable;
        // Undefined ends here as well, so a product of unknown type is offered as a consumable.
        default: return platform::ProductKind::Consumable;
    }
}

}  // namespace

void StorePurchasingEngine::Describe(engine::Schema& schema) {
    schema.Field("sandboxPrices", sandboxPrices);
}

// Any failed step logs and leaves the routine before SetInitialized, with no retry here. From then
// on Purchase refuses and prices stay 0 and empty.
engine::Routine StorePurchasingEngine::Connect() {
    Log("Waiting for the account services...");
    co_await engine::Until([] { return platform::Analytics().IsStarted(platform::OnlineService::Accounts); });

    Log("Initializing");
    platform::PurchaseService& store = platform::Store();
    // Added before connecting, so that a break during the attempt is logged too.
    store.disconnected.Add(this, [this](const std::string& message) { LogError("Initialization failed: " + message); });
    const auto connection = store.Connect();
    co_await connection.Wait();
    if (!connection.Succeeded()) co_return LogError("Initialization failed: " + connection.Error());
    Log("StoreController connected");

    const auto products = store.FetchProducts(Definitions());
    co_await products.Wait();
    if (!products.Succeeded()) co_return LogError("Failed to fetch products, reason: " + products.Error());
    // Has to be filled before SetInitialized, as FindProduct searches it as soon as the engine is
    // ready.
    fetchedProducts = products.Result();

    // Listening starts before past purchases are fetched, so an order the store offers again
    // meanwhile is not missed. Such an order can arrive before the engine is ready.
    store.purchasePending.Add(this, &StorePurchasingEngine::OnPurchasePending);
    store.purchaseFailed.Add(this, &StorePurchasingEngine::OnPurchaseFailed);
    const auto purchases = store.FetchPurchases();
    co_await purchases.Wait();
    if (!purchases.Succeeded()) co_return LogError("Failed to fetch purchases, error: " + purchases.Error());
    confirmedOrders = purchases.Result();
    SetInitialized();
    Log("Initialized");
}

std::vector<platform::ProductDefinition> StorePurchasingEngine::Definitions() const {
    std::vector<platform::ProductDefinition> definitions;
    for (const Product& product : ShoppingManager::Products()) {
        definitions.push_back({product.StoreId(), GetStoreProductType(product.ProductType())});
        // A product without an entry keeps the definition's default price.
        if (const auto price = sandboxPrices.find(product.StoreId()); price != sandboxPrices.end())
            definitions.back().sandboxPrice = price->second;
    }
    return definitions;
}

void StorePurchasingEngine::Purchase(const std::string& storeId) {
    // Each refusal also raises the failure event, so the caller gets an end to the purchase it
    // started.
    const auto refuse = [&](std::string_view reason) {
        Log(fmt::format("Purchasing('{}') failed, {}", storeId, reason));
        InvokePurchaseFailed(storeId);
    };
    // Tested first, because FindProduct also gives null before the engine is ready and the log
    // would then name the wrong reason.
    if (!IsInitialized()) return refuse("store not initialized");
    if (isPurchasing) return refuse("another purchase is pending");
    if (!FindProduct(storeId)) return refuse("could not find product");

    // Set before the store is called, in case it answers within the call.
    isPurchasing = true;
    Log("Purchasing product: " + storeId);
    platform::Store().Purchase(storeId);
}

void StorePurchasingEngine::OnPurchasePending(const platform::StoreOrder& order) {
    // The last run ended between granting and confirming.
    if (Monetization::ReceiptBook::WasGranted(order.transactionId)) return FinishOrder(order, true);
    // The store may offer an order again while the verifier still has it. insert gives false for
    // the second offer, which is dropped, so one transaction is not delivered by two verdicts.
    if (!receiptsBeingSettled.insert(order.transactionId).second) return;

    const platform::StoreProduct& product = order.product;
    // The verdict can come after this method has returned, so the callback holds its own copy of
    // the order. Any verdict other than Settled counts as not settled.
    PurchaseVerifier::VerifyPurchase(
        {"GooglePlay", order.transactionId, product.id, Decimal::Parse(product.price), product.currencyCode},
        [this, order](auto verdict) { FinishOrder(order, verdict == PurchaseVerifier::Verdict::Settled); });
}

void StorePurchasingEngine::FinishOrder(const platform::StoreOrder& order, bool isSettled) {
    // Released whatever the verdict, so an order that stays open can be verified again when the
    // store next offers it.
    receiptsBeingSettled.erase(order.transactionId);
    // Three ends are possible. Unsettled raises a failure and leaves the order open; settled and
    // delivered confirms it; settled but with Deliver returning false does neither, so the store
    // still has it to offer.
    if (!isSettled)
        InvokePurchaseFailed(order.product.id);
    else if (Deliver(order.product.id, order.transactionId))
        platform::Store().Confirm(order);
    isPurchasing = false;
}

void StorePurchasingEngine::OnPurchaseFailed(const platform::FailedOrder& order) {
    // Cleared before the event, so a listener that tries again at once is not refused as a second
    // purchase.
    isPurchasing = false;
    InvokePurchaseFailed(order.productId);
    Log(fmt::format("Purchasing '{}' reason: {}, details: {}", order.productId, NameOf(order.reason), order.details));
}

void StorePurchasingEngine::RestorePurchases() {
    if (IsInitialized()) Manager().StartRoutine(Restore());
}

engine::Routine StorePurchasingEngine::Restore() {
    const auto restoring = platform::Store().RestoreTransactions();
    co_await restoring.Wait();
    // A failure is only logged; no purchase event is raised from here.
    if (!restoring.Succeeded()) Log("Failed to restore purchases : " + restoring.Error());
}

const platform::StoreProduct* StorePurchasingEngine::FindProduct(const std::string& storeId) const {
    const auto product = std::ranges::find(fetchedProducts, storeId, &platform::StoreProduct::id);
    // The pointer leads into fetchedProducts and holds until that list is assigned again.
    return IsInitialized() && product != fetchedProducts.end() ? &*product : nullptr;
}

bool StorePurchasingEngine::GetProductIsPurchased(const std::string& storeId) {
    return FindProduct(storeId) &&
           std::ranges::any_of(confirmedOrders, [&](const auto& order) { return order.product.id == storeId; });
}

Decimal StorePurchasingEngine::GetProductPrice(const std::string& storeId) {
    const auto* product = FindProduct(storeId);
    // The number is parsed from the store's plain price, while the text for display comes
    // separately from priceText.
    return product ? Decimal::Parse(product->price) : 0;
}

std::string StorePurchasingEngine::GetProductPriceString(const std::string& storeId) {
    const auto* product = FindProduct(storeId);
    // The empty text is what GetPriceString turns into "...".
    return product ? product->priceText : "";
}

std::string StorePurchasingEngine::GetProductCurrencyCode(const std::string& storeId) {
    const auto* product = FindProduct(storeId);
    return product ? product->currencyCode : "";
}
