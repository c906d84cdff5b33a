#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.hpp"
#include "gamedata/economy/currency_type.hpp"

namespace engine {
class Schema;
}

namespace Monetization::Shopping {

enum class ProductType { Undefined, Consumable, NonConsumable, Subscription };

/// One of the goods that a product, gift or reward grants.
struct Item {
    CurrencyType type{};
    int amount = 0;    // for energy, minutes without a limit
    std::string info;  // for a character, its name

    void Describe(engine::Schema& schema);
    /// A negative amount would take from the player.
    bool KeepPricesOf(const Item& had);
};

/// An entry of the shop's catalogue. Data and JSON call its id "itemId".
class Product {
public:
    struct ProductIdOverride {
        std::string store, productId;

        void Describe(engine::Schema& schema);
    };
    struct TextData {
        std::string tag;  // its role: "title", "sale", ...
        std::string key;  // a term below "Shop/", or a number

        void Describe(engine::Schema& schema);
    };

    /// The shopping layer says which words name the store in use. Until it does, no override applies.
    static void SetOverrideProductIdQueries(std::function<std::vector<std::string>()> queries);

    void Describe(engine::Schema& schema);
    /// Holds each item's amount by the item in its place before.
    bool KeepPricesOf(const Product& had);

    const std::string& ProductId() const { return productId; }
    /// What the store in use calls it.
    std::string StoreId() const;
    Shopping::ProductType ProductType() const { return productType; }
    const std::vector<TextData>& Texts() const { return texts; }
    /// The key of the first text with that tag, whatever its case; else empty.
    std::string FindText(std::string_view tag) const;
    /// Its category, which decides where it is shown.
    const std::string& Type() const { return type; }
    /// When its offer begins; the earliest date when it has none.
    engine::DateTime StartDate() const;
    /// How many hours its offer lasts.
    int Duration() const { return duration; }
    const std::vector<Item>& Items() const { return items; }
    const std::string& UniqueId() const { return uniqueId; }
    int SpriteIndex() const { return spriteIndex; }

private:
    std::string productId;
    std::vector<ProductIdOverride> productIdOverrides;
    Shopping::ProductType productType{};
    std::vector<TextData> texts;
    std::string type, startDate;
    int duration = 0;
    std::vector<Item> items;
    std::string uniqueId;
    int spriteIndex = 0;
};

}  // namespace Monetization::Shopping
