/*
 * Works out which early pack and which level pack suit the player now. Early packs are copied from
 * the catalogue once and picked by a saved index, then held back by a purchase flag and two limits
 * on the player's activity. Level packs are looked up afresh on each call and matched against the
 * player's level, with finishedLevelIndex marking how far they have been reported.
 */
#include "shop/offers/offer_chains.hpp"

#include "foundation/analytics/tovo_analytic_events.hpp"
#include "gamedata/progress/player_info.hpp"
#include "gamedata/remote/map_records.hpp"
#include "monetization/shopping/shopping_manager.hpp"

using Monetization::Shopping::ShoppingManager;

namespace {

const engine::Registration<EarlyPackageInfo, LevelPackageInfo> registration;

constexpr std::string_view earlyPrefix = "early";

std::string EarlyType(int number) {
    return fmt::format("{}{}", earlyPrefix, number);
}

std::optional<int> LevelIndexIn(const Product::TextData& text) {
    const std::optional<int> number = text.tag == "level" ? ParseInteger(text.key) : std::nullopt;
    // Levels are written from one and used from zero: "5" gives 4, while "0", "-2" and "5a" give
    // nothing. An empty optional compares as less than any number, so it fails the test as well.
    return number > 0 ? std::optional(*number - 1) : std::nullopt;
}

}  // namespace

void EarlyPackageInfo::Describe(engine::Schema& schema) {
    schema.Required("remote_mainInfo", remote_mainInfo);
}

const std::vector<Product>& EarlyPackageInfo::EarlyProducts() const {
    static const std::vector<Product> none;
    // Returns before the cache is filled, so an empty list from before the remote data came is not
    // kept.
    if (!ShoppingManager::ShoppingRemote()) return none;
    if (earlyProducts) return *earlyProducts;

    earlyProducts.emplace();
    // Gaps in the numbering are skipped. The number of products is the upper bound, so with ten
    // products "early11" is not looked up.
    for (int number = 1; number <= ShoppingManager::Products().Count(); ++number)
        if (const Product* product = FirstOnSale(EarlyType(number))) earlyProducts->push_back(*product);
    return *earlyProducts;
}

SavedInt EarlyPackageInfo::CurrentEarlyPackage() const {
    const auto& products = EarlyProducts();
    // These products were found through EarlyType, so an integer follows the prefix and the result
    // can be dereferenced. If the first is "early3", the index defaults to 2; with no early
    // products it defaults to 0.
    const int first = products.empty() ? 1 : *ParseInteger(products.front().Type().substr(earlyPrefix.size()));
    return SavedInt("CurrentEarlyPackageIndex", first - 1);
}

const Product* EarlyPackageInfo::CurrentProduct() const {
    const auto& products = EarlyProducts();
    const auto found = std::ranges::find(products, EarlyType(CurrentEarlyPackage()), &Product::Type);
    return found == products.end() ? nullptr : &*found;
}

bool EarlyPackageInfo::CanHandOver() const {
    const int count = int(EarlyProducts().size());
    return count > 0 && CurrentEarlyPackage().Get() <= count && !isPurchased.Get();
}

bool EarlyPackageInfo::IsAvailable() const {
    // Both limits are exclusive: if EarlyLimit_RD is 3, day 2 still passes and day 3 does not.
    return CanHandOver() && TovoAnalyticEvents::RetuntionDay() < remote_mainInfo->EarlyLimit_RD() &&
           TovoAnalyticEvents::ShopCount() < remote_mainInfo->EarlyLimit_SC();
}

std::optional<int> LevelPackageInfo::LevelIndexOf(const Product& product) {
    const auto text = std::ranges::find(product.Texts(), "level", &Product::TextData::tag);
    // Only the first "level" text counts here. If it holds no valid number the answer is empty,
    // even if a later one does.
    return text == product.Texts().end() ? std::nullopt : LevelIndexIn(*text);
}

const Product* LevelPackageInfo::CurrentLevelItem() const {
    const Product* current = nullptr;
    int best = 0;
    for (const Product& product : ShoppingManager::GetProductsOfType("level")) {
        // Skipping products without a usable first level is what lets LevelIndex dereference
        // LevelIndexOf unchecked.
        if (!HasGoods(product) || !LevelIndexOf(product)) continue;
        for (const Product::TextData& text : product.Texts()) {
            const int level = LevelIndexIn(text).value_or(0);
            // Keeps the highest level already reached, over all the texts of all products. With
            // the player at index 9 and indices 2, 6 and 11 on offer, 6 wins. A tie keeps the
            // earlier product, and index 0 cannot win because best starts there.
            if (level <= best || PlayerInfo::LevelIndex() < level) continue;
            current = &product;
            best = level;
        }
    }
    return current;
}

int LevelPackageInfo::LevelIndex() const {
    const Product* current = CurrentLevelItem();
    // This is the product's first level, not necessarily the one that matched: a pack for levels 3
    // and 8 gives 2 even when it was chosen for 8.
    return current ? *LevelIndexOf(*current) : 0;
}

bool LevelPackageInfo::IsNewPackageLevel() {
    const int current = LevelIndex();
    for (const Product& product : ShoppingManager::GetProductsOfType("level")) {
        const int level = LevelIndexOf(product).value_or(0);
        // Looks for a level passed since the last report but below the current pack's. With
        // current 9, finished 2 and indices 4 and 6 in that order, the first call reports 4, the
        // second 6 and the third nothing.
        if (level >= current || level <= finishedLevelIndex.Get()) continue;
        // Asking changes the answer: the level is recorded here, so a true result comes once for
        // it and the caller must act on it.
        finishedLevelIndex = level;
        return true;
    }
    return false;
}
