/*
 * Describes the catalogue's entries to the schema and answers what takes more than reading a
 * field: the id for the store in use, the text for a tag, and the moment when an offer starts. The
 * words for the store come from a callback in one shared slot, which StoreId asks anew at each
 * call that has overrides to choose from.
 */
#include "gamedata/catalogue/product.hpp"

#include <cctype>

#include "engine/engine.hpp"
#include "gamedata/remote/remote_config_data.hpp"

namespace Monetization::Shopping {
namespace {

struct StoreInUse {
    std::function<std::vector<std::string>()> queries;
};

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    // The cast is needed because tolower is undefined for a negative char, which a byte of a
    // non-ASCII letter can be.
    for (char& letter : lower) letter = char(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

}  // namespace

void Item::Describe(engine::Schema& schema) {
    schema.Field("type", type);
    schema.Field("amount", amount);
    schema.Field("info", info);
}

bool Item::KeepPricesOf(const Item& had) {
    return KeepPrice(amount, had.amount);
}

void Product::ProductIdOverride::Describe(engine::Schema& schema) {
    schema.Field("store", store);
    schema.Field("productId", productId);
}

void Product::TextData::Describe(engine::Schema& schema) {
    schema.Field("tag", tag);
    schema.Field("key", key);
}

void Product::Describe(engine::Schema& schema) {
    schema.Field("itemId", productId);
    schema.Field("productIdOverrides", productIdOverrides);
    schema.Field("productType", productType);
    schema.Field("texts", texts);
    schema.Field("type", type);
    schema.Field("startDate", startDate);
    schema.Field("duration", duration);
    schema.Field("items", items);
    schema.Field("uniqueId", uniqueId);
    schema.Field("spriteIndex", spriteIndex);
}

bool Product::KeepPricesOf(const Product& had) {
    return KeepPricesOfEach(items, had.items);
}

void Product::SetOverrideProductIdQueries(std::function<std::vector<std::string>()> queries) {
    engine::Slot<StoreInUse>().queries = std::move(queries);
}

std::string Product::StoreId() const {
    const auto& queries = engine::Slot<StoreInUse>().queries;
    if (productIdOverrides.empty() || !queries) return productId;

    std::vector<std::string> words;
    engine::Guarded(nullptr, [&] { words = queries(); });
    // The order of the words outranks that of the overrides: the first word is tried on all of
    // them before the second. Part of a name is enough, so "shop" finds a store called "MyShop".
    for (const std::string& word : words)
        for (const ProductIdOverride& other : productIdOverrides)
            if (LowerCase(other.store).find(LowerCase(word)) != std::string::npos) return other.productId;
    return productId;
}

std::string Product::FindText(std::string_view tag) const {
    for (const TextData& text : texts)
        if (LowerCase(text.tag) == LowerCase(tag)) return text.key;
    return "";
}

engine::DateTime Product::StartDate() const {
    // Fractions of a second and a zone may follow; offers open by the player's own calendar, and last on the game
    // clock from the moment that it shows the start.
    constexpr std::size_t upToSeconds = std::string_view("2026-12-26T10:00:00").size();
    // "2026-12-26T10:00:00.500Z" is cut to its first 19 characters. A shorter text, even an empty
    // one, passes whole, as substr stops at the end.
    const auto local = engine::DateTime::ParseIso(std::string_view(startDate).substr(0, upToSeconds));
    return local ? engine::Calendar::MomentOf(*local) : engine::DateTime();
}

}  // namespace Monetization::Shopping
