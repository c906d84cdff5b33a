#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gamedata/catalogue/product.hpp"
#include "gamedata/remote/remote_config_data.hpp"

struct GiftRemoteClass {
    std::string player_id, gift_id;
    Monetization::Shopping::Product shopItem;

    void Describe(engine::Schema& schema);
};

struct Gift_RemoteData {
    std::vector<GiftRemoteClass> gifts;

    void Describe(engine::Schema& schema);
    /// Each gift's goods by the gift of the same player and id before.
    bool KeepPricesOf(const Gift_RemoteData& had);
};

/// Gifts that are each addressed to one player, who can take it once.
class Gift_Remote : public RemoteConfigData<Gift_RemoteData> {
public:
    /// This player's first gift that has not been taken.
    std::optional<GiftRemoteClass> PrivateGift_Info() const;
    bool PrivateGift_isAvailable() const { return PrivateGift_Info().has_value(); }
    /// Marks it as taken; granting its goods is up to the caller.
    void Gift_Consume(const GiftRemoteClass& gift);
};
