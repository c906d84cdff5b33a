/*
 * Hands purchases for real money to ShoppingManager and grants the goods when its signals answer.
 * Purchase stores a copy of the product first; a success comes back as an id, is matched against
 * the catalogue or else against those copies, and runs through OnPurchased to RecieveItems and
 * Grant. Initialize has to run before the first signal is raised, since a success that finds no
 * listener grants nothing here.
 */
#include "monetization/shopping/shopping_helper.hpp"

#include "belko_assets/events/game_event.hpp"
#include "belko_assets/logging/type_based_logger.hpp"
#include "foundation/analytics/tovo_analytic_events.hpp"
#include "foundation/audio/audio_event.hpp"
#include "foundation/windows/notice.hpp"
#include "gamedata/economy/currency_flights.hpp"
#include "gamedata/economy/currency_provider.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "monetization/shopping/purchase_analytics.hpp"
#include "monetization/shopping/shopping_manager.hpp"

using namespace Monetization::Shopping;

namespace {

const engine::Registration<ShoppingHelper> registration;

// "early" may stand anywhere in the type, while the other two have to match whole: "level" counts,
// "level_2" does not.
bool IsSpecialOffer(const std::string& type) {
    return type == "custom" || type == "level" || type.find("early") != std::string::npos;
}

void ReportStocks(std::string_view name) {
    TovoAnalyticEvents::Firebase_ExtraInfo(name, CurrencyProvider::Instance().ResourceInfo_Currency());
}

}  // namespace

ShoppingHelper& ShoppingHelper::Instance() {
    return engine::Assets::Load<ShoppingHelper>("shopping/helper");
}

void ShoppingHelper::Describe(engine::Schema& schema) {
    schema.Required("energy", energy);
    schema.Required("currencies", currencies);
    schema.Required("specialOfferInfo", specialOfferInfo);
    schema.Required("onSomethingPurchased", onSomethingPurchased);
    schema.Required("noticeTextManager", noticeTextManager);
    schema.Required("purchasedNoticeText", purchasedNoticeText);
    schema.Required("purchaseFailedNoticeText", purchaseFailedNoticeText);
    // The one optional entry, so OnPurchased tests it before playing.
    schema.Field("purchasedSound", purchasedSound);
}

void ShoppingHelper::Initialize() {
    // Both OnCreate and ShoppingManager::Initialize_Internal come here, so the flag lets the
    // handlers be added only once.
    if (std::exchange(isInitialized, true)) return;
    BelkoAssets::Utilities::TypeBasedLogger::Log<ShoppingHelper>("Initializing...");
    ShoppingManager::PurchaseSucceeded().Add(this, &ShoppingHelper::OnPurchaseSucceeded);
    ShoppingManager::PurchaseFailed().Add(this, &ShoppingHelper::OnPurchaseFailed);
}

const Product* ShoppingHelper::FindProductOfType(const std::string& type) const {
    const auto& products = ShoppingManager::GetProductsOfType(type);
    return products.empty() ? nullptr : &products.front();
}

void ShoppingHelper::Purchase(const Product& product) {
    // A copy, since a purchase that fails at once may close the screen that holds the product.
    const Product ordered = orderedProducts.emplace_back(product);
    // The answer may be raised within this call, so the copy has to be in orderedProducts by now.
    ShoppingManager::Purchase(ordered.ProductId());
    ReportPurchaseStarted(ordered);
}

void ShoppingHelper::OnPurchaseSucceeded(const std::string& productId) {
    // An empty id ends a purchase that has no goods, so no notice and no report follow.
    if (productId.empty()) return;
    // The catalogue's present entry wins over the copy made at ordering. It is copied for the
    // length of the call, so that the handlers further on do not depend on the catalogue staying
    // as it is.
    if (const Product* product = ShoppingManager::Products()[productId]) return OnPurchased(Product(*product));

    // With its product gone from the catalogue, a store id comes back unmapped.
    const auto ordered = std::ranges::find_if(orderedProducts, [&](const Product& each) {
        return each.ProductId() == productId || each.StoreId() == productId;
    });
    if (ordered != orderedProducts.end()) OnPurchased(Product(*ordered));
}

void ShoppingHelper::OnPurchased(const Product& product) {
    // The two stock reports enclose all the other steps, so the second one also shows what
    // listeners of onSomethingPurchased changed. The goods are granted before anyone is told of
    // the purchase.
    ReportStocks("ecommerce_before");
    RecieveItems(product);
    if (IsSpecialOffer(product.Type())) specialOfferInfo->OnPurchased(product);
    ReportPurchase(product);
    onSomethingPurchased->Raise();
    if (purchasedSound) purchasedSound->Play();
    noticeTextManager->ShowNotice(purchasedNoticeText.Translate());
    ReportStocks("ecommerce_after");
}

void ShoppingHelper::OnPurchaseFailed() {
    noticeTextManager->ShowNotice(purchaseFailedNoticeText.Translate());
}

bool ShoppingHelper::RecieveItems(const Product& itemInfo) {
    // One granted item is enough: with three items of which two fail, the result is still true.
    bool isAnyGranted = false;
    std::vector<CurrencyType> typesToFly;
    for (const Item& item : itemInfo.Items()) {
        // Noted before the grant is tried, so a type flies even if its grant throws. Characters
        // and amounts of 0 or less are left out.
        if (item.type != CurrencyType::Character && item.amount > 0) typesToFly.push_back(item.type);
        // A counter that throws as it is told must not cost the player the rest of the goods.
        engine::Guarded(this, [&] { isAnyGranted |= Grant(item); });
    }
    // The map is the current scene from the moment it is asked for, some frames before it exists.
    const auto& flights = ICurrencyFlights::Current();
    if (flights && LoadingManager::CurrentScene() == GameScene::World) flights->FlyList(typesToFly, {0, 0});
    return isAnyGranted;
}

bool ShoppingHelper::Grant(const Item& item) {
    if (item.type == CurrencyType::Energy) {
        energy->StartUnlimitedEnergy(item.amount);
        return true;
    }
    if (item.type == CurrencyType::Character) {
        specialOfferInfo->Character_Purchased(item);
        return true;
    }
    const auto currency = std::ranges::find(currencies, item.type, [](const auto& each) { return each->Type(); });
    // A type without a currency in the list is passed over, and the loop in RecieveItems goes on
    // with the next item.
    if (currency == currencies.end()) return false;
    (*currency)->Add(item.amount);
    return true;
}
