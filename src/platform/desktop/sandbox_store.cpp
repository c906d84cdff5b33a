/*
 * Plays the part of a shop with two lists of orders: pending ones, paid but not confirmed, and
 * owned ones, confirmed and not consumable. A purchase runs from the sheet through Pay, which
 * saves the order and announces it, to Confirm, which takes it off the pending list. News reaches
 * listeners through the frame queue rather than from inside the call that caused it. Both lists
 * are read back on construction, so an unconfirmed order can be announced again in a later run.
 */
#include "platform/desktop/sandbox_store.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/data/json_reader.hpp"
#include "platform/crypto.hpp"

namespace platform {

NLOHMANN_JSON_SERIALIZE_ENUM(ProductKind, {{ProductKind::Consumable, "consumable"},
                                           {ProductKind::NonConsumable, "nonConsumable"},
                                           {ProductKind::Subscription, "subscription"}})
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StoreProduct, id, kind, price, priceText, currencyCode)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StoreOrder, product, transactionId)

namespace {

// The pointer leads into the vector, so it holds only until that vector next changes.
const StoreOrder* OrderOf(const std::vector<StoreOrder>& orders, const std::string& productId) {
    const auto order = std::ranges::find(orders, productId, [](const StoreOrder& each) { return each.product.id; });
    return order == orders.end() ? nullptr : &*order;
}

}  // namespace

SandboxStore::SandboxStore(Storage& storage, FrameQueue& queue, Prompt<StoreProduct>& sheet)
    : storage(storage), queue(queue), sheet(sheet) {
    const auto text = storage.Read(fileName);
    if (!text) return;
    try {
        const auto json = engine::ReadJsonText(*text);
        json.at("pending").get_to(pending);
        json.at("owned").get_to(owned);
    } catch (const std::exception& error) {
        engine::Log::Error("{} is damaged: {}", fileName, error.what());
    }
}

void SandboxStore::Save() {
    const nlohmann::json json{{"pending", pending}, {"owned", owned}};
    storage.Write(fileName, json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
}

Task<std::vector<StoreProduct>> SandboxStore::FetchProducts(const std::vector<ProductDefinition>& definitions) {
    products.clear();
    // A price of 4.99 is shown as $4.99; the bare price is kept beside it.
    for (const auto& [id, kind, price] : definitions) products.push_back({id, kind, price, "$" + price, "USD"});
    return Task<std::vector<StoreProduct>>::Completed(products);
}

Task<std::vector<StoreOrder>> SandboxStore::FetchPurchases() {
    // The result holds the owned orders alone. Pending ones arrive separately, as announcements
    // from the queue.
    RestoreTransactions();
    return Task<std::vector<StoreOrder>>::Completed(owned);
}

Task<> SandboxStore::RestoreTransactions() {
    for (const StoreOrder& order : pending) Announce(order);
    return Task<>::Completed();
}

void SandboxStore::Purchase(const std::string& productId) {
    using enum PurchaseFailureReason;
    // Looks among the products of the latest FetchProducts, so before that call each purchase is
    // refused as unavailable.
    const auto product = std::ranges::find(products, productId, &StoreProduct::id);
    if (product == products.end()) return Refuse(productId, ProductUnavailable, "The store has no such product");
    // Consumables are not added to the owned list when confirmed, so they pass this check and can
    // be bought again.
    if (OrderOf(owned, productId)) return Refuse(productId, DuplicateTransaction, "Already owned");

    // The answer may come after the product list has been filled anew, so the callback holds its
    // own copy of the product.
    const bool isShown = sheet.Ask(*product, [this, chosen = *product](bool isPaid) {
        if (isPaid)
            Pay(chosen);
        else
            Refuse(chosen.id, UserCancelled, "The sheet was closed");
    });
    if (!isShown) Refuse(productId, PurchasingUnavailable, "The sheet cannot be shown");
}

void SandboxStore::Pay(const StoreProduct& product) {
    // Whoever tries again after a failed settlement has paid already.
    if (const StoreOrder* unsettled = OrderOf(pending, product.id)) return Announce(*unsettled);

    pending.push_back({product, "sandbox-" + ToHex(SecureRandomBytes(12))});
    // Saved before it is announced, so that the order is already on record when a listener hears
    // of it.
    Save();
    Announce(pending.back());
}

void SandboxStore::Confirm(const StoreOrder& order) {
    // Matched by transaction, not by product. Confirming the same order twice finds nothing the
    // second time and changes nothing.
    const auto entry = std::ranges::find(pending, order.transactionId, &StoreOrder::transactionId);
    if (entry == pending.end()) return;
    // Has to come before the erase, which ends the entry being copied.
    if (entry->product.kind != ProductKind::Consumable) owned.push_back(*entry);
    pending.erase(entry);
    Save();
}

void SandboxStore::Announce(const StoreOrder& order) {
    queue.Post([this, order] {
        // Looked up when the queue runs, not when posting: an order announced twice may have been
        // confirmed after the first time, and then the second is dropped. The order is captured by
        // value because the pending list may have changed by then.
        const bool isStillPending = std::ranges::count(pending, order.transactionId, &StoreOrder::transactionId) > 0;
        if (isStillPending) purchasePending.Raise(order);
    });
}

void SandboxStore::Refuse(const std::string& productId, PurchaseFailureReason reason, std::string details) {
    queue.Post([this, order = FailedOrder{productId, reason, std::move(details)}] { purchaseFailed.Raise(order); });
}

}  // namespace platform
