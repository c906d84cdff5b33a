/*
 * Finds the gift addressed to this player and remembers which have been taken. PrivateGift_Info
 * filters the fetched gifts against the ids in the prefs, and Gift_Consume adds to those ids, so a
 * gift is offered until it has been consumed.
 */
#include "gamedata/remote/gift_remote.hpp"

#include <algorithm>

#include "belko_assets/storage/prefs.hpp"
#include "foundation/analytics/tovo_analytic_events.hpp"

namespace {

const engine::Registration<Gift_Remote> registration;

const PrefStringArray consumedGifts{"GiftConsumed"};
/// A longer id could not be stored as consumed, and its gift could be taken again and again.
constexpr std::size_t longestGiftId = 255;

}  // namespace

void GiftRemoteClass::Describe(engine::Schema& schema) {
    schema.Field("player_id", player_id);
    schema.Field("gift_id", gift_id);
    schema.Field("shopItem", shopItem);
}

void Gift_RemoteData::Describe(engine::Schema& schema) {
    schema.Field("gifts", gifts);
}

bool Gift_RemoteData::KeepPricesOf(const Gift_RemoteData& had) {
    bool kept = false;
    // Gifts are matched by player and id, not by place, so reordering the list does not mix up
    // their goods. One with no predecessor is compared with an empty product.
    for (GiftRemoteClass& gift : gifts) {
        const auto before = std::ranges::find_if(had.gifts, [&](const GiftRemoteClass& other) {
            return other.player_id == gift.player_id && other.gift_id == gift.gift_id;
        });
        kept |= gift.shopItem.KeepPricesOf(before != had.gifts.end() ? before->shopItem
                                                                     : Monetization::Shopping::Product{});
    }
    return kept;
}

std::optional<GiftRemoteClass> Gift_Remote::PrivateGift_Info() const {
    const std::string player = TovoAnalyticEvents::PlayerID();
    const std::vector<std::string> consumed = consumedGifts;
    // The list's order decides: with gifts a and b for this player and a consumed, b is returned.
    // An id of 255 characters still passes, one of 256 is skipped.
    for (const GiftRemoteClass& gift : Data().gifts) {
        const bool isNew = std::ranges::find(consumed, gift.gift_id) == consumed.end();
        if (gift.player_id == player && isNew && gift.gift_id.size() <= longestGiftId) return gift;
    }
    return std::nullopt;
}

void Gift_Remote::Gift_Consume(const GiftRemoteClass& gift) {
    // The stored array is read whole, extended and written back, which keeps the earlier ids.
    std::vector<std::string> consumed = consumedGifts;
    consumed.push_back(gift.gift_id);
    consumedGifts = consumed;
    engine::Log::Info(">>> Consume Done . gift_id: {}", gift.gift_id);
}
