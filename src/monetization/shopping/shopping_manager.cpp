/*
 * Forwards shop calls to the engine that the remote catalogue holds, turning the game's product
 * ids into store ids on the way in and back again on the way out. Start-up runs in a fixed order:
 * the helper subscribes, a routine waits for the catalogue, the engine's events are hooked up, and
 * only then is the engine started. The engine's answers are raised again as this class's own
 * signals. Queries made before the catalogue is there get an empty or zero answer instead of an
 * error, except that ownership is then read from the local cache.
 */
#include "monetization/shopping/shopping_manager.hpp"

#include "belko_assets/logging/type_based_logger.hpp"
#include "belko_assets/storage/shopping_cache_manager.hpp"
#include "monetization/shopping/shopping_engine.hpp"
#include "monetization/shopping/shopping_helper.hpp"
#include "platform/settings.hpp"

namespace Monetization::Shopping {
namespace {

using BelkoAssets::Shopping::ShoppingCacheManager;

const engine::Registration<ShoppingManager> registration;

// Static accessors below reach these through engine::Slot, so a listener can subscribe without
// holding the manager.
struct Signals {
    engine::Signal<> initialized;
    engine::Signal<const std::string&> started, succeeded, failed;
};

// Has to live as long as the program: Products() wraps a reference to it and GetProductsOfType
// returns one into it.
const ShoppingData noCatalogue;

void Log(std::string_view line) {
    BelkoAssets::Utilities::TypeBasedLogger::Log<ShoppingManager>(line);
}

// Gives the product id itself back when the catalogue lacks the product or its store id is empty.
std::string StoreIdOf(const std::string& productId) {
    return ShoppingManager::Products().GetStoreIdForProduct(productId);
}

}  // namespace

// Null until the settings hold a catalogue, which is the condition StartOnceLoaded waits for.
Shopping_Remote* ShoppingManager::ShoppingRemote() {
    return Settings().ShoppingRemote().As<Shopping_Remote>();
}

ShoppingEngine* ShoppingManager::ShoppingEngine() {
    return ShoppingRemote() ? ShoppingRemote()->GlobalDoubleEngine() : nullptr;
}

ShoppingProductsWrapper ShoppingManager::Products() {
    return ShoppingRemote() ? ShoppingRemote()->Products() : ShoppingProductsWrapper(noCatalogue);
}

const std::vector<Product>& ShoppingManager::GetProductsOfType(const std::string& type) {
    // The empty fallback is not kept in the catalogue's own cache, so asking too early does not
    // fix an empty list for later calls.
    return ShoppingRemote() ? ShoppingRemote()->GetProductsOfType(type) : noCatalogue.products;
}

std::string ShoppingManager::DisplayNameOf(const std::string& storeId) {
    const Product* product = Products().GetProductFromStoreId(storeId);
    if (!product || product->Texts().empty()) return storeId;
    // A first text with the key "gems" is looked up as the term "Shop/gems".
    return engine::Localization::Translate("Shop/" + product->Texts().front().key);
}

std::vector<std::string> ShoppingManager::ProductIdOverrideQueries() {
    return ShoppingEngine() ? ShoppingEngine()->ProductIdOverrideQueries() : std::vector<std::string>();
}

bool ShoppingManager::IsInitialized() {
    return ShoppingEngine() && ShoppingEngine()->IsInitialized();
}

void ShoppingManager::Purchase(const std::string& productId) {
    // Raised before any check, so listeners hear of the start even when the failure follows at
    // once.
    PurchaseStarted().Raise(productId);
    // Without the payment service nothing can be settled, so no money may be taken.
    if (!ShoppingEngine() || platform::Config().paymentHost.empty()) return PurchaseFailed().Raise(productId);
    // Returns without a result; the outcome arrives later through OnEngineSucceeded or
    // OnEngineFailed, or within this very call.
    ShoppingEngine()->Purchase(StoreIdOf(productId));
}

void ShoppingManager::RestorePurchases() {
    if (ShoppingEngine()) ShoppingEngine()->RestorePurchases();
}

Decimal ShoppingManager::GetProductPrice(const std::string& productId) {
    return ShoppingEngine() ? ShoppingEngine()->GetProductPrice(StoreIdOf(productId)) : 0;
}

std::string ShoppingManager::GetProductPriceString(const std::string& productId) {
    return ShoppingEngine() ? ShoppingEngine()->GetProductPriceString(StoreIdOf(productId)) : "";
}

std::string ShoppingManager::GetProductCurrencyCode(const std::string& productId) {
    return ShoppingEngine() ? ShoppingEngine()->GetProductCurrencyCode(StoreIdOf(productId)) : "";
}

ProductType ShoppingManager::GetProductType(const std::string& productId) {
    const Product* product = Products()[productId];
    // Undefined for an unknown id also keeps OnEngineSucceeded from marking such a product as
    // owned.
    return product ? product->ProductType() : ProductType::Undefined;
}

bool ShoppingManager::GetProductIsPurchased(const std::string& productId) {
    // The engine is asked by store id, the cache by product id, which is the key that
    // OnEngineSucceeded writes under.
    return IsInitialized() ? ShoppingEngine()->GetProductIsPurchased(StoreIdOf(productId))
                           : ShoppingCacheManager::GetIsPurchased(productId);
}

bool ShoppingManager::GetAnyProductIsPurchased(const std::vector<std::string>& productIds) {
    // Stops at the first one owned; an empty list gives false.
    return std::ranges::any_of(productIds, [](const std::string& id) { return GetProductIsPurchased(id); });
}

engine::Signal<>& ShoppingManager::Initialized() {
    return engine::Slot<Signals>().initialized;
}

engine::Signal<const std::string&>& ShoppingManager::PurchaseStarted() {
    return engine::Slot<Signals>().started;
}

engine::Signal<const std::string&>& ShoppingManager::PurchaseSucceeded() {
    return engine::Slot<Signals>().succeeded;
}

engine::Signal<const std::string&>& ShoppingManager::PurchaseFailed() {
    return engine::Slot<Signals>().failed;
}

void ShoppingManager::Initialize_Internal() {
    // The function is passed, not its result, because the engine that answers it may not be loaded
    // yet.
    Product::SetOverrideProductIdQueries(ProductIdOverrideQueries);
    // It has to listen before an engine hands over the orders that the last run left open.
    ShoppingHelper::Instance().Initialize();
    StartRoutine(StartOnceLoaded());
}

engine::Routine ShoppingManager::StartOnceLoaded() {
    if (!ShoppingRemote()) Log("Waiting for shopping remote...");
    co_await engine::Until([] { return ShoppingRemote() != nullptr; });
    InitializeEngine();
}

void ShoppingManager::InitializeEngine() {
    Log("Initializing engine");
    auto& events = ShoppingEngine()->GetEvents();
    // Hooked up before Initialize, since an engine may report from within that call and the event
    // would be lost.
    events.PurchaseSucceeded.Add(this, &ShoppingManager::OnEngineSucceeded);
    events.PurchaseFailed.Add(this, &ShoppingManager::OnEngineFailed);
    events.Initialized.Add(this, [] { Initialized().Raise(); });
    ShoppingEngine()->Initialize();
}

void ShoppingManager::OnEngineSucceeded(const std::string& storeId) {
    // A store id unknown to the catalogue stays as it is. An empty one stays empty, gets the type
    // Undefined, skips the cache and is raised as the empty id that grants nothing.
    const std::string productId = Products().GetProductIdForStoreId(storeId);
    const ProductType type = GetProductType(productId);
    // Only lasting goods are remembered; a consumable can be bought again. The cache is written
    // before the signal, so a listener that reads it already finds the product owned.
    if (type == ProductType::NonConsumable || type == ProductType::Subscription)
        ShoppingCacheManager::SetIsPurchased(productId, true);
    PurchaseSucceeded().Raise(productId);
}

void ShoppingManager::OnEngineFailed(const std::string& storeId) {
    PurchaseFailed().Raise(Products().GetProductIdForStoreId(storeId));
}

void ShoppingManager::OnFocus(bool focused) {
    Log(fmt::format("Focus changed: {}", focused ? "True" : "False"));
    if (ShoppingEngine()) ShoppingEngine()->OnFocusChanged(focused);
}

void ShoppingManager::OnQuit() {
    Log("Quitting");
    if (ShoppingEngine()) ShoppingEngine()->OnAppQuit();
}

Decimal GetPrice(const Product* product) {
    return product ? ShoppingManager::GetProductPrice(product->ProductId()) : 0;
}

std::string GetPriceString(const Product* product) {
    const std::string price = product ? ShoppingManager::GetProductPriceString(product->ProductId()) : "";
    // An empty text and one of blanks alone both give npos, so " " is shown as "..." just as ""
    // is.
    return price.find_first_not_of(" \t\r\n") == std::string::npos ? "..." : price;
}

}  // namespace Monetization::Shopping
