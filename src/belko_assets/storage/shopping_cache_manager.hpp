/*
 * Keeps one boolean preference for each product, under the product's id followed by "_purchased",
 * and reads it anew on every question.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "belko_assets/storage/prefs.hpp"

namespace BelkoAssets::Shopping {

/// Remembers which products have been bought.
class ShoppingCacheManager {
public:
    static bool GetIsPurchased(const std::string& productId) { return Flag(productId); }
    // Assigning to the temporary writes to the preferences, because `Stored` takes a plain value
    // as a Set.
    static void SetIsPurchased(const std::string& productId, bool isPurchased) { Flag(productId) = isPurchased; }
    static bool GetIsAnyPurchased(const std::vector<std::string>& productIds) {
        return std::ranges::any_of(productIds, GetIsPurchased);
    }

private:
    static PrefBool Flag(const std::string& productId) { return PrefBool(productId + "_purchased"); }
};

}  // namespace BelkoAssets::Shopping
