/*
 * Lets a pack be activated only if the player has reached the number that its product asks for
 * under each permission's tag.
 */
#include "shop/packs/tovo_shop_permissions.hpp"

#include "foundation/analytics/tovo_segment.hpp"
#include "gamedata/progress/player_info.hpp"

namespace {
const engine::Registration<TovoShopPermission_Level, TovoShopPermission_PlayCount, TovoShopStat> registration;
}

bool TovoShopPermission::CanActive(const Product& product) const {
    const std::string text = product.FindText(tag);
    engine::Log::Info(">>> permission {}  {}", tag, text);
    // No text means no demand, while a text that is no integer refuses the pack.
    if (text.empty()) return true;
    const std::optional<int> needed = ParseInteger(text);
    return needed && Reached() >= *needed;
}

int TovoShopPermission_Level::Reached() const {
    // One-based, so a demand of 5 is met at index 4.
    return PlayerInfo::LevelIndex() + 1;
}

int TovoShopPermission_PlayCount::Reached() const {
    return TovoSegment::PlayCount();
}

bool TovoShopStat::Pack_CanActive(const Product& product) const {
    return std::ranges::all_of(permissionList, [&](const auto& permission) { return permission->CanActive(product); });
}
