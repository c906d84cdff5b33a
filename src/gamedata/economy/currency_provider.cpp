/*
 * Looks up currencies and their pictures by type, and turns the player's stocks into analytics
 * text. Both classes are loaded as shared assets through Instance. FindCurrency is the one lookup:
 * GetCurrency adds an exception to it, the texts build on that, and Check uses it to detect
 * duplicates. The pictures tolerate any type or index, whereas GetCurrency does not.
 */
#include "gamedata/economy/currency_provider.hpp"

#include "gamedata/economy/energy.hpp"
#include "gamedata/progress/player_info.hpp"

namespace {

const engine::Registration<CurrencyProvider, CurrencySpriteProvider> registration;

// The order here is the order of the terms in the text.
constexpr std::pair<std::string_view, CurrencyType> boosterTerms[] = {
    {"RBB", CurrencyType::NoBurn},  {"RBD", CurrencyType::DoubleProfit}, {"RBI", CurrencyType::InstantCook},
    {"RBW", CurrencyType::Waiter},  {"RBC", CurrencyType::AddCustomers}, {"RBT", CurrencyType::AddTime},
    {"RBP", CurrencyType::Pudding}, {"RBK", CurrencyType::Cupcake},      {"RBS", CurrencyType::SecondChance},
};

engine::Sprite OfType(const std::vector<engine::Sprite>& sprites, CurrencyType type) {
    // A negative type becomes a huge unsigned number, so one comparison covers both ends.
    return std::size_t(type) < sprites.size() ? sprites[std::size_t(type)] : engine::Sprite();
}

engine::Sprite Nearest(const std::vector<engine::Sprite>& sprites, int index) {
    // The empty case comes first because clamp is undefined when its upper bound, here -1, lies
    // below its lower one. With 5 pictures, index 9 gives the last and -2 the first.
    return sprites.empty() ? engine::Sprite() : sprites[std::clamp(index, 0, int(sprites.size()) - 1)];
}

}  // namespace

CurrencyProvider& CurrencyProvider::Instance() {
    return engine::Assets::Load<CurrencyProvider>("economy/currencies");
}

void CurrencyProvider::Describe(engine::Schema& schema) {
    schema.Required("energy", energy);
    schema.Required("currencies", currencies);
}

void CurrencyProvider::Check(std::vector<std::string>& problems) {
    for (auto& currency : currencies)
        if (currency != FindCurrency(currency->Type()))
            problems.push_back(fmt::format("two currencies are of the type {}", engine::EnumName(currency->Type())));
}

Currency* CurrencyProvider::FindCurrency(CurrencyType type) const {
    for (auto& currency : currencies)
        if (currency->Type() == type) return currency.Get();
    return nullptr;
}

Currency& CurrencyProvider::GetCurrency(CurrencyType type) const {
    if (Currency* currency = FindCurrency(type)) return *currency;
    throw std::out_of_range(fmt::format("there is no currency of the type {}", int(type)));
}

std::string CurrencyProvider::ResourceInfo_Currency() const {
    // Level index 4 with 20 gems and 300 coins gives _L.5_RAG.20_RAC.300.
    return fmt::format("_L.{}_RAG.{}_RAC.{}", PlayerInfo::LevelIndex() + 1, GetCurrency(CurrencyType::Gem).Count(),
                       GetCurrency(CurrencyType::Coin).Count());
}

std::string CurrencyProvider::ResourceInfo_Boosters() const {
    std::string text = fmt::format("_L.{}", PlayerInfo::LevelIndex() + 1);
    // GetCurrency throws for a missing type, so every type in the table needs a currency in the
    // asset.
    for (auto [key, type] : boosterTerms) text += fmt::format("_{}.{}", key, GetCurrency(type).Count());
    return text + PlayerInfo::TovoTermString(PlayerInfoKeyEnum::LTC);
}

CurrencySpriteProvider& CurrencySpriteProvider::Instance() {
    return engine::Assets::Load<CurrencySpriteProvider>("economy/currency_sprites");
}

void CurrencySpriteProvider::Describe(engine::Schema& schema) {
    schema.Required("currenciesSprites", currenciesSprites);
    schema.Required("currenciesHQSprites", currenciesHQSprites);
    schema.Required("gemSprites", gemSprites);
    schema.Required("coinSprites", coinSprites);
}

engine::Sprite CurrencySpriteProvider::GetCurrencySprite(CurrencyType type) const {
    // The type's number is the position, so the list must keep the order of CurrencyType, with a
    // place for each number up to the highest one shown.
    return OfType(currenciesSprites, type);
}

engine::Sprite CurrencySpriteProvider::GetCurrencyHQSprite(CurrencyType type) const {
    return OfType(currenciesHQSprites, type);
}

engine::Sprite CurrencySpriteProvider::GetGemCurrencySprite(int index) const {
    return Nearest(gemSprites, index);
}

engine::Sprite CurrencySpriteProvider::GetCoinCurrencySprite(int index) const {
    return Nearest(coinSprites, index);
}
