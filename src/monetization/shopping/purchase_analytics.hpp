#pragma once

#include "gamedata/catalogue/product.hpp"

namespace Monetization::Shopping {

/// The endings by which analytics tells the two channels apart.
struct AnalyticsHelper {
    static constexpr std::string_view GlobalSuffix = "_global", LocalSuffix = "_myc";

    static constexpr std::string_view GetSuffix(bool isGlobal) { return isGlobal ? GlobalSuffix : LocalSuffix; }
};

void ReportPurchaseStarted(const Product& product);
/// Tells every analytics service of a granted purchase, and counts it in the player's segments.
void ReportPurchase(const Product& product);

}  // namespace Monetization::Shopping
