/*
 * Holds what the payment engines share: raising their events, logging, and granting an order once
 * per receipt.
 */
#include "monetization/shopping/shopping_engine.hpp"

#include "belko_assets/logging/type_based_logger.hpp"
#include "engine/text/unicode.hpp"
#include "foundation/save/file_based_prefs.hpp"
#include "monetization/shopping/receipt_book.hpp"
#include "monetization/start_up/monetization_manager.hpp"

namespace Monetization::Shopping {
namespace {
const engine::Registration<NoopEngine, LocalEngine> registration;
}

Decimal ShoppingEngine::ToNumber(std::string_view text) {
    return Decimal::Parse(engine::LatinDigitsOf(text));
}

engine::Component& ShoppingEngine::Manager() {
    return *engine::Ref<MonetizationManager>(MonetizationManager::Instance());
}

void ShoppingEngine::SetInitialized() {
    // Set before the event, so that listeners already find the engine initialized.
    isInitialized = true;
    engine::Guarded(this, [this] { events.Initialized.Raise(); });
}

// A screen that throws while it listens must not leave an order half done: hence the guards.
bool ShoppingEngine::Deliver(const std::string& storeId, const std::string& receipt) {
    if (!ReceiptBook::WasGranted(receipt)) {
        // Marked before the goods are granted, so a delivery repeated meanwhile grants nothing.
        // The save below comes after both, and also runs for a known receipt, whose earlier save
        // may have failed.
        ReceiptBook::MarkGranted(receipt);
        engine::Guarded(this, [&] { events.PurchaseSucceeded.Raise(storeId); });
    } else if (isPurchasing) {
        InvokePurchaseEnded();
    }
    return FileBasedPrefs::ManualySave();
}

void ShoppingEngine::InvokePurchaseFailed(const std::string& storeId) const {
    engine::Guarded(this, [&] { events.PurchaseFailed.Raise(storeId); });
}

void ShoppingEngine::InvokePurchaseEnded() const {
    // An empty store id stands for no product, so listeners must not grant anything for it.
    engine::Guarded(this, [this] { events.PurchaseSucceeded.Raise(""); });
}

void ShoppingEngine::Log(std::string_view line) const {
    // typeid(*this) names the concrete engine, so each one logs under its own type.
    BelkoAssets::Utilities::TypeBasedLogger::Log(typeid(*this), line);
}

void ShoppingEngine::LogError(std::string_view line) const {
    BelkoAssets::Utilities::TypeBasedLogger::LogError(typeid(*this), line);
}

}  // namespace Monetization::Shopping
