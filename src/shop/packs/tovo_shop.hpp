#pragma once

#include "foundation/scenes/run_long.hpp"
#include "shop/goods/product_facts.hpp"

class TovoShopStat;

/// A kind of pack. Its name is the category of its products; only `special` and `character` are ever activated.
enum class TovoShopEnum { normal, special, low, hero, world, character };

/// Decides which of the catalogue's time-limited packs is on offer, at most one of a kind. A pack runs on the player's
/// own clock from its activation, and once it is done it never comes back.
class TovoShop : public RunLong<TovoShop> {
public:
    static std::string PackKey_Create(const Product& product);
    /// Null when the catalogue has no such product.
    static const Product* PackInfoFind_Key(const std::string& packKey);
    /// The active pack of a kind, or null.
    static const Product* PackFind_Type(TovoShopEnum kind);
    /// Whether the catalogue's own window for it is open.
    static bool PackTime_Available(const Product& product);
    /// Long past for a pack that is not active.
    static engine::DateTime PackActive_EndDate(const Product& product);
    static void PackActive_Add(const Product& product);
    /// A pack that is not done may be activated anew.
    static void PackActive_Remove(const std::string& packKey, bool isDone);

    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override { StartRoutine(StartOnceLoaded()); }

    /// The active pack of a kind, after activating one if there was none; or null.
    const Product* Offer_byType(TovoShopEnum kind) const;

private:
    engine::Routine StartOnceLoaded();
    static void PackActives_RemoveExpired();
    static void ShoppingList_CheckDuplicate();
    bool PackBrain_Activation(TovoShopEnum kind) const;

    engine::Asset<TovoShopStat> tovoShopStat;
};
