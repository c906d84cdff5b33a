#pragma once

#include "gamedata/catalogue/product.hpp"

namespace Monetization::Shopping {

void ReportPurchaseStarted(const Product& product);
/// Tells every analytics service of a granted purchase, and counts it in the player's segments.
void ReportPurchase(const Product& product);

}  // namespace Monetization::Shopping
